#pragma once
// tavrelo-run from its command line to its exit status: checks the outputs before anything runs,
// runs each scenario file in a freshly opened window, prints a line for each and the totals,
// writes the traces, timelines and JUnit report.
//
// Exit status: 0 all passed; 1 a step failed; 2 bad usage, a file that does not load, or an
// output that cannot be written. With several files the highest status wins.
#include <string>
#include <vector>

struct TOptions;

// A program without the window's backend (tavrelo-run on Linux) passes where a run that shows
// the window goes instead: it returns the exit status when the run could not be handed over.
using TWindowedRun = int (*)(const TOptions& options, const std::vector<std::string>& arguments);

int RunProgram(const std::vector<std::string>& arguments, TWindowedRun windowedRun = nullptr);
