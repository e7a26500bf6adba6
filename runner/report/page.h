#pragma once
// The whole run on one page of HTML that opens from a file with scripts off and fetches nothing:
// a header (the counts, the date, the version, the command line, the seed when exploring), a
// table with a row per scenario, the coverage when it was counted, and a section per scenario
// (its failures at file:line with the state, a counterexample, its timeline inline as SVG, links
// to its trace and PNG, and its file's lines with each failed one marked). Status is said in
// words, not only in colour, and tables have headers, so it reads without colour and with a
// screen reader.
#include <cstdint>
#include <string>
#include <vector>

#include "runner/observe/coverage.h"
#include "runner/run/outcome.h"

// What the page says of the run as a whole.
struct TReportRun {
    std::vector<std::string> arguments; // the command line after the program's name
    std::string version;
    std::int64_t started = 0; // seconds since the epoch
    bool explore = false;
    std::uint64_t seed = 0;              // exploring: the seed
    const TCoverage* coverage = nullptr; // when it was counted
};

// The page as it would be written to `path` (links to the trace and pictures are made relative
// to its folder).
std::string ReportPage(const std::string& path, const std::vector<TOutcome>& outcomes, const TReportRun& run);

// Writes the page whole or not at all: empty, or the problem.
std::string WriteReport(const std::string& path, const std::vector<TOutcome>& outcomes, const TReportRun& run);
