#pragma once
// What the Win32 backend draws with, knowing no particular control: the design's pixels scaled to
// the window's density, its colours (on a light 3-D face), and its fonts.

#include <string>

#include "vcl/graphics.h"
#include "vcl/win32/system.h"

// A length of the design (96 pixels to the inch) in the pixels of a screen of this density.
int Scaled(int length, UINT dpi);
// The other way, rounded up, so that what was measured on the screen fits when scaled again.
int Unscaled(int pixels, UINT dpi);

// The design's black headings and lamps stand on a light 3-D face: the system's own when it is
// light, and a light one of the window's own when the desktop's is dark.
COLORREF FaceColour();
HBRUSH FaceBrush();
// A colour of the design on the screen; the system colours as they stand on that face.
COLORREF ColourRef(TColor colour);

// What a control's font is made of, kept by its peer so the font can be made again at another
// density.
struct TFontSpec {
    std::wstring face;
    int height = 0; // negative: the characters' height; positive: the cell's
    TColor colour = clWindowText;
    int charset = DEFAULT_CHARSET;
    TFontStyles style = 0;
};
TFontSpec FontSpec(const TFont& font);
// A new font at this density, its height scaled and rounded toward 0; the caller deletes it.
HFONT CreateFontAt(const TFontSpec& font, UINT dpi);
