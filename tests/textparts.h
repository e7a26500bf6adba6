#pragma once
// Text as the tests take it apart and put it together: split at a character, joined, searched.
#include <string>
#include <string_view>
#include <vector>

enum class TEmptyParts { Keep, Skip };

// The parts between the separators, in order.
inline std::vector<std::string> Split(std::string_view text, char separator, TEmptyParts empty = TEmptyParts::Keep)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!part.empty() || empty == TEmptyParts::Keep)
            parts.emplace_back(part);
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

inline std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text.append(i ? separator : std::string_view()).append(parts[i]);
    return text;
}

// Without the blanks and line ends at either end.
inline std::string Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\n\r");
    if (start == std::string_view::npos)
        return {};
    return std::string(text.substr(start, text.find_last_not_of(" \t\n\r") - start + 1));
}

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// The parts that begin with `start`.
inline std::vector<std::string> Starting(const std::vector<std::string>& parts, std::string_view start)
{
    std::vector<std::string> found;
    for (const std::string& part : parts)
        if (part.starts_with(start))
            found.push_back(part);
    return found;
}

// What follows the first `after` (empty when it is not there), up to the first `before` after it.
inline std::string Between(std::string_view text, std::string_view after, std::string_view before)
{
    const std::size_t start = text.find(after);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = text.substr(start + after.size());
    return std::string(rest.substr(0, rest.find(before)));
}
