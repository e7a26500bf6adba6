#pragma once
// What one run of a scenario came to.
#include <cstdint>
#include <optional>
#include <vector>

#include "runner/run/failure.h"
#include "runner/run/reached.h"
#include "runner/run/rules.h"
#include "runner/scenario/benchstate.h"

enum class TRunEnd { Completed, Closed, Interrupted, OutOfWork };

struct TRunResult {
    std::vector<TFailure> failures;
    int passes = 0;      // the opening pass included
    std::int64_t ms = 0; // virtual time at the end
    TRunEnd end = TRunEnd::Completed;
    std::vector<TRuleTally> rules;        // in the order their lines were reached
    TReached reached;                     // the values the keys held at the rules' checks
    std::int64_t work = 0;                // steps, ticks and replayed rows, and the window's opening
    TBenchState last;                     // the state at the end
    std::optional<std::int64_t> nextTick; // when the timer's next tick was due at the end
};
