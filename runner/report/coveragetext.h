#pragma once
// What a coverage says, as lines for the console.
#include <string>
#include <vector>

#include "runner/observe/coverage.h"

// A few lines of what exploring reached: each behaviour's passes in charge, the changes of the
// behaviour in charge that occurred, the motor commands issued, and the checks at which each rule's
// left side held.
std::vector<std::string> ExploreSummary(const TCoverage& coverage);

// Every item, one line each, those not reached first, each reached one with its count and where
// it was first reached; then the inputs' ranges; then "coverage: R of T items reached".
std::vector<std::string> CoverageSummary(const TCoverage& coverage);

// The share of items reached, in percent.
double CoveragePercent(const TCoverage& coverage);
