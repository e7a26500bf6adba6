#pragma once
// XML written so that it is well-formed whatever it is given: names are checked, text and
// attribute values escaped as they are written, and the characters XML may not hold (control
// characters other than tab and line breaks, bytes that are no UTF-8, U+FFFE and U+FFFF) replaced
// by U+FFFD. A call that would break the document's form instead (a name XML does not allow, an
// attribute twice, a second root) throws EXmlError and writes nothing.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

class EXmlError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TWriter {
public:
    struct TOptions {
        // Each element that stands among elements on a line of its own, indented four blanks a
        // level; an element holding text keeps what is in it on its lines (the layout of Qt's
        // auto-formatting, so that reports keep their bytes).
        bool indent = false;
        // An element with nothing in it as <x/>; otherwise <x></x>, as HTML reads it.
        bool shortEmpty = true;
    };

    TWriter();
    explicit TWriter(TOptions options);

    // <?xml version="1.0" encoding="UTF-8"?>, first in the document.
    void Declaration();
    // <!DOCTYPE name>, before the root element.
    void Doctype(std::string_view name);
    void Start(std::string_view name);
    // On the element just started, before anything is written in it.
    void Attribute(std::string_view name, std::string_view value);
    // Outside the root element only blanks and line breaks.
    void Text(std::string_view text);
    // "--" inside and "-" at the end, which would end the comment, get a blank between.
    void Comment(std::string_view text);
    void End();
    // Ends the element, one with nothing in it as <x/> whatever shortEmpty says: HTML's void
    // elements (<meta/>), and SVG inside HTML, where the short form reads as closed.
    void EndShort();
    // <name>text</name>
    void Element(std::string_view name, std::string_view text);

    // Ends every element still open and gives the document, ending in a line break.
    std::string Finish();

private:
    void CloseStartTag();
    void EndElement(bool shortEmpty);
    void NewLine(std::size_t depth);

    TOptions options_;
    std::string out_;
    std::vector<std::string> open_;
    std::vector<std::string> attributes_; // of the element whose start tag is open
    bool inStartTag_ = false;
    bool textSinceTag_ = false; // text was written since the last tag: no line breaks added there
    bool lastWasStart_ = false;
    bool rootDone_ = false;
};

// What XML may hold of the text: U+FFFD in place of each character it may not.
std::string XmlCharacters(std::string_view text);
// Whether XML takes the text as an element's or an attribute's name.
bool IsXmlName(std::string_view name);

} // namespace xml
