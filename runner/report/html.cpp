#include "runner/report/html.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

#include "runner/base/text.h"

namespace {

QString Q(std::string_view text)
{
    const std::string safe = XmlSafe(text);
    return QString::fromUtf8(safe.data(), static_cast<qsizetype>(safe.size()));
}

// Elements after whose end tag a line break keeps the page's source readable.
bool EndsALine(const std::string& tag)
{
    static const char* const tags[] = {"html", "head", "body", "header", "main",  "section", "table", "thead",  "tbody",
                                       "tr",   "ul",   "ol",   "li",     "p",     "h1",      "h2",    "h3",     "div",
                                       "dl",   "dd",   "pre",  "figure", "style", "title",   "nav",   "caption"};
    return std::find(std::begin(tags), std::end(tags), tag) != std::end(tags);
}

// What in a picture could run something or style the page around it.
bool Dropped(QStringView element)
{
    return element == u"script" || element == u"foreignObject" || element == u"style";
}

// Elements whose blanks are the picture's text.
bool KeepsBlanks(QStringView element)
{
    return element == u"text" || element == u"tspan" || element == u"title" || element == u"desc";
}

// The attribute's value with its references into the picture renamed under the prefix; none
// when it refers to anything else (a file, a web address), which the page never fetches.
std::optional<QString> Inside(QStringView name, QString value, const QString& prefix)
{
    if (name == u"id")
        return prefix + value;
    if (name == u"href" || name.endsWith(u":href")) {
        if (value.startsWith('#'))
            return '#' + prefix + value.mid(1);
        return std::nullopt;
    }
    QString renamed;
    for (qsizetype at = 0;;) {
        const qsizetype url = value.indexOf(QLatin1String("url("), at, Qt::CaseInsensitive);
        if (url < 0)
            return renamed + value.mid(at);
        qsizetype start = url + 4;
        while (start < value.size() && (value[start] == ' ' || value[start] == '\'' || value[start] == '"'))
            ++start;
        if (start >= value.size() || value[start] != '#')
            return std::nullopt;
        renamed += value.mid(at, start + 1 - at) + prefix;
        at = start + 1;
    }
}

bool WellFormed(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The start of the picture's element the reader stands on, its references renamed under the
// prefix, without what would run something; the picture's own size gives way to the page's.
void CopyStart(QXmlStreamWriter& xml, const QXmlStreamReader& reader, const QString& prefix, bool root)
{
    xml.writeStartElement(reader.qualifiedName().toString());
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
        const QString prefixed =
            declaration.prefix().isEmpty() ? QStringLiteral("xmlns") : "xmlns:" + declaration.prefix().toString();
        xml.writeAttribute(prefixed, declaration.namespaceUri().toString());
    }
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        const QStringView name = attribute.qualifiedName();
        const bool sized = root && (name == u"width" || name == u"height");
        if (name.startsWith(u"on", Qt::CaseInsensitive) || sized)
            continue;
        if (const std::optional<QString> value = Inside(name, attribute.value().toString(), prefix))
            xml.writeAttribute(name.toString(), *value);
    }
}

} // namespace

struct THtml::TData {
    QByteArray bytes;
    QXmlStreamWriter xml{&bytes};
    std::vector<std::string> open;
};

THtml::THtml(const std::string& lang) : d_(std::make_unique<TData>())
{
    d_->xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
    d_->xml.writeCharacters(QStringLiteral("\n"));
    Open("html", {{"xmlns", "http://www.w3.org/1999/xhtml"}, {"lang", lang}, {"xml:lang", lang}});
}

THtml::~THtml() = default;

void THtml::Open(const char* tag, const TAttributes& attributes)
{
    d_->xml.writeStartElement(QString::fromLatin1(tag));
    for (const auto& [name, value] : attributes)
        d_->xml.writeAttribute(QString::fromLatin1(name.c_str()), Q(value));
    d_->xml.writeCharacters(QString()); // ends the start tag, so that the element is never written <tag/>
    d_->open.emplace_back(tag);
}

void THtml::Close()
{
    if (d_->open.empty())
        return;
    d_->xml.writeEndElement();
    if (EndsALine(d_->open.back()))
        d_->xml.writeCharacters(QStringLiteral("\n"));
    d_->open.pop_back();
}

void THtml::Text(std::string_view text)
{
    d_->xml.writeCharacters(Q(text));
}

void THtml::Element(const char* tag, std::string_view text, const TAttributes& attributes)
{
    Open(tag, attributes);
    Text(text);
    Close();
}

void THtml::Void(const char* tag, const TAttributes& attributes)
{
    d_->xml.writeEmptyElement(QString::fromLatin1(tag));
    for (const auto& [name, value] : attributes)
        d_->xml.writeAttribute(QString::fromLatin1(name.c_str()), Q(value));
    d_->xml.writeCharacters(QStringLiteral("\n"));
}

bool THtml::Svg(std::string_view svg, const std::string& idPrefix, const TAttributes& attributes)
{
    const QByteArray bytes(svg.data(), static_cast<qsizetype>(svg.size()));
    if (!WellFormed(bytes))
        return false;
    QXmlStreamWriter& xml = d_->xml;
    const QString prefix = Q(idPrefix);
    QXmlStreamReader reader(bytes);
    std::vector<QString> elements; // open in the picture
    int skipped = 0;               // depth inside an element left out
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (skipped > 0 || Dropped(reader.qualifiedName())) {
                ++skipped;
                continue;
            }
            CopyStart(xml, reader, prefix, elements.empty());
            if (elements.empty())
                for (const auto& [name, value] : attributes)
                    xml.writeAttribute(QString::fromLatin1(name.c_str()), Q(value));
            elements.push_back(reader.qualifiedName().toString());
        } else if (token == QXmlStreamReader::EndElement && skipped > 0) {
            --skipped;
        } else if (token == QXmlStreamReader::EndElement) {
            xml.writeEndElement();
            elements.pop_back();
        } else if (token == QXmlStreamReader::Characters && skipped == 0 && !elements.empty() &&
                   (!reader.isWhitespace() || KeepsBlanks(elements.back()))) {
            xml.writeCharacters(reader.text().toString());
        }
    }
    return true;
}

std::string THtml::Finish()
{
    while (!d_->open.empty())
        Close();
    return d_->bytes.toStdString();
}
