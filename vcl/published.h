#pragma once
// The fields and handlers a form class offers to its description, found by name while it is read.
//
// A form names each field and handler once, in two lists, and both its members and its
// published table come from them:
//
//   #define TFORM1_FIELDS(FIELD) FIELD(TLabel, Label1) FIELD(TButton, Button1)
//   #define TFORM1_HANDLERS(HANDLER) HANDLER(Button1Click, TObject* Sender)
//   class TForm1 : public TForm {
//   public:
//       TFORM1_FIELDS(VCL_FIELD_MEMBER)
//       TFORM1_HANDLERS(VCL_HANDLER_MEMBER)
//       const TPublished& Published() const override;
//   };
//   VCL_PUBLISHED(TForm1, TFORM1_FIELDS, TFORM1_HANDLERS)   // in the .cpp file
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "vcl/events.h"

class TComponent;
class TForm;

using TMethod = std::variant<TNotifyEvent, TUDChangingEvent>;

struct TPublishedField {
    std::string name;
    // Stores the component into the field; false when it is not of the field's class.
    std::function<bool(TForm& form, TComponent* component)> store;
};

struct TPublishedMethod {
    std::string name;
    std::function<TMethod(TForm& form)> bind;
};

struct TPublished {
    std::vector<TPublishedField> fields;
    std::vector<TPublishedMethod> methods;
};

template <class Form, class Component>
TPublishedField PublishField(std::string name, Component* Form::*field)
{
    return {std::move(name), [field](TForm& form, TComponent* component) {
                auto* typed = dynamic_cast<Component*>(component);
                if (!typed)
                    return false;
                static_cast<Form&>(form).*field = typed;
                return true;
            }};
}

template <class Form>
TPublishedMethod PublishMethod(std::string name, void (Form::*method)(TObject*))
{
    return {std::move(name), [method](TForm& form) {
                Form* self = &static_cast<Form&>(form);
                return TMethod{TNotifyEvent([self, method](TObject* sender) { (self->*method)(sender); })};
            }};
}

template <class Form>
TPublishedMethod PublishMethod(std::string name, void (Form::*method)(TObject*, bool&))
{
    return {std::move(name), [method](TForm& form) {
                Form* self = &static_cast<Form&>(form);
                return TMethod{
                    TUDChangingEvent([self, method](TObject* sender, bool& allow) { (self->*method)(sender, allow); })};
            }};
}

// Members from the lists: a field is a pointer to its component, null until the form is read.
#define VCL_FIELD_MEMBER(Type, Name) Type* Name = nullptr;
#define VCL_HANDLER_MEMBER(Name, ...) void Name(__VA_ARGS__);

// Table entries from the same lists.
#define VCL_FIELD_ENTRY(Type, Name) PublishField(#Name, &Self::Name),
#define VCL_HANDLER_ENTRY(Name, ...) PublishMethod(#Name, &Self::Name),

// Defines Form::Published() from the form's two lists.
#define VCL_PUBLISHED(Form, FIELDS, HANDLERS)                                                    \
    const TPublished& Form::Published() const                                                    \
    {                                                                                            \
        using Self = Form;                                                                       \
        static const TPublished table{{FIELDS(VCL_FIELD_ENTRY)}, {HANDLERS(VCL_HANDLER_ENTRY)}}; \
        return table;                                                                            \
    }
