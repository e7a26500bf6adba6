#pragma once
// Reads a form description into a form: create, assign properties in order, fix up references,
// then tell every component it is loaded.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vcl/dfm.h"
#include "vcl/events.h"
#include "vcl/graphics.h"
#include "vcl/published.h"

class TComponent;
class TForm;

// What a component sees while its properties are assigned: typed reads of a value. A value of
// the wrong kind throws; the reader adds the line, the component and the property.
class TReader {
public:
    TReader(TForm& root, std::string source) : root_(root), source_(std::move(source)) {}

    int ReadInteger(const TDfmValue& value) const;
    int ReadInteger(const TDfmValue& value, int min, int max) const;
    bool ReadBoolean(const TDfmValue& value) const;
    std::string ReadString(const TDfmValue& value) const;
    std::vector<std::string> ReadStrings(const TDfmValue& value) const;
    TColor ReadColor(const TDfmValue& value) const;
    std::string ReadIdent(const TDfmValue& value) const;
    template <class Enum>
    Enum ReadEnum(const TDfmValue& value, std::initializer_list<std::pair<const char*, Enum>> names) const
    {
        const std::string ident = ReadIdent(value);
        for (const auto& [name, item] : names)
            if (ident == name)
                return item;
        throw Exception("unknown value " + ident);
    }
    unsigned ReadSet(const TDfmValue& value, std::initializer_list<std::pair<const char*, unsigned>> names) const;
    TNotifyEvent ReadNotifyEvent(const TDfmValue& value) const;
    TUDChangingEvent ReadChangingEvent(const TDfmValue& value) const;
    // A reference to another component of the form, resolved once all of them exist.
    void ReadReference(const TDfmValue& value, std::function<void(TComponent*)> assign);

    // Reads the whole description into the root form. Throws EReadError.
    void ReadRoot(const TDfmObject& description);

private:
    struct Fixup {
        std::string target;
        std::function<void(TComponent*)> assign;
        int line;
        std::string component;
        std::string property;
    };

    void ReadProperties(TComponent& component, const TDfmObject& object);
    TMethod FindMethod(const TDfmValue& value) const;
    [[noreturn]] void Fail(int line, std::string_view component, std::string_view property,
                           std::string_view what) const;

    TForm& root_;
    std::string source_;
    std::vector<Fixup> fixups_;
    // Where the reader stands, for fixups and messages.
    int line_ = 0;
    std::string component_;
    std::string property_;
};

// Reads the description compiled in as the resource named after the form's class in capitals
// (TForm1: TFORM1). Throws EReadError.
void ReadFormResource(TForm& form);
// Reads a description given as text; source names it in messages.
void ReadFormText(TForm& form, std::string_view text, const std::string& source);
