#pragma once
// Exploring a scenario file: many random operator sessions, each in a freshly created window,
// each first running the file's own steps (its set-up), then random steps, with the file's rules
// checked throughout. A walk that breaks a rule is shrunk at once to the smallest walk that still
// breaks it, the rule's counterexample: a scenario file that runs on its own and fails at that
// rule. The broken rule is then left out of the checks of later walks, which go on for the other
// rules until the walks are spent or every rule broke.
//
// Each rule's checks are counted: a rule whose left side never held, or a never rule of several
// conditions one of which never held on its own, tested nothing, and its note says what the walks
// reached instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runner/explore/shrink.h"
#include "runner/explore/walkfile.h"
#include "runner/observe/coverage.h"
#include "runner/run/reached.h"
#include "runner/run/run.h"
#include "runner/scenario/scenario.h"

struct TExploreOptions {
    int walks = 1000;
    int steps = 50;
    std::uint64_t seed = 0;
    std::int64_t shrinkBudget = ShrinkBudget;
    // Asked between walks and inside them: true stops exploring where it stands.
    std::function<bool()> interrupted;
    // Told what exploring is doing, for a line of progress: "walk 559 of 1000", "shrinking ...".
    std::function<void(const std::string& doing)> doing;
};

// A rule that a walk broke.
struct TBrokenRule {
    int line = 0;              // the rule's
    std::string text;          // the rule as written
    int walk = 0;              // the walk that broke it, from 1
    std::vector<int> leftOut;  // the lines of the rules that walk did not check, broken before
    std::vector<TStep> found;  // the walk's steps up to the break
    std::vector<int> captions; // the caption the button read at each of the walk's presses
    TShrunk shrunk;            // the counterexample's walk
};

// A rule that tested nothing: "time>=200 never held in 50000 steps; time reached 0..150".
struct TUntested {
    int line = 0;
    std::string text;
    std::string note;
};

struct TExploration {
    int walks = 0;       // walks run, the last one included
    long long steps = 0; // random steps taken
    int rules = 0;       // the file's rules
    TRunResult setup;    // the set-up's run when it failed, as a plain run reports it
    bool setupFailed = false;
    bool interrupted = false;
    std::vector<TBrokenRule> broken; // in the order they broke
    std::vector<TUntested> untested; // in the order of their lines
    std::int64_t longest = 0;        // the most virtual time a walk reached, in ms
    TReached reached;                // the values the keys held at the rules' checks
    TBenchState opening;             // what the window showed when it opened
    TCoverage coverage;              // over every walk
};

// `observer` hears every walk's run, and every run of shrinking, too.
TExploration Explore(const TScenario& scenario, const TExploreOptions& options, TRunObserver* observer = nullptr);

// "shrinking stopped after its budget at 5 steps; it may not be the smallest", or "shrinking
// interrupted at ..."; empty when it ended at the smallest.
std::string ShrinkNote(const TShrunk& shrunk);
