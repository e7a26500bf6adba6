#include "vcl/win32/canvas.h"

#include <algorithm>

#include "vcl/win32/style.h"

TWin32Canvas::TWin32Canvas(HDC dc, UINT dpi) : dc_(dc), dpi_(dpi), line_(std::max(1, Scaled(1, dpi))) {}

int TWin32Canvas::X(int length) const
{
    return Scaled(length, dpi_);
}

void TWin32Canvas::Fill(int left, int top, int right, int bottom, TColor colour) const
{
    if (right <= left || bottom <= top)
        return;
    const RECT area{left, top, right, bottom};
    const HBRUSH brush = CreateSolidBrush(ColourRef(colour));
    FillRect(dc_, &area, brush);
    DeleteObject(brush);
}

void TWin32Canvas::Rectangle(int left, int top, int right, int bottom)
{
    // The outline in the pen's colour, then the inside over it in the brush's.
    const int l = X(left), t = X(top), r = X(right), b = X(bottom);
    Fill(l, t, r, b, Pen().Color());
    Fill(l + line_, t + line_, r - line_, b - line_, Brush().Color());
}

void TWin32Canvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    // An inside-frame pen keeps a wide line within the rectangle, as a one-pixel line is.
    const HPEN pen = CreatePen(PS_INSIDEFRAME, line_, ColourRef(Pen().Color()));
    const HBRUSH brush = CreateSolidBrush(ColourRef(Brush().Color()));
    const HGDIOBJ oldPen = SelectObject(dc_, pen);
    const HGDIOBJ oldBrush = SelectObject(dc_, brush);
    ::RoundRect(dc_, X(left), X(top), X(right), X(bottom), X(cornerWidth), X(cornerHeight));
    SelectObject(dc_, oldBrush);
    SelectObject(dc_, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

void TWin32Canvas::Frame3D(int left, int top, int right, int bottom, TColor topLeft, TColor bottomRight)
{
    const int l = X(left), t = X(top), r = X(right), b = X(bottom);
    // Top and left stop a line short of the far corners, which belong to bottom and right.
    Fill(l, t, r - line_, t + line_, topLeft);
    Fill(l, t, l + line_, b - line_, topLeft);
    Fill(r - line_, t, r, b, bottomRight);
    Fill(l, b - line_, r, b, bottomRight);
}
