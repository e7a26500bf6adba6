#pragma once
// The characters of XML text, shared by the writer and the reader: which characters a document
// may hold. UTF-8 is taken apart and put together by runner/unicode.
#include "runner/unicode/utf8.h"

namespace xml {

constexpr char32_t replacementCharacter = unicode::Replacement;

// Whether a document may hold the character: tab, line breaks, and all but the control
// characters, the surrogates, U+FFFE and U+FFFF.
bool XmlAllows(char32_t c);

} // namespace xml
