#pragma once
// What a class reads from a form description: one table of its properties, chained to its base
// class's table. Each entry names a property, says its kind by the builder that made it, and
// sets it. The reader assigns the properties in the order they are written.
//
//   const TPropertyTable& TScrollBar::Properties() const
//   {
//       using P = TPropertiesOf<TScrollBar>;
//       static const TPropertyTable table(TWinControl::Properties(), {
//           P::Integer("Max", &TScrollBar::SetMax),
//           P::Event("OnChange", &TScrollBar::OnChange),
//       });
//       return table;
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vcl/dfmread.h"
#include "vcl/published.h"

class TComponent;

// What the reader offers while properties are assigned: the form's handlers by name, and
// references to components that may not exist yet, resolved once all of them do.
class TBinder {
public:
    // The form's handler of that name; throws when there is none.
    virtual TMethod FindMethod(const std::string& name) = 0;
    virtual void AddReference(const std::string& name, std::function<void(TComponent*)> assign) = 0;

protected:
    ~TBinder() = default;
};

struct TProperty {
    std::string name;
    std::function<void(TComponent& component, const TDfmValue& value, TBinder& binder)> assign;
};

class TPropertyTable {
public:
    TPropertyTable() = default;
    TPropertyTable(std::initializer_list<TProperty> own) : own_(own) {}
    TPropertyTable(const TPropertyTable& base, std::initializer_list<TProperty> own) : base_(&base), own_(own) {}

    TPropertyTable(const TPropertyTable&) = delete;
    TPropertyTable& operator=(const TPropertyTable&) = delete;

    // The class's own entry of that name, else its base class's; null when neither has one.
    const TProperty* Find(std::string_view name) const;

private:
    const TPropertyTable* base_ = nullptr;
    std::vector<TProperty> own_;
};

// The handler an event field takes: the field's own type, or the Handler it declares.
template <class Field, class = void>
struct TEventHandlerOf {
    using type = Field;
};
template <class Field>
struct TEventHandlerOf<Field, std::void_t<typename Field::Handler>> {
    using type = typename Field::Handler;
};

// Builders of the entries of class C. A setter is a member function or a callable taking C&.
template <class C>
struct TPropertiesOf {
    template <class Setter>
    static TProperty Integer(const char* name, Setter set, int min = std::numeric_limits<int>::min(),
                             int max = std::numeric_limits<int>::max())
    {
        return {name, [set, min, max](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadInteger(v, min, max));
                }};
    }

    template <class Setter>
    static TProperty Boolean(const char* name, Setter set)
    {
        return {name, [set](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadBoolean(v));
                }};
    }

    template <class Setter>
    static TProperty String(const char* name, Setter set)
    {
        return {name, [set](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadString(v));
                }};
    }

    template <class Setter>
    static TProperty Strings(const char* name, Setter set)
    {
        return {name, [set](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadStrings(v));
                }};
    }

    template <class Setter>
    static TProperty Color(const char* name, Setter set)
    {
        return {name, [set](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadColor(v));
                }};
    }

    template <class Enum, class Setter>
    static TProperty Enumeration(const char* name, Setter set, TIdentNames<Enum> names)
    {
        return {name, [set, names = std::move(names)](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadEnum(v, names));
                }};
    }

    template <class Setter>
    static TProperty Set(const char* name, Setter set, TIdentNames<unsigned> names)
    {
        return {name, [set, names = std::move(names)](TComponent& c, const TDfmValue& v, TBinder&) {
                    std::invoke(set, static_cast<C&>(c), ReadSet(v, names));
                }};
    }

    // An event: bound to the form's handler of the name written, which must fit the event.
    template <class Field, class Owner>
    static TProperty Event(const char* name, Field Owner::*field)
    {
        using Handler = typename TEventHandlerOf<Field>::type;
        return {name, [field](TComponent& c, const TDfmValue& v, TBinder& binder) {
                    const std::string handlerName = ReadIdent(v);
                    TMethod method = binder.FindMethod(handlerName);
                    auto* handler = std::get_if<Handler>(&method);
                    if (!handler)
                        throw Exception("handler " + handlerName + " does not fit this event");
                    static_cast<C&>(c).*field = std::move(*handler);
                }};
    }

    // Another component of the form, by name; set once every component exists.
    template <class Setter>
    static TProperty Reference(const char* name, Setter set)
    {
        return {name, [set](TComponent& c, const TDfmValue& v, TBinder& binder) {
                    binder.AddReference(
                        ReadIdent(v), [&c, set](TComponent* target) { std::invoke(set, static_cast<C&>(c), target); });
                }};
    }
};
