#pragma once
// Text measured as the PNG draws it. One face is built into the program, Liberation Sans in
// Regular and Bold, so that every machine measures and draws alike: advances are the font's own,
// unhinted and without kerning, in both the PNG and the widths the layout works with. The SVG
// names the family with fallbacks of the same widths, for a viewer that lacks it.
#include <string>
#include <string_view>

namespace draw {

// The face built in; a text of any other family is measured and rasterised in it too.
inline constexpr const char* BuiltInFamily = "Liberation Sans";

struct TFont {
    std::string family = BuiltInFamily;
    double pixels = 12; // the em, as CSS's font-size
    bool bold = false;
};

// How far the text advances, in the units of its pixel size.
double TextWidth(std::string_view text, const TFont& font);
// Above and below the baseline, both positive: the face's line, without its gap.
double Ascent(const TFont& font);
double Descent(const TFont& font);

// The text if it fits the width, else its longest beginning that fits with "…" after it; empty
// when not even "…" fits.
std::string Elided(std::string_view text, const TFont& font, double width);

} // namespace draw
