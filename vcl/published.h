#pragma once
// The fields and handlers a form class offers to its description, found by name while it is read.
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
                return TMethod{TUDChangingEvent(
                    [self, method](TObject* sender, bool& allow) { (self->*method)(sender, allow); })};
            }};
}
