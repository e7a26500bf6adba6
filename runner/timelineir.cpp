#include "runner/timelineir.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "runner/timelineaxis.h"
#include "runner/timelinecolumns.h"
#include "runner/timelinelayout.h"

using namespace timeline;

namespace {

constexpr QRgb thresholdInk = 0xd9731a; // Collision Avoid's own colour
// Translucent, so that the shading of an opened moment shows through.
constexpr QRgb belowThresholdFill = 0xa0fdeedd;

// The IR reading as a step line. Each column draws what happened in it as one vertical stroke
// from its lowest to its highest value, so a reading that changes every second for a day still
// makes one line of a few thousand points.
QPainterPath IrLine(const TSteps& ir, const TTimeScale& scale, const TIrAxis& axis)
{
    const std::vector<TColumnRange> columns = ColumnRanges(ir, scale);
    QPainterPath line;
    if (columns.empty())
        return line;
    const auto to = [&line](double x, double y) {
        if (line.currentPosition() != QPointF(x, y))
            line.lineTo(x, y);
    };
    line.moveTo(columns.front().x, axis.Y(columns.front().last));
    for (const TColumnRange& column : columns) {
        to(column.x, line.currentPosition().y());
        to(column.x, axis.Y(column.low));
        to(column.x, axis.Y(column.high));
        to(column.x, axis.Y(column.last));
    }
    to(plotRight, axis.Y(columns.back().last));
    return line;
}

} // namespace

TIrAxis::TIrAxis(TIrScale scale)
    : scale_(scale),
      low_(std::max(0, scale.threshold - near)),
      high_(std::clamp(scale.threshold + near, low_, std::max(low_, scale.highest)))
{
    const double rest = irBottom - irTop - pitch * (high_ - low_);
    const int far = low_ + scale_.highest - high_;
    lowY_ = irBottom - (far > 0 ? rest * low_ / far : 0);
    highY_ = lowY_ - pitch * (high_ - low_);
}

double TIrAxis::Y(int value) const
{
    value = std::clamp(value, 0, scale_.highest);
    if (value < low_)
        return irBottom - (irBottom - lowY_) * value / low_;
    if (value <= high_)
        return lowY_ - pitch * (value - low_);
    return highY_ - (highY_ - irTop) * (value - high_) / double(scale_.highest - high_);
}

std::vector<int> TIrAxis::Levels() const
{
    std::vector<int> levels{0, low_, high_, scale_.highest};
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

void PaintIr(QPainter& painter, const TSteps& ir, const TTimeScale& scale, const TIrAxis& axis)
{
    const double width = plotRight - plotLeft;
    PaintTimeGrid(painter, scale, irTop, irBottom);
    // Below the threshold Collision Avoid fires: shaded in its colour, the threshold dashed.
    const double threshold = axis.Y(axis.Threshold());
    painter.fillRect(QRectF(plotLeft, threshold, width, irBottom - threshold), QColor::fromRgba(belowThresholdFill));
    QPainterPath levels;
    for (int level : axis.Levels()) {
        levels.moveTo(plotLeft, axis.Y(level));
        levels.lineTo(plotRight, axis.Y(level));
    }
    painter.strokePath(levels, QPen(QColor(gridInk), 1));
    painter.setPen(QPen(QColor(thresholdInk), 1, Qt::DashLine));
    painter.drawLine(QLineF(plotLeft, threshold, plotRight, threshold));
    Frame(painter, QRectF(plotLeft, irTop, width, irBottom - irTop));

    painter.setFont(Font(11));
    const auto level = [&](int value, QRgb colour) {
        painter.setPen(QColor(colour));
        painter.drawText(QRectF(plotLeft - 40, axis.Y(value) - 8, 36, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    };
    for (int value : axis.Levels())
        level(value, faintInk);
    level(axis.Threshold(), thresholdInk);

    painter.setPen(QPen(QColor(irInk), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(IrLine(ir, scale, axis));

    // Each reading written over its stretch where there is room: above the line, or below it
    // when the line runs along the top.
    const QFontMetricsF metrics(painter.font());
    for (const TStretch& stretch : Stretches(ir, scale)) {
        const QString text = QString::number(stretch.value);
        if (stretch.x1 - stretch.x0 < metrics.horizontalAdvance(text) + 8)
            continue;
        const double y = axis.Y(stretch.value);
        const double baseline = y - 14 < irTop ? y + 13 : y - 4;
        painter.drawText(QPointF(stretch.x0 + 4, baseline), text);
    }
}
