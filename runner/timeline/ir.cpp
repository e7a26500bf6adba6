#include "runner/timeline/ir.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runner/draw/font.h"
#include "runner/timeline/axis.h"
#include "runner/timeline/columns.h"
#include "runner/timeline/layout.h"

using namespace timeline;

namespace {

constexpr draw::TColor thresholdInk = draw::TColor::Rgb(0xd9731a); // Collision Avoid's own colour
// Translucent, so that the shading of an opened moment shows through.
constexpr draw::TColor belowThresholdFill = draw::TColor::Argb(0xa0fdeedd);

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

namespace {

// Half a device pixel at the PNG's scale: a point of the line closer than this to the straight
// line between its neighbours kept adds nothing one can see.
constexpr double unseen = 0.25;

// The points of the line without those that lie within `unseen` of the line between the points
// kept around them (Ramer, Douglas and Peucker): a value that rises by a hundredth of a pixel a
// column, as the time input does over a day, is one slanted line, not two thousand points.
std::vector<draw::TPoint> Simplified(const std::vector<draw::TPoint>& points)
{
    if (points.size() < 3)
        return points;
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const draw::TPoint a = points[first];
        const draw::TPoint b = points[last];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = length > 0 ? std::abs(dy * (points[i].x - a.x) - dx * (points[i].y - a.y)) / length
                                               : std::hypot(points[i].x - a.x, points[i].y - a.y);
            if (distance > farthest) {
                farthest = distance;
                at = i;
            }
        }
        if (farthest <= unseen)
            continue;
        kept[at] = true;
        spans.emplace_back(first, at);
        spans.emplace_back(at, last);
    }
    std::vector<draw::TPoint> simplified;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (kept[i])
            simplified.push_back(points[i]);
    return simplified;
}

} // namespace

draw::TPath StepLine(const std::vector<TColumnRange>& columns, const std::function<double(int)>& y, int right)
{
    draw::TPath line;
    if (columns.empty())
        return line;
    std::vector<draw::TPoint> points{{double(columns.front().x), y(columns.front().last)}};
    const auto to = [&points](double x, double y) {
        if (!(points.back() == draw::TPoint{x, y}))
            points.push_back({x, y});
    };
    for (const TColumnRange& column : columns) {
        to(column.x, points.back().y);
        to(column.x, y(column.low));
        to(column.x, y(column.high));
        to(column.x, y(column.last));
    }
    to(right, y(columns.back().last));
    const std::vector<draw::TPoint> simplified = Simplified(points);
    line.MoveTo(simplified.front());
    for (std::size_t i = 1; i < simplified.size(); ++i)
        line.LineTo(simplified[i]);
    return line;
}

void DrawIr(draw::TDrawing& drawing, const TSteps& ir, const TTimeScale& scale, const TIrAxis& axis)
{
    const double width = plotRight - plotLeft;
    DrawTimeGrid(drawing, scale, irTop, irBottom);
    // Below the threshold Collision Avoid fires: shaded in its colour, the threshold dashed.
    const double threshold = axis.Y(axis.Threshold());
    drawing.FillRect({double(plotLeft), threshold, width, irBottom - threshold}, belowThresholdFill);
    draw::TPath levels;
    for (int level : axis.Levels()) {
        levels.MoveTo({double(plotLeft), axis.Y(level)});
        levels.LineTo({double(plotRight), axis.Y(level)});
    }
    drawing.Stroke(std::move(levels), draw::TStroke(gridInk, 1));
    drawing.Line({double(plotLeft), threshold}, {double(plotRight), threshold}, draw::TStroke(thresholdInk, 1, {4, 2}));
    Frame(drawing, {double(plotLeft), double(irTop), width, double(irBottom - irTop)});

    const draw::TFont font = Font(11);
    const auto level = [&](int value, draw::TColor colour) {
        drawing.Text({double(plotLeft - 40), axis.Y(value) - 8, 36, 16}, draw::TAlign::Right, draw::TVAlign::Middle,
                     std::to_string(value), font, colour);
    };
    for (int value : axis.Levels())
        level(value, faintInk);
    level(axis.Threshold(), thresholdInk);

    drawing.Stroke(StepLine(
                       ColumnRanges(ir, scale), [&axis](int value) { return axis.Y(value); }, plotRight),
                   draw::TStroke(irInk, 1.5));

    // Each reading written over its stretch where there is room: above the line, or below it
    // when the line runs along the top.
    for (const TStretch& stretch : Stretches(ir, scale)) {
        const std::string text = std::to_string(stretch.value);
        if (stretch.x1 - stretch.x0 < draw::TextWidth(text, font) + 8)
            continue;
        const double y = axis.Y(stretch.value);
        const double baseline = y - 14 < irTop ? y + 13 : y - 4;
        drawing.Text({stretch.x0 + 4.0, baseline}, text, font, irInk);
    }
}
