#include "runner/draw/face.h"

#include <cmath>
#include <span>

#include "runner/draw/fontdata.h"

// Only this file sees stb_truetype, and keeps its functions to itself.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace draw {

namespace {

    int Read16(const unsigned char* at)
    {
        return (at[0] << 8) | at[1];
    }

} // namespace

const TFace& TFace::Of(bool bold)
{
    static const TFace regular(false);
    static const TFace boldFace(true);
    return bold ? boldFace : regular;
}

TFace::TFace(bool bold) : info_(std::make_unique<stbtt_fontinfo>())
{
    const std::span<const unsigned char> data =
        bold ? fontdata::LiberationSansBold() : fontdata::LiberationSansRegular();
    // The data is built in and known good: a failure here is a broken build, caught by the tests.
    stbtt_InitFont(info_.get(), data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0));
    unitsPerEm_ = Read16(info_->data + info_->head + 18);
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
    ascender_ = ascent;
    descender_ = -descent;
    advances_.resize(static_cast<std::size_t>(info_->numGlyphs));
    for (int glyph = 0; glyph < info_->numGlyphs; ++glyph) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &bearing);
        advances_[static_cast<std::size_t>(glyph)] = advance;
    }
    for (int c = 0; c < 128; ++c)
        asciiGlyphs_[c] = stbtt_FindGlyphIndex(info_.get(), c);
}

TFace::~TFace() = default;

int TFace::Glyph(char32_t c) const
{
    if (c < 128)
        return asciiGlyphs_[c];
    return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(c));
}

int TFace::Advance(int glyph) const
{
    return glyph >= 0 && glyph < static_cast<int>(advances_.size()) ? advances_[static_cast<std::size_t>(glyph)] : 0;
}

TGlyphBitmap TFace::Render(int glyph, double pixels, double shiftX, double shiftY) const
{
    const float scale = static_cast<float>(pixels / unitsPerEm_);
    const float x = static_cast<float>(shiftX);
    const float y = static_cast<float>(shiftY);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(info_.get(), glyph, scale, scale, x, y, &x0, &y0, &x1, &y1);
    TGlyphBitmap bitmap;
    if (x1 <= x0 || y1 <= y0)
        return bitmap; // a blank
    bitmap.left = x0;
    bitmap.top = y0;
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.coverage.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), 0);
    stbtt_MakeGlyphBitmapSubpixel(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                                  scale, x, y, glyph);
    return bitmap;
}

} // namespace draw
