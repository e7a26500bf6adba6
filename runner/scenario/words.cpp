#include "runner/scenario/words.h"

#include <algorithm>

#include "vcl/sysutils.h"

std::vector<TWord> Words(std::string_view line)
{
    std::vector<TWord> words;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#')
            return words;
        TWord word;
        bool quoted = false;
        for (; i < line.size() && (quoted || (!IsBlank(line[i]) && line[i] != '#')); ++i) {
            const char c = line[i];
            if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
                word.text += '"'; // two quotes inside quotes stand for one
                ++i;
            } else if (c == '"') {
                quoted = !quoted;
                word.quoted = true;
            } else {
                word.text += c;
            }
        }
        if (quoted)
            throw Exception("unclosed quote");
        words.push_back(std::move(word));
    }
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

bool NeedsQuotes(std::string_view text)
{
    return text.empty() ||
        std::any_of(text.begin(), text.end(), [](char c) { return IsBlank(c) || c == '"' || c == '#'; });
}
