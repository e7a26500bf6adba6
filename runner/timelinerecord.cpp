#include "runner/timelinerecord.h"

#include <algorithm>

void TSteps::Record(std::int64_t ms, int value)
{
    if (steps_.empty()) {
        steps_.push_back({ms, value});
        return;
    }
    // A moment before the last one counts as the last one, so the steps stay in time order.
    ms = std::max(ms, steps_.back().ms);
    if (steps_.back().value == value)
        return;
    if (steps_.back().ms == ms) {
        steps_.pop_back();
        if (!steps_.empty() && steps_.back().value == value)
            return;
    }
    steps_.push_back({ms, value});
}
