#pragma once
// A scenario's run drawn as a timeline a person reads at a glance: the IR reading as a step line
// with the Collision Avoid threshold marked, the bumper, the battery and the timer (running or
// stopped) as strips, the time input as a step line with each tick marked, a coloured band for the
// behaviour in charge labelled on each stretch, a band for the motor command, a time axis (seconds,
// or minutes, hours and days for a long run), and each check and failure marked with its line.
// Steps take no virtual time, so one moment may hold several passes: such a moment opens on the
// time axis, and each of its passes gets a narrow slot of its own, labelled with its line. Every
// stretch and slot carries the title of the pass that made it, in full. One drawing, written as
// SVG and rasterised to PNG by our own drawing library.
//
// It keeps only what changes: a pass that repeats the one before costs a comparison, and ticks
// that count the time input up are kept as one even run, so a day of ticks is a handful of
// stretches, and a long run draws at most a few thousand shapes.
#include <cstdint>
#include <string>
#include <vector>

#include "runner/timeline/history.h"

// What the window showed after one arbiter pass.
struct TTimelinePass {
    std::int64_t ms = 0; // virtual time
    int line = 0;        // the scenario line that caused it; 0 for ticks and the start
    int ir = 0;
    bool bumper = false;
    int battery = 0;
    int behaviour = -1;  // index into the behaviours' names; -1 while none is in charge
    int motor = -1;      // index into the motor commands' names; -1 while no lamp is lit
    bool ticking = true; // the window's timer runs
    int time = 0;        // the time input: the ticks the window counted
    int row = 0;         // a replayed row's line in its log; 0 for other passes
    int madeStep = 0;    // where exploring made the step (its line is 0), the step counted from 1
};

struct TPass;

class TTimeline {
public:
    // The names the bands are labelled with: the behaviours in priority order, the motor
    // commands as the window lists its lamps. Each has a colour of its own. The IR reading is
    // drawn against the threshold below which Collision Avoid fires, up to the highest reading.
    TTimeline(std::vector<std::string> behaviours, std::vector<std::string> motors, TIrScale ir);

    // Everything below comes in the order it happened; the first pass (the window opening)
    // starts the picture. Checks and failures sit in the slot of the pass they followed. A pass
    // of line 0 made by no step of exploring's is a tick, unless it is the first.
    void Add(const TTimelinePass& pass);
    // A run's pass, as the run tells it.
    void Add(const TPass& pass);
    // The timer was started or stopped by a press on that line, which runs no pass.
    void Timer(std::int64_t ms, int line, bool ticking);
    // An expect or wait-until on that line ended, and held or not. One that did not hold is then
    // told as a failure on the same line, and drawn once, as a failure.
    void MarkCheck(std::int64_t ms, int line, bool passed);
    // A failure at that moment, named by its line in the scenario file: a step, or a rule broken.
    void MarkFailure(std::int64_t ms, int line);
    // Where the run ended; the picture spans from 0 to here (at least a second).
    void End(std::int64_t ms);

    // Writes the picture to both files under the title, each whole or not at all. What went wrong,
    // each naming its file; none when both were written.
    std::vector<std::string> Write(const std::string& svgPath, const std::string& pngPath,
                                   const std::string& title) const;
    // The picture as SVG text, for a page that shows it inline.
    std::string Svg(const std::string& title) const;

private:
    TTimelineRecord record_;
    int ticks_ = 0;
};
