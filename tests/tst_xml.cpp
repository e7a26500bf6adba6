// Our XML writer: escaping by construction, the characters XML forbids replaced, names and the
// document's form checked, the layout of reports kept, and well-formed output for any input.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "runner/xml/writer.h"
#include "tests/wellformed.h"

using xml::EXmlError;
using xml::TWriter;

namespace {

const std::string replacement = "\xEF\xBF\xBD";

std::string Hostile(std::mt19937& random, std::size_t most)
{
    static const std::string special = "<>&\"'\t\n\r\x01\x7f\xc3\xa9\xef\xbf\xbe\xed\xa0\x80]]>--";
    std::string text(std::uniform_int_distribution<std::size_t>(0, most)(random), ' ');
    for (char& c : text)
        c = random() % 2 ? special[random() % special.size()] : static_cast<char>(random() % 256);
    return text;
}

} // namespace

TEST_CASE("text and values are escaped, and what XML forbids is replaced")
{
    const struct {
        const char* what;
        std::string in;
        std::string text;      // as an element's content
        std::string attribute; // as an attribute's value
    } cases[] = {
        {"markup", "<a href=\"x\">&amp;</a>", "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;",
         "&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;"},
        {"the end of a CDATA section", "]]>", "]]&gt;", "]]&gt;"},
        {"tabs and line breaks", "a\tb\nc\rd", "a\tb\nc&#13;d", "a&#9;b&#10;c&#13;d"},
        {"control characters", std::string("a\x01z\x1f", 4), "a" + replacement + "z" + replacement,
         "a" + replacement + "z" + replacement},
        {"a NUL", std::string("a\0z", 3), "a" + replacement + "z", "a" + replacement + "z"},
        {"bytes that are no UTF-8", "\xff\xc3", replacement + replacement, replacement + replacement},
        {"a surrogate", "\xed\xa0\x80", replacement + replacement + replacement,
         replacement + replacement + replacement},
        {"noncharacters", "\xef\xbf\xbe", replacement, replacement},
        {"letters of any script", "\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80",
         "\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TWriter writer;
        writer.Start("a");
        writer.Attribute("v", c.in);
        writer.Text(c.in);
        CHECK(writer.Finish() == "<a v=\"" + c.attribute + "\">" + c.text + "</a>\n");
    }
}

TEST_CASE("names are checked, and a refused call writes nothing")
{
    const struct {
        std::string name;
        bool allowed;
    } names[] = {
        {"testcase", true}, {"xml:lang", true}, {"system-out", true}, {"_x.1", true}, {"\xc3\xa9t\xc3\xa9", true},
        {"", false},        {"1st", false},     {"a b", false},       {"a>", false},  {"-x", false},
        {"a\"", false},     {"\xff", false},
    };
    for (const auto& n : names) {
        CAPTURE(n.name);
        CHECK(xml::IsXmlName(n.name) == n.allowed);
        TWriter writer;
        writer.Start("root");
        if (n.allowed) {
            CHECK_NOTHROW(writer.Attribute(n.name, "1"));
        } else {
            CHECK_THROWS_AS(writer.Attribute(n.name, "1"), EXmlError);
            CHECK_THROWS_AS(writer.Start(n.name), EXmlError);
            CHECK(writer.Finish() == "<root/>\n");
        }
    }
}

TEST_CASE("calls that would break the document's form are refused")
{
    const struct {
        const char* what;
        std::function<void(TWriter&)> call;
    } cases[] = {
        {"an attribute twice", [](TWriter& w) { w.Attribute("a", "2"); }},
        {"an attribute after text", [](TWriter& w) { w.Text("t"), w.Attribute("b", "1"); }},
        {"an attribute after a child", [](TWriter& w) { w.Start("c"), w.End(), w.Attribute("b", "1"); }},
        {"a second root", [](TWriter& w) { w.End(), w.Start("again"); }},
        {"text after the root", [](TWriter& w) { w.End(), w.Text("x"); }},
        {"an end with nothing open", [](TWriter& w) { w.End(), w.End(); }},
        {"a document type inside the root", [](TWriter& w) { w.Doctype("html"); }},
        {"a declaration after the start", [](TWriter& w) { w.Declaration(); }},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TWriter writer;
        writer.Start("root");
        writer.Attribute("a", "1");
        CHECK_THROWS_AS(c.call(writer), EXmlError);
        CHECK(wellformed::Problem(writer.Finish()) == "");
    }
    TWriter outside;
    CHECK_THROWS_AS(outside.Text("words"), EXmlError);
    CHECK_NOTHROW(outside.Text("\n"));
}

TEST_CASE("a report's layout: an element among elements on its own line, text kept inline")
{
    TWriter writer(TWriter::TOptions{true, true});
    writer.Declaration();
    writer.Start("testsuites");
    writer.Attribute("tests", "2");
    writer.Start("testsuite");
    writer.Start("testcase");
    writer.Attribute("name", "a");
    writer.End();
    writer.Start("testcase");
    writer.Start("failure");
    writer.Attribute("message", "m");
    writer.Text("line 1\nline 2");
    writer.End();
    writer.Element("system-out", "out\n");
    writer.End();
    writer.Start("mixed");
    writer.Text("before");
    writer.Start("child");
    writer.End();
    writer.Text("after");
    writer.End();
    writer.Comment("a--b-");
    CHECK(writer.Finish() ==
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<testsuites tests=\"2\">\n"
          "    <testsuite>\n"
          "        <testcase name=\"a\"/>\n"
          "        <testcase>\n"
          "            <failure message=\"m\">line 1\nline 2</failure>\n"
          "            <system-out>out\n</system-out>\n"
          "        </testcase>\n"
          "        <mixed>before<child/>after</mixed>\n"
          "        <!--a- -b- -->\n"
          "    </testsuite>\n"
          "</testsuites>\n");
}

TEST_CASE("a page: a document type, and elements HTML reads closed with end tags")
{
    TWriter writer(TWriter::TOptions{false, false});
    writer.Doctype("html");
    writer.Text("\n");
    writer.Start("html");
    writer.Attribute("lang", "en");
    writer.Start("td");
    writer.End();
    writer.Element("p", "x");
    CHECK(writer.Finish() == "<!DOCTYPE html>\n<html lang=\"en\"><td></td><p>x</p></html>\n");
}

TEST_CASE("whatever it is given, the document is well-formed")
{
    std::mt19937 random(21);
    for (int round = 0; round < 300; ++round) {
        TWriter writer(TWriter::TOptions{round % 2 == 0, round % 3 != 0});
        if (round % 4 == 0)
            writer.Declaration();
        writer.Start("root");
        int depth = 1;
        for (int step = 0; step < 30; ++step) {
            const std::string any = Hostile(random, 20);
            try {
                switch (random() % 6) {
                case 0:
                    writer.Start(random() % 4 ? "e" + std::to_string(step) : any);
                    ++depth;
                    break;
                case 1:
                    writer.Attribute(random() % 4 ? "a" + std::to_string(random() % 3) : any, any);
                    break;
                case 2:
                    writer.Text(any);
                    break;
                case 3:
                    writer.Comment(any);
                    break;
                default:
                    if (depth > 1) {
                        writer.End();
                        --depth;
                    }
                }
            } catch (const EXmlError&) {
                // refused, and nothing written
            }
        }
        const std::string document = writer.Finish();
        INFO(document);
        REQUIRE(wellformed::Problem(document) == "");
    }
}
