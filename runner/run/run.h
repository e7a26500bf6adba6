#pragma once
// One scenario run against a freshly opened window: each step in order, in virtual time. A
// failed step (expect, wait-until, press) is a failure at its file and line with the state of the
// bench at that moment (failure.h). A rule, once its line is reached, is checked by the rule
// checker (rules.h) after every arbiter pass and every press until the scenario ends; a broken
// rule fails the scenario at that moment, once.
//
// The run stops at the first failure unless told to keep going. What happens is told to an
// observer as it happens (observer.h): each arbiter pass, each press of the button, each check and
// each failure, and the end.
//
// A run counts the work it does, the same on every machine: each step, each tick delivered, each
// replayed row, and the window's opening; a run given a limit stops once it has done that much.
#include <cstdint>
#include <functional>

#include "runner/run/observer.h"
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

TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options, TRunObserver* observer = nullptr);
// The same with only the passes observed.
TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options,
                       const std::function<void(const TPass&)>& onPass);
