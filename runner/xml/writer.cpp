#include "runner/xml/writer.h"

#include <algorithm>

#include "runner/xml/characters.h"

namespace xml {

namespace {

    bool NameStart(char32_t c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (c >= 0xC0 && c <= 0xD6) ||
            (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
            (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D || (c >= 0x2070 && c <= 0x218F) ||
            (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
            (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
    }

    bool NameChar(char32_t c)
    {
        return NameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
            (c >= 0x300 && c <= 0x36F) || c == 0x203F || c == 0x2040;
    }

    // Text as an element's content, or, with `attribute`, inside an attribute's double quotes,
    // where tabs and line breaks are written as references so that a reader keeps them.
    void Escape(std::string& out, std::string_view text, bool attribute)
    {
        for (std::size_t at = 0; at < text.size();) {
            const char32_t c = unicode::NextCodePoint(text, at);
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\r': // a reader would take a bare one for a line break
                out += "&#13;";
                break;
            case '\t':
                out += attribute ? "&#9;" : "\t";
                break;
            case '\n':
                out += attribute ? "&#10;" : "\n";
                break;
            default:
                unicode::AppendUtf8(out, XmlAllows(c) ? c : replacementCharacter);
            }
        }
    }

    void Check(std::string_view name)
    {
        if (!IsXmlName(name))
            throw EXmlError("not an XML name: \"" + XmlCharacters(name) + "\"");
    }

    bool Blank(std::string_view text)
    {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    }

} // namespace

std::string XmlCharacters(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = unicode::NextCodePoint(text, at);
        unicode::AppendUtf8(out, XmlAllows(c) ? c : replacementCharacter);
    }
    return out;
}

bool IsXmlName(std::string_view name)
{
    if (name.empty() || XmlCharacters(name) != name)
        return false; // no UTF-8, or a character XML does not take
    std::size_t at = 0;
    if (!NameStart(unicode::NextCodePoint(name, at)))
        return false;
    while (at < name.size())
        if (!NameChar(unicode::NextCodePoint(name, at)))
            return false;
    return true;
}

TWriter::TWriter() : TWriter(TOptions{}) {}

TWriter::TWriter(TOptions options) : options_(options) {}

void TWriter::CloseStartTag()
{
    if (!inStartTag_)
        return;
    out_ += '>';
    inStartTag_ = false;
    attributes_.clear();
}

void TWriter::NewLine(std::size_t depth)
{
    if (!options_.indent || textSinceTag_ || out_.empty())
        return;
    out_ += '\n';
    out_.append(depth * 4, ' ');
}

void TWriter::Declaration()
{
    if (!out_.empty())
        throw EXmlError("the XML declaration comes first");
    out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

void TWriter::Doctype(std::string_view name)
{
    Check(name);
    if (!open_.empty() || rootDone_)
        throw EXmlError("a document type comes before the root element");
    NewLine(0);
    out_ += "<!DOCTYPE ";
    out_ += name;
    out_ += '>';
    textSinceTag_ = false;
}

void TWriter::Start(std::string_view name)
{
    Check(name);
    if (open_.empty() && rootDone_)
        throw EXmlError("a second root element: <" + std::string(name) + ">");
    CloseStartTag();
    NewLine(open_.size());
    out_ += '<';
    out_ += name;
    open_.emplace_back(name);
    inStartTag_ = true;
    textSinceTag_ = false;
    lastWasStart_ = true;
}

void TWriter::Attribute(std::string_view name, std::string_view value)
{
    Check(name);
    if (!inStartTag_)
        throw EXmlError("attribute " + std::string(name) + " after the element's content");
    if (std::find(attributes_.begin(), attributes_.end(), name) != attributes_.end())
        throw EXmlError("attribute " + std::string(name) + " twice");
    attributes_.emplace_back(name);
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    Escape(out_, value, true);
    out_ += '"';
}

void TWriter::Text(std::string_view text)
{
    if (open_.empty() && !Blank(text))
        throw EXmlError("text outside the root element");
    CloseStartTag();
    Escape(out_, text, false);
    textSinceTag_ = true;
    lastWasStart_ = false;
}

void TWriter::Comment(std::string_view text)
{
    CloseStartTag();
    NewLine(open_.size());
    std::string safe;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = unicode::NextCodePoint(text, at);
        if (c == '-' && !safe.empty() && safe.back() == '-')
            safe += ' ';
        unicode::AppendUtf8(safe, XmlAllows(c) ? c : replacementCharacter);
    }
    if (!safe.empty() && safe.back() == '-')
        safe += ' ';
    out_ += "<!--" + safe + "-->";
    textSinceTag_ = false;
}

void TWriter::End()
{
    EndElement(options_.shortEmpty);
}

void TWriter::EndShort()
{
    EndElement(true);
}

void TWriter::EndElement(bool shortEmpty)
{
    if (open_.empty())
        throw EXmlError("an end tag with no element open");
    if (inStartTag_ && shortEmpty) {
        out_ += "/>";
        inStartTag_ = false;
        attributes_.clear();
    } else {
        const bool empty = inStartTag_;
        CloseStartTag();
        if (!empty && !lastWasStart_)
            NewLine(open_.size() - 1);
        out_ += "</" + open_.back() + '>';
    }
    open_.pop_back();
    rootDone_ = rootDone_ || open_.empty();
    textSinceTag_ = false;
    lastWasStart_ = false;
}

void TWriter::Element(std::string_view name, std::string_view text)
{
    Start(name);
    Text(text);
    End();
}

std::string TWriter::Finish()
{
    while (!open_.empty())
        End();
    out_ += '\n';
    return std::move(out_);
}

} // namespace xml
