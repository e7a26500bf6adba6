#include "runner/report/html.h"

#include <algorithm>
#include <optional>

#include "runner/base/text.h"
#include "runner/xml/reader.h"
#include "runner/xml/writer.h"

namespace {

// Elements after whose end tag a line break keeps the page's source readable.
bool EndsALine(const std::string& tag)
{
    static const char* const tags[] = {"html", "head", "body", "header", "main",  "section", "table", "thead",  "tbody",
                                       "tr",   "ul",   "ol",   "li",     "p",     "h1",      "h2",    "h3",     "div",
                                       "dl",   "dd",   "pre",  "figure", "style", "title",   "nav",   "caption"};
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

// What in a picture could run something, fetch something or style the page around it, in any
// namespace: an animation can set a link to a script as well as a script can be one.
bool Dropped(std::string_view element)
{
    static const char* const names[] = {"script",        "foreignObject",    "style",  "set", "animate",
                                        "animateMotion", "animateTransform", "discard"};
    const std::string_view local = xml::LocalName(element);
    return std::find(std::begin(names), std::end(names), local) != std::end(names);
}

// Elements whose blanks are the picture's text.
bool KeepsBlanks(std::string_view element)
{
    const std::string_view local = xml::LocalName(element);
    return local == "text" || local == "tspan" || local == "title" || local == "desc";
}

bool Blank(std::string_view text)
{
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

bool StartsWithOn(std::string_view name)
{
    return name.size() >= 2 && (name[0] == 'o' || name[0] == 'O') && (name[1] == 'n' || name[1] == 'N');
}

// Where "url(" next stands in the value from `at`, in any case of its letters.
std::size_t FindUrl(std::string_view value, std::size_t at)
{
    for (; at + 4 <= value.size(); ++at) {
        const std::string_view here = value.substr(at, 4);
        if ((here[0] == 'u' || here[0] == 'U') && (here[1] == 'r' || here[1] == 'R') &&
            (here[2] == 'l' || here[2] == 'L') && here[3] == '(')
            return at;
    }
    return std::string_view::npos;
}

// The attribute's value with its references into the picture renamed under the prefix; none
// when it refers to anything else (a file, a web address), which the page never fetches.
std::optional<std::string> Inside(std::string_view name, const std::string& value, const std::string& prefix)
{
    if (name == "id")
        return prefix + value;
    if (xml::LocalName(name) == "href") {
        if (!value.empty() && value[0] == '#')
            return "#" + prefix + value.substr(1);
        return std::nullopt;
    }
    std::string renamed;
    for (std::size_t at = 0;;) {
        const std::size_t url = FindUrl(value, at);
        if (url == std::string_view::npos)
            return renamed + value.substr(at);
        std::size_t start = url + 4;
        while (start < value.size() && (value[start] == ' ' || value[start] == '\'' || value[start] == '"'))
            ++start;
        if (start >= value.size() || value[start] != '#')
            return std::nullopt;
        renamed += value.substr(at, start + 1 - at) + prefix;
        at = start + 1;
    }
}

} // namespace

struct THtml::TData {
    xml::TWriter xml{{.indent = false, .shortEmpty = false}}; // HTML reads <td/> as an open <td>
    std::vector<std::string> open;
    bool closed = false; // the page's root has ended: nothing more is written

    void Attributes(const TAttributes& attributes)
    {
        for (const auto& [name, value] : attributes)
            xml.Attribute(name, XmlSafe(value));
    }

    // The start of a picture's element, its references renamed under the prefix, without what
    // would run something; the root's own size gives way to the page's, and its attributes to
    // those the page gives it.
    void CopyStart(const xml::TNode& node, const std::string& prefix, const TAttributes* page)
    {
        xml.Start(node.name);
        const auto given = [page](std::string_view name) {
            return page && std::any_of(page->begin(), page->end(), [name](const auto& a) { return a.first == name; });
        };
        // Namespace declarations first, then the rest, each in the order written.
        for (const bool declarations : {true, false})
            for (const xml::TAttribute& attribute : node.attributes) {
                const std::string_view name = attribute.name;
                if ((name == "xmlns" || name.rfind("xmlns:", 0) == 0) != declarations)
                    continue;
                if (declarations) {
                    xml.Attribute(name, attribute.value);
                    continue;
                }
                const bool sized = page && (name == "width" || name == "height");
                if (StartsWithOn(name) || StartsWithOn(xml::LocalName(name)) || sized || given(name))
                    continue;
                if (const std::optional<std::string> value = Inside(name, attribute.value, prefix))
                    xml.Attribute(name, *value);
            }
        if (page)
            Attributes(*page);
    }
};

THtml::THtml(const std::string& lang) : d_(std::make_unique<TData>())
{
    d_->xml.Doctype("html");
    d_->xml.Text("\n");
    Open("html", {{"xmlns", "http://www.w3.org/1999/xhtml"}, {"lang", lang}, {"xml:lang", lang}});
}

THtml::~THtml() = default;

void THtml::Open(const char* tag, const TAttributes& attributes)
{
    if (d_->closed)
        return;
    d_->xml.Start(tag);
    d_->Attributes(attributes);
    d_->open.emplace_back(tag);
}

void THtml::Close()
{
    if (d_->open.empty())
        return;
    d_->xml.End();
    const std::string tag = std::move(d_->open.back());
    d_->open.pop_back();
    d_->closed = d_->open.empty();
    if (EndsALine(tag) && !d_->closed) // the page's last line break comes with its end
        d_->xml.Text("\n");
}

void THtml::Text(std::string_view text)
{
    if (!d_->open.empty())
        d_->xml.Text(XmlSafe(text));
}

void THtml::Element(const char* tag, std::string_view text, const TAttributes& attributes)
{
    Open(tag, attributes);
    Text(text);
    Close();
}

void THtml::Void(const char* tag, const TAttributes& attributes)
{
    if (d_->open.empty())
        return;
    d_->xml.Start(tag);
    d_->Attributes(attributes);
    d_->xml.EndShort();
    d_->xml.Text("\n");
}

bool THtml::Svg(std::string_view svg, const std::string& idPrefix, const TAttributes& attributes)
{
    const xml::TReading picture = xml::Read(svg);
    if (!picture.problem.empty() || d_->closed)
        return false;
    const std::string prefix = XmlSafe(idPrefix);
    std::vector<std::string_view> elements; // open in the picture
    int skipped = 0;                        // depth inside an element left out
    for (const xml::TNode& node : picture.nodes) {
        switch (node.kind) {
        case xml::TNode::TKind::Start:
            if (skipped > 0 || Dropped(node.name)) {
                ++skipped;
                break;
            }
            d_->CopyStart(node, prefix, elements.empty() ? &attributes : nullptr);
            elements.push_back(node.name);
            break;
        case xml::TNode::TKind::End:
            if (skipped > 0) {
                --skipped;
                break;
            }
            d_->xml.EndShort();
            elements.pop_back();
            break;
        case xml::TNode::TKind::Text:
            if (skipped == 0 && !elements.empty() && (!Blank(node.text) || KeepsBlanks(elements.back())))
                d_->xml.Text(node.text);
            break;
        }
    }
    return true;
}

std::string THtml::Finish()
{
    while (!d_->open.empty())
        Close();
    return d_->xml.Finish();
}
