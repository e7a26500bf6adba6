#pragma once
// The files a rule broken while exploring is written as: the counterexample, shrunk, as a scenario
// file that runs on its own and fails at the rule (with the scenario it is, whose run gives the
// failure, the trace and the timeline), and the walk as it was found.
#include <cstdint>
#include <string>

#include "runner/explore/explore.h"
#include "runner/explore/walkfile.h"

struct TCounterexampleFiles {
    TWrittenWalk counterexample;
    std::string found; // the walk as found, as a file's text
};

// `path` is where the counterexample is written (its folder names the logs it replays), `found`
// where the walk as found is; empty, where it would stand beside the scenario. `seed` is the
// exploring's, for the comments.
TCounterexampleFiles CounterexampleFiles(const TScenario& scenario, const TBrokenRule& broken, std::uint64_t seed,
                                         const std::string& path, const std::string& found);
