#pragma once
// One scenario file explored, as the suite hands it over: its walks run, each broken rule's
// counterexample written (with --out) and run once with the outputs attached, its result line
// printed, and what it came to handed back for the suite to count and tell the reports. The file
// has a rule: a file without one is the suite's to skip.
#include <string>

#include "runner/cli/outputs.h"
#include "runner/explore/explore.h"
#include "runner/run/outcome.h"
#include "runner/scenario/scenario.h"

struct TExploredFile {
    TOutcome outcome;
    int status = 0;           // the exit status it asks for: 0, a check failed, or cannot run
    bool interrupted = false; // the files after it are not run
};

class TFileExplorer {
public:
    TFileExplorer(const TExploreOptions& options, TOutputs& outputs) : options_(options), outputs_(outputs) {}

    TExploredFile Explore(const TScenario& scenario);

private:
    // The result line after its status's word; the outcome filled in.
    std::string Result(const TScenario& scenario, const TExploration& explored, TExploredFile& file);
    void Counterexample(const TScenario& scenario, const TBrokenRule& broken, TExploredFile& explored);
    void CannotRun(const std::string& problem, TExploredFile& file);

    const TExploreOptions& options_;
    TOutputs& outputs_;
};
