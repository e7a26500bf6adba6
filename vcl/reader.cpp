#include "vcl/reader.h"

#include "vcl/control.h"
#include "vcl/dfm.h"
#include "vcl/form.h"
#include "vcl/properties.h"
#include "vcl/registry.h"
#include "vcl/resources.h"

namespace {

class TReader final : public TBinder {
public:
    TReader(TForm& root, std::string source) : root_(root), source_(std::move(source)) {}

    void ReadRoot(const TDfmObject& description)
    {
        // Checked before anything on the form is changed.
        if (description.className != root_.ClassName())
            Fail(description.line, description.name, "",
                 "the description is of class " + description.className + ", the form of class " + root_.ClassName());
        Attempt(description.line, description.name, "", [&] { root_.SetName(description.name); });
        ReadProperties(root_, description);
        for (const TDfmObject& child : description.children)
            ReadChild(child);
        // Waits until all children exist, since a property may name a component described further
        // down.
        ResolveReferences();
        // The components are told in index order and the form last, so its own Loaded finds them
        // all done.
        for (int i = 0; i < root_.ComponentCount(); ++i)
            root_.Components(i)->Loaded();
        root_.Loaded();
    }

    // Called back from within a property's assign, so the plain Exception thrown here is caught by
    // Attempt, which adds the line and property.
    TMethod FindMethod(const std::string& name) override
    {
        std::optional<TMethod> method = root_.FindMethod(name);
        if (!method)
            throw Exception("the form has no handler named " + name);
        return std::move(*method);
    }

    void AddReference(const std::string& name, std::function<void(TComponent*)> assign) override
    {
        // The place is copied along because the name is looked up only after the reader has moved
        // on; a wrong name is then still reported at the line that wrote it.
        references_.push_back({name, std::move(assign), line_, component_, property_});
    }

private:
    struct Reference {
        std::string target;
        std::function<void(TComponent*)> assign;
        int line;
        std::string component;
        std::string property;
    };

    // Creates the component (owned by the form from here on), reads it, stores it into its field.
    void ReadChild(const TDfmObject& child)
    {
        // Descriptions nest one level deep: the form and its direct children. The error points at
        // the first nested object, not at its holder.
        if (!child.children.empty())
            Fail(child.children.front().line, child.children.front().name, "",
                 child.name + " cannot hold other components");
        TComponent* component = CreateComponentByClassName(child.className, &root_);
        if (!component)
            Fail(child.line, child.name, "", "unknown class " + child.className);
        Attempt(child.line, child.name, "", [&] { component->SetName(child.name); });
        // A component that is not a control gets an owner but no parent.
        if (auto* control = dynamic_cast<TControl*>(component))
            control->SetParent(&root_);
        ReadProperties(*component, child);
        // The two failing cases need no break, as Fail never returns.
        switch (root_.StoreField(child.name, component)) {
        case TForm::TStoreResult::Stored:
            break;
        case TForm::TStoreResult::NoSuchField:
            Fail(child.line, child.name, "", "the form has no field named " + child.name);
        case TForm::TStoreResult::WrongClass:
            Fail(child.line, child.name, "", "the form's field " + child.name + " cannot hold a " + child.className);
        }
    }

    void ReadProperties(TComponent& component, const TDfmObject& object)
    {
        // component_, line_ and property_ are kept current for AddReference, which is called from
        // inside assign and is not told where it stands.
        component_ = object.name;
        const TPropertyTable& properties = component.Properties();
        for (const TDfmProperty& property : object.properties) {
            line_ = property.line;
            property_ = property.name;
            const TProperty* entry = properties.Find(property.name);
            if (!entry)
                Fail(property.line, object.name, property.name, "no such property");
            Attempt(property.line, object.name, property.name,
                    [&] { entry->assign(component, property.value, *this); });
        }
        property_.clear();
    }

    void ResolveReferences()
    {
        for (const Reference& reference : references_) {
            // The form itself can be a target; its name is compared before its components are
            // searched.
            TComponent* target = reference.target == root_.Name() ? &root_ : root_.FindComponent(reference.target);
            if (!target)
                Fail(reference.line, reference.component, reference.property, "no component named " + reference.target);
            Attempt(reference.line, reference.component, reference.property, [&] { reference.assign(target); });
        }
    }

    // Runs one step of reading; an error it raises is reported where the reader stood.
    template <class Step>
    void Attempt(int line, std::string_view component, std::string_view property, Step&& step) const
    {
        try {
            // An EReadError already carries its place and passes unchanged, so its handler must
            // stay ahead of the general one, which would wrap the message again. Exceptions
            // outside the Exception family are not caught.
            step();
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Fail(line, component, property, e.Message());
        }
    }

    [[noreturn]] void Fail(int line, std::string_view component, std::string_view property, std::string_view what) const
    {
        throw EReadError(ReadErrorMessage(source_, line, component, property, what));
    }

    TForm& root_;
    std::string source_;
    std::vector<Reference> references_;
    // Where the reader stands, for the references it records.
    int line_ = 0;
    std::string component_;
    std::string property_;
};

} // namespace

void ReadFormText(TForm& form, std::string_view text, const std::string& source)
{
    // The whole text is parsed first, so a syntax error leaves the form untouched.
    const TDfmObject description = ParseDfm(text, source);
    TReader(form, source).ReadRoot(description);
}

void ReadFormResource(TForm& form)
{
    const std::string name = UpperCase(form.ClassName());
    // The resource is the one description file, compiled in under the class's name.
    const std::vector<TResourceFile> files = FindResource(name);
    if (files.size() != 1)
        throw EReadError(std::string(form.ClassName()) + ": no form description " + name + " is compiled in");
    ReadFormText(form, files.front().bytes, std::string(files.front().file));
}
