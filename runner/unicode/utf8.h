#pragma once
// UTF-8 taken apart and put together, a code point at a time, for the drawing and the XML writer
// and reader alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace unicode {

// What stands in for a byte that is no UTF-8.
constexpr char32_t Replacement = 0xFFFD;

// The code point that starts at `at`, moving `at` past it. A byte that starts no well-formed
// sequence (a stray continuation, an overlong form, a surrogate, a value above U+10FFFF, a
// sequence cut short) is one U+FFFD, and `at` moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

// The code point written as UTF-8 at the end of `out`.
void AppendUtf8(std::string& out, char32_t c);

} // namespace unicode
