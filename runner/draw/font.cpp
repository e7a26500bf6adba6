#include "runner/draw/font.h"

#include <cstdint>

#include "runner/draw/face.h"
#include "runner/draw/utf8.h"

namespace draw {

namespace {

    constexpr char32_t ellipsis = 0x2026;

    // Font units to the font's pixels. Widths are summed in whole font units first, so that they
    // come out the same whatever the order of the sum.
    double Pixels(std::int64_t units, const TFace& face, const TFont& font)
    {
        return static_cast<double>(units) * font.pixels / face.UnitsPerEm();
    }

    std::int64_t Units(std::string_view text, const TFace& face)
    {
        std::int64_t units = 0;
        for (std::size_t at = 0; at < text.size();)
            units += face.Advance(face.Glyph(NextCodePoint(text, at)));
        return units;
    }

} // namespace

double TextWidth(std::string_view text, const TFont& font)
{
    const TFace& face = TFace::Of(font.bold);
    return Pixels(Units(text, face), face, font);
}

double Ascent(const TFont& font)
{
    const TFace& face = TFace::Of(font.bold);
    return Pixels(face.Ascender(), face, font);
}

double Descent(const TFont& font)
{
    const TFace& face = TFace::Of(font.bold);
    return Pixels(face.Descender(), face, font);
}

std::string Elided(std::string_view text, const TFont& font, double width)
{
    const TFace& face = TFace::Of(font.bold);
    if (Pixels(Units(text, face), face, font) <= width)
        return std::string(text);
    const std::int64_t dots = face.Advance(face.Glyph(ellipsis));
    std::int64_t units = 0;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size();) {
        units += face.Advance(face.Glyph(NextCodePoint(text, at)));
        if (Pixels(units + dots, face, font) > width)
            break;
        kept = at;
    }
    if (Pixels(dots, face, font) > width)
        return {};
    std::string shown(text.substr(0, kept));
    AppendUtf8(shown, ellipsis);
    return shown;
}

} // namespace draw
