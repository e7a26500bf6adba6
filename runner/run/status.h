#pragma once
// What became of a file, one row each: how the console, JUnit and the page name it, the total it
// is counted in and whether it counts against the run. Each report reads this one table.
#include <cstddef>
#include <string>

enum class TStatus { Passed, Failed, Error, NotRun, Skipped };

// How many files came to each total.
struct TStatusCounts {
    int passed = 0;
    int failed = 0; // the errors among them
    int skipped = 0;
    int notRun = 0;

    void Add(TStatus status);
    // No file counts against the run.
    bool AllPassed() const { return failed == 0 && notRun == 0; }
    // "3 passed, 1 failed", then ", 2 skipped" and ", 1 not run" where some were.
    std::string Text() const;
};

struct TStatusRow {
    TStatus status;
    const char* console;         // the word that starts the file's line on standard output
    const char* word;            // on the page, in capitals
    const char* cssClass;        // on the page: "status passed"
    const char* junit;           // JUnit's element inside the test case; null for none (passed)
    int TStatusCounts::*counted; // the total it is counted in
    bool fails;                  // counts against the run's verdict
};

// clang-format off
inline constexpr TStatusRow StatusTable[] = {
    {TStatus::Passed,  "PASS",    "PASSED",  "status passed",  nullptr,   &TStatusCounts::passed,  false},
    {TStatus::Failed,  "FAIL",    "FAILED",  "status failed",  "failure", &TStatusCounts::failed,  true},
    {TStatus::Error,   "FAIL",    "ERROR",   "status error",   "error",   &TStatusCounts::failed,  true},
    {TStatus::NotRun,  "NOT RUN", "NOT RUN", "status not-run", "skipped", &TStatusCounts::notRun,  true},
    {TStatus::Skipped, "SKIP",    "SKIPPED", "status skipped", "skipped", &TStatusCounts::skipped, false},
};
// clang-format on

inline constexpr const TStatusRow& StatusRow(TStatus status)
{
    return StatusTable[static_cast<std::size_t>(status)];
}
