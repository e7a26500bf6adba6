#pragma once
// The run as a JUnit XML report, which GitLab, Jenkins and GitHub's report actions read: one
// test suite, one test case for each scenario file, a failure for a scenario whose steps failed,
// an error for a file that did not load or a run that was interrupted, and a skipped case for a
// file that was not run. Text from the files is made safe for XML first.
#include <string>
#include <vector>

struct TJUnitCase {
    std::string name;                  // the scenario's name
    std::string classname;             // the file's folder as written; a file in the current folder its own name
    std::string file;                  // the file's path as written
    double seconds = 0;                // wall time
    int line = 0;                      // of the first failure or error; 0 for none
    std::vector<std::string> failures; // "file:line: ..."; the first is the failure's message
    std::string detail;                // more text after the failures: a counterexample
    std::string error;                 // why the file did not load, or the run could not go on
    bool ranOut = false;               // the error came while running (interrupted), not loading
    std::string skipped;               // why the file was not run
    std::string systemOut;             // the test's output: [[ATTACHMENT|path]] lines
};

// Writes the report whole or not at all; an empty answer, or what went wrong.
std::string WriteJUnit(const std::string& path, const std::vector<TJUnitCase>& cases);

// The class a file's test case is named under: its folder as written ("examples/bumper.scn" is
// "examples", and on Windows "examples\bumper.scn" too), or, for a file in the current folder,
// its own name ("bumper.scn", "./bumper.scn").
std::string ClassNameOf(const std::string& path);
