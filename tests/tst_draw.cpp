// Our drawing library: text kept clean, numbers in one form, text measured in the built-in face,
// SVG well-formed for any input, and the rasteriser's coverage, strokes, text and PNG bytes.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "runner/draw/deflate.h"
#include "runner/draw/drawing.h"
#include "runner/draw/number.h"
#include "runner/draw/png.h"
#include "runner/draw/raster.h"
#include "runner/draw/svg.h"
#include "runner/draw/utf8.h"
#include "tests/wellformed.h"

using namespace draw;

namespace {

const std::string replacement = "\xEF\xBF\xBD";
const std::string ellipsis = "\xE2\x80\xA6";
constexpr TColor white = TColor::Rgb(0xffffff);
constexpr TColor red = TColor::Rgb(0xff0000);
constexpr TColor black = TColor::Rgb(0x000000);

// Random bytes, many of them the ones XML and UTF-8 make special.
std::string Hostile(std::mt19937& random, std::size_t most)
{
    static const std::string special = "<>&\"'\t\n\r\x01\x7f\xc3\xa9\xef\xbf\xbe\xed\xa0\x80\xf4\x90\x80\x80]]>--";
    std::string text(std::uniform_int_distribution<std::size_t>(0, most)(random), ' ');
    for (char& c : text)
        c = random() % 2 ? special[random() % special.size()] : static_cast<char>(random() % 256);
    return text;
}

// The pixels of the ink the colour left, counted where it differs from white.
int Inked(const TImage& image, int left, int top, int right, int bottom)
{
    int count = 0;
    for (int y = std::max(0, top); y < std::min(image.height, bottom); ++y)
        for (int x = std::max(0, left); x < std::min(image.width, right); ++x)
            count += image.At(x, y) == white ? 0 : 1;
    return count;
}

} // namespace

TEST_CASE("text is kept as UTF-8 that a picture can show")
{
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text", "Collision Avoid", "Collision Avoid"},
        {"letters of two, three and four bytes", "\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80",
         "\xc3\xa9\xe2\x80\xa6\xf0\x9f\x98\x80"},
        {"a byte that is no UTF-8", "a\xffz", "a" + replacement + "z"},
        {"a sequence cut short", "a\xe2\x80", "a" + replacement + replacement},
        {"an overlong form of /", "\xc0\xaf", replacement + replacement},
        {"a surrogate", "\xed\xa0\x80", replacement + replacement + replacement},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", replacement + replacement + replacement + replacement},
        {"control characters and line breaks", "a\tb\nc\x01\x7f",
         "a" + replacement + "b" + replacement + "c" + replacement + replacement},
        {"noncharacters", "\xef\xbf\xbe\xef\xbf\xbf", replacement + replacement},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(CleanText(c.in) == c.out);
    }
}

TEST_CASE("numbers are written alike in any locale, to three decimals")
{
    const struct {
        double in;
        const char* out;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-0.5, "-0.5"},
        {148.15625, "148.156"},
        {0.0004, "0"},
        {2.0006, "2.001"},
        {1e300, "1000000000"},
        {-1e300, "-1000000000"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {1200, "1200"},
        {0.1, "0.1"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.in);
        CHECK(Number(c.in) == c.out);
    }
}

TEST_CASE("text is measured in Liberation Sans, whose widths are Arial's")
{
    const TFont regular{BuiltInFamily, 12, false};
    const TFont bold{BuiltInFamily, 12, true};
    // A digit is 1139 of the face's 2048 units wide, in both weights.
    CHECK(TextWidth("0", regular) == doctest::Approx(1139 * 12 / 2048.0));
    CHECK(TextWidth("0123456789", bold) == doctest::Approx(10 * 1139 * 12 / 2048.0));
    CHECK(TextWidth("", regular) == 0);
    CHECK(TextWidth("Behaviour", bold) > TextWidth("Behaviour", regular));
    CHECK(TextWidth("line 7", TFont{BuiltInFamily, 24, false}) == doctest::Approx(2 * TextWidth("line 7", regular)));
    // Unkerned: a text is as wide as its letters.
    CHECK(TextWidth("AV", regular) == doctest::Approx(TextWidth("A", regular) + TextWidth("V", regular)));
    // The face's line: above and below the baseline.
    CHECK(Ascent(regular) == doctest::Approx(1854 * 12 / 2048.0));
    CHECK(Descent(regular) == doctest::Approx(434 * 12 / 2048.0));
}

TEST_CASE("an elided text fits its width and ends in an ellipsis")
{
    const TFont font{BuiltInFamily, 12, false};
    const std::string name = "Collision Avoid";
    const double whole = TextWidth(name, font);
    CHECK(Elided(name, font, whole) == name);
    for (double room : {whole - 1, whole / 2, 20.0, TextWidth(ellipsis, font)}) {
        CAPTURE(room);
        const std::string shown = Elided(name, font, room);
        CHECK(shown.size() > ellipsis.size() - 1);
        CHECK(shown.substr(shown.size() - ellipsis.size()) == ellipsis);
        CHECK(TextWidth(shown, font) <= room);
        CHECK(name.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0) == 0);
    }
    CHECK(Elided(name, font, 1) == "");
    // A letter of several bytes is kept whole or left out.
    const std::string accented = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";
    const std::string shown = Elided(accented, font, TextWidth(accented, font) - 1);
    CHECK(CleanText(shown) == shown);
}

TEST_CASE("a drawing's SVG is well-formed whatever its texts and titles hold")
{
    std::mt19937 random(2026);
    for (int round = 0; round < 200; ++round) {
        TDrawing drawing(100, 50);
        drawing.BeginGroup(Hostile(random, 40));
        drawing.FillRect({1, 2, 3, 4}, red);
        drawing.Text({5, 6}, Hostile(random, 40), TFont{Hostile(random, 10), 12, true}, black);
        if (round % 3 == 0)
            drawing.EndGroup();
        drawing.EndGroup();
        drawing.EndGroup(); // one more than was begun
        drawing.BeginGroup(Hostile(random, 5));
        const std::string svg = SvgText(drawing, Hostile(random, 40));
        INFO(svg);
        REQUIRE(wellformed::Problem(svg) == "");
    }
}

TEST_CASE("the SVG says what was drawn, where, in our number form")
{
    TDrawing drawing(1200, 434);
    drawing.FillRect({0.5, 1.25, 3, -4}, TColor::Argb(0x80102030));
    TPath path;
    path.MoveTo({1, 2}).LineTo({3, 4}).Close();
    drawing.Stroke(path, TStroke{red, 1.5, {4, 2}, TCap::Square, TJoin::Bevel});
    drawing.BeginGroup("line 7: ir=89 & <more>");
    drawing.Text({10, 148.15625}, "IR <x>", TFont{BuiltInFamily, 12, true}, black);
    drawing.EndGroup();
    const std::string svg = SvgText(drawing, "A \"title\"");
    CHECK(svg.find("viewBox=\"0 0 1200 434\"") != std::string::npos);
    CHECK(svg.find("<title>A &quot;title&quot;</title>") != std::string::npos);
    CHECK(svg.find("<rect x=\"0.5\" y=\"-2.75\" width=\"3\" height=\"4\" fill=\"#102030\" fill-opacity=\"0.502\"/>") !=
          std::string::npos);
    CHECK(svg.find(
              "<path d=\"M1 2L3 4Z\" fill=\"none\" stroke=\"#ff0000\" stroke-width=\"1.5\" stroke-linecap=\"square\" "
              "stroke-linejoin=\"bevel\" stroke-dasharray=\"4 2\"/>") != std::string::npos);
    CHECK(
        svg.find(
            "<g><title>line 7: ir=89 &amp; &lt;more&gt;</title>\n<text x=\"10\" y=\"148.156\" font-family=\"Liberation "
            "Sans, Arial, Helvetica, sans-serif\" font-size=\"12\" font-weight=\"700\" fill=\"#000000\" "
            "xml:space=\"preserve\">IR &lt;x&gt;</text>\n</g>") != std::string::npos);
}

TEST_CASE("text is placed in its box by the face's advance and line")
{
    TDrawing drawing(200, 100);
    const TFont font{BuiltInFamily, 12, false};
    const TRect box{10, 20, 100, 30};
    drawing.Text(box, TAlign::Centre, TVAlign::Middle, "Wander", font, black);
    drawing.Text(box, TAlign::Right, TVAlign::Top, "Wander", font, black);
    const auto& centred = std::get<TTextItem>(drawing.Items()[0]);
    const auto& right = std::get<TTextItem>(drawing.Items()[1]);
    const double width = TextWidth("Wander", font);
    CHECK(centred.at.x == doctest::Approx(box.x + (box.width - width) / 2));
    // The line's middle, from the top of its ascent to the bottom of its descent, is the box's.
    CHECK(centred.at.y - (Ascent(font) - Descent(font)) / 2 == doctest::Approx(box.y + box.height / 2));
    CHECK(right.at.x + width == doctest::Approx(box.Right()));
    CHECK(right.at.y == doctest::Approx(box.y + Ascent(font)));
}

TEST_CASE("a rectangle on whole pixels covers exactly its pixels, at any scale")
{
    for (int scale : {1, 2, 3}) {
        CAPTURE(scale);
        TDrawing drawing(20, 10);
        drawing.FillRect({2, 3, 5, 4}, red);
        const TImage image = Rasterise(drawing, scale);
        REQUIRE(image.width == 20 * scale);
        REQUIRE(image.height == 10 * scale);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const bool inside = x >= 2 * scale && x < 7 * scale && y >= 3 * scale && y < 7 * scale;
                CAPTURE(x);
                CAPTURE(y);
                REQUIRE(image.At(x, y) == (inside ? red : white));
            }
    }
}

TEST_CASE("edges between pixels are blended by the part covered")
{
    TDrawing drawing(10, 10);
    drawing.FillRect({2.5, 2.25, 3, 4}, black); // x 2.5 to 5.5, y 2.25 to 6.25
    const TImage image = Rasterise(drawing, 1);
    // The ink each pixel got, of 255.
    const auto ink = [&](int x, int y) { return 255 - image.At(x, y).r; };
    CHECK(ink(3, 3) == 255);
    CHECK(ink(2, 3) == doctest::Approx(255 / 2.0).epsilon(0.01)); // half of the column
    CHECK(ink(5, 3) == doctest::Approx(255 / 2.0).epsilon(0.01));
    CHECK(ink(3, 2) == doctest::Approx(255 * 0.75).epsilon(0.01)); // three quarters of the row
    CHECK(ink(3, 6) == doctest::Approx(255 * 0.25).epsilon(0.01));
    CHECK(ink(2, 2) == doctest::Approx(255 * 0.375).epsilon(0.01)); // three eighths of the pixel
    CHECK(ink(1, 3) == 0);
    CHECK(ink(6, 3) == 0);
}

TEST_CASE("shapes of one path join without a seam, and overlapping ones count once")
{
    TDrawing drawing(20, 10);
    TPath halves;
    halves.Rect({2.5, 2, 3, 6}).Rect({5.5, 2, 3, 6});
    drawing.Fill(halves, black);
    // A stroke that goes down and up the same line: as dark at its edges as one stroke.
    TDrawing once(20, 10);
    TDrawing twice(20, 10);
    once.Polyline({{14.5, 1}, {14.5, 9}}, TStroke{black, 1.5});
    twice.Polyline({{14.5, 1}, {14.5, 9}, {14.5, 1}, {14.5, 9}}, TStroke{black, 1.5});
    const TImage image = Rasterise(drawing, 1);
    CHECK(image.At(5, 4) == black);
    const TImage a = Rasterise(once, 1);
    const TImage b = Rasterise(twice, 1);
    for (int x = 12; x <= 16; ++x)
        CHECK(a.At(x, 5) == b.At(x, 5));
    CHECK(a.At(14, 5) == black);
    CHECK(a.At(13, 5).r > 0); // the quarter pixel either side
    CHECK(a.At(13, 5).r < 255);
}

TEST_CASE("a translucent fill lets what is below show through")
{
    TDrawing drawing(4, 4);
    drawing.FillRect({0, 0, 4, 4}, TColor::Rgb(0x0000ff));
    drawing.FillRect({0, 0, 4, 4}, TColor::Argb(0x80ff0000));
    const TColor mixed = Rasterise(drawing, 1).At(1, 1);
    CHECK(mixed.r == 128);
    CHECK(mixed.g == 0);
    CHECK(mixed.b == 127);
}

TEST_CASE("strokes: square caps reach past the ends, miters fill corners, dashes leave gaps")
{
    TDrawing butt(40, 20);
    butt.Line({10, 10}, {30, 10}, TStroke{black, 4});
    TDrawing square(40, 20);
    square.Line({10, 10}, {30, 10}, TStroke{black, 4, {}, TCap::Square});
    CHECK(Rasterise(butt, 1).At(9, 10) == white);
    CHECK(Rasterise(square, 1).At(9, 10) == black);

    TDrawing corner(40, 40);
    corner.Polyline({{10, 30}, {10, 10}, {30, 10}}, TStroke{black, 4});
    CHECK(Rasterise(corner, 1).At(8, 8) == black); // the miter's corner
    TDrawing bevelled(40, 40);
    bevelled.Polyline({{10, 30}, {10, 10}, {30, 10}}, TStroke{black, 4, {}, TCap::Butt, TJoin::Bevel});
    CHECK(Rasterise(bevelled, 1).At(8, 8) == white);

    TDrawing dashed(40, 10);
    dashed.Line({0, 5}, {40, 5}, TStroke{black, 2, {4, 4}});
    const TImage image = Rasterise(dashed, 1);
    for (int x : {1, 2, 9, 10, 17})
        CHECK(image.At(x, 5) == black);
    for (int x : {5, 6, 13, 14})
        CHECK(image.At(x, 5) == white);
}

TEST_CASE("text is drawn in ink within its line, bold with more of it")
{
    const auto ink = [](bool bold, TColor colour) {
        TDrawing drawing(120, 30);
        const TFont font{BuiltInFamily, 12, bold};
        drawing.Text({10, 20}, "Behaviour", font, colour);
        const TImage image = Rasterise(drawing, 2);
        const int right = int(std::ceil(2 * (10 + TextWidth("Behaviour", font)))) + 1;
        const int top = int(2 * (20 - Ascent(font)));
        const int bottom = int(std::ceil(2 * (20 + Descent(font))));
        CHECK(Inked(image, 0, 0, image.width, image.height) == Inked(image, 19, top, right, bottom));
        return Inked(image, 0, 0, image.width, image.height);
    };
    const int regular = ink(false, black);
    CHECK(regular > 200);
    CHECK(ink(true, black) > regular);
    CHECK(ink(false, TColor::Argb(0x00000000)) == 0); // a clear colour draws nothing
}

TEST_CASE("what cannot be drawn is left out, and nothing else")
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TDrawing drawing(10, 10);
    drawing.FillRect({nan, 0, 5, 5}, black);
    drawing.FillRect({0, 0, 1e300, 1e300}, red);
    drawing.Polyline({{0, 0}, {nan, nan}, {1e300, 5}}, TStroke{black, nan});
    drawing.Polyline({{0, 0}, {0, 0}}, TStroke{black, 1});
    drawing.Text({nan, 1e300}, "x", TFont{BuiltInFamily, nan, false}, black);
    const TImage image = Rasterise(drawing, 1);
    CHECK(image.width == 10);
    CHECK(image.At(9, 9) == red);
    CHECK(wellformed::Problem(SvgText(drawing)) == "");
    CHECK(Rasterise(TDrawing(nan, -5), 2).rgb.empty());
}

TEST_CASE("the compressed stream gives back every byte")
{
    std::mt19937 random(7);
    std::string noise(100'000, ' ');
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string distant = noise.substr(0, 300) + std::string(40'000, 'x') + noise.substr(0, 300); // beyond the window
    const std::string inputs[] = {"",
                                  "a",
                                  "ab",
                                  "abc",
                                  std::string(100'000, '\0'),
                                  noise,
                                  distant,
                                  "line 7: ir=89 bumper=off battery=96 time=3; Collision Avoid, Left, line 7: ir=90"};
    for (const std::string& input : inputs) {
        CAPTURE(input.size());
        const std::vector<unsigned char> stream =
            ZlibCompress(reinterpret_cast<const unsigned char*>(input.data()), input.size());
        int size = -1;
        char* back = stbi_zlib_decode_malloc(reinterpret_cast<const char*>(stream.data()), int(stream.size()), &size);
        REQUIRE(back);
        CHECK(std::string(back, std::size_t(size)) == input);
        STBI_FREE(back);
        // The stream ends with the Adler-32 of the input.
        std::uint32_t a = 1;
        std::uint32_t b = 0;
        for (char c : input) {
            a = (a + static_cast<unsigned char>(c)) % 65521;
            b = (b + a) % 65521;
        }
        const std::size_t n = stream.size();
        CHECK(((std::uint32_t(stream[n - 4]) << 24) | (stream[n - 3] << 16) | (stream[n - 2] << 8) | stream[n - 1]) ==
              ((b << 16) | a));
    }
    CHECK(ZlibCompress(reinterpret_cast<const unsigned char*>(std::string(100'000, '\0').data()), 100'000).size() <
          1000);
}

TEST_CASE("the PNG holds the image's pixels")
{
    TDrawing drawing(30, 20);
    drawing.FillRect({0, 0, 30, 20}, TColor::Rgb(0xf3edd2));
    drawing.Line({2, 3}, {27, 17}, TStroke{TColor::Rgb(0x08519c), 1.5});
    drawing.Text({3, 15}, "90", TFont{BuiltInFamily, 11, false}, TColor::Rgb(0xd9731a));
    const TImage image = Rasterise(drawing, 2);
    const std::string png = PngBytes(image);
    REQUIRE(png.substr(0, 8) == "\x89PNG\r\n\x1a\n");
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()), int(png.size()),
                                                  &width, &height, &channels, 3);
    REQUIRE(pixels);
    CHECK(width == image.width);
    CHECK(height == image.height);
    CHECK(std::equal(image.rgb.begin(), image.rgb.end(), pixels));
    stbi_image_free(pixels);
    CHECK(PngBytes(TImage{}).empty());
    // The same drawing gives the same bytes.
    CHECK(PngBytes(Rasterise(drawing, 2)) == png);
}
