#pragma once
// The run as a JUnit XML report, which GitLab, Jenkins and GitHub's report actions read: one
// test suite, one test case for each scenario file, a failure for a scenario whose steps failed
// and an error for a file that did not load.
#include <string>
#include <vector>

struct TJUnitCase {
    std::string name;                  // the scenario's name
    std::string classname;             // the file's folder as written, "." for none
    std::string file;                  // the file's path as written
    double seconds = 0;                // wall time
    std::vector<std::string> failures; // "file:line: ..."; the first is the failure's message
    std::string error;                 // why the file did not load
};

// Writes the report; an empty answer, or what went wrong.
std::string WriteJUnit(const std::string& path, const std::vector<TJUnitCase>& cases);

// The folder of a path as written: "examples/bumper.scn" is "examples", "bumper.scn" is ".".
std::string FolderAsWritten(const std::string& path);
