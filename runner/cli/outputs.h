#pragma once
// The outputs of a run beside the console, wired in one place that the program and the
// benchmark share: for each scenario the trace (DIR/STEM.csv) and the timeline (DIR/STEM.svg and
// .png), and for the whole run the JUnit report and the page. Each is an observer of the
// scenario's run, or reads the outcomes at the end; each file is written whole or not at all.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runner/observe/coverage.h"
#include "runner/run/observers.h"
#include "runner/report/outcome.h"
#include "runner/observe/progress.h"
#include "runner/run/run.h"
#include "runner/timeline/timeline.h"
#include "runner/observe/trace.h"

struct TOutputPlan {
    std::string out;       // the folder for traces and timelines; empty for none
    std::string junit;     // the JUnit report; empty for none
    bool progress = false; // a line of progress on standard error, where it is a terminal
    bool coverage = false; // what the passes reached, over the whole run
    bool explore = false;  // files are explored: their outputs are a counterexample's
    std::string report{};  // the page of the whole run; empty for none
    // What the page says of the run: its command line after the program's name, and the seed.
    std::vector<std::string> arguments{};
    std::uint64_t seed = 0;
};

class TOutputs {
public:
    explicit TOutputs(TOutputPlan plan);
    ~TOutputs();
    TOutputs(const TOutputs&) = delete;
    TOutputs& operator=(const TOutputs&) = delete;

    // Where each file's outputs go: under its stem in the output folder, unless another file of
    // the run has the same stem (a/x.scn and b/x.scn); such files go to subfolders named by the
    // part of their folders that tells them apart (DIR/a/x.csv, DIR/b/x.csv).
    void Place(const std::vector<std::string>& scenarioPaths);
    // Makes the subfolders Place chose; empty, or the problem.
    std::string MakeFolders() const;

    // The files written for a scenario file, and for the run. Exploring, a file's are, for each
    // of its rules (by line), the counterexample STEM.L.counterexample.scn with its trace and
    // timeline and the walk as found, STEM.L.found.scn.
    std::vector<std::string> FilesFor(const std::string& scenarioPath, const std::vector<int>& ruleLines = {}) const;
    // Exploring: where the counterexample to the rule on `line` and the walk as found are written;
    // empty without --out.
    std::string CounterexamplePath(const std::string& scenarioPath, int line) const;
    std::string FoundPath(const std::string& scenarioPath, int line) const;
    // Each with what writes it: "the report", "the HTML report".
    std::vector<std::pair<std::string, std::string>> RunFiles() const;

    // Begins the outputs of one scenario, written under the stem of `path`: the observer its run
    // is handed.
    TRunObserver& Begin(const std::string& path);
    // The same for the counterexample to the rule on `line` of the scenario, written beside it.
    TRunObserver& BeginCounterexample(const std::string& scenarioPath, int line);
    // Writes them under the title: the trace put in place, the timeline drawn. The PNG's path
    // when it was written; empty when it was not. The trace, and for the page the timeline, go
    // with the next outcome added.
    std::string End(const std::string& title);
    // The observers of every run, files or not (progress).
    TRunObserver& Always() { return always_; }
    // A file's runs begin that write no files of their own (exploring's walks): the progress line
    // names it, and what is under way ("walk 559 of 1000").
    void Starting(const std::string& path) { progress_.Begin(path); }
    void Doing(const std::string& what) { progress_.Doing(what); }
    // Such a file is done.
    void Done() { progress_.Erase(); }
    // What the run's passes reached, when asked for.
    TCoverage& Coverage() { return coverage_; }

    // A file that ran nothing: what earlier runs wrote for it is removed, so that no file of
    // theirs stands beside this run's. Exploring, the counterexamples of every rule but those on
    // the lines kept.
    void RemoveStale(const std::string& scenarioPath, const std::vector<int>& keptLines = {});

    // The trace and the timeline the last run ended with, taken for a counterexample, so that the
    // next outcome added does not take them.
    TShownCounterexample TakeEnded();

    void Add(TOutcome outcome);
    const std::vector<TOutcome>& Outcomes() const { return outcomes_; }
    // Writes the run's own outputs: the JUnit report and the page.
    void Finish();

    // Each "cannot write PATH: reason" since last asked.
    std::vector<std::string> TakeProblems();

private:
    std::string Stem(const std::string& path) const;
    std::string CounterexampleStem(const std::string& path, int line) const;
    TRunObserver& BeginAt(const std::string& path, const std::string& stem);
    void WriteJUnitReport();
    void Problem(const std::string& problem);

    TOutputPlan plan_;
    std::map<std::string, std::string> stems_; // a scenario's path: its stem where Place moved it
    TProgress progress_;
    TObservers always_;
    TCoverage coverage_;
    // The scenario under way.
    struct TScenarioFiles;
    std::unique_ptr<TScenarioFiles> current_;
    // What the scenario last ended left for its outcome.
    std::string endedTrace_;
    std::string endedTimeline_;
    std::int64_t started_ = 0; // seconds since the epoch
    std::vector<TOutcome> outcomes_;
    std::vector<std::string> problems_;
};
