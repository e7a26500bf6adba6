#include "runner/timelineticks.h"

#include <algorithm>

#include "runner/draw/font.h"
#include "runner/timelinecolumns.h"
#include "runner/timelineir.h"
#include "runner/timelinelayout.h"

using namespace timeline;

namespace {

constexpr draw::TColor timeInk = draw::TColor::Rgb(0x404040);
// The step line from the lowest value to the highest in the row's upper part, the values under
// it, and the ticks' marks short along the foot, so that ticks too many to tell apart make a thin
// strip the values stay readable over.
constexpr double lineLow = ticksRow.top + 14;
constexpr double lineHigh = ticksRow.top + 4;
constexpr double valuesBaseline = ticksRow.top + 23;
constexpr double marksTop = ticksRow.top + 25;

} // namespace

void DrawTicks(draw::TDrawing& drawing, const TTimelineRecord& record, const TTimeScale& scale)
{
    Frame(drawing, {double(plotLeft), double(ticksRow.top), double(plotRight - plotLeft), double(ticksRow.height)});
    if (record.time.Empty())
        return;
    int lowest = record.time.Runs().front().value;
    int highest = lowest;
    for (const TCountSteps::TRun& run : record.time.Runs())
        for (int value : {run.value, run.ValueAt(run.count - 1)}) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    const auto y = [&](int value) {
        return highest == lowest ? (lineLow + lineHigh) / 2
                                 : lineLow - (lineLow - lineHigh) * (value - lowest) / double(highest - lowest);
    };

    draw::TPath marks;
    for (const TColumnRange& column : ColumnRanges(record.ticks, scale)) {
        marks.MoveTo({column.x + 0.0, marksTop});
        marks.LineTo({column.x + 0.0, double(ticksRow.Bottom())});
    }
    drawing.Stroke(std::move(marks), draw::TStroke(faintInk, 1));
    drawing.Stroke(StepLine(ColumnRanges(record.time, scale), y, plotRight), draw::TStroke(timeInk, 1.5));

    // Each value from where it starts, as many as fit side by side.
    const draw::TFont font = Font(10);
    double free = plotLeft;
    for (const TStretch& stretch : Stretches(record.time, scale)) {
        const std::string text = std::to_string(stretch.value);
        const double left = stretch.x0 + 3.0;
        const double right = left + draw::TextWidth(text, font);
        if (left < free || right > plotRight - 2)
            continue;
        drawing.Text({left, valuesBaseline}, text, font, timeInk);
        free = right + 6;
    }
}
