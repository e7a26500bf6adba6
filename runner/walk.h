#pragma once
// Random operator sessions: a walk is a list of steps an operator might take, each a set of one
// input to a value in its range, a press of the Stop/Go button whatever it reads, or a wait of up
// to a few seconds in whole milliseconds, so that ticks fall both between and exactly on actions.
// Values lean toward the ends of each range and toward every number the scenario's conditions
// name and its neighbours, where a rule's edge is most likely found.
#include <vector>

#include "runner/random.h"
#include "runner/scenario.h"

// The values a walk leans toward, for each input an operator sets.
struct TWalkValues {
    std::vector<int> ir;
    std::vector<int> battery;
};

// The ends of each range, and each number the scenario's conditions name for that input with
// its neighbours, within range.
TWalkValues WalkValues(const TScenario& scenario);

// A walk of `steps` steps.
std::vector<TStep> RandomWalk(TRandom& random, int steps, const TWalkValues& values);
