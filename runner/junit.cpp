#include "runner/junit.h"

#include <QSaveFile>
#include <QString>
#include <QXmlStreamWriter>

namespace {

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Seconds(double seconds)
{
    // Fixed notation, so a long run does not turn into exponent form; 0.0004 becomes 0.000.
    return QString::number(seconds, 'f', 3);
}

void WriteCase(QXmlStreamWriter& xml, const TJUnitCase& test)
{
    xml.writeStartElement("testcase");
    xml.writeAttribute("name", Text(test.name));
    xml.writeAttribute("classname", Text(test.classname));
    xml.writeAttribute("file", Text(test.file));
    xml.writeAttribute("time", Seconds(test.seconds));
    if (!test.error.empty()) {
        xml.writeStartElement("error");
        xml.writeAttribute("message", Text(test.error));
        xml.writeAttribute("type", "load");
        xml.writeCharacters(Text(test.error));
        xml.writeEndElement();
    } else if (!test.failures.empty()) {
        std::string all;
        for (const std::string& failure : test.failures)
            all += failure + "\n";
        xml.writeStartElement("failure");
        xml.writeAttribute("message", Text(test.failures.front()));
        xml.writeAttribute("type", "step");
        xml.writeCharacters(Text(all));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

std::string WriteJUnit(const std::string& path, const std::vector<TJUnitCase>& cases)
{
    int failures = 0;
    int errors = 0;
    double seconds = 0;
    for (const TJUnitCase& test : cases) {
        errors += test.error.empty() ? 0 : 1;
        failures += test.error.empty() && !test.failures.empty() ? 1 : 0;
        seconds += test.seconds;
    }
    QSaveFile file(Text(path));
    if (!file.open(QIODevice::WriteOnly))
        return "cannot write " + path + ": " + file.errorString().toStdString();
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    for (const char* element : {"testsuites", "testsuite"}) {
        xml.writeStartElement(element);
        xml.writeAttribute("name", "tavrelo-run");
        xml.writeAttribute("tests", QString::number(cases.size()));
        xml.writeAttribute("failures", QString::number(failures));
        xml.writeAttribute("errors", QString::number(errors));
        xml.writeAttribute("time", Seconds(seconds));
    }
    for (const TJUnitCase& test : cases)
        WriteCase(xml, test);
    xml.writeEndDocument(); // closes both
    if (xml.hasError() || !file.commit())
        return "cannot write " + path + ": " + file.errorString().toStdString();
    return {};
}

std::string FolderAsWritten(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    const size_t end = path.find_last_not_of('/', slash);
    return end == std::string::npos ? "/" : path.substr(0, end + 1);
}
