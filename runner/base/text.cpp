#include "runner/base/text.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* replacement = "\xEF\xBF\xBD"; // U+FFFD
constexpr const char* ellipsis = "\xE2\x80\xA6";    // U+2026

// The length of the UTF-8 sequence at the start of `text`, 0 when it is none (a stray byte, an
// overlong form, a surrogate or a sequence cut short).
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(0);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (first < 0x80)
        return 1;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2, code = first & 0x1F;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3, code = first & 0x0F;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4, code = first & 0x07;
    else
        return 0;
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

// XML 1.0 holds no control character but tab, line feed and return, and not U+FFFE or U+FFFF.
bool XmlHolds(std::string_view sequence)
{
    if (sequence.size() == 1)
        return sequence[0] == '\t' || sequence[0] == '\n' || sequence[0] == '\r' ||
            static_cast<std::uint8_t>(sequence[0]) >= 0x20;
    return sequence != "\xEF\xBF\xBE" && sequence != "\xEF\xBF\xBF";
}

} // namespace

std::string Shown(std::string_view text, std::size_t most)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (characters == most)
            return shown + ellipsis;
        const std::size_t length = SequenceLength(text.substr(i));
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (length == 0 || (length == 1 && (byte < 0x20 || byte == 0x7F))) {
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 0xF];
            ++i;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
        ++characters;
    }
    return shown;
}

std::string PathText(std::string_view path)
{
    return Shown(path, std::string_view::npos);
}

std::string PlacedText(std::string_view path, int line, std::string_view what)
{
    return PathText(path) + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + std::string(what);
}

std::string PercentEncoded(std::string_view path)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : path) {
        const auto byte = static_cast<std::uint8_t>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0xF];
        }
    }
    return encoded;
}

std::string XmlSafe(std::string_view text)
{
    std::string safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0 || !XmlHolds(text.substr(i, length))) {
            safe += replacement;
            i += length == 0 ? 1 : length;
        } else {
            safe.append(text.substr(i, length));
            i += length;
        }
    }
    return safe;
}

std::string Joined(const std::vector<std::string>& words, const char* between)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : between) + words[i];
    return text;
}

std::string Counted(long long count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Listed(const std::vector<std::string>& words, const char* last)
{
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? std::string(" ") + last + " " : ", ") + words[i];
    return text;
}
