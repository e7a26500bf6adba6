#include "runner/draw/utf8.h"

namespace draw {

std::string CleanText(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = NextCodePoint(text, at);
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0xFFFE || c == 0xFFFF)
            c = unicode::Replacement;
        AppendUtf8(clean, c);
    }
    return clean;
}

} // namespace draw
