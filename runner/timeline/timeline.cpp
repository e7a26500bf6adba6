#include "runner/timeline/timeline.h"

#include <new>
#include <utility>

#include "runner/base/outputfile.h"
#include "runner/draw/png.h"
#include "runner/draw/svg.h"
#include "runner/run/events.h"
#include "runner/timeline/picture.h"

namespace {

// The PNG is drawn at twice the picture's size, so that its lines and text stay crisp.
constexpr int pngScale = 2;

std::string CannotWrite(const std::string& path, const std::string& why)
{
    return "cannot write " + path + ": " + why;
}

std::string WritePng(const std::string& path, const draw::TDrawing& drawing)
{
    std::string png;
    try {
        png = draw::PngBytes(draw::Rasterise(drawing, pngScale));
    } catch (const std::bad_alloc&) {
        return CannotWrite(path, "not enough memory for the picture");
    }
    if (png.empty())
        return CannotWrite(path, "cannot encode the picture as PNG");
    return WriteWholeFile(path, png);
}

} // namespace

TTimeline::TTimeline(std::vector<std::string> behaviours, std::vector<std::string> motors, TIrScale ir)
    : record_(std::move(behaviours), std::move(motors), ir)
{
}

void TTimeline::Add(const TTimelinePass& pass)
{
    const TTimelineCause cause{pass.line, pass.row, pass.madeStep, record_.ir.Steps().empty(), false};
    const TPlace at = record_.PassAt(pass.ms, cause);
    bool changed = record_.ir.Record(at, pass.ir);
    changed = record_.bumper.Record(at, pass.bumper ? 1 : 0) || changed;
    changed = record_.battery.Record(at, pass.battery) || changed;
    changed = record_.timer.Record(at, pass.ticking ? 1 : 0) || changed;
    changed = record_.behaviour.Record(at, pass.behaviour) || changed;
    changed = record_.motor.Record(at, pass.motor) || changed;
    record_.time.Record(at, pass.time);
    if (cause.Tick())
        record_.ticks.Record(at, ++ticks_);
    if (changed)
        record_.Changed(at, cause);
}

void TTimeline::Add(const TPass& pass)
{
    const TBenchState& s = pass.state;
    // A tick while exploring's step waits is a tick all the same.
    const bool made = pass.cause != TPassCause::Tick && pass.cause != TPassCause::Start;
    Add({s.ms, pass.line, s.ir, s.bumper != 0, s.battery, s.behaviour, s.motor, s.ticking, s.time, pass.row,
         made ? pass.madeStep : 0});
}

// The press itself is not drawn: the timer's row shows what it did, from where it did it.
void TTimeline::Timer(std::int64_t ms, int line, bool ticking)
{
    const TPlace at = record_.PressAt(ms);
    if (record_.timer.Record(at, ticking ? 1 : 0))
        record_.Changed(at, {line, 0, 0, false, true});
}

void TTimeline::MarkCheck(std::int64_t ms, int line, bool passed)
{
    record_.Check(ms, line, passed);
}

void TTimeline::MarkFailure(std::int64_t ms, int line)
{
    record_.Failure(ms, line);
}

void TTimeline::End(std::int64_t ms)
{
    record_.End(ms);
}

std::vector<std::string> TTimeline::Write(const std::string& svgPath, const std::string& pngPath,
                                          const std::string& title) const
{
    // One drawing for both files; both are tried, so that one file's trouble does not cost the other.
    const draw::TDrawing drawing = DrawTimeline(record_, title);
    std::vector<std::string> problems;
    for (const std::string& problem :
         {WriteWholeFile(svgPath, draw::SvgText(drawing, title)), WritePng(pngPath, drawing)})
        if (!problem.empty())
            problems.push_back(problem);
    return problems;
}

std::string TTimeline::Svg(const std::string& title) const
{
    return draw::SvgText(DrawTimeline(record_, title), title);
}
