// The form description parser: the tree it builds, and the message for each malformed text,
// whatever the locale.
#include <clocale>
#include <doctest/doctest.h>
#include <string>
#include <vector>

#include "testform.h"
#include "vcl/dfm.h"

TEST_CASE("reads every kind of value in order")
{
    const TDfmObject form = ParseDfm(R"(object Form1: TForm1
  Left = -251
  Color = $0000FF
  Caption = 'It''s ' + 'joined' +
    ' across lines'#33
  BorderStyle = bsSingle
  Font.Style = [fsBold, fsItalic]
  Empty = []
  object Group: TRadioGroup
    Items.Strings = (
      'Low Tone'
      'High'#39's')
    Tag = 0
  end
end
)",
                                     "form.dfm");
    CHECK(form.name == "Form1");
    CHECK(form.className == "TForm1");
    REQUIRE(form.properties.size() == 6);
    CHECK(form.properties[0].name == "Left");
    CHECK(form.properties[0].value.integer == -251);
    CHECK(form.properties[1].value.integer == 255);
    CHECK(form.properties[2].value.kind == TDfmValue::Kind::String);
    CHECK(form.properties[2].value.text == "It's joined across lines!");
    CHECK(form.properties[3].value.kind == TDfmValue::Kind::Identifier);
    CHECK(form.properties[3].value.text == "bsSingle");
    CHECK(form.properties[3].line == 6);
    CHECK(form.properties[4].name == "Font.Style");
    CHECK(form.properties[4].value.items == std::vector<std::string>{"fsBold", "fsItalic"});
    CHECK(form.properties[5].value.items.empty());
    REQUIRE(form.children.size() == 1);
    const TDfmObject& group = form.children[0];
    CHECK(group.line == 9);
    CHECK(group.properties[0].value.kind == TDfmValue::Kind::List);
    CHECK(group.properties[0].value.items == std::vector<std::string>{"Low Tone", "High's"});
    CHECK(group.properties[1].line == 13);
}

TEST_CASE("keeps character codes as UTF-8")
{
    const TDfmObject form = ParseDfm("object F: TF\n  Caption = #228'x'#8364\nend", "f.dfm");
    CHECK(form.properties[0].value.text == "\xC3\xA4x\xE2\x82\xAC");
}

TEST_CASE("reports malformed text")
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "f.dfm:1: 'object' expected at the end of the text"},
        {"not an object", "form F: TF\nend", "f.dfm:1: 'object' expected, found ' '"},
        {"inherited", "inherited F: TF\nend", "f.dfm:1: 'inherited' objects are not supported"},
        {"no colon", "object F TF\nend", "f.dfm:1: F: ':' expected, found 'T'"},
        {"no class", "object F: 5\nend", "f.dfm:1: F: class name expected, found '5'"},
        {"no equals", "object F: TF\n  Left 5\nend", "f.dfm:2: F.Left: '=' expected, found '5'"},
        {"no value", "object F: TF\n  Left = )\nend", "f.dfm:2: F.Left: value expected, found ')'"},
        {"missing end", "object F: TF\n  Left = 5\n", "f.dfm:3: F: 'end' expected at the end of the text"},
        {"text after end", "object F: TF\nend\nend", "f.dfm:3: text after the last 'end'"},
        {"unterminated string", "object F: TF\n  Caption = 'abc\nend", "f.dfm:2: F.Caption: unterminated string"},
        {"dangling plus", "object F: TF\n  Caption = 'a' +\nend",
         "f.dfm:3: F.Caption: string expected after '+', found 'e'"},
        {"number too big", "object F: TF\n  Left = 99999999999999999999\nend", "f.dfm:2: F.Left: number out of range"},
        {"float", "object F: TF\n  Left = 1.5\nend", "f.dfm:2: F.Left: unexpected '.' after a number"},
        {"bad character code", "object F: TF\n  Caption = #99999999\nend",
         "f.dfm:2: F.Caption: character code out of range"},
        {"unclosed set", "object F: TF\n  Font.Style = [fsBold\nend", "f.dfm:3: F.Font.Style: ',' expected, found 'e'"},
        {"number in list", "object F: TF\n  Items.Strings = (1)\nend",
         "f.dfm:2: F.Items.Strings: string expected in a list, found '1'"},
        {"unclosed list", "object F: TF\n  Items.Strings = ('a'",
         "f.dfm:2: F.Items.Strings: ')' expected at the end of the text"},
        {"binary data", "object F: TF\n  Data = {0A0B}\nend", "f.dfm:2: F.Data: binary data is not supported"},
        {"trailing dot", "object F: TF\n  Font. = 1\nend", "f.dfm:2: F.Font.: identifier expected after '.'"},
        {"nested child error", "object F: TF\n  object B: TButton\n    Left = ?\n  end\nend",
         "f.dfm:3: B.Left: value expected, found '?'"},
        {"control character", "object F: TF\n  \x01\nend", "f.dfm:2: F: property name expected, found character 1"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CHECK(ReadErrorOf([&] { ParseDfm(c.text, "f.dfm"); }) == c.message);
    }
}

TEST_CASE("reads the same under any locale")
{
    // Turkish pairs 'i' with a dotted capital and 'I' with a dotless small letter; in a
    // single-byte code page those and other letters beyond ASCII are one byte each.
    for (const char* locale : {"tr_TR.UTF-8", "tr_TR.ISO-8859-9"}) {
        CAPTURE(locale);
        const std::string before = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, locale)) {
            MESSAGE("locale " << locale << " is not installed (scripts/install-deps makes it): skipped");
            continue;
        }
        struct Restore {
            std::string locale;
            ~Restore() { std::setlocale(LC_ALL, locale.c_str()); }
        } restore{before};

        const TDfmObject form = ParseDfm("OBJECT F: TF\n  Color = $Ff\n  Object B: TB\n  END\nEND", "f.dfm");
        CHECK(form.properties[0].value.integer == 255);
        CHECK(form.children.size() == 1);
        CHECK(ReadErrorOf([] { ParseDfm("INHERITED F: TF\nEND", "f.dfm"); }) ==
              "f.dfm:1: 'INHERITED' objects are not supported");
        CHECK(ReadErrorOf([] { ParseDfm("object F: TF\n  Inline B: TB\n  end\nend", "f.dfm"); }) ==
              "f.dfm:2: F: 'Inline' objects are not supported");
        // 0xFD is the dotless small i in ISO-8859-9: a letter there, but no part of a name.
        CHECK(ReadErrorOf([] { ParseDfm("object F\xFD: TF\nend", "f.dfm"); }) ==
              "f.dfm:1: F: ':' expected, found character 253");
        CHECK(SameText("Inline", "INLINE"));
        CHECK(UpperCase("TMainForm") == "TMAINFORM");
        CHECK(LowerCase("INHERITED") == "inherited");
        CHECK(UpperCase("\xFD\xC4\xB1") == "\xFD\xC4\xB1"); // bytes beyond ASCII stay
    }
}

TEST_CASE("stops at deep nesting")
{
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "object A: TA\n";
    CHECK_THROWS_AS(ParseDfm(text, "deep.dfm"), EReadError);
}
