#pragma once
// The built-in faces as the metrics and the rasteriser read them (stb_truetype inside).
#include <cstdint>
#include <memory>
#include <vector>

struct stbtt_fontinfo;

namespace draw {

// A glyph's coverage, 0 to 255 a pixel, placed from the pen's whole pixel on the baseline.
struct TGlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage; // row by row
};

class TFace {
public:
    // Made on first use, then shared and never changed, so reading it from threads is safe.
    static const TFace& Of(bool bold);

    ~TFace();
    TFace(const TFace&) = delete;
    TFace& operator=(const TFace&) = delete;

    // The glyph for a code point; 0, the face's box for a missing character, when it has none.
    int Glyph(char32_t c) const;
    // In font units.
    int Advance(int glyph) const;
    int UnitsPerEm() const { return unitsPerEm_; }
    int Ascender() const { return ascender_; }
    int Descender() const { return descender_; } // positive

    // The glyph at `pixels` to the em, its outline shifted right and down by the fractions of a
    // pixel given (0 to 1), so that a pen between pixels is drawn where it stands.
    TGlyphBitmap Render(int glyph, double pixels, double shiftX, double shiftY) const;

private:
    explicit TFace(bool bold);

    std::unique_ptr<stbtt_fontinfo> info_;
    int unitsPerEm_ = 2048;
    int ascender_ = 0;
    int descender_ = 0;
    int asciiGlyphs_[128] = {};
    std::vector<int> advances_; // by glyph
};

} // namespace draw
