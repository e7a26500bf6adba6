#pragma once
// Text as a drawing keeps it: valid UTF-8 holding only what a picture can show on one line.
#include <string>
#include <string_view>

#include "runner/unicode/utf8.h"

namespace draw {

using unicode::AppendUtf8;
using unicode::NextCodePoint;

// The text with U+FFFD in place of every byte that is not UTF-8, every control character (tabs
// and line breaks too: a label is one line) and the noncharacters U+FFFE and U+FFFF, none of
// which XML may hold or a font draws.
std::string CleanText(std::string_view text);

} // namespace draw
