#pragma once
// Where the timeline's parts stand and how they look, shared by the files that paint them.
#include <QColor>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

#include "runner/timelinepicture.h"

namespace timeline {

// Left: the rows' names; then the run over time; right: the values standing at the end, which a
// change at the very last moment would otherwise leave unseen.
constexpr int labelLeft = 10;
constexpr int plotLeft = 100;
constexpr int plotRight = TimelineWidth - 124;
constexpr int endLeft = plotRight + 12;
constexpr int endWidth = TimelineWidth - 8 - endLeft;

constexpr int titleBaseline = 24;
constexpr int markerTop = 38; // checks' and failures' marks, their labels on two levels below
constexpr int markerLevel = 14;
constexpr int irTop = 74;
constexpr int irBottom = 214;
constexpr int axisTop = 388;

struct TRow {
    int top;
    int height;
    double Middle() const { return top + height / 2.0; }
};
constexpr TRow bumperRow{224, 22};
constexpr TRow batteryRow{252, 22};
constexpr TRow timerRow{280, 22};
constexpr TRow behaviourRow{310, 32};
constexpr TRow motorRow{348, 32};

constexpr QRgb ink = 0x202020;
constexpr QRgb faintInk = 0x707070;
constexpr QRgb frameInk = 0xc0c0c0;
constexpr QRgb gridInk = 0xe6e6e6;
constexpr QRgb openedFill = 0xf3f3f3; // behind an opened moment's slots, where no time passes
constexpr QRgb irInk = 0x08519c;
constexpr QRgb failureInk = 0xd7191c;
constexpr QRgb passedInk = 0x4d8a63; // a check that held: seen, but quieter than a failure

inline QFont Font(int pixels, bool bold = false)
{
    QFont font(QString::fromLatin1(TimelineFontFamily));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A hairline just inside the box, on whole pixels, so that it stays sharp.
inline void Frame(QPainter& painter, const QRectF& box)
{
    painter.setPen(QPen(QColor(frameInk), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Labels written along one line, none closer than `gap` to another.
class TLabelLine {
public:
    explicit TLabelLine(double gap) : gap_(gap) {}

    bool Free(double left, double right) const
    {
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const auto& t) { return left < t.second + gap_ && t.first < right + gap_; });
    }
    void Take(double left, double right) { taken_.emplace_back(left, right); }

private:
    double gap_;
    std::vector<std::pair<double, double>> taken_;
};

} // namespace timeline
