#pragma once
// A page of HTML written so that it is well-formed XML too: browsers read it as HTML, and an XML
// reader can check it. Text is made safe (XmlSafe) and escaped; an element is closed with an end
// tag unless HTML lets it stand alone (meta, br), since a browser reads <td/> as an open <td>.
// Once the page's root is closed, nothing more is written.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a table cell holds when there is nothing to say: an em dash.
constexpr const char* EmptyCell = "\xE2\x80\x94";

class THtml {
public:
    using TAttributes = std::vector<std::pair<std::string, std::string>>;

    // Starts the page: its doctype and <html lang="...">.
    explicit THtml(const std::string& lang);
    ~THtml();
    THtml(const THtml&) = delete;
    THtml& operator=(const THtml&) = delete;

    void Open(const char* tag, const TAttributes& attributes = {});
    void Close();
    void Text(std::string_view text);
    // <tag>text</tag>
    void Element(const char* tag, std::string_view text, const TAttributes& attributes = {});
    // An element HTML lets stand alone: <meta charset="utf-8"/>.
    void Void(const char* tag, const TAttributes& attributes);
    // An SVG picture inline. Its ids take the prefix, so that several pictures on one page keep
    // theirs apart; its size comes from the page; whatever would run or fetch something (scripts,
    // event attributes, animations, references out of the picture) is left out; where the page
    // gives an attribute of the picture's own element, the page's stands. False, and nothing
    // written, when the picture is not well-formed XML (or the page is closed already).
    bool Svg(std::string_view svg, const std::string& idPrefix, const TAttributes& attributes);

    // Closes what is open and gives the page's bytes.
    std::string Finish();

private:
    struct TData;
    std::unique_ptr<TData> d_;
};
