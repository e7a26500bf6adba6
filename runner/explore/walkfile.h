#pragma once
// A walk written as a scenario file that runs on its own, and the scenario it is: the file's own
// steps (its rules but those left out) and the walk's, each press of the button under the caption
// it pressed, each step numbered by the line it stands on in the file. A run of that scenario is a
// run of the file, so a counterexample's failure, trace and timeline come from it without the
// text being read back.
#include <string>
#include <vector>

#include "runner/scenario/scenario.h"

// The scenario's own steps, less the rules on the lines left out, then the walk's; its path and name.
TScenario WithWalk(const TScenario& scenario, const std::vector<TStep>& walk, const std::vector<int>& leftOut);

// The lines of a scenario's rules but the one on `line`.
std::vector<int> OtherRules(const TScenario& scenario, int line);

// What the file says besides its steps, and where it stands: the comment lines, the name, the
// path it is written to (or would be), from whose folder replayed logs are named, and the rules
// left out.
struct TWalkFile {
    std::vector<std::string> comments;
    std::string name;
    std::string path;
    std::vector<int> leftOut;
};

struct TWrittenWalk {
    std::string text;
    TScenario scenario; // its path the file's
};

// The walk as a file: each press of the button written with the caption it pressed (`captions`,
// in order).
TWrittenWalk WriteWalk(const TScenario& scenario, const std::vector<TStep>& walk, const std::vector<int>& captions,
                       const TWalkFile& file);
// Its text alone.
std::string WalkFile(const TScenario& scenario, const std::vector<TStep>& walk, const std::vector<int>& captions,
                     const TWalkFile& file);
