#pragma once
// What failed, kept as fields from where it happened to every output that tells it: the console
// and JUnit write it as one line in the form compilers use, the page links its line to the file's
// lines and shows the state apart, and a counterexample says what broke the rule in its own words.
//
//   wrong.scn:4: expected behaviour=Wander, got Collision Avoid (t=0 s; ir=60 bumper=off battery=96 time=0)
//   props.scn:3: always ir<90 => motor=Left broken by line 9 (t=4 s; ...; behaviour Retreat, motor Reverse)
#include <cstdint>
#include <string>

// A step failed (an expect, a wait-until, a press, the window's own error); a rule broke; the run
// could not go on (interrupted, out of memory); or the file did not load (it, or a log it replays).
enum class TFailureKind { Step, Rule, Error, Load };

struct TFailure {
    TFailureKind kind = TFailureKind::Step;
    std::string file;    // the file it is in, as given: the scenario, or a log it replays; empty for
                         // a failure of the whole run (the coverage gate)
    int line = 0;        // of the failed step, the broken rule or the fault; 0 where it has none
    std::string what;    // "expected motor=Left, got Forward"; "always ir<90 => motor=Left broken"
    std::string cause;   // a broken rule: what broke it, "by line 9", "by the tick at t=5 s", "as its
                         // line is reached"; empty for other failures
    int causeLine = 0;   // the line the cause names, where it names a line alone ("by line 9"); else 0
    std::string state;   // "t=0 s; ir=100 ..."; empty where it has none
    std::int64_t ms = 0; // when, in virtual time
    int stepNumber = 0;  // the step under way, counted from 1 among the scenario's steps
};

// A failure of that kind in the file at the line (0 for none), with no cause and no state.
TFailure FailureAt(TFailureKind kind, const std::string& file, int line, const std::string& what);

// What happened, with its cause: "always ir<90 => motor=Left broken by line 9".
std::string FailureWhat(const TFailure& failure);
// "file:line: what cause (state)"; without the line, the state or (for the whole run) the file
// where it has none.
std::string FailureText(const TFailure& failure);
