#pragma once
// Shrinking a walk that breaks a rule to a smaller one that still breaks it: runs of consecutive
// steps removed (so that a Stop and the Go after it can go together), set values moved toward the
// value the input had when the window opened, waits shortened, for as long as the rule still
// breaks and the time allowed lasts.
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "runner/benchstate.h"
#include "runner/scenario.h"

// Runs the walk: the number of its steps taken until the rule broke (the steps after it are
// never needed), or none when the rule did not break.
using TBreaks = std::function<std::optional<std::size_t>(const std::vector<TStep>& walk)>;

struct TShrunk {
    std::vector<TStep> walk;
    bool whole = true; // false when the time allowed ran out first: a smaller walk may exist
};

// `walk` breaks the rule; `opening` is what the window showed when it opened.
TShrunk Shrink(std::vector<TStep> walk, const TBreaks& breaks, const TBenchState& opening,
               std::chrono::milliseconds allowed);
