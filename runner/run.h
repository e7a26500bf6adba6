#pragma once
// One scenario run against a freshly opened window: each step in order, in virtual time. A
// failed step (expect, wait-until, press) is placed at its file and line with the state of the
// bench at that moment, in the form compilers and editors understand:
//
//   wrong.scn:4: expected behaviour=Wander, got Collision Avoid (t=0 s; ir=60 bumper=off battery=96 time=0)
//
// The run stops at the first failed step unless told to keep going. Every arbiter pass is handed
// to an observer as it ends, for the trace and the timeline.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runner/scenario.h"
#include "runner/testbench.h"

struct TRunOptions {
    bool keepGoing = false;
    bool shown = false; // on the screen, at `speed` times real time
    double speed = 1;
};

// One arbiter pass as the run records it.
struct TPass {
    int number = 0;         // from 0, the window's opening pass
    const char* cause = ""; // start, set, tick or replay
    int line = 0;           // the scenario line that caused it; 0 for ticks and the start
    TBenchState state;      // after the pass
};

struct TFailure {
    int line = 0;
    std::int64_t ms = 0;
    std::string message; // "file:line: what (state)"
};

struct TRunResult {
    std::vector<TFailure> failures;
    int passes = 0;      // the opening pass included
    std::int64_t ms = 0; // virtual time at the end
    bool closed = false; // shown, the window was closed before the run ended
};

TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options,
                       const std::function<void(const TPass&)>& observer = {});

// Virtual time in seconds, with decimals only where needed: "3", "3.5", "0.125".
std::string SecondsText(std::int64_t ms);
