#pragma once
// What a run's passes reached, as the page shows it: a line of totals, and tables (behaviours in
// charge and declined, the changes from one behaviour to another, motor commands, the IR readings
// either side of the threshold, rules, the inputs' ranges), every item not reached marked in words.
#include <string>

#include "runner/observe/coverage.h"
#include "runner/report/html.h"
#include "runner/run/outcome.h"

// "13 of 19 items reached (68.4%)".
std::string CoverageLine(const TCoverage& coverage);

// The coverage section, under the id "coverage", with the coverage gate's verdict when there is one.
void WriteCoverage(THtml& page, const TCoverage& coverage, const TOutcome* gate = nullptr);
