#pragma once
// The outputs of a run beside the console, wired in one place that the program and the
// benchmark share, each an observer: for each run of a scenario the trace (DIR/STEM.csv) and the
// timeline (DIR/STEM.svg and .png), which hear the run as it goes and write once it has ended;
// for the whole run the JUnit report and the page, which gather the files' outcomes and write at
// the end. Each kind is a row of one of two lists in outputs.cpp; each file is written whole or
// not at all.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runner/base/folders.h"
#include "runner/observe/coverage.h"
#include "runner/observe/progress.h"
#include "runner/observe/runoutput.h"
#include "runner/run/observers.h"
#include "runner/run/outcome.h"
#include "runner/run/run.h"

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

// The files the plan's reports of the whole run write, each with what writes it, as messages name
// it: "the JUnit report", "the HTML report".
std::vector<std::pair<std::string, std::string>> ReportFiles(const TOutputPlan& plan);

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
    // Makes the subfolders Place chose, remembered among the folders made; empty, or the problem.
    std::string MakeFolders(TMadeFolders& made) const;

    // The files written for a scenario file, and for the run. Exploring, a file's are, for each
    // of its rules (by line), the counterexample STEM.L.counterexample.scn with its trace and
    // timeline and the walk as found, STEM.L.found.scn.
    std::vector<std::string> FilesFor(const std::string& scenarioPath, const std::vector<int>& ruleLines = {}) const;
    // Exploring: where the counterexample to the rule on `line` and the walk as found are written;
    // empty without --out.
    std::string CounterexamplePath(const std::string& scenarioPath, int line) const;
    std::string FoundPath(const std::string& scenarioPath, int line) const;
    // The files of the whole run's reports (ReportFiles).
    std::vector<std::pair<std::string, std::string>> RunFiles() const { return ReportFiles(plan_); }

    // Begins the outputs of one scenario, written under the stem of `path`: the observer its run
    // is handed.
    TRunObserver& Begin(const std::string& path);
    // The same for the counterexample to the rule on `line` of the scenario, written beside it.
    TRunObserver& BeginCounterexample(const std::string& scenarioPath, int line);
    // Writes them under the title: the trace put in place, the timeline drawn. What was written,
    // for the outcome.
    TRunFiles End(const std::string& title);
    // The observers of every run, files or not (progress).
    TRunObserver& Always() { return always_; }
    // What is under way in a file whose runs write no files of their own (exploring's walks), for
    // the progress line: "walk 559 of 1000".
    void Doing(const std::string& what) { progress_.Doing(what); }
    // Such a file is done.
    void Done() { progress_.Erase(); }
    // What the run's passes reached, when asked for.
    TCoverage& Coverage() { return coverage_; }
    const TCoverage& Coverage() const { return coverage_; }

    // A file that ran nothing: what earlier runs wrote for it is removed, so that no file of
    // theirs stands beside this run's. Exploring, the counterexamples of every rule but those on
    // the lines kept.
    void RemoveStale(const std::string& scenarioPath, const std::vector<int>& keptLines = {});

    // The observers of the whole run, told each file as it begins and ends, and the end: the
    // progress line, the JUnit report and the page.
    TRunObserver& Reports() { return reports_; }

    // Each "cannot write PATH: reason" since last asked.
    std::vector<std::string> TakeProblems();

private:
    std::string Stem(const std::string& path) const;
    std::string CounterexampleStem(const std::string& path, int line) const;
    TRunObserver& BeginAt(const std::string& path, const std::string& stem);
    void Problem(const std::string& problem);

    TOutputPlan plan_;
    std::map<std::string, std::string> stems_; // a scenario's path: its stem where Place moved it
    TProgress progress_;
    TObservers always_;
    TCoverage coverage_;
    // The outputs of the scenario run under way.
    struct TRunOutputs;
    std::unique_ptr<TRunOutputs> current_;
    std::vector<std::unique_ptr<TRunObserver>> reportList_;
    TObservers reports_;
    std::vector<std::string> problems_;
};
