#pragma once
// The canvas a control paints itself on, over a painter on its widget. The control draws in the
// design's pixels; here each of its lines becomes as many of the screen's pixels as one pixel of
// the design takes (1 at 96 dpi, 2 on a desktop scaled to 2x), so lines scale with the window.
#include <QPainter>

#include "vcl/canvas.h"

class TQtCanvas final : public TCanvas {
public:
    // Paints on the widget, whose palette gives the system colours.
    explicit TQtCanvas(QWidget& widget);

    void Rectangle(int left, int top, int right, int bottom) override;
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void Frame3D(int left, int top, int right, int bottom, TColor topLeft, TColor bottomRight) override;

private:
    // The outline's rectangle in screen pixels: a stroke is centred on its line, so the line runs
    // half a stroke inside the edge; a one-pixel stroke already covers the pixels right of and
    // below its line.
    QRectF Outline(int left, int top, int right, int bottom) const;
    void UsePenAndBrush();

    QWidget& widget_;
    QPainter painter_;
    qreal ratio_;
    int line_; // one pixel of the design, in screen pixels
};
