#pragma once
// XML read whole and taken only when it is well-formed, namespaces included: UTF-8 of the
// characters XML allows, an optional declaration, comments, processing instructions and one
// document type before a single root element, tags nested and closed, attributes quoted, named
// once and with their prefixes declared, '<' and '&' only as markup and references. What it gives
// is the elements and the text between tags; the rest is checked and passed over.
//
// It reads no declarations of its own: a document type with an internal subset is refused, and
// the only entities are XML's five (&lt; &gt; &amp; &apos; &quot;) and character references. A
// document that says it is in an encoding other than UTF-8 is refused too.
#include <string>
#include <string_view>
#include <vector>

namespace xml {

struct TAttribute {
    std::string name;  // as written, prefix and all: "xlink:href", "xmlns"
    std::string value; // references replaced; each tab and line break one blank, as XML reads them
};

// An element's start, its end, or the text between two of them, comments or processing
// instructions (a CDATA section is text, and joins the text around it).
struct TNode {
    enum class TKind { Start, End, Text };

    TKind kind = TKind::Text;
    std::string name;                   // Start, End: the element's name as written
    std::vector<TAttribute> attributes; // Start: in the order written, namespace declarations among them
    std::string text;                   // Text: references replaced, line breaks "\n", CDATA sections' content
};

struct TReading {
    std::vector<TNode> nodes; // in document order; an empty element gives its start and its end
    std::string problem;      // "line 3: ..." when the document is not well-formed; empty when it is
};

TReading Read(std::string_view document);

// The name without its prefix: "href" of "xlink:href".
std::string_view LocalName(std::string_view name);

} // namespace xml
