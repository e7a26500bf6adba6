#pragma once
// Where a run's outputs go, made and checked before anything runs, by scenario runs and recordings
// alike: a refusal then comes before any work, and the folders made on the way are remembered, to
// be removed again while empty.
#include <string>

#include "runner/base/folders.h"

// Makes the --out folder and checks that files can be made in it. Empty, or the problem: "--out
// names a folder, and X is a file", "cannot make the folder X: reason", "cannot write in X: reason".
std::string PrepareOutFolder(const std::string& out, TMadeFolders& made);

// Makes the folder of a file written at the run's end (the JUnit report, the page) and checks the
// file can be written there. Empty, or the problem.
std::string PrepareOutputFile(const std::string& file, TMadeFolders& made);
