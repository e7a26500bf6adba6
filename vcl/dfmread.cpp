#include "vcl/dfmread.h"

#include <algorithm>
#include <cstdint>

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

int ReadInteger(const TDfmValue& value, int min, int max)
{
    if (value.kind != TDfmValue::Kind::Integer)
        throw Exception("integer expected" + Found(value));
    if (value.integer < min || value.integer > max)
        throw Exception("value " + IntToStr(value.integer) + " out of range " + IntToStr(min) + ".." + IntToStr(max));
    return static_cast<int>(value.integer);
}

bool ReadBoolean(const TDfmValue& value)
{
    const std::string& ident = Ident(value, "True or False expected");
    if (ident != "True" && ident != "False")
        throw Exception("True or False expected" + Found(value));
    return ident == "True";
}

std::string ReadString(const TDfmValue& value)
{
    if (value.kind != TDfmValue::Kind::String)
        throw Exception("string expected" + Found(value));
    return value.text;
}

std::vector<std::string> ReadStrings(const TDfmValue& value)
{
    if (value.kind != TDfmValue::Kind::List)
        throw Exception("list of strings expected" + Found(value));
    return value.items;
}

std::string ReadIdent(const TDfmValue& value)
{
    return Ident(value, "identifier expected");
}

TColor ReadColor(const TDfmValue& value)
{
    if (value.kind == TDfmValue::Kind::Integer) {
        // Written as $00BBGGRR or as a signed number; either way 32 bits.
        if (value.integer < std::numeric_limits<std::int32_t>::min() ||
            value.integer > std::numeric_limits<std::uint32_t>::max())
            throw Exception("colour " + IntToStr(value.integer) + " out of range");
        return static_cast<TColor>(static_cast<std::uint32_t>(value.integer));
    }
    TColor color;
    if (!IdentToColor(Ident(value, "colour expected"), color))
        throw Exception("unknown colour " + value.text);
    return color;
}

unsigned ReadSet(const TDfmValue& value, const TIdentNames<unsigned>& names)
{
    if (value.kind != TDfmValue::Kind::Set)
        throw Exception("set expected" + Found(value));
    unsigned set = 0;
    for (const std::string& item : value.items) {
        const auto found =
            std::find_if(names.begin(), names.end(), [&](const auto& name) { return item == name.first; });
        if (found == names.end())
            throw Exception("unknown value " + item);
        set |= found->second;
    }
    return set;
}
