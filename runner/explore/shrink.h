#pragma once
// Shrinking a walk that breaks a rule to the smallest that still breaks it, in passes that are
// repeated until none finds a smaller walk:
//
// - runs of steps deleted, from large to small: halves, quarters and so on down to single steps
//   (a run whose time is needed leaves one wait as long as its waits); and pairs of presses of the
//   button that cancel out (a Stop with the Go after it);
// - waits merged: adjacent ones into one, then each into the next wait across the steps between;
//   each wait shortened to the least that still breaks the rule, by bisection in whole ms;
// - set values moved toward the values the inputs had when the window opened, typed text shortened
//   and its number moved toward the box's opening value;
// - steps put in one order where the order does not matter: waits, presses of the button, then
//   the sets of IR, bumper and battery, then the arrows and typing.
//
// A candidate already tried is never run again. Shrinking is bounded by a budget of work (steps,
// ticks and replayed rows, and each window's opening, counted in every run, the last included), so
// the same walk shrinks to the same counterexample on any machine, however loaded.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runner/scenario/benchstate.h"
#include "runner/scenario/scenario.h"

// The work shrinking a counterexample may do: on the machine this was measured on, about ten
// seconds.
constexpr std::int64_t ShrinkBudget = 5'000'000;

// What running a candidate walk came to.
struct TTrial {
    enum class TVerdict { Breaks, Holds, OutOfWork, Interrupted };
    TVerdict verdict = TVerdict::Holds;
    std::size_t used = 0;      // Breaks: the walk's steps taken until the rule broke
    std::vector<int> captions; // Breaks: the caption the button read at each of the walk's presses
    std::int64_t work = 0;     // what the run did
};

// Runs the walk, allowed `workLeft` work at most.
using TTrier = std::function<TTrial(const std::vector<TStep>& walk, std::int64_t workLeft)>;

enum class TShrinkEnd { Smallest, Budget, Interrupted };

struct TShrunk {
    std::vector<TStep> walk;
    std::vector<int> captions; // the caption the button read at each of its presses, in its last run
    TShrinkEnd end = TShrinkEnd::Smallest;
    std::int64_t work = 0; // spent
    int runs = 0;
};

// `found` breaks the rule, with the button's `captions` at its presses; `opening` is what the
// window showed when it opened. The box's opening text is the battery's opening value.
TShrunk Shrink(const std::vector<TStep>& found, const std::vector<int>& captions, const TTrier& trier,
               const TBenchState& opening, std::int64_t budget = ShrinkBudget);
