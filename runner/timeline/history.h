#pragma once
// What a timeline keeps of a run: for each value the window shows, only the places it changed;
// the moments that hold several passes, each pass with a slot of its own; what caused each change;
// and the checks and failures. A pass that repeats the one before costs a comparison and no
// memory, and the time input, which a tick raises by one, is kept as runs of even steps.
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

// A place on the time axis: a moment, and within it, which pass. At a moment that holds several
// passes, pass k stands in slot k; a press after it takes effect from slot k + 1 on; a check after
// it sits in slot k, and one before any pass of the moment in slot -1. At any other moment every
// place of it is the moment itself.
struct TPlace {
    std::int64_t ms = 0;
    int slot = 0;
    auto operator<=>(const TPlace&) const = default;
};

// What made a pass, or a press of the button (which runs none but starts or stops the timer).
struct TTimelineCause {
    int line = 0;     // the scenario line; 0 for the window's opening, a tick, and a step exploring made
    int row = 0;      // a replayed row's line in its log
    int madeStep = 0; // the step under way where exploring made it, counted from 1
    bool start = false;
    bool press = false;
    bool Tick() const { return !start && !press && line == 0 && madeStep == 0; }
};

// One value over the time axis, kept as the places it changed: each value stands from its place
// until the next one's.
class TSteps {
public:
    struct TStep {
        TPlace at;
        int value;
    };

    // Several values at one place leave the last of them: the ones before it never stood.
    // Whether the steps changed.
    bool Record(TPlace at, int value);
    const std::vector<TStep>& Steps() const { return steps_; }
    // The value standing at the place; `before` when none stands yet.
    int ValueAt(TPlace at, int before = 0) const;

private:
    std::vector<TStep> steps_;
};

// A value that mostly steps evenly, as the time input does, one up at each tick a second apart:
// kept as runs in which the place and the value each step by the same amount, so that a day of
// ticks is one run. Places in an opened moment's slots each start a run.
class TCountSteps {
public:
    struct TRun {
        TPlace first;
        int value;
        int count = 1;
        std::int64_t period = 0; // ms between the steps
        int stride = 0;          // the value's change at each step
        TPlace At(int k) const { return k == 0 ? first : TPlace{first.ms + k * period, 0}; }
        int ValueAt(int k) const { return value + k * stride; }
        TPlace Last() const { return At(count - 1); }
    };

    // As TSteps::Record.
    void Record(TPlace at, int value);
    const std::vector<TRun>& Runs() const { return runs_; }
    bool Empty() const { return runs_.empty(); }
    int ValueAt(TPlace at, int before = 0) const;

private:
    std::vector<TRun> runs_;
};

// A moment opened for its passes: what caused each, in order. Passes that came after the budget
// ran out share the last slot.
struct TOpenMoment {
    struct TSlot {
        TTimelineCause cause;
        int merged = 0; // later passes that share it, once the budget ran out
    };
    std::int64_t ms;
    std::vector<TSlot> passes; // a slot each
};

// An expect or wait-until as it ended, or a failure (a failed check is one failure).
struct TMark {
    TPlace at;
    int line;
    bool failed;
};

// A change of what the window shows, and what caused it.
struct TChange {
    TPlace at;
    TTimelineCause cause;
};

// The IR reading's scale: readings below the threshold make Collision Avoid fire.
struct TIrScale {
    int threshold;
    int highest;
};

class TTimelineRecord {
public:
    // At most this many slots are opened in a run, first come first served; a moment that finds
    // the budget spent is drawn as one, as if its last pass had been its only one. So a long run
    // of crowded moments draws as few shapes as a run of single passes.
    static constexpr int slotBudget = 40;

    TTimelineRecord(std::vector<std::string> behaviours, std::vector<std::string> motors, TIrScale ir);

    // Where the next pass at ms stands: the moment opens at its second pass while the budget lasts.
    TPlace PassAt(std::int64_t ms, const TTimelineCause& cause);
    // Where a press of the button at ms takes effect: after the moment's latest pass.
    TPlace PressAt(std::int64_t ms);
    // What the window shows changed at that place, for that cause; the last cause at a place wins.
    void Changed(TPlace at, const TTimelineCause& cause);
    // An expect or wait-until ended. One that failed is told again as a failure: drawn once.
    void Check(std::int64_t ms, int line, bool passed);
    void Failure(std::int64_t ms, int line);
    void End(std::int64_t ms);

    std::vector<std::string> behaviours; // in priority order
    std::vector<std::string> motors;
    TIrScale irScale;
    TSteps ir;
    TSteps bumper; // 1 on, 0 off
    TSteps battery;
    TSteps timer;                    // 1 running, 0 stopped
    TSteps behaviour;                // an index into behaviours, -1 while none is in charge
    TSteps motor;                    // an index into motors, -1 while no lamp is lit
    TCountSteps time;                // the time input
    TCountSteps ticks;               // the ticks delivered so far, raised at each tick's place
    std::vector<TChange> changes;    // in time order
    std::vector<TOpenMoment> opened; // in time order
    std::vector<TMark> marks;        // in the order they happened
    int failures = 0;                // failed checks and failures, each once
    std::int64_t latest = 0;         // the latest moment known: a pass, a mark, a press or the end of the run

private:
    TPlace MarkAt(std::int64_t ms) const;

    std::int64_t moment_ = -1;  // of the latest pass
    int passes_ = 0;            // at moment_
    TTimelineCause firstCause_; // of its first pass, for the slot it gets when the moment opens
    int slot_ = 0;              // the slot its latest pass stands in
    int slotsLeft_ = slotBudget;
    bool checkFailed_ = false; // the latest mark is a failed check, not yet told as a failure
};
