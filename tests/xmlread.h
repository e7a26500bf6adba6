#pragma once
// The XML the runner writes (JUnit reports, the page, timelines in SVG), read back as a reader
// walks it: each element's start with its attributes, its end, and the text between, line ends
// and references resolved as XML resolves them. The text is first checked to be well-formed
// (tests/wellformed.h), which is all of XML these files use.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xmlread {

struct TToken {
    enum class TKind { Start, End, Text };
    TKind kind = TKind::Text;
    std::string name;                                            // a start's or an end's
    std::vector<std::pair<std::string, std::string>> attributes; // a start's, in the order written
    std::string text;                                            // a text's

    bool IsStart(std::string_view element) const { return kind == TKind::Start && name == element; }
    bool IsEnd(std::string_view element) const { return kind == TKind::End && name == element; }
    bool Has(std::string_view attribute) const;
    // The attribute's value; empty where it has none.
    std::string Value(std::string_view attribute) const;
};

struct TDocument {
    std::string error; // empty when it is well-formed
    std::vector<TToken> tokens;
};

TDocument Read(std::string_view text);
// The file's document; the error "missing" when it cannot be read.
TDocument ReadFile(const std::string& path);

// The end of the element whose start is at `start`.
std::size_t EndOf(const std::vector<TToken>& tokens, std::size_t start);
// The text inside that element, its children's included.
std::string TextOf(const std::vector<TToken>& tokens, std::size_t start);

} // namespace xmlread
