#pragma once
// An output written for each run of a scenario, under the run's stem beside the others: an
// observer of the run that, once the run has ended, writes its files whole and says what it wrote.
// The outputs of a run are a list (cli/outputs.cpp): the trace, the timeline.
#include <string>
#include <vector>

#include "runner/run/observer.h"

class TRunOutput : public TRunObserver {
public:
    // Writes its files, the run's title on a picture; puts in `files` what it wrote, and adds a
    // problem for each file it could not write.
    virtual void Write(const std::string& title, TRunFiles& files, std::vector<std::string>& problems) = 0;
};
