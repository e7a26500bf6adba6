#pragma once
// Text from a file, made safe to show: in a message on a terminal, and in an XML report.
#include <string>
#include <string_view>
#include <vector>

// The text as a message shows it: control characters and bytes that are no UTF-8 written as
// \x07, and at most `most` characters of it, then an ellipsis.
std::string Shown(std::string_view text, std::size_t most = 48);

// A file's path as a message shows it: whole, with control characters and bytes that are no
// UTF-8 written as \x07, so that no line of a message is split and nothing reaches a terminal as
// an escape sequence.
std::string PathText(std::string_view path);

// A message placed at a file and line in the form compilers use, so that editors and CI pages
// link it to the line: "file:line: what", or "file: what" for line 0; the path as PathText shows it.
std::string PlacedText(std::string_view path, int line, std::string_view what);

// A path as a link writes it: every byte but letters, digits, "-._~" and "/" percent-encoded, so
// that a name that is no UTF-8 still leads to its file.
std::string PercentEncoded(std::string_view path);

// The text with every character XML cannot hold (control characters other than tab, line feed
// and return; bytes that are no UTF-8) replaced by U+FFFD.
std::string XmlSafe(std::string_view text);

// "a, b, c or d": the words as a sentence lists them, joined by `last` before the last.
std::string Listed(const std::vector<std::string>& words, const char* last = "or");

// The words with `between` between each two: "a, b, c".
std::string Joined(const std::vector<std::string>& words, const char* between = ", ");

// The count and the word for what it counts: "1 pass", "2 passes".
std::string Counted(long long count, const char* one, const char* many);
