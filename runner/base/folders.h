#pragma once
// The folders a run makes for its outputs, before anything runs: each that was missing is
// remembered, so that a run that then gives up (an output it may not write, a recording it cannot
// start) leaves no empty folder behind.
#include <string>
#include <vector>

class TMadeFolders {
public:
    // Makes the folder and those above it that are missing; empty, or the problem.
    std::string Make(const std::string& folder);
    // Removes the folders made here that are still empty, the deepest first.
    void RemoveEmpty();

private:
    std::vector<std::string> made_; // in the order made: the outermost first
};

// Whether the file can be written: a file is made under a temporary name beside it, and removed.
// Empty, or the system's reason why not.
std::string UnwritableReason(const std::string& file);
// The same as a message: empty, or "cannot write FILE: reason".
std::string WritableProblem(const std::string& file);
