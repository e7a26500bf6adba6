#pragma once
// The canvas a control paints itself on, over a device context of its window. The control draws
// in the design's pixels; here each edge lands on the screen pixel its place scales to, and each
// line is as many screen pixels wide as one pixel of the design takes (1 at 96 dpi, 2 at 192).

#include "vcl/canvas.h"
#include "vcl/win32/system.h"

class TWin32Canvas final : public TCanvas {
public:
    TWin32Canvas(HDC dc, UINT dpi);

    void Rectangle(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void Frame3D(int left, int top, int right, int bottom, TColor topLeft, TColor bottomRight) override;

private:
    int X(int length) const;
    void Fill(int left, int top, int right, int bottom, TColor colour) const;

    HDC dc_;
    UINT dpi_;
    int line_; // one pixel of the design, in screen pixels
};
