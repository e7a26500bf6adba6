#pragma once
// What became of one scenario file, or of the run's coverage gate: what the file's runs or walks
// came to, its failures as records, and the files its runs wrote. Every report reads it: the
// console, JUnit and the page.
#include <cstdint>
#include <string>
#include <vector>

#include "runner/run/failure.h"
#include "runner/run/status.h"

// What the outputs of one run wrote: the paths as written, empty for one not written; and for the
// page, the timeline as SVG text.
struct TRunFiles {
    std::string trace;    // the trace's CSV
    std::string picture;  // the timeline's PNG
    std::string timeline; // the timeline's SVG text, kept when a page is to show it
};

// A counterexample an explored file's walks found, as written, with the outputs of its run.
struct TShownCounterexample {
    int line = 0;     // of the rule it breaks
    std::string text; // the scenario file
    TRunFiles files;
};

struct TOutcome {
    std::string file; // as given; empty for the coverage gate
    std::string name; // the scenario's name; the file's stem when it did not load; "coverage"
    TStatus status = TStatus::Passed;
    std::vector<TFailure> failures;
    TFailure error;     // Error: why it did not load (kind Load), or could not go on (kind Error)
    std::string reason; // NotRun, Skipped: why it was not run ("not run: the window was closed")
    int passes = 0;
    std::int64_t ms = 0; // virtual time at the end; explored, the most a walk reached
    double seconds = 0;  // wall time
    TRunFiles files;     // what the file's run wrote
    // Explored: the walks and their steps, each broken rule's counterexample, and a note for each
    // rule that tested nothing ("kept.scn:2: always ...: never tested: ...").
    bool explored = false;
    int walks = 0;
    long long steps = 0;
    std::vector<TShownCounterexample> counterexamples;
    std::vector<std::string> notes;
    // The coverage gate: named "coverage", with what it found: "10 of 19 items reached (52.6%),
    // below 60%".
    bool gate = false;
    std::string verdict;
    // Kept only for the page: the file's text as it was read.
    std::string text;
};
