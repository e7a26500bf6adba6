#include "runner/timelineaxis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

#include "runner/timelinecolumns.h"
#include "runner/timelinelayout.h"
#include "runner/timetext.h"

using namespace timeline;

namespace {

// Time ticks at least this far apart, so their labels never touch.
constexpr int tickSpacing = 90;

// The smallest step a person counts in that keeps the ticks apart: 1, 2 and 5 times a power of ten
// seconds up to 20 s, then 30 s, whole minutes that divide an hour, hours that divide a day, and
// then 2, 5 and 10 times a power of ten days.
std::int64_t TickStep(const TTimeScale& scale)
{
    constexpr std::int64_t steps[] = {
        100,       200,       500,       1'000,      2'000,      5'000,      10'000,
        20'000,    30'000,    60'000,    120'000,    300'000,    600'000,    1'200'000,
        1'800'000, 3'600'000, 7'200'000, 10'800'000, 21'600'000, 43'200'000, 86'400'000,
    };
    const std::int64_t most = std::max(1, scale.TimeWidth() / tickSpacing);
    for (std::int64_t step : steps)
        if (scale.Span() / step <= most)
            return step;
    for (std::int64_t days = 86'400'000;; days *= 10)
        for (std::int64_t times : {2, 5, 10})
            if (scale.Span() / (days * times) <= most)
                return days * times;
}

bool IsOpened(const TTimeScale& scale, std::int64_t ms)
{
    const std::vector<TOpenMoment>& opened = scale.Opened();
    return std::binary_search(opened.begin(), opened.end(), TOpenMoment{ms, {}},
                              [](const TOpenMoment& a, const TOpenMoment& b) { return a.ms < b.ms; });
}

// A tick's time in seconds, the unit of the whole axis, with decimals only where needed.
QString TimeLabel(std::int64_t ms)
{
    return QString::fromStdString(SecondsText(ms)) + QStringLiteral(" s");
}

// What a slot is labelled with, longest first: the run's opening, a tick, or the line of the step.
std::vector<QString> SlotLabels(const TOpenMoment::TSlot& slot)
{
    const QString more = slot.merged > 0 ? QStringLiteral(" +%1").arg(slot.merged) : QString();
    if (slot.start)
        return {QStringLiteral("start") + more};
    if (slot.line == 0)
        return {QStringLiteral("tick") + more};
    return {QStringLiteral("line %1").arg(slot.line) + more, QString::number(slot.line) + more};
}

} // namespace

void PaintTimeGrid(QPainter& painter, const TTimeScale& scale, int top, int bottom)
{
    QPainterPath lines;
    for (const TOpenMoment& moment : scale.Opened()) {
        const double x = scale.X(moment.ms);
        painter.fillRect(QRectF(x, top, double(moment.passes.size()) * scale.SlotWidth(), bottom - top),
                         QColor(openedFill));
        for (std::size_t slot = 0; slot <= moment.passes.size(); ++slot) {
            lines.moveTo(x + double(slot) * scale.SlotWidth(), top);
            lines.lineTo(x + double(slot) * scale.SlotWidth(), bottom);
        }
    }
    const std::int64_t step = TickStep(scale);
    for (std::int64_t ms = step; ms < scale.Span(); ms += step) {
        lines.moveTo(scale.X(ms), top);
        lines.lineTo(scale.X(ms), bottom);
    }
    painter.strokePath(lines, QPen(QColor(gridInk), 1));
}

void PaintTimeAxis(QPainter& painter, const TTimeScale& scale, int top)
{
    QPainterPath ticks;
    ticks.moveTo(plotLeft, top);
    ticks.lineTo(plotRight, top);
    painter.setFont(Font(11));
    painter.setPen(QColor(ink));
    const QFontMetricsF metrics(painter.font());
    TLabelLine times(6);
    const auto time = [&](std::int64_t ms, double x) {
        ticks.moveTo(x, top);
        ticks.lineTo(x, top + 5);
        const QString text = TimeLabel(ms);
        const double width = metrics.horizontalAdvance(text);
        if (!times.Free(x - width / 2, x + width / 2))
            return;
        times.Take(x - width / 2, x + width / 2);
        painter.drawText(QRectF(x - 50, top + 6, 100, 16), Qt::AlignHCenter | Qt::AlignTop, text);
    };

    // The opened moments first: their times and slots are what the reader looks for there. A
    // slot's label may reach over a neighbour's room that its own label leaves free.
    const double slot = scale.SlotWidth();
    TLabelLine lines(6);
    for (const TOpenMoment& moment : scale.Opened()) {
        const double x = scale.X(moment.ms);
        time(moment.ms, x);
        for (std::size_t i = 0; i < moment.passes.size(); ++i) {
            const double middle = x + (double(i) + 0.5) * slot;
            ticks.moveTo(middle + slot / 2, top);
            ticks.lineTo(middle + slot / 2, top + 3);
            const double next =
                i + 1 < moment.passes.size() ? metrics.horizontalAdvance(SlotLabels(moment.passes[i + 1]).back()) : 0;
            for (const QString& text : SlotLabels(moment.passes[i])) {
                const double half = metrics.horizontalAdvance(text) / 2;
                if (!lines.Free(middle - half, middle + half) || middle + half + 6 > middle + slot - next / 2)
                    continue;
                lines.Take(middle - half, middle + half);
                painter.drawText(QRectF(middle - 50, top + 22, 100, 16), Qt::AlignHCenter | Qt::AlignTop, text);
                break;
            }
        }
    }
    const std::int64_t step = TickStep(scale);
    for (std::int64_t ms = 0; ms <= scale.Span(); ms += step)
        if (!IsOpened(scale, ms))
            time(ms, scale.X(ms));
    painter.strokePath(ticks, QPen(QColor(ink), 1));
}
