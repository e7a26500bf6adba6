#pragma once
// What a control that paints itself (a lamp, a bevel) draws with: a pen for outlines and a brush
// for fills, in the control's own pixels as the design measures them, (0, 0) at its top-left
// corner. The backend maps them to the screen, so that a line of the design stays a whole line
// however the screen is scaled.
#include "vcl/graphics.h"

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen& Pen() { return pen_; }
    TBrush& Brush() { return brush_; }

    // From (left, top) to just short of (right, bottom): a one-pixel outline in the pen's colour
    // along the edge, the inside filled in the brush's.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // The same with the corners rounded as quarter ellipses cornerWidth by cornerHeight across.
    virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) = 0;
    // A one-pixel frame along the edge of the rectangle: the top and left lines in `topLeft`,
    // the bottom and right ones, which own the far corners, in `bottomRight`. The inside is left.
    virtual void Frame3D(int left, int top, int right, int bottom, TColor topLeft, TColor bottomRight) = 0;

protected:
    TCanvas() = default;

private:
    TPen pen_;
    TBrush brush_;
};
