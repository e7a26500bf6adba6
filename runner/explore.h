#pragma once
// Exploring a scenario file: many random operator sessions, each in a freshly created window,
// each first running the file's own steps (its set-up), then random steps, with every rule of the
// file checked throughout. At the first walk that breaks a rule, exploring stops and the walk is
// shrunk to the smallest that still breaks it: the counterexample, a scenario file that runs on its
// own and fails at that rule.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runner/coverage.h"
#include "runner/run.h"
#include "runner/scenario.h"

struct TExploreOptions {
    int walks = 1000;
    int steps = 50;
    std::uint64_t seed = 0;
    std::chrono::milliseconds shrinkAllowed{10'000};
    // Asked between walks and inside them: true stops exploring where it stands.
    std::function<bool()> interrupted;
};

struct TExploration {
    int walks = 0;       // walks run, the last one included
    long long steps = 0; // random steps taken
    TRunResult setup;    // a walk whose set-up failed: its run, as a plain run reports it
    bool setupFailed = false;
    bool interrupted = false;
    // A broken rule: the walk that broke it (from 1; 0 when none did), the rule's line, the walk's
    // steps up to the break, and the walk shrunk.
    int walk = 0;
    int ruleLine = 0;
    std::vector<TStep> found;
    std::vector<TStep> shrunk;
    bool shrunkWhole = true;
    TCoverage coverage; // over every walk
};

// `observer` hears every walk's run too.
TExploration Explore(const TScenario& scenario, const TExploreOptions& options, TRunObserver* observer = nullptr);

// A walk as a scenario file that runs on its own: the comment lines, the name, the scenario's
// own steps (of its rules only the one on `ruleLine`, when given) and the walk's steps, each press
// of the button written with the caption it pressed. Replayed logs are named from `folder`, where
// the file is to stand.
std::string WalkFile(const TScenario& scenario, const std::vector<TStep>& walk, int ruleLine,
                     const std::vector<std::string>& comments, const std::string& name, const std::string& folder);
