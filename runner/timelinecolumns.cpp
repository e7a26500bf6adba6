#include "runner/timelinecolumns.h"

#include <algorithm>
#include <cmath>

double TTimeScale::X(std::int64_t ms) const
{
    return left_ + (right_ - left_) * double(std::clamp<std::int64_t>(ms, 0, span_)) / double(span_);
}

int TTimeScale::Column(std::int64_t ms) const
{
    return int(std::lround(X(ms)));
}

std::vector<TStretch> Stretches(const TSteps& steps, const TTimeScale& scale)
{
    std::vector<TStretch> stretches;
    for (const TSteps::TStep& step : steps.Steps()) {
        const int x = scale.Column(step.ms);
        if (!stretches.empty() && stretches.back().x0 == x)
            stretches.pop_back();
        if (!stretches.empty() && stretches.back().value == step.value)
            continue;
        stretches.push_back({x, 0, step.value});
    }
    for (std::size_t i = 0; i < stretches.size(); ++i)
        stretches[i].x1 = i + 1 < stretches.size() ? stretches[i + 1].x0 : scale.Right();
    return stretches;
}

std::vector<TColumnRange> ColumnRanges(const TSteps& steps, const TTimeScale& scale)
{
    std::vector<TColumnRange> columns;
    for (const TSteps::TStep& step : steps.Steps()) {
        const int x = scale.Column(step.ms);
        if (!columns.empty() && columns.back().x == x) {
            TColumnRange& column = columns.back();
            column.low = std::min(column.low, step.value);
            column.high = std::max(column.high, step.value);
            column.last = step.value;
            continue;
        }
        const int before = columns.empty() ? step.value : columns.back().last;
        columns.push_back({x, std::min(before, step.value), std::max(before, step.value), step.value});
    }
    return columns;
}
