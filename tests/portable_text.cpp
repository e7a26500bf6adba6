// The description parser and number text give the same results on every platform, where the
// platforms differ: a checkout on Windows may turn the description's line ends into CR LF, long
// is 32 bits wide there, and wchar_t holds 16 bits, not a whole character.
#include <doctest/doctest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "vcl/dfm.h"
#include "vcl/sysutils.h"

namespace {

constexpr const char* description = "object Form1: TForm1\n"
                                    "  Left = -251\n"
                                    "  Caption = 'Tavrelo' + ' Test'\n"
                                    "  object Group: TRadioGroup\n"
                                    "    Items.Strings = (\n"
                                    "      'Low Tone'\n"
                                    "      'High Tone')\n"
                                    "    Font.Style = [fsBold, fsItalic]\n"
                                    "  end\n"
                                    "end\n";

std::string WithCrLf(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// The parse as one line of text per property, so that two parses compare in one check.
void Describe(const TDfmObject& object, std::string& out)
{
    out += object.name + ':' + object.className + '@' + IntToStr(object.line) + '\n';
    for (const TDfmProperty& property : object.properties) {
        out += property.name + '@' + IntToStr(property.line) + '=' + IntToStr(property.value.integer) + '|' +
            property.value.text;
        for (const std::string& item : property.value.items)
            out += '|' + item;
        out += '\n';
    }
    for (const TDfmObject& child : object.children)
        Describe(child, out);
}

std::string Describe(const TDfmObject& object)
{
    std::string out;
    Describe(object, out);
    return out;
}

std::string ErrorOf(const std::string& text)
{
    try {
        ParseDfm(text, "f.dfm");
    } catch (const EReadError& error) {
        return error.Message();
    }
    return "no error";
}

} // namespace

TEST_CASE("CR LF line ends read as LF ones, with the same line numbers")
{
    const std::string lf = Describe(ParseDfm(description, "f.dfm"));
    CHECK(lf ==
          "Form1:TForm1@1\n"
          "Left@2=-251|\n"
          "Caption@3=0|Tavrelo Test\n"
          "Group:TRadioGroup@4\n"
          "Items.Strings@5=0||Low Tone|High Tone\n"
          "Font.Style@8=0||fsBold|fsItalic\n");
    CHECK(Describe(ParseDfm(WithCrLf(description), "f.dfm")) == lf);

    const std::string broken = "object F: TForm\n  Left = 1\n  Caption = 'open\nend\n";
    CHECK(ErrorOf(broken) == "f.dfm:3: F.Caption: unterminated string");
    CHECK(ErrorOf(WithCrLf(broken)) == "f.dfm:3: F.Caption: unterminated string");
}

TEST_CASE("integers past 32 bits are read whole, and out of range where they should be")
{
    struct Case {
        const char* value;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"4294967295", 4294967295},
        {"$FFFFFFFF", 4294967295},  {"-$80000000", -2147483647 - 1},  {"1099511627776", std::int64_t{1} << 40},
    };
    for (const Case& c : cases) {
        CAPTURE(c.value);
        const TDfmObject form = ParseDfm(std::string("object F: TForm\n  Left = ") + c.value + "\nend\n", "f.dfm");
        REQUIRE(form.properties.size() == 1);
        CHECK(form.properties[0].value.integer == c.expected);
    }
    CHECK(ErrorOf("object F: TForm\n  Left = 1099511627777\nend\n") == "f.dfm:2: F.Left: number out of range");
    CHECK(ErrorOf("object F: TForm\n  Left = 18446744073709551616\nend\n") == "f.dfm:2: F.Left: number out of range");
}

TEST_CASE("number text holds every 64-bit value")
{
    CHECK(IntToStr(0) == "0");
    CHECK(IntToStr(-1) == "-1");
    CHECK(IntToStr(4294967296) == "4294967296");
    CHECK(IntToStr(std::numeric_limits<std::int64_t>::max()) == "9223372036854775807");
    CHECK(IntToStr(std::numeric_limits<std::int64_t>::min()) == "-9223372036854775808");
}

TEST_CASE("character codes become UTF-8, beyond 16 bits too; other bytes are kept as written")
{
    struct Case {
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"#233", "\xC3\xA9"},            // e acute, two bytes
        {"#8364", "\xE2\x82\xAC"},       // the euro sign, three
        {"#128512", "\xF0\x9F\x98\x80"}, // an emoji, beyond one wchar_t on Windows
        {"'a'#10'b'", "a\nb"},           // pieces joined
        {"'Größe'", "Größe"},            // UTF-8 in quotes, byte for byte
    };
    for (const Case& c : cases) {
        CAPTURE(c.value);
        const TDfmObject form = ParseDfm(std::string("object F: TForm\n  Caption = ") + c.value + "\nend\n", "f.dfm");
        REQUIRE(form.properties.size() == 1);
        CHECK(form.properties[0].value.text == c.expected);
    }
}
