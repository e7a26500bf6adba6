#pragma once
// What became of a file, one row each: how the console, JUnit and the page name it, and whether it
// counts against the run. Each report reads this one table.
#include <cstddef>

enum class TStatus { Passed, Failed, Error, NotRun, Skipped };

struct TStatusRow {
    TStatus status;
    const char* console;  // the word that starts the file's line on standard output
    const char* word;     // on the page, in capitals
    const char* cssClass; // on the page: "status passed"
    const char* junit;    // JUnit's element inside the test case; null for none (passed)
    const char* counted;  // the total it is counted in: "passed", "failed", "skipped", "not run"
    bool fails;           // counts against the run's verdict
};

// clang-format off
inline constexpr TStatusRow StatusTable[] = {
    {TStatus::Passed,  "PASS",    "PASSED",  "status passed",  nullptr,   "passed",  false},
    {TStatus::Failed,  "FAIL",    "FAILED",  "status failed",  "failure", "failed",  true},
    {TStatus::Error,   "FAIL",    "ERROR",   "status error",   "error",   "failed",  true},
    {TStatus::NotRun,  "NOT RUN", "NOT RUN", "status not-run", "skipped", "not run", true},
    {TStatus::Skipped, "SKIP",    "SKIPPED", "status skipped", "skipped", "skipped", false},
};
// clang-format on

inline constexpr const TStatusRow& StatusRow(TStatus status)
{
    return StatusTable[static_cast<std::size_t>(status)];
}
