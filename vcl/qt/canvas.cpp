#include "vcl/qt/canvas.h"

#include <QWidget>

#include "vcl/qt/convert.h"

TQtCanvas::TQtCanvas(QWidget& widget) : widget_(widget), painter_(&widget), ratio_(widget.devicePixelRatioF())
{
    line_ = UseScreenPixels(painter_, widget);
}

QRectF TQtCanvas::Outline(int left, int top, int right, int bottom) const
{
    const qreal inset = line_ == 1 ? 0.0 : line_ / 2.0;
    return {left * ratio_ + inset, top * ratio_ + inset, (right - left) * ratio_ - line_,
            (bottom - top) * ratio_ - line_};
}

void TQtCanvas::UsePenAndBrush()
{
    QPen pen(ToQColor(Pen().Color(), widget_.palette()), line_);
    pen.setJoinStyle(Qt::MiterJoin); // square corners, as a one-pixel outline has
    painter_.setPen(pen);
    painter_.setBrush(ToQColor(Brush().Color(), widget_.palette()));
}

void TQtCanvas::Rectangle(int left, int top, int right, int bottom)
{
    UsePenAndBrush();
    painter_.drawRect(Outline(left, top, right, bottom));
}

void TQtCanvas::RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    UsePenAndBrush();
    painter_.drawRoundedRect(Outline(left, top, right, bottom), cornerWidth * ratio_ / 2, cornerHeight * ratio_ / 2);
}

void TQtCanvas::Frame3D(int left, int top, int right, int bottom, TColor topLeft, TColor bottomRight)
{
    const QColor light = ToQColor(topLeft, widget_.palette());
    const QColor dark = ToQColor(bottomRight, widget_.palette());
    // The edges in whole screen pixels, as Qt sizes the widget.
    const int x = qRound(left * ratio_);
    const int y = qRound(top * ratio_);
    const int w = qRound(right * ratio_) - x;
    const int h = qRound(bottom * ratio_) - y;
    // Top and left stop a line short of the far corners, which belong to bottom and right.
    painter_.fillRect(x, y, w - line_, line_, light);
    painter_.fillRect(x, y, line_, h - line_, light);
    painter_.fillRect(x + w - line_, y, line_, h, dark);
    painter_.fillRect(x, y + h - line_, w, line_, dark);
}
