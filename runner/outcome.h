#pragma once
// What became of one scenario file, as the console, the JUnit report and the page tell it.
#include <cstdint>
#include <string>
#include <vector>

#include "runner/run.h"

struct TOutcome {
    enum class TStatus { Passed, Failed, Error, NotRun };
    std::string file; // as given
    std::string name; // the scenario's name; the file's stem when it did not load
    TStatus status = TStatus::Passed;
    std::vector<TFailure> failures;
    std::string error; // why it did not load, could not go on, or was not run
    int passes = 0;
    std::int64_t ms = 0;
    double seconds = 0;  // wall time
    std::string detail;  // more to say after the failures: a counterexample
    std::string picture; // the timeline's PNG as written; empty when none was
    std::string trace;   // the trace's CSV as written; empty when none was
    // Kept only for the page: the timeline as SVG text, and the file's text as it was read.
    std::string timeline;
    std::string text;
};
