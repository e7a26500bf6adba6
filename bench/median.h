#pragma once
// Timing in batches: the median of several batches, so that one slow batch (the machine busy
// elsewhere) does not move the figure.
#include <algorithm>
#include <vector>

#include "bench/stopwatch.h"

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per call of `call`, the median of `batches` batches of `calls` calls.
template <class Call>
double MicrosecondsPerCall(int batches, int calls, Call call)
{
    std::vector<double> batch;
    for (int b = 0; b < batches; ++b) {
        const TStopwatch clock;
        for (int i = 0; i < calls; ++i)
            call(i);
        batch.push_back(clock.Seconds() * 1e6 / calls);
    }
    return Median(batch);
}
