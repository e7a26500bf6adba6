#include "runner/report/junit.h"

#include <charconv>

#include "runner/base/outputfile.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/xml/writer.h"

namespace {

// Three decimals and a point, whatever the locale.
std::string Seconds(double seconds)
{
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, seconds, std::chars_format::fixed, 3);
    return error == std::errc() ? std::string(digits, end) : std::string("0.000");
}

void WriteCase(xml::TWriter& xml, const TJUnitCase& test)
{
    xml.Start("testcase");
    xml.Attribute("name", XmlSafe(test.name));
    xml.Attribute("classname", XmlSafe(test.classname));
    if (!test.file.empty())
        xml.Attribute("file", XmlSafe(test.file));
    if (test.line > 0)
        xml.Attribute("line", std::to_string(test.line));
    xml.Attribute("time", Seconds(test.seconds));
    if (!test.skipped.empty()) {
        xml.Start("skipped");
        xml.Attribute("message", XmlSafe(test.skipped));
        xml.End();
    } else if (!test.error.empty()) {
        std::string all = test.error + "\n";
        for (const std::string& failure : test.failures)
            if (failure != test.error)
                all += failure + "\n";
        xml.Start("error");
        xml.Attribute("message", XmlSafe(test.error));
        xml.Attribute("type", test.ranOut || !test.failures.empty() ? "run" : "load");
        xml.Text(XmlSafe(all));
        xml.End();
    } else if (!test.failures.empty()) {
        std::string all;
        for (const std::string& failure : test.failures)
            all += failure + "\n";
        if (!test.detail.empty())
            all += "\n" + test.detail;
        xml.Start("failure");
        xml.Attribute("message", XmlSafe(test.failures.front()));
        xml.Attribute("type", "step");
        xml.Text(XmlSafe(all));
        xml.End();
    }
    if (!test.systemOut.empty())
        xml.Element("system-out", XmlSafe(test.systemOut));
    xml.End();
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
    // Each element on a line of its own, indented, as the CI tools' own reports are laid out.
    xml::TWriter xml({.indent = true});
    xml.Declaration();
    for (const char* element : {"testsuites", "testsuite"}) {
        xml.Start(element);
        xml.Attribute("name", "tavrelo-run");
        xml.Attribute("tests", std::to_string(cases.size()));
        xml.Attribute("failures", std::to_string(failures));
        xml.Attribute("errors", std::to_string(errors));
        xml.Attribute("skipped", std::to_string(skipped));
        xml.Attribute("time", Seconds(seconds));
    }
    for (const TJUnitCase& test : cases)
        WriteCase(xml, test);
    return WriteWholeFile(path, xml.Finish()); // Finish closes both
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
