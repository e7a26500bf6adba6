#pragma once
// What a run tells its observers as it happens: each arbiter pass, each press of the Stop/Go
// button (which runs no pass), each expect or wait-until as it ends. The live session of a
// recording tells the same of the window it watches.
#include <cstdint>
#include <string>

#include "runner/scenario/benchstate.h"

// Why an arbiter pass happened. The bench tells Start, Tick, or Set for any input a handler of
// the window took; the run tells which step's input it was: a set, a press of the battery's
// arrows, or a replayed row.
enum class TPassCause { Start, Set, Press, Tick, Replay };
// "start", "set", "press", "tick", "replay".
const char* CauseName(TPassCause cause);

// One arbiter pass as the run records it.
struct TPass {
    int number = 0; // from 0, the window's opening pass
    TPassCause cause = TPassCause::Start;
    int line = 0;      // the scenario line that caused it; 0 for ticks and the start
    int row = 0;       // a replayed row's line in its log; 0 for other passes
    int step = 0;      // the line of the step under way, ticks included; 0 for the start
    int madeStep = 0;  // where exploring made the step under way (its line is 0): its place from 1; else 0
    TBenchState state; // after the pass
};

// A press of the Stop/Go button, which runs no pass.
struct TButtonPress {
    int line = 0;
    int pressed = 0;   // the caption it read when pressed: 0 Stop, 1 Go
    TBenchState state; // after the press
};

// An expect or a wait-until, as it ended.
struct TCheck {
    int line = 0;
    std::int64_t ms = 0;
    bool passed = false;
};

// The controller's inputs at a moment, as a failure reports them: "t=3 s; ir=89 bumper=off
// battery=96 time=3".
std::string InputsText(const TBenchState& state);

// Where a pass came from, as a message says it: "line 9", "line 7, replayed row 12", "the tick at
// t=5 s"; for a step that exploring made, "step 4".
std::string PassCauseText(const TPass& pass);
