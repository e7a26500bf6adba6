/*
 * Looks up colour identifiers and tells the owner of a font or brush when it is edited. Each
 * setter compares first, so assigning the value already held stays silent. A new value is stored
 * before the callback runs, so the callback already reads it.
 */
#include "vcl/graphics.h"

#include <array>

namespace {

struct ColorName {
    TColor color;
    const char* name;
};

// clang-format off
constexpr std::array colorNames{
    ColorName{clBlack, "clBlack"},
    ColorName{0x000080, "clMaroon"},
    ColorName{0x008000, "clGreen"},
    ColorName{0x008080, "clOlive"},
    ColorName{0x800000, "clNavy"},
    ColorName{0x800080, "clPurple"},
    ColorName{0x808000, "clTeal"},
    ColorName{0x808080, "clGray"},
    ColorName{0xC0C0C0, "clSilver"},
    ColorName{clRed, "clRed"},
    ColorName{0x00FF00, "clLime"},
    ColorName{0x00FFFF, "clYellow"},
    ColorName{0xFF0000, "clBlue"},
    ColorName{0xFF00FF, "clFuchsia"},
    ColorName{0xFFFF00, "clAqua"},
    ColorName{clWhite, "clWhite"},
    ColorName{clWindowText, "clWindowText"},
    ColorName{clBtnFace, "clBtnFace"},
    ColorName{clBtnShadow, "clBtnShadow"},
    ColorName{clBtnHighlight, "clBtnHighlight"},
};
// clang-format on

} // namespace

// The match is exact, including case. On a miss color keeps the caller's value, so check the
// result first. "clNavy" gives 0x800000: blue 0x80, green and red 0.
bool IdentToColor(const std::string& ident, TColor& color)
{
    for (const ColorName& entry : colorNames)
        if (ident == entry.name) {
            color = entry.color;
            return true;
        }
    return false;
}

void TFont::SetName(const std::string& name)
{
    if (name != name_) {
        name_ = name;
        Change();
    }
}

void TFont::SetHeight(int height)
{
    if (height != height_) {
        height_ = height;
        Change();
    }
}

void TFont::SetColor(TColor color)
{
    if (color != color_) {
        color_ = color;
        Change();
    }
}

void TFont::SetCharset(int charset)
{
    if (charset != charset_) {
        charset_ = charset;
        Change();
    }
}

void TFont::SetStyle(TFontStyles style)
{
    if (style != style_) {
        style_ = style;
        Change();
    }
}

// Writes the fields directly, since going through the setters could fire the callback five times
// and show it a half-copied font. The callback itself is not copied, and it runs even if nothing
// differed.
void TFont::Assign(const TFont& source)
{
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    charset_ = source.charset_;
    style_ = source.style_;
    Change();
}

void TFont::Change()
{
    // Calling an empty std::function throws, and the constructor's default is empty.
    if (changed_)
        changed_();
}

void TBrush::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    if (changed_)
        changed_();
}
