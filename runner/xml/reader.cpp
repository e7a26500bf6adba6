#include "runner/xml/reader.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "runner/xml/characters.h"
#include "runner/xml/writer.h"

namespace xml {

namespace {

    constexpr std::string_view xmlNamespace = "http://www.w3.org/XML/1998/namespace";
    constexpr std::string_view xmlnsNamespace = "http://www.w3.org/2000/xmlns/";

    bool Blank(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    // What may stand in a name, byte by byte; the name as a whole is checked once it is read.
    bool InName(char c)
    {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == ':';
    }

    bool SameLetters(std::string_view a, std::string_view b)
    {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return a.size() == b.size() &&
            std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }

    std::string_view PrefixOf(std::string_view name)
    {
        const std::size_t colon = name.find(':');
        return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
    }

    // The character of a reference "#65" or "#x41" (without its '&' and ';'), if XML allows it.
    std::optional<char32_t> CharacterReferred(std::string_view number)
    {
        const bool hex = !number.empty() && number[0] == 'x';
        const std::string_view digits = number.substr(hex ? 1 : 0);
        if (digits.empty())
            return std::nullopt;
        char32_t c = 0;
        for (char d : digits) {
            const int value = d >= '0' && d <= '9' ? d - '0'
                : hex && d >= 'a' && d <= 'f'      ? d - 'a' + 10
                : hex && d >= 'A' && d <= 'F'      ? d - 'A' + 10
                                                   : -1;
            if (value < 0)
                return std::nullopt;
            c = c * (hex ? 16 : 10) + static_cast<char32_t>(value);
            if (c > 0x10FFFF)
                return std::nullopt;
        }
        return XmlAllows(c) ? std::optional<char32_t>(c) : std::nullopt;
    }

    struct TFailure {
        std::size_t at;
        std::string what;
    };

    // One pass over the document; a fault throws TFailure where it stands.
    class TParser {
    public:
        explicit TParser(std::string_view text) : text_(text) {}

        std::vector<TNode> Document()
        {
            CheckCharacters();
            Take("\xEF\xBB\xBF"); // a byte order mark
            if (Sees("<?xml") && at_ + 5 < text_.size() && Blank(text_[at_ + 5]))
                Declaration();
            Prolog();
            Content();
            Epilog();
            return std::move(nodes_);
        }

    private:
        [[noreturn]] void Fail(std::string what) const { throw TFailure{at_, std::move(what)}; }

        bool AtEnd() const { return at_ >= text_.size(); }
        bool Sees(std::string_view s) const { return text_.substr(at_, s.size()) == s; }

        bool Take(std::string_view s)
        {
            if (!Sees(s))
                return false;
            at_ += s.size();
            return true;
        }

        void Expect(std::string_view s)
        {
            if (!Take(s))
                Fail("\"" + std::string(s) + "\" expected");
        }

        bool SkipBlanks()
        {
            const std::size_t start = at_;
            while (!AtEnd() && Blank(text_[at_]))
                ++at_;
            return at_ > start;
        }

        void NeedBlanks()
        {
            if (!SkipBlanks())
                Fail("a blank expected");
        }

        // Every byte UTF-8 of a character XML allows, before anything else is read.
        void CheckCharacters()
        {
            for (std::size_t next = 0; next < text_.size();) {
                at_ = next;
                const char32_t c = unicode::NextCodePoint(text_, next);
                if (c == replacementCharacter && next - at_ == 1)
                    Fail("a byte that is no UTF-8");
                if (!XmlAllows(c))
                    Fail("a character XML does not allow");
            }
            at_ = 0;
        }

        std::string_view Name()
        {
            const std::size_t start = at_;
            while (!AtEnd() && InName(text_[at_]))
                ++at_;
            const std::string_view name = text_.substr(start, at_ - start);
            if (name.empty()) {
                Fail("a name expected");
            }
            if (!IsXmlName(name)) {
                at_ = start;
                Fail("\"" + std::string(name) + "\" is no XML name");
            }
            return name;
        }

        // A quoted literal as it stands, without references.
        std::string_view Literal()
        {
            if (AtEnd() || (text_[at_] != '"' && text_[at_] != '\''))
                Fail("a quoted value expected");
            const char quote = text_[at_++];
            const std::size_t end = text_.find(quote, at_);
            if (end == std::string_view::npos)
                Fail("a quoted value that never ends");
            const std::string_view value = text_.substr(at_, end - at_);
            at_ = end + 1;
            return value;
        }

        void Equals()
        {
            SkipBlanks();
            Expect("=");
            SkipBlanks();
        }

        // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>
        void Declaration()
        {
            Expect("<?xml");
            NeedBlanks();
            Expect("version");
            Equals();
            const std::string_view version = Literal();
            if (version.size() < 3 || version.substr(0, 2) != "1." ||
                version.substr(2).find_first_not_of("0123456789") != std::string_view::npos)
                Fail("an XML version other than 1.x");
            bool blank = SkipBlanks();
            if (blank && Take("encoding")) {
                Equals();
                if (!SameLetters(Literal(), "UTF-8"))
                    Fail("an encoding other than UTF-8");
                blank = SkipBlanks();
            }
            if (blank && Take("standalone")) {
                Equals();
                const std::string_view standalone = Literal();
                if (standalone != "yes" && standalone != "no")
                    Fail("standalone is yes or no");
                SkipBlanks();
            }
            Expect("?>");
        }

        void Comment()
        {
            Expect("<!--");
            const std::size_t dashes = text_.find("--", at_);
            if (dashes == std::string_view::npos)
                Fail("a comment that never ends");
            at_ = dashes;
            if (!Take("-->"))
                Fail("\"--\" inside a comment");
        }

        void Instruction()
        {
            Expect("<?");
            if (SameLetters(Name(), "xml"))
                Fail("an XML declaration that is not at the start");
            if (Take("?>"))
                return;
            NeedBlanks();
            const std::size_t end = text_.find("?>", at_);
            if (end == std::string_view::npos)
                Fail("a processing instruction that never ends");
            at_ = end + 2;
        }

        // <!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://...">, without declarations.
        void Doctype()
        {
            Expect("<!DOCTYPE");
            NeedBlanks();
            Name();
            if (SkipBlanks()) {
                if (Take("SYSTEM")) {
                    NeedBlanks();
                    Literal();
                } else if (Take("PUBLIC")) {
                    NeedBlanks();
                    const char quote = AtEnd() ? '"' : text_[at_];
                    const std::string_view id = Literal();
                    const auto inId = [quote](char c) {
                        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            (std::string_view(" \r\n-()+,./:=?;!*#@$_%").find(c) != std::string_view::npos) ||
                            (c == '\'' && quote == '"');
                    };
                    if (!std::all_of(id.begin(), id.end(), inId))
                        Fail("a public identifier with a character it may not hold");
                    NeedBlanks();
                    Literal();
                }
                SkipBlanks();
            }
            if (Sees("["))
                Fail("a document type with declarations of its own, which are not read");
            Expect(">");
        }

        // Comments, processing instructions and the document type before the root element.
        void Prolog()
        {
            bool doctype = false;
            for (;;) {
                SkipBlanks();
                if (Sees("<!--")) {
                    Comment();
                } else if (Sees("<!DOCTYPE")) {
                    if (doctype)
                        Fail("a second document type");
                    Doctype();
                    doctype = true;
                } else if (Sees("<?")) {
                    Instruction();
                } else if (Sees("<") && !Sees("</") && !Sees("<!")) {
                    return;
                } else if (AtEnd()) {
                    Fail("no root element");
                } else {
                    Fail("text or markup outside the root element");
                }
            }
        }

        // &lt; &#60; &#x3C;, after the '&', appended to `out`.
        void Reference(std::string& out)
        {
            const std::size_t start = at_ - 1;
            const std::size_t end = text_.substr(0, at_ + 33).find(';', at_); // no name runs longer
            if (end == std::string_view::npos) {
                at_ = start;
                Fail("an '&' that starts no reference");
            }
            const std::string_view inside = text_.substr(at_, end - at_);
            at_ = end + 1;
            static constexpr std::pair<std::string_view, char> entities[] = {
                {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"apos", '\''}, {"quot", '"'}};
            for (const auto& [name, c] : entities)
                if (inside == name) {
                    out += c;
                    return;
                }
            if (inside.empty() || inside[0] != '#') {
                at_ = start;
                Fail("&" + std::string(inside) + "; is no entity XML knows");
            }
            const std::optional<char32_t> c = CharacterReferred(inside.substr(1));
            if (!c) {
                at_ = start;
                Fail("&" + std::string(inside) + "; is no character XML allows");
            }
            unicode::AppendUtf8(out, *c);
        }

        // Up to the next quote of the same kind, with references replaced and every blank one space.
        std::string AttributeValue()
        {
            if (AtEnd() || (text_[at_] != '"' && text_[at_] != '\''))
                Fail("an attribute's value in quotes expected");
            const char quote = text_[at_++];
            std::string value;
            for (;;) {
                if (AtEnd())
                    Fail("an attribute's value that never ends");
                const char c = text_[at_++];
                if (c == quote)
                    return value;
                if (c == '<') {
                    --at_;
                    Fail("a '<' in an attribute's value");
                }
                if (c == '&')
                    Reference(value);
                else if (c == '\r' && Sees("\n"))
                    continue; // the line break that follows stands for both
                else
                    value += Blank(c) ? ' ' : c;
            }
        }

        std::optional<std::string_view> NamespaceOf(std::string_view prefix) const
        {
            if (prefix == "xml")
                return xmlNamespace;
            for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope)
                for (const auto& [declared, uri] : *scope)
                    if (declared == prefix)
                        return std::string_view(uri);
            if (prefix.empty())
                return std::string_view();
            return std::nullopt;
        }

        void CheckQualified(std::string_view name)
        {
            const std::size_t colon = name.find(':');
            if (colon != std::string_view::npos &&
                (colon == 0 || colon + 1 == name.size() || name.find(':', colon + 1) != std::string_view::npos))
                Fail("\"" + std::string(name) + "\" is no name with a prefix");
        }

        // The element's namespace declarations as a new scope, and every prefix it uses declared.
        void Namespaces(std::string_view element, const std::vector<TAttribute>& attributes)
        {
            std::vector<std::pair<std::string, std::string>> declared;
            for (const TAttribute& attribute : attributes) {
                CheckQualified(attribute.name);
                const bool named = attribute.name.rfind("xmlns:", 0) == 0;
                if (attribute.name != "xmlns" && !named)
                    continue;
                const std::string prefix = named ? attribute.name.substr(6) : std::string();
                if (prefix == "xmlns" || (prefix == "xml") != (attribute.value == xmlNamespace) ||
                    attribute.value == xmlnsNamespace)
                    Fail("the prefix \"" + prefix + "\" bound to a namespace it cannot have");
                if (named && attribute.value.empty())
                    Fail("the prefix \"" + prefix + "\" bound to no namespace");
                declared.emplace_back(prefix, attribute.value);
            }
            scopes_.push_back(std::move(declared));
            CheckQualified(element);
            const std::string_view prefix = PrefixOf(element);
            if (prefix == "xmlns" || !NamespaceOf(prefix))
                Fail("<" + std::string(element) + "> has a prefix no namespace is declared for");
            std::vector<std::pair<std::string_view, std::string_view>> expanded;
            for (const TAttribute& attribute : attributes) {
                const std::string_view own = PrefixOf(attribute.name);
                if (own.empty() || own == "xmlns" || attribute.name == "xmlns")
                    continue;
                const std::optional<std::string_view> uri = NamespaceOf(own);
                if (!uri)
                    Fail("attribute " + attribute.name + " has a prefix no namespace is declared for");
                const std::pair<std::string_view, std::string_view> full{*uri, LocalName(attribute.name)};
                if (std::find(expanded.begin(), expanded.end(), full) != expanded.end())
                    Fail("attribute " + attribute.name + " twice under two prefixes");
                expanded.push_back(full);
            }
        }

        void StartTag()
        {
            Expect("<");
            const std::string_view name = Name();
            std::vector<TAttribute> attributes;
            bool empty = false;
            for (;;) {
                const bool blank = SkipBlanks();
                if (Take("/>")) {
                    empty = true;
                    break;
                }
                if (Take(">"))
                    break;
                if (AtEnd())
                    Fail("a start tag that never ends");
                if (!blank)
                    Fail("a blank expected before an attribute");
                const std::string_view attribute = Name();
                if (std::any_of(attributes.begin(), attributes.end(),
                                [&](const TAttribute& earlier) { return earlier.name == attribute; }))
                    Fail("attribute " + std::string(attribute) + " twice");
                Equals();
                attributes.push_back({std::string(attribute), AttributeValue()});
            }
            Namespaces(name, attributes);
            TNode& start = Push(TNode::TKind::Start, name);
            start.attributes = std::move(attributes);
            if (empty) {
                scopes_.pop_back();
                Push(TNode::TKind::End, name);
            } else {
                open_.push_back(name);
            }
        }

        void EndTag()
        {
            Expect("</");
            const std::string_view name = Name();
            SkipBlanks();
            Expect(">");
            if (name != open_.back())
                Fail("</" + std::string(name) + "> where </" + std::string(open_.back()) + "> belongs");
            open_.pop_back();
            scopes_.pop_back();
            Push(TNode::TKind::End, name);
        }

        // Character data up to the next markup, its line breaks each one "\n".
        void Characters()
        {
            while (!AtEnd() && text_[at_] != '<') {
                if (Sees("]]>"))
                    Fail("\"]]>\" in text");
                const char c = text_[at_++];
                if (c == '&') {
                    Reference(pending_);
                } else if (c == '\r') {
                    pending_ += '\n';
                    Take("\n");
                } else {
                    pending_ += c;
                }
            }
        }

        void CData()
        {
            Expect("<![CDATA[");
            const std::size_t end = text_.find("]]>", at_);
            if (end == std::string_view::npos)
                Fail("a CDATA section that never ends");
            for (; at_ < end; ++at_)
                if (text_[at_] != '\r')
                    pending_ += text_[at_];
                else if (at_ + 1 == end || text_[at_ + 1] != '\n')
                    pending_ += '\n';
            at_ = end + 3;
        }

        // The root element and everything in it.
        void Content()
        {
            StartTag();
            while (!open_.empty()) {
                if (Sees("</")) {
                    EndTag();
                } else if (Sees("<!--")) {
                    Flush();
                    Comment();
                } else if (Sees("<![CDATA[")) {
                    CData();
                } else if (Sees("<?")) {
                    Flush();
                    Instruction();
                } else if (Sees("<!")) {
                    Fail("markup XML does not allow in an element");
                } else if (Sees("<")) {
                    StartTag();
                } else if (AtEnd()) {
                    Fail("the document ends inside <" + std::string(open_.back()) + ">");
                } else {
                    Characters();
                }
            }
        }

        // After the root element only blanks, comments and processing instructions.
        void Epilog()
        {
            for (;;) {
                SkipBlanks();
                if (AtEnd())
                    return;
                if (Sees("<!--"))
                    Comment();
                else if (Sees("<?"))
                    Instruction();
                else
                    Fail("text or markup after the root element");
            }
        }

        // The text read since the last markup other than a CDATA section, as a node.
        void Flush()
        {
            if (!pending_.empty())
                nodes_.emplace_back().text = std::exchange(pending_, std::string());
        }

        // A start or end, after the text before it.
        TNode& Push(TNode::TKind kind, std::string_view name)
        {
            Flush();
            TNode& node = nodes_.emplace_back();
            node.kind = kind;
            node.name = name;
            return node;
        }

        std::string_view text_;
        std::size_t at_ = 0;
        std::string pending_; // text read since the last tag
        std::vector<TNode> nodes_;
        std::vector<std::string_view> open_;
        std::vector<std::vector<std::pair<std::string, std::string>>> scopes_; // declared prefixes, per open element
    };

} // namespace

TReading Read(std::string_view document)
{
    try {
        return {TParser(document).Document(), {}};
    } catch (const TFailure& failure) {
        const std::size_t at = std::min(failure.at, document.size());
        const auto line = 1 + std::count(document.begin(), document.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        return {{}, "line " + std::to_string(line) + ": " + failure.what};
    }
}

std::string_view LocalName(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

} // namespace xml
