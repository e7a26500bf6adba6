/*
 * ASCII text helpers that work byte by byte: comparison and case conversion go through two private
 * per-character functions, and trimming relies on the blank test in the header.
 */
#include "vcl/sysutils.h"

#include <algorithm>

namespace {

char UpperChar(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char LowerChar(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string IntToStr(std::int64_t value)
{
    return std::to_string(value);
}

bool SameText(std::string_view a, std::string_view b)
{
    // Given both ends, std::equal also compares lengths, so "Tab" does not match "TabStop".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerChar(x) == LowerChar(y); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // A view into the caller's characters, valid only while they are; all-blank text gives an
    // empty one.
    return text;
}

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperChar);
    return upper;
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerChar);
    return lower;
}
