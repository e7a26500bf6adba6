#pragma once
// Random operator sessions: a walk is a list of steps an operator might take: a set of one input
// (each as often as the key table's share says) to a value in its range, a press of the Stop/Go button whatever it
// reads, a click on the battery up-down's arrows, text typed into the battery box (numbers in and out of range, and the
// odd non-number), or a wait of up to a few seconds in whole milliseconds, so that ticks fall both between and exactly
// on actions. Values lean toward the ends of each range and toward every number the scenario's conditions name and its
// neighbours, where a rule's edge is most likely found; and some waits are long, bringing the tick count to a time the
// conditions name or its neighbours.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "runner/base/random.h"
#include "runner/scenario/scenario.h"

// The most ticks a wait brings the count to: a time named beyond it is not leaned toward, as a
// walk that waits an hour costs a few milliseconds, and every walk may wait so.
constexpr int MostTimeLeanedTo = 3600;

// The values a walk leans toward, for each number key an operator sets, and the tick counts it
// waits for.
struct TWalkValues {
    std::array<std::vector<int>, SettableKeyCount> leaning; // by key; empty for a key of names
    std::vector<int> time;                                  // ascending, at most MostTimeLeanedTo
};

// For each number key an operator sets, the ends of its range, and each number the scenario's
// conditions name for it with its neighbours, within range; for the time, only the named numbers
// and their neighbours.
TWalkValues WalkValues(const TScenario& scenario);

// The window's timer where a walk begins (where the scenario's own steps left it), so that a wait
// can be drawn to bring the tick count to a number.
struct TTimerAt {
    std::int64_t ms = 0;
    int ticks = 0;
    std::optional<std::int64_t> nextTick = 1000; // none while stopped
};

// A walk of `steps` steps.
std::vector<TStep> RandomWalk(TRandom& random, int steps, const TWalkValues& values, TTimerAt timer = {});
