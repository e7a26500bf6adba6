#include "runner/timeline/titles.h"

#include <algorithm>
#include <cmath>

#include "runner/base/timetext.h"
#include "runner/timeline/columns.h"
#include "runner/timeline/layout.h"

using namespace timeline;

namespace {

std::string CauseText(const TTimelineCause& cause, std::int64_t ms)
{
    if (cause.start)
        return "start";
    if (cause.Tick())
        return "tick at " + SecondsText(ms) + " s";
    std::string text = cause.line > 0 ? "line " + std::to_string(cause.line) : "step " + std::to_string(cause.madeStep);
    if (cause.row > 0)
        text += ", replayed row " + std::to_string(cause.row);
    return text;
}

// A title's area, from x to the next one's.
struct TArea {
    double x;
    TPlace at;
    TTimelineCause cause;
    int merged;
};

// The areas in x order: the changes outside the opened moments, one per column, and each
// moment's slots, then the moment's last pass again where time goes on after the slots.
std::vector<TArea> Areas(const TTimelineRecord& record, const TTimeScale& scale)
{
    std::vector<TArea> areas;
    const auto add = [&areas](TArea area) {
        if (!areas.empty() && std::lround(areas.back().x) >= std::lround(area.x))
            areas.back() = area; // the last of a column is what it shows
        else
            areas.push_back(area);
    };
    const std::vector<TOpenMoment>& opened = record.opened;
    auto moment = opened.begin();
    const TChange* pressAfter = nullptr; // a press after the moment's last pass
    const auto addMoment = [&] {
        const double x = scale.X(moment->ms);
        const int slots = int(moment->passes.size());
        for (int slot = 0; slot < slots; ++slot)
            add({x + slot * scale.SlotWidth(),
                 {moment->ms, slot},
                 moment->passes[std::size_t(slot)].cause,
                 moment->passes[std::size_t(slot)].merged});
        TArea after = areas.back();
        after.x = x + slots * scale.SlotWidth();
        if (pressAfter)
            after = {after.x, pressAfter->at, pressAfter->cause, 0};
        areas.push_back(after);
        pressAfter = nullptr;
        ++moment;
    };
    for (const TChange& change : record.changes) {
        while (moment != opened.end() && moment->ms < change.at.ms)
            addMoment();
        if (moment != opened.end() && moment->ms == change.at.ms) {
            if (change.at.slot >= int(moment->passes.size()))
                pressAfter = &change;
            continue; // the slots tell the moment's passes
        }
        add({double(scale.Column(change.at)), change.at, change.cause, 0});
    }
    while (moment != opened.end())
        addMoment();
    return areas;
}

} // namespace

std::string OnOffText(int on)
{
    return on ? "on" : "off";
}

std::string RunningText(int running)
{
    return running ? "running" : "stopped";
}

std::string NameText(const std::vector<std::string>& names, int value)
{
    if (value < 0)
        return "none";
    if (value < int(names.size()))
        return names[std::size_t(value)];
    return std::to_string(value);
}

std::string PassTitle(const TTimelineRecord& record, TPlace at, const TTimelineCause& cause, int merged)
{
    std::string title = CauseText(cause, at.ms);
    if (merged > 0)
        title += merged == 1 ? " and the pass after it" : " and " + std::to_string(merged) + " passes after it";
    title += ": ir=" + std::to_string(record.ir.ValueAt(at)) + " bumper=" + OnOffText(record.bumper.ValueAt(at)) +
        " battery=" + std::to_string(record.battery.ValueAt(at)) + " time=" + std::to_string(record.time.ValueAt(at)) +
        "; " + NameText(record.behaviours, record.behaviour.ValueAt(at, -1)) + ", " +
        NameText(record.motors, record.motor.ValueAt(at, -1));
    if (!record.timer.ValueAt(at, 1))
        title += "; timer stopped";
    return title;
}

void DrawTitles(draw::TDrawing& drawing, const TTimelineRecord& record, const TTimeScale& scale)
{
    const std::vector<TArea> areas = Areas(record, scale);
    std::vector<std::string> titles;
    titles.reserve(areas.size());
    for (const TArea& area : areas)
        titles.push_back(PassTitle(record, area.at, area.cause, area.merged));
    for (std::size_t i = 0; i < areas.size();) {
        std::size_t next = i + 1;
        while (next < areas.size() && titles[next] == titles[i])
            ++next; // the same pass seen on after its slot: one area
        const double left = areas[i].x;
        const double right = next < areas.size() ? areas[next].x : plotRight;
        if (right > left) {
            drawing.BeginGroup(titles[i]);
            drawing.FillRect({left, double(irTop), right - left, double(axisBottom - irTop)},
                             draw::TColor::Argb(0x00ffffff));
            drawing.EndGroup();
        }
        i = next;
    }
}
