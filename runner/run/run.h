#pragma once
// One scenario run against a freshly opened window: each step in order, in virtual time. A
// failed step (expect, wait-until, press) is placed at its file and line with the state of the
// bench at that moment, in the form compilers and editors understand:
//
//   wrong.scn:4: expected behaviour=Wander, got Collision Avoid (t=0 s; ir=60 bumper=off battery=96 time=0)
//
// A rule, once its line is reached, is checked after every arbiter pass and every press until the
// scenario ends; a broken rule fails the scenario at that moment, once:
//
//   props.scn:3: always ir<90 => motor=Left broken by line 9 (t=4 s; ir=89 bumper=on battery=96 time=4; behaviour
//   Retreat, motor Reverse)
//
// The run stops at the first failure unless told to keep going. What happens is told to an
// observer as it happens: each arbiter pass, each press of the button, each check and each failure.
//
// A run counts the work it does, the same on every machine: each step, each tick delivered, each
// replayed row, and the window's opening; a run given a limit stops once it has done that much.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runner/run/reached.h"
#include "runner/run/testbench.h"
#include "runner/scenario/scenario.h"

// What opening the window counts as in a run's work: it costs about as much as this many steps.
constexpr std::int64_t OpeningWork = 400;

struct TRunOptions {
    bool keepGoing = false;
    bool shown = false; // on the screen, at `speed` times real time
    double speed = 1;
    bool hold = false; // shown: the window stays open at the end until it is closed
    // Asked between steps and between ticks: true stops the run where it stands.
    std::function<bool()> interrupted;
    // The most work the run may do; 0 for no limit. It stops where it stands once it has done it.
    std::int64_t workLimit = 0;
};

enum class TCause { Start, Set, Press, Tick, Replay };
// "start", "set", "press", "tick", "replay".
const char* CauseName(TCause cause);

// One arbiter pass as the run records it.
struct TPass {
    int number = 0; // from 0, the window's opening pass
    TCause cause = TCause::Start;
    int line = 0;      // the scenario line that caused it; 0 for ticks and the start
    int row = 0;       // a replayed row's line in its log; 0 for other passes
    int step = 0;      // the line of the step under way, ticks included; 0 for the start
    int made = 0;      // the step under way, counted from 1, where exploring made it; else 0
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

// What failed: a step (an expect, a wait-until, a press, the window's own error), a rule, or the
// run itself, which could not go on (interrupted).
enum class TFailureKind { Step, Rule, Error };

struct TFailure {
    int line = 0;        // of the failed step or the broken rule
    std::int64_t ms = 0; // when
    std::string message; // "file:line: what (state)"
    TFailureKind kind = TFailureKind::Step;
    int made = 0;      // the step under way, counted from 1 among the scenario's steps
    std::string what;  // the message's middle: "expected motor=Left, got Forward"
    std::string state; // the message's end, in its brackets: "t=0 s; ir=100 ..."
};

// What a rule met in a run. It is checked when its line is reached, after every pass and after
// every press: each is a check.
struct TRuleTally {
    int line = 0;
    std::string text;
    bool guarded = false; // has a left side
    long long checks = 0; // the checks made
    long long held = 0;   // guarded: the checks at which its left side held
    TPass firstHeld;      // the first of them, as a pass: where it happened and the state
    // For each condition a rule can leave untested (a guarded rule's left side, a never rule's
    // conditions), the checks at which it held on its own.
    std::vector<long long> conditionHeld;
    bool broken = false;
};

enum class TRunEnd { Completed, Closed, Interrupted, OutOfWork };

struct TRunResult {
    std::vector<TFailure> failures;
    int passes = 0;      // the opening pass included
    std::int64_t ms = 0; // virtual time at the end
    TRunEnd end = TRunEnd::Completed;
    std::vector<TRuleTally> rules;        // in the order their lines were reached
    TReached reached;                     // the values the keys held at the rules' checks
    std::int64_t work = 0;                // steps, ticks and replayed rows, and the window's opening
    TBenchState last;                     // the state at the end
    std::optional<std::int64_t> nextTick; // when the timer's next tick was due at the end
};

class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    virtual void Pass(const TPass&) {}
    virtual void Press(const TButtonPress&) {}
    virtual void Check(const TCheck&) {}
    virtual void Failure(const TFailure&) {}
    virtual void End(const TRunResult&) {}
};

TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options, TRunObserver* observer = nullptr);
// The same with only the passes observed.
TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options,
                       const std::function<void(const TPass&)>& onPass);

// The state a failure reports: "t=3 s; ir=89 bumper=off battery=96 time=3".
std::string InputsText(const TBenchState& state);

// Where a pass came from, as a message says it: "line 9", "line 7, replayed row 12", "the tick at
// t=5 s"; for a step that exploring made, "step 4".
std::string PassCauseText(const TPass& pass);
