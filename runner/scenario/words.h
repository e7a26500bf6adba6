#pragma once
// How a line of a scenario file is cut into words, and how a step writes a word back: words are
// separated by blanks; a value with blanks is written in double quotes, and inside quotes two
// double quotes stand for one; # outside quotes starts a comment.
#include <string>
#include <string_view>
#include <vector>

// A word of a line, its quotes taken away.
struct TWord {
    std::string text;
    bool quoted = false; // some of it was in quotes
};

// The words of a line up to its comment. Throws Exception on an unclosed quote.
std::vector<TWord> Words(std::string_view line);

// The text in double quotes as a scenario writes it, a quote in it doubled.
std::string Quoted(std::string_view text);
// Whether a word must be quoted to be read back as one word: empty, or holding a blank (any the
// reader treats as one), a quote or a comment's #.
bool NeedsQuotes(std::string_view text);
