#include "runner/timeline/picture.h"

#include <algorithm>
#include <map>
#include <span>

#include "runner/base/text.h"
#include "runner/draw/font.h"
#include "runner/timeline/axis.h"
#include "runner/timeline/columns.h"
#include "runner/timeline/ir.h"
#include "runner/timeline/layout.h"
#include "runner/timeline/marks.h"
#include "runner/timeline/ticks.h"
#include "runner/timeline/titles.h"

using namespace timeline;
using draw::TColor;

namespace {

// Fills that differ in lightness from their neighbours in the list, so that they are told apart
// in grey too; the names written on them carry the meaning anyway.
constexpr std::uint32_t behaviourFills[] = {0xa50f15, 0xd9731a, 0xa6d96a, 0x5e3c99, 0x92c5de};
constexpr std::uint32_t motorFills[] = {0x3f007d, 0x9ecae1, 0x756bb1, 0x41b6c4, 0x525252};
constexpr std::uint32_t noneFill = 0xf0f0f0;
constexpr std::uint32_t bumperOnFill = 0x404040;
constexpr std::uint32_t batteryFills[] = {0xf3edd2, 0xe4d9a8}; // alternate, so that each change shows
constexpr std::uint32_t stoppedFill = 0xb4b4b4;

TColor TextOn(TColor fill)
{
    return fill.Lightness() < 128 ? white : ink;
}

// Writes the text centred in the box if it fits, shortened if at least a few letters do.
void Label(draw::TDrawing& drawing, const draw::TRect& box, const std::string& text, TColor colour)
{
    const draw::TFont font = Font(12);
    const double room = box.width - 6;
    const std::string shown = draw::Elided(text, font, room);
    if (shown != text && Letters(shown) < 4)
        return;
    drawing.Text(box, draw::TAlign::Centre, draw::TVAlign::Middle, shown, font, colour);
}

std::uint32_t Fill(std::span<const std::uint32_t> fills, int value)
{
    return value < 0 ? noneFill : fills[std::size_t(value) % fills.size()];
}

struct TLook {
    std::uint32_t fill;
    std::string text;
};

// A name to write over a band once everything else is drawn, so that it stays readable where a
// failed step's line crosses it.
struct TBandLabel {
    draw::TRect box;
    std::string text;
    TColor colour;
};

// A strip of stretches, each filled and labelled as look(value, its index) says. Stretches of one
// colour are filled as one shape, so a long run of alternating values costs a few shapes.
template <class Look>
void DrawBand(draw::TDrawing& drawing, const TRow& row, const TSteps& steps, const TTimeScale& scale, Look look,
              std::vector<TBandLabel>& labels)
{
    std::map<std::uint32_t, draw::TPath> fills;
    const std::vector<TStretch> stretches = Stretches(steps, scale);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const TStretch& stretch = stretches[i];
        if (stretch.x1 <= stretch.x0)
            continue; // a change at the very end: the end column shows it
        const TLook shown = look(stretch.value, i);
        const draw::TRect box{double(stretch.x0), double(row.top), double(stretch.x1 - stretch.x0), double(row.height)};
        fills[shown.fill].Rect(box);
        labels.push_back({box, shown.text, TextOn(TColor::Rgb(shown.fill))});
    }
    for (auto& [colour, shape] : fills)
        drawing.Fill(std::move(shape), TColor::Rgb(colour));
    Frame(drawing, {double(plotLeft), double(row.top), double(plotRight - plotLeft), double(row.height)});
}

void DrawTitle(draw::TDrawing& drawing, const TTimelineRecord& record, const std::string& title)
{
    const draw::TFont small = Font(12, true);
    std::string failed;
    if (record.failures > 0)
        failed = Counted(record.failures, "failed step", "failed steps");
    const double failedWidth = draw::TextWidth(failed, small);
    drawing.Text({TimelineWidth - 10 - failedWidth, double(titleBaseline)}, failed, small, failureInk);

    const draw::TFont large = Font(16, true);
    const double room = TimelineWidth - 20 - labelLeft - failedWidth;
    drawing.Text({double(labelLeft), double(titleBaseline)}, draw::Elided(title, large, room), large, ink);
}

void DrawRowNames(draw::TDrawing& drawing)
{
    const auto name = [&drawing](double middle, const char* text) {
        drawing.Text({double(labelLeft), middle - 10, double(plotLeft - labelLeft), 20}, draw::TAlign::Left,
                     draw::TVAlign::Middle, text, Font(12, true), ink);
    };
    name((irTop + irBottom) / 2.0, "IR");
    name(bumperRow.Middle(), "Bumper");
    name(batteryRow.Middle(), "Battery");
    name(timerRow.Middle(), "Timer");
    name(ticksRow.Middle(), "Ticks");
    name(behaviourRow.Middle(), "Behaviour");
    name(motorRow.Middle(), "Motor");
    name(axisTop + 14, "Time");
}

// The values standing when the run ended, beside each row.
void DrawEnd(draw::TDrawing& drawing, const TTimelineRecord& record, const TIrAxis& axis)
{
    if (record.ir.Steps().empty())
        return; // no pass came
    drawing.Text({double(endLeft), double(irTop - 14)}, "at end", Font(11), faintInk);
    const draw::TFont font = Font(12);
    const auto value = [&](double middle, TColor colour, const std::string& text) {
        drawing.Text({double(endLeft), middle - 10, double(endWidth), 20}, draw::TAlign::Left, draw::TVAlign::Middle,
                     draw::Elided(text, font, endWidth), font, colour);
    };
    const auto last = [](const TSteps& steps) { return steps.Steps().back().value; };
    value(axis.Y(last(record.ir)), irInk, std::to_string(last(record.ir)));
    value(bumperRow.Middle(), ink, OnOffText(last(record.bumper)));
    value(batteryRow.Middle(), ink, std::to_string(last(record.battery)));
    value(timerRow.Middle(), ink, RunningText(last(record.timer)));
    if (!record.time.Empty())
        value(ticksRow.Middle(), ink, std::to_string(record.time.ValueAt({record.latest, 1 << 30})));
    value(behaviourRow.Middle(), ink, NameText(record.behaviours, last(record.behaviour)));
    value(motorRow.Middle(), ink, NameText(record.motors, last(record.motor)));
}

} // namespace

draw::TDrawing DrawTimeline(const TTimelineRecord& record, const std::string& title)
{
    const TTimeScale scale(std::max<std::int64_t>(record.latest, 1'000), plotLeft, plotRight, record.opened);
    const TIrAxis axis(record.irScale);
    draw::TDrawing drawing(TimelineWidth, TimelineHeight);
    drawing.FillRect({0, 0, TimelineWidth, TimelineHeight}, white);
    DrawTitle(drawing, record, title);
    DrawRowNames(drawing);
    DrawIr(drawing, record.ir, scale, axis);

    std::vector<TBandLabel> labels;
    DrawBand(
        drawing, bumperRow, record.bumper, scale,
        [](int on, std::size_t) {
            return TLook{on ? bumperOnFill : 0xffffff, OnOffText(on)};
        },
        labels);
    DrawBand(
        drawing, batteryRow, record.battery, scale,
        [](int battery, std::size_t index) {
            return TLook{batteryFills[index % 2], std::to_string(battery)};
        },
        labels);
    DrawBand(
        drawing, timerRow, record.timer, scale,
        [](int running, std::size_t) {
            return TLook{running ? 0xffffff : stoppedFill, RunningText(running)};
        },
        labels);
    DrawTicks(drawing, record, scale);
    DrawBand(
        drawing, behaviourRow, record.behaviour, scale,
        [&](int behaviour, std::size_t) {
            return TLook{Fill(behaviourFills, behaviour), NameText(record.behaviours, behaviour)};
        },
        labels);
    DrawBand(
        drawing, motorRow, record.motor, scale,
        [&](int motor, std::size_t) {
            return TLook{Fill(motorFills, motor), NameText(record.motors, motor)};
        },
        labels);

    DrawTimeAxis(drawing, scale, axisTop);
    DrawMarks(drawing, record.marks, scale);
    for (const TBandLabel& label : labels)
        Label(drawing, label.box, label.text, label.colour);
    DrawEnd(drawing, record, axis);
    DrawTitles(drawing, record, scale);
    return drawing;
}
