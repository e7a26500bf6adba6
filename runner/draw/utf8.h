#pragma once
// Text as a drawing keeps it: valid UTF-8 holding only what a picture can show on one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace draw {

// The code point that starts at `at`, moving `at` past it. A byte that starts no well-formed
// sequence (a stray continuation, an overlong form, a surrogate, a value above U+10FFFF, a
// sequence cut short) is one U+FFFD, and `at` moves one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at);

void AppendUtf8(std::string& out, char32_t c);

// The text with U+FFFD in place of every byte that is not UTF-8, every control character (tabs
// and line breaks too: a label is one line) and the noncharacters U+FFFE and U+FFFF, none of
// which XML may hold or a font draws.
std::string CleanText(std::string_view text);

} // namespace draw
