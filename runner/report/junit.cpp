#include "runner/report/junit.h"

#include <QBuffer>
#include <QString>
#include <QXmlStreamWriter>

#include "runner/base/outputfile.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"

namespace {

QString Text(const std::string& text)
{
    const std::string safe = XmlSafe(text);
    return QString::fromUtf8(safe.data(), static_cast<qsizetype>(safe.size()));
}

QString Seconds(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

void WriteCase(QXmlStreamWriter& xml, const TJUnitCase& test)
{
    xml.writeStartElement("testcase");
    xml.writeAttribute("name", Text(test.name));
    xml.writeAttribute("classname", Text(test.classname));
    if (!test.file.empty())
        xml.writeAttribute("file", Text(test.file));
    if (test.line > 0)
        xml.writeAttribute("line", QString::number(test.line));
    xml.writeAttribute("time", Seconds(test.seconds));
    if (!test.skipped.empty()) {
        xml.writeStartElement("skipped");
        xml.writeAttribute("message", Text(test.skipped));
        xml.writeEndElement();
    } else if (!test.error.empty()) {
        std::string all = test.error + "\n";
        for (const std::string& failure : test.failures)
            if (failure != test.error)
                all += failure + "\n";
        xml.writeStartElement("error");
        xml.writeAttribute("message", Text(test.error));
        xml.writeAttribute("type", test.ranOut || !test.failures.empty() ? "run" : "load");
        xml.writeCharacters(Text(all));
        xml.writeEndElement();
    } else if (!test.failures.empty()) {
        std::string all;
        for (const std::string& failure : test.failures)
            all += failure + "\n";
        if (!test.detail.empty())
            all += "\n" + test.detail;
        xml.writeStartElement("failure");
        xml.writeAttribute("message", Text(test.failures.front()));
        xml.writeAttribute("type", "step");
        xml.writeCharacters(Text(all));
        xml.writeEndElement();
    }
    if (!test.systemOut.empty())
        xml.writeTextElement("system-out", Text(test.systemOut));
    xml.writeEndElement();
}

} // namespace

std::string WriteJUnit(const std::string& path, const std::vector<TJUnitCase>& cases)
{
    int failures = 0;
    int errors = 0;
    int skipped = 0;
    double seconds = 0;
    for (const TJUnitCase& test : cases) {
        skipped += test.skipped.empty() ? 0 : 1;
        errors += test.skipped.empty() && !test.error.empty() ? 1 : 0;
        failures += test.skipped.empty() && test.error.empty() && !test.failures.empty() ? 1 : 0;
        seconds += test.seconds;
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    for (const char* element : {"testsuites", "testsuite"}) {
        xml.writeStartElement(element);
        xml.writeAttribute("name", "tavrelo-run");
        xml.writeAttribute("tests", QString::number(cases.size()));
        xml.writeAttribute("failures", QString::number(failures));
        xml.writeAttribute("errors", QString::number(errors));
        xml.writeAttribute("skipped", QString::number(skipped));
        xml.writeAttribute("time", Seconds(seconds));
    }
    for (const TJUnitCase& test : cases)
        WriteCase(xml, test);
    xml.writeEndDocument(); // closes both
    if (xml.hasError())
        return "cannot write " + path + ": the XML writer failed";
    return WriteWholeFile(path, std::string_view(bytes.data().constData(), static_cast<std::size_t>(bytes.size())));
}

std::string ClassNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of(PathSeparators());
    if (slash == std::string::npos)
        return path;
    const std::size_t end = path.find_last_not_of(PathSeparators(), slash);
    if (end == std::string::npos)
        return path.substr(0, 1); // the root
    const std::string folder = path.substr(0, end + 1);
    return folder == "." ? path.substr(slash + 1) : folder;
}
