#pragma once
// The files of one run of tavrelo-run, in order: each run (or explored) in a window of its own,
// its result printed on standard output and its failures on standard error, its outcome kept for
// the reports. Once the shown window is closed, the display goes away or the run is interrupted,
// the files left are not run, and are listed as such. Exploring, a file without a rule is skipped.
// With a least coverage asked for, the coverage gate is one more test of the run, named coverage.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runner/cli/outputs.h"
#include "runner/explore/explore.h"
#include "runner/run/run.h"
#include "runner/run/sofar.h"
#include "runner/scenario/scenario.h"

// A file as loaded: its scenario, or why it did not load; and the files it read either way.
struct TLoaded {
    std::string file;
    std::optional<TScenario> scenario;
    TFailure error; // where it did not load
    std::vector<std::string> read;
    std::string text; // the file as read, kept for the page
};

struct TSuiteOptions {
    TRunOptions run;
    bool explore = false;
    TExploreOptions exploring; // with explore; the seed as drawn or given
    bool coverage = false;     // print what the passes reached
    std::optional<double> minCoverage;
};

class TSuite {
public:
    TSuite(TSuiteOptions options, TOutputs& outputs);

    // Runs the files, then prints the totals and writes the run's reports.
    void Run(const std::vector<TLoaded>& loaded);
    // The exit status so far: 0 all passed, 1 a check failed (the coverage gate among them), 2 a
    // file or an output could not be handled, or exploring found no file with a rule.
    int Status() const { return status_; }

    // The display went away mid-run: the scenario under way ends there, as if its window were
    // closed, and the run is wound up at once.
    void DisplayLost();

private:
    void RunFile(const TScenario& scenario);
    void ExploreFile(const TScenario& scenario);
    void Skip(const TScenario& scenario);
    // What a run of the file came to: printed, and told the reports.
    void ReportRun(const TScenario& scenario, const TRunResult& result, const TRunFiles& files);
    void NotLoaded(const TLoaded& entry);
    void NotRun(const TLoaded& entry);
    void Tell(TOutcome outcome);
    void Finish();
    void TakeProblems();
    void Gate();
    void CannotRun(const std::string& problem);

    TSuiteOptions options_;
    TOutputs& outputs_;
    const std::vector<TLoaded>* loaded_ = nullptr;
    std::size_t index_ = 0; // the file under way
    std::string stopped_;   // why the files left are not run; empty while they are
    TStatusCounts counts_;  // of the files told the reports
    int explored_ = 0;      // files explored, a rule in each
    int status_ = 0;
    bool finished_ = false;
    // The scenario under way, and what its run has told so far.
    const TScenario* current_ = nullptr;
    const TRunSoFar* soFar_ = nullptr;
    std::chrono::steady_clock::time_point started_;
};
