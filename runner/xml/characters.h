#pragma once
// The characters of XML text, shared by the writer and the reader: UTF-8 taken apart and put
// together, and which characters a document may hold.
#include <string>
#include <string_view>

namespace xml {

constexpr char32_t replacementCharacter = 0xFFFD;

// The code point at `at`, moving past it; U+FFFD for a byte that starts no well-formed UTF-8
// sequence, which then counts one byte.
char32_t NextCharacter(std::string_view text, std::size_t& at);
// The code point written as UTF-8 at the end of `out`.
void AppendCharacter(std::string& out, char32_t c);
// Whether a document may hold the character: tab, line breaks, and all but the control
// characters, the surrogates, U+FFFE and U+FFFF.
bool XmlAllows(char32_t c);

} // namespace xml
