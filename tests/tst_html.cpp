// The page's HTML: its layout byte for byte, and an SVG picture inlined in it with its ids under a
// prefix and without anything that would run, fetch or style something, nothing written for a
// picture that is not well-formed, and a well-formed page for any picture.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <algorithm>
#include <random>
#include <string>

#include "runner/report/html.h"
#include "runner/xml/reader.h"
#include "tests/wellformed.h"

namespace {

const THtml::TAttributes pageAttributes{{"class", "timeline"}};

// The page with the picture inlined in its body, and whether the picture was taken.
std::pair<std::string, bool> PageWith(std::string_view svg)
{
    THtml page("en");
    page.Open("body");
    const bool taken = page.Svg(svg, "p-", pageAttributes);
    return {page.Finish(), taken};
}

// What the page's body holds.
std::string Inlined(std::string_view svg)
{
    const std::string page = PageWith(svg).first;
    const std::size_t start = page.find("<body>") + 6;
    return page.substr(start, page.find("</body>") - start);
}

} // namespace

TEST_CASE("the page's layout: end tags for every element but the void ones, line breaks after blocks")
{
    THtml page("en");
    page.Open("head");
    page.Void("meta", {{"charset", "utf-8"}});
    page.Element("title", "a < b & \"c\"");
    page.Close();
    page.Open("body", {{"class", "x\"<y"}});
    page.Element("td", "");
    page.Element("span", "inline");
    page.Element("p", std::string("\x01 bell", 6));
    page.Text("\xFF");
    CHECK(page.Finish() ==
          "<!DOCTYPE html>\n"
          "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\"><head>"
          "<meta charset=\"utf-8\"/>\n"
          "<title>a &lt; b &amp; &quot;c&quot;</title>\n"
          "</head>\n"
          "<body class=\"x&quot;&lt;y\"><td></td><span>inline</span><p>\xEF\xBF\xBD bell</p>\n"
          "\xEF\xBF\xBD</body>\n"
          "</html>\n");
}

TEST_CASE("a picture inlined: ids under the prefix, and nothing that runs, fetches or styles")
{
    const struct {
        const char* what;
        const char* svg;
        const char* inlined;
    } cases[] = {
        {"ids take the prefix, and so do references to them",
         "<svg><g id=\"a\"/><use href=\"#a\"/><use xlink:href=\"#a\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"/>"
         "<rect fill=\"url(#a)\" stroke=\"URL( '#a')\"/></svg>",
         "<svg class=\"timeline\"><g id=\"p-a\"/><use href=\"#p-a\"/>"
         "<use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#p-a\"/>"
         "<rect fill=\"url(#p-a)\" stroke=\"URL( '#p-a')\"/></svg>"},
        {"references out of the picture left out",
         "<svg><use href=\"http://example.com/a.svg#x\"/><image href=\"file:///etc/passwd\"/>"
         "<rect fill=\"url(http://example.com/x)\" filter=\"url(#f) url(x.svg#g)\" x=\"1\"/>"
         "<a href=\"javascript:alert(1)\"><text>t</text></a></svg>",
         "<svg class=\"timeline\"><use/><image/><rect x=\"1\"/><a><text>t</text></a></svg>"},
        {"event attributes left out, in any case and namespace",
         "<svg onload=\"a()\"><rect OnClick=\"b()\" x=\"1\"/><rect xmlns:e=\"urn:e\" e:onfocus=\"c()\"/></svg>",
         "<svg class=\"timeline\"><rect x=\"1\"/><rect xmlns:e=\"urn:e\"/></svg>"},
        {"scripts, styles, foreign objects and animations left out with what they hold",
         "<svg><script>alert(1)</script><style>*{}</style>"
         "<foreignObject><p xmlns=\"http://www.w3.org/1999/xhtml\">x</p></foreignObject>"
         "<a><set attributeName=\"href\" to=\"javascript:alert(1)\"/><animate attributeName=\"x\" to=\"1\"/>"
         "<animateMotion/><animateTransform/><discard/></a>"
         "<s:script xmlns:s=\"http://www.w3.org/2000/svg\">alert(2)</s:script></svg>",
         "<svg class=\"timeline\"><a/></svg>"},
        {"the picture's size gives way to the page's, its own attributes to those the page gives",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\" viewBox=\"0 0 100 50\" class=\"own\">"
         "<rect width=\"10\" height=\"5\"/></svg>",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\" class=\"timeline\">"
         "<rect width=\"10\" height=\"5\"/></svg>"},
        {"blanks between elements left out, kept in text",
         "<svg>\n  <title> A  title </title>\n  <text> </text><g>\n</g><tspan> </tspan><desc>\n</desc></svg>",
         "<svg class=\"timeline\"><title> A  title </title><text> </text><g/><tspan> </tspan><desc>\n</desc></svg>"},
        {"references read, and text and values escaped again",
         "<svg><text x=\"&quot;1&quot;\">a &lt; b &amp; c &#x3E; d<![CDATA[ <e> ]]></text></svg>",
         "<svg class=\"timeline\"><text x=\"&quot;1&quot;\">a &lt; b &amp; c &gt; d &lt;e&gt; </text></svg>"},
        {"the declaration, comments and instructions left out",
         "<?xml version=\"1.0\"?><!-- c --><svg><!-- d --><?pi x?><g/></svg>", "<svg class=\"timeline\"><g/></svg>"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(Inlined(c.svg) == c.inlined);
    }
}

TEST_CASE("a picture that is not well-formed is refused, and nothing of it written")
{
    const std::string without = PageWith("<svg/>").first;
    const char* const pictures[] = {
        "",
        "not a picture",
        "<svg>",
        "<svg><g></svg>",
        "<svg/><svg/>",
        "<svg>&nbsp;</svg>",
        "<svg><script>alert(1)</script>\xFF</svg>",
        "<!DOCTYPE svg [<!ENTITY e \"x\">]><svg>&e;</svg>",
        "<svg><x:g/></svg>",
    };
    for (const char* svg : pictures) {
        CAPTURE(svg);
        const auto [page, taken] = PageWith(svg);
        CHECK_FALSE(taken);
        CHECK(page ==
              "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\" xml:lang=\"en\">"
              "<body></body>\n</html>\n");
    }
}

TEST_CASE("whatever the picture, the page is well-formed and holds nothing that runs")
{
    const std::string seed = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" "
                             "onload=\"a()\"><g id=\"x\"><script>s()</script><text>t &amp; u</text>"
                             "<use href=\"#x\"/><set to=\"javascript:b()\"/></g></svg>\n";
    const std::string alphabet = "<>&;\"'=/ :!-?[]onscript#";
    std::mt19937 random(31);
    int taken = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string svg = seed;
        for (int change = 1 + static_cast<int>(random() % 4); change > 0; --change) {
            const std::size_t at = random() % (svg.size() + 1);
            const char c = alphabet[random() % alphabet.size()];
            if (random() % 2)
                svg.insert(at, 1, c);
            else if (at < svg.size())
                svg.erase(at, 1);
        }
        INFO(svg);
        const auto [page, ok] = PageWith(svg);
        taken += ok ? 1 : 0;
        REQUIRE(wellformed::Problem(page) == "");
        const xml::TReading read = xml::Read(page);
        REQUIRE(read.problem == "");
        for (const xml::TNode& node : read.nodes) {
            const std::string_view local = xml::LocalName(node.name);
            CHECK(local != "script");
            CHECK(local != "set");
            for (const xml::TAttribute& attribute : node.attributes) {
                CHECK(xml::LocalName(attribute.name).substr(0, 2) != "on");
                if (xml::LocalName(attribute.name) == "href")
                    CHECK(attribute.value.rfind("#p-", 0) == 0);
            }
        }
    }
    CHECK(taken > 100); // the near misses include pictures that are taken
}
