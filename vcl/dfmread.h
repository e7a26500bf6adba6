#pragma once
// Typed reads of one parsed value of a form description. A value of the wrong kind throws an
// Exception saying what was expected; the reader adds the line, the component and the property.
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "vcl/dfm.h"
#include "vcl/graphics.h"

int ReadInteger(const TDfmValue& value, int min = std::numeric_limits<int>::min(),
                int max = std::numeric_limits<int>::max());
bool ReadBoolean(const TDfmValue& value);
std::string ReadString(const TDfmValue& value);
std::vector<std::string> ReadStrings(const TDfmValue& value);
TColor ReadColor(const TDfmValue& value);
std::string ReadIdent(const TDfmValue& value);

// The names an enumeration or a set is written with, as the description spells them.
template <class Item>
using TIdentNames = std::vector<std::pair<const char*, Item>>;

template <class Enum>
Enum ReadEnum(const TDfmValue& value, const TIdentNames<Enum>& names)
{
    const std::string ident = ReadIdent(value);
    for (const auto& [name, item] : names)
        if (ident == name)
            return item;
    throw Exception("unknown value " + ident);
}

unsigned ReadSet(const TDfmValue& value, const TIdentNames<unsigned>& names);
