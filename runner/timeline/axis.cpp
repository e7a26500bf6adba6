#include "runner/timeline/axis.h"

#include <algorithm>
#include <vector>

#include "runner/base/timetext.h"
#include "runner/draw/font.h"
#include "runner/timeline/columns.h"
#include "runner/timeline/layout.h"

using namespace timeline;

namespace {

// Time ticks at least this far apart, so their labels never touch.
constexpr int tickSpacing = 90;
// Up to this long, a run's axis counts seconds.
constexpr std::int64_t secondsAxis = 120'000;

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

// What a slot is labelled with, longest first: the run's opening, a tick, or the line of the step
// (or the step exploring made).
std::vector<std::string> SlotLabels(const TOpenMoment::TSlot& slot)
{
    const std::string more = slot.merged > 0 ? " +" + std::to_string(slot.merged) : std::string();
    if (slot.cause.start)
        return {"start" + more};
    if (slot.cause.Tick())
        return {"tick" + more};
    const std::string number = std::to_string(slot.cause.line > 0 ? slot.cause.line : slot.cause.madeStep);
    return {(slot.cause.line > 0 ? "line " : "step ") + number + more, number + more};
}

} // namespace

std::string TimeLabel(std::int64_t ms, std::int64_t span)
{
    if (span <= secondsAxis || ms == 0)
        return SecondsText(ms) + " s";
    static constexpr struct {
        std::int64_t ms;
        const char* name;
    } units[] = {{86'400'000, "d"}, {3'600'000, "h"}, {60'000, "min"}};
    std::string label;
    for (const auto& unit : units) {
        if (ms >= unit.ms) {
            label += (label.empty() ? "" : " ") + std::to_string(ms / unit.ms) + " " + unit.name;
            ms %= unit.ms;
        }
    }
    if (ms > 0)
        label += (label.empty() ? "" : " ") + SecondsText(ms) + " s";
    return label;
}

void DrawTimeGrid(draw::TDrawing& drawing, const TTimeScale& scale, int top, int bottom)
{
    draw::TPath lines;
    for (const TOpenMoment& moment : scale.Opened()) {
        const double x = scale.X(moment.ms);
        drawing.FillRect({x, double(top), double(moment.passes.size()) * scale.SlotWidth(), double(bottom - top)},
                         openedFill);
        for (std::size_t slot = 0; slot <= moment.passes.size(); ++slot) {
            lines.MoveTo({x + double(slot) * scale.SlotWidth(), double(top)});
            lines.LineTo({x + double(slot) * scale.SlotWidth(), double(bottom)});
        }
    }
    const std::int64_t step = TickStep(scale);
    for (std::int64_t ms = step; ms < scale.Span(); ms += step) {
        lines.MoveTo({scale.X(ms), double(top)});
        lines.LineTo({scale.X(ms), double(bottom)});
    }
    drawing.Stroke(std::move(lines), draw::TStroke(gridInk, 1));
}

void DrawTimeAxis(draw::TDrawing& drawing, const TTimeScale& scale, int top)
{
    draw::TPath ticks;
    ticks.MoveTo({double(plotLeft), double(top)});
    ticks.LineTo({double(plotRight), double(top)});
    const draw::TFont font = Font(11);
    TLabelLine times(6);
    const auto time = [&](std::int64_t ms, double x) {
        ticks.MoveTo({x, double(top)});
        ticks.LineTo({x, top + 5.0});
        const std::string text = TimeLabel(ms, scale.Span());
        const double width = draw::TextWidth(text, font);
        if (!times.Free(x - width / 2, x + width / 2))
            return;
        times.Take(x - width / 2, x + width / 2);
        drawing.Text({x - width / 2, top + 6.0, width, 16}, draw::TAlign::Centre, draw::TVAlign::Top, text, font, ink);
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
            ticks.MoveTo({middle + slot / 2, double(top)});
            ticks.LineTo({middle + slot / 2, top + 3.0});
            const double next =
                i + 1 < moment.passes.size() ? draw::TextWidth(SlotLabels(moment.passes[i + 1]).back(), font) : 0;
            for (const std::string& text : SlotLabels(moment.passes[i])) {
                const double half = draw::TextWidth(text, font) / 2;
                if (!lines.Free(middle - half, middle + half) || middle + half + 6 > middle + slot - next / 2)
                    continue;
                lines.Take(middle - half, middle + half);
                drawing.Text({middle - half, top + 22.0, 2 * half, 16}, draw::TAlign::Centre, draw::TVAlign::Top, text,
                             font, ink);
                break;
            }
        }
    }
    const std::int64_t step = TickStep(scale);
    for (std::int64_t ms = 0; ms <= scale.Span(); ms += step)
        if (!IsOpened(scale, ms))
            time(ms, scale.X(ms));
    drawing.Stroke(std::move(ticks), draw::TStroke(ink, 1));
}
