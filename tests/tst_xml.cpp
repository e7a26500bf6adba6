// Our XML writer: escaping by construction, the characters XML forbids replaced, names and the
// document's form checked, the layout of reports kept, and well-formed output for any input. Our
// XML reader: what it gives of a well-formed document, each fault it refuses, the writer's
// documents read back, and agreement with an independent check on near misses.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "runner/xml/reader.h"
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

namespace {

// The nodes as one line each: "<name a=v>", "</name>", "text" in quotes.
std::vector<std::string> Shown(const xml::TReading& reading)
{
    std::vector<std::string> lines;
    for (const xml::TNode& node : reading.nodes) {
        switch (node.kind) {
        case xml::TNode::TKind::Start: {
            std::string line = "<" + node.name;
            for (const xml::TAttribute& attribute : node.attributes)
                line += " " + attribute.name + "=" + attribute.value;
            lines.push_back(line + ">");
            break;
        }
        case xml::TNode::TKind::End:
            lines.push_back("</" + node.name + ">");
            break;
        case xml::TNode::TKind::Text:
            lines.push_back("\"" + node.text + "\"");
            break;
        }
    }
    return lines;
}

} // namespace

TEST_CASE("the reader gives the elements and the text of what is well-formed")
{
    using TLines = std::vector<std::string>;
    const struct {
        const char* what;
        std::string document;
        TLines nodes;
    } cases[] = {
        {"an empty element, its start and its end", "<a/>", {"<a>", "</a>"}},
        {"a declaration, a byte order mark, a document type, comments and instructions passed over",
         "\xEF\xBB\xBF<?xml version='1.0' encoding=\"utf-8\" standalone='no' ?>\n<!-- before -->\n"
         "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" 'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>"
         "<?xml-stylesheet href=\"x.css\"?><svg><!-- inside --><?pi data?></svg>\n<!-- after -->\n",
         {"<svg>", "</svg>"}},
        {"XML's five entities and character references",
         "<t>&lt;&gt;&amp;&apos;&quot; &#65;&#x42;&#x1F600;</t>",
         {"<t>", "\"<>&'\" AB\xF0\x9F\x98\x80\"", "</t>"}},
        {"attributes in order, either quote, references replaced",
         "<a z='&lt;1&gt;' b = \"it's\" c=\"&#34;\"/>",
         {"<a z=<1> b=it's c=\">", "</a>"}},
        {"blanks in a value one space each, their references kept",
         "<a v=\"1\t2\n3\r\n4&#10;5&#9;\"/>",
         {"<a v=1 2 3 4\n5\t>", "</a>"}},
        {"line breaks in text as \\n", "<a>1\r\n2\r3\n</a>", {"<a>", "\"1\n2\n3\n\"", "</a>"}},
        {"CDATA sections as their content, with the text around them",
         "<a>x<![CDATA[<b>&amp;]]]]>y</a>",
         {"<a>", "\"x<b>&amp;]]y\"", "</a>"}},
        {"blanks between elements kept as text",
         "<a>\n  <b>  </b>\n</a>",
         {"<a>", "\"\n  \"", "<b>", "\"  \"", "</b>", "\"\n\"", "</a>"}},
        {"prefixes declared on the element or above",
         "<svg xmlns='http://www.w3.org/2000/svg' xmlns:x='urn:x'><x:g x:id='1' xml:space='preserve'>"
         "<y:h xmlns:y='urn:y'/></x:g></svg>",
         {"<svg xmlns=http://www.w3.org/2000/svg xmlns:x=urn:x>", "<x:g x:id=1 xml:space=preserve>",
          "<y:h xmlns:y=urn:y>", "</y:h>", "</x:g>", "</svg>"}},
        {"names and text in any script",
         "<\xC3\xA9t\xC3\xA9 \xE5\x90\x8D='\xE2\x80\xA6'>\xF0\x9F\x98\x80</\xC3\xA9t\xC3\xA9>",
         {"<\xC3\xA9t\xC3\xA9 \xE5\x90\x8D=\xE2\x80\xA6>", "\"\xF0\x9F\x98\x80\"", "</\xC3\xA9t\xC3\xA9>"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const xml::TReading reading = xml::Read(c.document);
        CHECK(reading.problem == "");
        CHECK(Shown(reading) == c.nodes);
    }
}

TEST_CASE("the reader refuses what is not well-formed, and says where")
{
    const struct {
        const char* what;
        std::string document;
        const char* problem; // its start
    } cases[] = {
        {"nothing", "", "line 1: no root element"},
        {"only a declaration", "<?xml version=\"1.0\"?>", "line 1: no root element"},
        {"two roots", "<a/><b/>", "line 1: text or markup after"},
        {"text before the root", "x<a/>", "line 1: text or markup outside"},
        {"text after the root", "<a/>\nx", "line 2: text or markup after"},
        {"an element left open", "<a><b></b>", "line 1: the document ends inside <a>"},
        {"an end tag that closes another", "<a><b></a></b>", "line 1: </a> where </b> belongs"},
        {"an end tag with nothing open", "<a/></a>", "line 1: text or markup after"},
        {"a start tag never ended", "<a b=\"1\"", "line 1: a start tag that never ends"},
        {"an attribute twice", "<a b='1' b='2'/>", "line 1: attribute b twice"},
        {"an attribute without quotes", "<a b=1/>", "line 1: an attribute's value in quotes expected"},
        {"an attribute without a value", "<a b/>", "line 1: \"=\" expected"},
        {"attributes with no blank between", "<a b='1'c='2'/>", "line 1: a blank expected before an attribute"},
        {"a '<' in a value", "<a b='<'/>", "line 1: a '<' in an attribute's value"},
        {"a value never ended", "<a b='1/>", "line 1: an attribute's value that never ends"},
        {"a bare '&'", "<a>fish & chips</a>", "line 1: an '&' that starts no reference"},
        {"an entity of HTML's", "<a>&nbsp;</a>", "line 1: &nbsp; is no entity XML knows"},
        {"a reference to NUL", "<a>&#0;</a>", "line 1: &#0; is no character XML allows"},
        {"a reference to a surrogate", "<a v='&#xD800;'/>", "line 1: &#xD800; is no character"},
        {"a reference beyond Unicode", "<a>&#x110000;</a>", "line 1: &#x110000; is no character"},
        {"a reference with no digits", "<a>&#x;</a>", "line 1: &#x; is no character"},
        {"an upper-case X in a reference", "<a>&#X41;</a>", "line 1: &#X41; is no character"},
        {"a byte that is no UTF-8", "<a>\xFF</a>", "line 1: a byte that is no UTF-8"},
        {"a control character", "<a>\x01</a>", "line 1: a character XML does not allow"},
        {"U+FFFE", "<a>\xEF\xBF\xBE</a>", "line 1: a character XML does not allow"},
        {"the end of a CDATA section in text", "<a>]]></a>", "line 1: \"]]>\" in text"},
        {"a CDATA section outside the root", "<![CDATA[x]]><a/>", "line 1: text or markup outside"},
        {"a CDATA section never ended", "<a><![CDATA[x</a>", "line 1: a CDATA section that never ends"},
        {"a comment holding --", "<a><!-- a -- b --></a>", "line 1: \"--\" inside a comment"},
        {"a comment ending in --->", "<a><!-- a ---></a>", "line 1: \"--\" inside a comment"},
        {"a comment never ended", "<a/><!-- a", "line 1: a comment that never ends"},
        {"a declaration not at the start", "\n<?xml version=\"1.0\"?><a/>", "line 2: an XML declaration that is not"},
        {"a declaration without a version", "<?xml encoding=\"UTF-8\"?><a/>", "line 1: \"version\" expected"},
        {"a version XML has not", "<?xml version=\"2.0\"?><a/>", "line 1: an XML version other than 1.x"},
        {"an encoding the reader does not read", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>",
         "line 1: an encoding other than UTF-8"},
        {"a declaration never ended", "<?xml version=\"1.0\"<a/>", "line 1: \"?>\" expected"},
        {"an instruction named xml", "<a><?XML x?></a>", "line 1: an XML declaration that is not"},
        {"a document type with declarations", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
         "line 1: a document type with declarations"},
        {"a second document type", "<!DOCTYPE a><!DOCTYPE a><a/>", "line 1: a second document type"},
        {"a document type after the root", "<a/><!DOCTYPE a>", "line 1: text or markup after"},
        {"a public identifier with a character it may not hold", "<!DOCTYPE a PUBLIC \"{\" \"x\"><a/>",
         "line 1: a public identifier"},
        {"a name that starts with a digit", "<1a/>", "line 1: \"1a\" is no XML name"},
        {"no name", "< a/>", "line 1: a name expected"},
        {"markup of a DTD in an element", "<a><!ELEMENT a ANY></a>", "line 1: markup XML does not allow"},
        {"an element's prefix undeclared", "<x:a/>", "line 1: <x:a> has a prefix no namespace"},
        {"an attribute's prefix undeclared", "<a x:b='1'/>", "line 1: attribute x:b has a prefix"},
        {"a prefix declared only inside", "<a><x:b xmlns:x='urn:x'/><x:c/></a>", "line 1: <x:c> has a prefix"},
        {"one attribute under two prefixes", "<a xmlns:x='urn:1' xmlns:y='urn:1' x:b='1' y:b='2'/>",
         "line 1: attribute y:b twice under two prefixes"},
        {"a prefix bound to nothing", "<a xmlns:x=''/>", "line 1: the prefix \"x\" bound to no namespace"},
        {"the prefix xmlns declared", "<a xmlns:xmlns='urn:x'/>", "line 1: the prefix \"xmlns\" bound"},
        {"the prefix xml bound elsewhere", "<a xmlns:xml='urn:x'/>", "line 1: the prefix \"xml\" bound"},
        {"two colons in a name", "<a:b:c xmlns:a='urn:a'/>", "line 1: \"a:b:c\" is no name with a prefix"},
        {"a fault further down", "<a>\n\n<b>\n</a>", "line 4: </a> where </b> belongs"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const xml::TReading reading = xml::Read(c.document);
        CHECK(reading.nodes.empty());
        CHECK(reading.problem.rfind(c.problem, 0) == 0);
        if (reading.problem.rfind(c.problem, 0) != 0)
            MESSAGE(reading.problem);
    }
}

TEST_CASE("what the writer writes, the reader reads back as it was given")
{
    std::mt19937 random(23);
    for (int round = 0; round < 300; ++round) {
        const std::string text = Hostile(random, 30);
        const std::string value = Hostile(random, 30);
        TWriter writer(TWriter::TOptions{round % 2 == 0, true});
        writer.Declaration();
        writer.Start("root");
        writer.Attribute("v", value);
        writer.Text(text);
        writer.End();
        writer.Comment(Hostile(random, 10));
        const std::string document = writer.Finish();
        INFO(document);
        const xml::TReading reading = xml::Read(document);
        REQUIRE(reading.problem == "");
        REQUIRE(reading.nodes.size() >= 2);
        CHECK(reading.nodes[0].attributes.at(0).value == xml::XmlCharacters(value));
        const std::string expected = xml::XmlCharacters(text);
        CHECK((expected.empty() ? reading.nodes[1].kind == xml::TNode::TKind::End : reading.nodes[1].text == expected));
    }
}

TEST_CASE("on every near miss of a document, the reader and an independent check agree")
{
    const std::string seed = "<a b=\"1\" x='&amp;y'>\n<b>t &lt; &#65;&#x42;</b><b/> text ]]&gt; </a>\n";
    const std::string alphabet = "<>&;\"'=/ ab#x]!-";
    std::mt19937 random(29);
    for (int round = 0; round < 20000; ++round) {
        std::string document = seed;
        for (int change = 1 + static_cast<int>(random() % 3); change > 0; --change) {
            const std::size_t at = random() % (document.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            switch (random() % 3) {
            case 0:
                document.insert(at, 1, c);
                break;
            case 1:
                if (at < document.size())
                    document.erase(at, 1);
                break;
            default:
                if (at < document.size())
                    document[at] = c;
            }
        }
        INFO(document);
        const std::string independent = wellformed::Problem(document);
        const std::string ours = xml::Read(document).problem;
        INFO("the independent check: ", independent);
        INFO("the reader: ", ours);
        CHECK(independent.empty() == ours.empty());
    }
}
