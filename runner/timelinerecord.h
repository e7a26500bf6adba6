#pragma once
// What a timeline keeps of a run: for each value the window shows, only the moments it changed,
// and the failed steps. A pass that repeats the one before costs a comparison and no memory.
#include <cstdint>
#include <string>
#include <vector>

// One value over virtual time, kept as the moments it changed: each value stands from its
// moment until the next one's.
class TSteps {
public:
    struct TStep {
        std::int64_t ms;
        int value;
    };

    // Several values at one moment leave the last of them: the ones before it never stood.
    void Record(std::int64_t ms, int value);
    const std::vector<TStep>& Steps() const { return steps_; }

private:
    std::vector<TStep> steps_;
};

struct TFailureMark {
    std::int64_t ms;
    int line; // the failed step's line in the scenario file
};

struct TTimelineRecord {
    std::vector<std::string> behaviours; // in priority order
    std::vector<std::string> motors;
    TSteps ir;
    TSteps bumper; // 1 on, 0 off
    TSteps battery;
    TSteps behaviour; // an index into behaviours, -1 while none is in charge
    TSteps motor;     // an index into motors, -1 while no lamp is lit
    std::vector<TFailureMark> failures;
    std::int64_t latest = 0; // the latest moment known: a pass, a failure or the end of the run
};
