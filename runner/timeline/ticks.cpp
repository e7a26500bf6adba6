#include "runner/timeline/ticks.h"

#include <algorithm>
#include <vector>

#include "runner/draw/font.h"
#include "runner/timeline/columns.h"
#include "runner/timeline/ir.h"
#include "runner/timeline/layout.h"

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

    // A mark a pixel wide on each column with a tick; marks side by side as one strip.
    draw::TPath marks;
    const std::vector<TColumnRange> columns = ColumnRanges(record.ticks, scale);
    for (std::size_t i = 0; i < columns.size();) {
        std::size_t end = i + 1;
        while (end < columns.size() && columns[end].x == columns[end - 1].x + 1)
            ++end;
        marks.Rect({columns[i].x - 0.5, marksTop, double(columns[end - 1].x - columns[i].x + 1),
                    ticksRow.Bottom() - marksTop});
        i = end;
    }
    drawing.Fill(std::move(marks), faintInk);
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
