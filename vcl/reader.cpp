#include "vcl/reader.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <limits>

#include "vcl/control.h"
#include "vcl/form.h"
#include "vcl/registry.h"

namespace {

std::string Found(const TDfmValue& value)
{
    switch (value.kind) {
    case TDfmValue::Kind::Integer:
        return ", found " + IntToStr(value.integer);
    case TDfmValue::Kind::String:
        return ", found a string";
    case TDfmValue::Kind::Identifier:
        return ", found " + value.text;
    case TDfmValue::Kind::Set:
        return ", found a set";
    case TDfmValue::Kind::List:
        return ", found a list";
    }
    return {};
}

const std::string& Ident(const TDfmValue& value, const char* expected)
{
    if (value.kind != TDfmValue::Kind::Identifier)
        throw Exception(expected + Found(value));
    return value.text;
}

} // namespace

int TReader::ReadInteger(const TDfmValue& value) const
{
    return ReadInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int TReader::ReadInteger(const TDfmValue& value, int min, int max) const
{
    if (value.kind != TDfmValue::Kind::Integer)
        throw Exception("integer expected" + Found(value));
    if (value.integer < min || value.integer > max)
        throw Exception("value " + IntToStr(value.integer) + " out of range " + IntToStr(min) + ".." + IntToStr(max));
    return static_cast<int>(value.integer);
}

bool TReader::ReadBoolean(const TDfmValue& value) const
{
    const std::string& ident = Ident(value, "True or False expected");
    if (ident != "True" && ident != "False")
        throw Exception("True or False expected" + Found(value));
    return ident == "True";
}

std::string TReader::ReadString(const TDfmValue& value) const
{
    if (value.kind != TDfmValue::Kind::String)
        throw Exception("string expected" + Found(value));
    return value.text;
}

std::vector<std::string> TReader::ReadStrings(const TDfmValue& value) const
{
    if (value.kind != TDfmValue::Kind::List)
        throw Exception("list of strings expected" + Found(value));
    return value.items;
}

std::string TReader::ReadIdent(const TDfmValue& value) const
{
    return Ident(value, "identifier expected");
}

TColor TReader::ReadColor(const TDfmValue& value) const
{
    if (value.kind == TDfmValue::Kind::Integer) {
        if (value.integer < std::numeric_limits<std::int32_t>::min() || value.integer > std::numeric_limits<std::uint32_t>::max())
            throw Exception("colour " + IntToStr(value.integer) + " out of range");
        return static_cast<TColor>(static_cast<std::uint32_t>(value.integer));
    }
    TColor color;
    if (!IdentToColor(Ident(value, "colour expected"), color))
        throw Exception("unknown colour " + value.text);
    return color;
}

unsigned TReader::ReadSet(const TDfmValue& value, std::initializer_list<std::pair<const char*, unsigned>> names) const
{
    if (value.kind != TDfmValue::Kind::Set)
        throw Exception("set expected" + Found(value));
    unsigned set = 0;
    for (const std::string& item : value.items) {
        const auto* found = std::find_if(names.begin(), names.end(), [&](const auto& name) { return item == name.first; });
        if (found == names.end())
            throw Exception("unknown value " + item);
        set |= found->second;
    }
    return set;
}

TMethod TReader::FindMethod(const TDfmValue& value) const
{
    const std::string& name = Ident(value, "handler name expected");
    for (const TPublishedMethod& method : root_.Published().methods)
        if (method.name == name)
            return method.bind(root_);
    throw Exception("the form has no handler named " + name);
}

TNotifyEvent TReader::ReadNotifyEvent(const TDfmValue& value) const
{
    TMethod method = FindMethod(value);
    if (auto* handler = std::get_if<TNotifyEvent>(&method))
        return std::move(*handler);
    throw Exception("handler " + value.text + " does not fit this event");
}

TUDChangingEvent TReader::ReadChangingEvent(const TDfmValue& value) const
{
    TMethod method = FindMethod(value);
    if (auto* handler = std::get_if<TUDChangingEvent>(&method))
        return std::move(*handler);
    throw Exception("handler " + value.text + " does not fit this event");
}

void TReader::ReadReference(const TDfmValue& value, std::function<void(TComponent*)> assign)
{
    fixups_.push_back({Ident(value, "component name expected"), std::move(assign), line_, component_, property_});
}

void TReader::ReadRoot(const TDfmObject& description)
{
    line_ = description.line;
    component_ = description.name;
    if (description.className != root_.ClassName())
        Fail(description.line, description.name, "",
             "the description is of class " + description.className + ", the form of class " + root_.ClassName());
    root_.SetName(description.name);
    ReadProperties(root_, description);

    for (const TDfmObject& child : description.children) {
        line_ = child.line;
        component_ = child.name;
        if (!child.children.empty())
            Fail(child.children.front().line, child.children.front().name, "", child.name + " cannot hold other components");
        const auto& fields = root_.Published().fields;
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == child.name; });
        if (field == fields.end())
            Fail(child.line, child.name, "", "the form has no field named " + child.name);
        TComponent* component = CreateComponentByClassName(child.className, &root_); // owned by the form from here on
        if (!component)
            Fail(child.line, child.name, "", "unknown class " + child.className);
        try {
            component->SetName(child.name);
        } catch (const Exception& e) {
            Fail(child.line, child.name, "", e.Message());
        }
        if (auto* control = dynamic_cast<TControl*>(component))
            control->SetParent(&root_);
        ReadProperties(*component, child);
        if (!field->store(root_, component))
            Fail(child.line, child.name, "", "the form's field " + child.name + " cannot hold a " + child.className);
    }

    for (const Fixup& fixup : fixups_) {
        TComponent* target = fixup.target == root_.Name() ? &root_ : root_.FindComponent(fixup.target);
        if (!target)
            Fail(fixup.line, fixup.component, fixup.property, "no component named " + fixup.target);
        try {
            fixup.assign(target);
        } catch (const Exception& e) {
            Fail(fixup.line, fixup.component, fixup.property, e.Message());
        }
    }

    for (int i = 0; i < root_.ComponentCount(); ++i)
        root_.Components(i)->Loaded();
    root_.Loaded();
}

void TReader::ReadProperties(TComponent& component, const TDfmObject& object)
{
    for (const TDfmProperty& property : object.properties) {
        line_ = property.line;
        property_ = property.name;
        try {
            if (!component.AssignProperty(*this, property.name, property.value))
                throw Exception("no such property");
        } catch (const EReadError&) {
            throw;
        } catch (const Exception& e) {
            Fail(property.line, object.name, property.name, e.Message());
        }
    }
    property_.clear();
}

void TReader::Fail(int line, std::string_view component, std::string_view property, std::string_view what) const
{
    throw EReadError(ReadErrorMessage(source_, line, component, property, what));
}

void ReadFormText(TForm& form, std::string_view text, const std::string& source)
{
    const TDfmObject description = ParseDfm(text, source);
    TReader(form, source).ReadRoot(description);
}

void ReadFormResource(TForm& form)
{
    std::string name = form.ClassName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    // The resource is a folder named after the class holding the one description file.
    const QString folder = QStringLiteral(":/") + QString::fromStdString(name);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    QFile file(folder + '/' + (files.isEmpty() ? QString() : files.first()));
    if (files.size() != 1 || !file.open(QIODevice::ReadOnly))
        throw EReadError(std::string(form.ClassName()) + ": no form description " + name + " is compiled in");
    const QByteArray text = file.readAll();
    ReadFormText(form, std::string_view(text.constData(), static_cast<size_t>(text.size())), files.first().toStdString());
}
