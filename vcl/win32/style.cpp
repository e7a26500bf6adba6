#include "vcl/win32/style.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "vcl/win32/text.h"

namespace {

// The light face and its shades, for desktops whose own face is dark.
constexpr COLORREF lightFace = RGB(240, 240, 240);
constexpr COLORREF lightShadow = RGB(160, 160, 160);
constexpr COLORREF lightHighlight = RGB(255, 255, 255);
constexpr COLORREF lightText = RGB(0, 0, 0);

bool SystemFaceIsDark()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Perceived lightness, 0 to 255.
    return (GetRValue(face) * 299 + GetGValue(face) * 587 + GetBValue(face) * 114) / 1000 < 128;
}

} // namespace

int Scaled(int length, UINT dpi)
{
    return MulDiv(length, static_cast<int>(dpi), 96);
}

int Unscaled(int pixels, UINT dpi)
{
    const long long scaled = static_cast<long long>(pixels) * 96;
    return static_cast<int>((scaled + dpi - 1) / dpi);
}

COLORREF FaceColour()
{
    return SystemFaceIsDark() ? lightFace : GetSysColor(COLOR_BTNFACE);
}

HBRUSH FaceBrush()
{
    static const HBRUSH light = CreateSolidBrush(lightFace);
    return SystemFaceIsDark() ? light : GetSysColorBrush(COLOR_BTNFACE);
}

COLORREF ColourRef(TColor colour)
{
    if (colour >= 0)
        return static_cast<COLORREF>(colour); // 0x00BBGGRR, as a COLORREF is
    const int index = colour & 0xFF;
    if (SystemFaceIsDark()) {
        switch (index) {
        case COLOR_BTNFACE:
            return lightFace;
        case COLOR_BTNSHADOW:
            return lightShadow;
        case COLOR_BTNHIGHLIGHT:
            return lightHighlight;
        case COLOR_WINDOWTEXT:
        case COLOR_BTNTEXT:
            return lightText;
        default:
            break;
        }
    }
    return GetSysColor(index);
}

TFontSpec FontSpec(const TFont& font)
{
    return {Widen(font.Name()), font.Height(), font.Color(), font.Charset(), font.Style()};
}

namespace {

// The characters' height of the font as the system made it; 0 for a scalable font, which has
// every height.
int RasterHeight(HFONT font)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    DeleteDC(dc);
    if (metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))
        return 0;
    return metrics.tmHeight - metrics.tmInternalLeading;
}

void SetFace(LOGFONTW& log, std::wstring_view face)
{
    std::fill(std::begin(log.lfFaceName), std::end(log.lfFaceName), L'\0');
    face.copy(log.lfFaceName, LF_FACESIZE - 1);
}

} // namespace

HFONT CreateFontAt(const TFontSpec& font, UINT dpi)
{
    LOGFONTW log{};
    // Rounded toward 0: text grows no more than the places around it (8 points, 11 pixels at
    // 96 dpi, are 16 at 144, not 17, which would run "IR Ranger Data:" into its readout).
    log.lfHeight = font.height * static_cast<int>(dpi) / 96;
    log.lfWeight = (font.style & fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = (font.style & fsItalic) != 0;
    log.lfUnderline = (font.style & fsUnderline) != 0;
    log.lfStrikeOut = (font.style & fsStrikeOut) != 0;
    log.lfCharSet = static_cast<BYTE>(font.charset);
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    SetFace(log, font.face);
    const HFONT made = CreateFontIndirectW(&log);
    // "MS Sans Serif" is a bitmap font of a few sizes, the design's 11 pixels among them; at a
    // size it does not have (on a denser screen), its scalable sibling stands in.
    const int raster = RasterHeight(made);
    if (raster == 0 || log.lfHeight >= 0 || raster == -log.lfHeight)
        return made;
    DeleteObject(made);
    SetFace(log, L"Microsoft Sans Serif");
    return CreateFontIndirectW(&log);
}
