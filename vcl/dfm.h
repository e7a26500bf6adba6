#pragma once
// The text form description as a tree: objects with their properties, in the order written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/sysutils.h"

struct TDfmValue {
    enum class Kind { Integer, String, Identifier, Set, List };
    Kind kind = Kind::Integer;
    std::int64_t integer = 0;
    std::string text;               // a string's contents, or an identifier
    std::vector<std::string> items; // a set's identifiers, or a list's strings
};

struct TDfmProperty {
    std::string name; // may be a dotted path: Font.Height
    TDfmValue value;
    int line = 0;
};

struct TDfmObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<TDfmProperty> properties;
    std::vector<TDfmObject> children;
};

// An error in a form description. The message reads "source:line: Component.Property: what".
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// Builds the message of an EReadError; component and property may be empty.
std::string ReadErrorMessage(std::string_view source, int line, std::string_view component, std::string_view property,
                             std::string_view what);

// Parses a whole description holding one top-level object. Throws EReadError.
TDfmObject ParseDfm(std::string_view text, std::string_view source);
