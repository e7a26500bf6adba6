#include "runner/timeline/columns.h"

#include <algorithm>
#include <cmath>

namespace {

// A slot is wide enough for a name or a reading when it can be; all the slots together take at
// most three fifths of the width, so that the time between the opened moments stays readable.
constexpr int widestSlot = 64;
constexpr double slotsShare = 0.6;

} // namespace

TTimeScale::TTimeScale(std::int64_t span, int left, int right, const std::vector<TOpenMoment>& opened)
    : span_(span),
      left_(left),
      right_(right),
      opened_(opened)
{
    int count = 0;
    for (const TOpenMoment& moment : opened_) {
        slotsBefore_.push_back(count);
        count += int(moment.passes.size());
    }
    if (count > 0)
        slotWidth_ = std::min(widestSlot, int(slotsShare * (right_ - left_) / count));
    timeWidth_ = right_ - left_ - count * slotWidth_;
}

const TOpenMoment* TTimeScale::OpenedAt(std::int64_t ms) const
{
    const auto found = std::lower_bound(opened_.begin(), opened_.end(), ms,
                                        [](const TOpenMoment& moment, std::int64_t t) { return moment.ms < t; });
    return found != opened_.end() && found->ms == ms ? &*found : nullptr;
}

double TTimeScale::X(std::int64_t ms) const
{
    const auto after = std::lower_bound(opened_.begin(), opened_.end(), ms,
                                        [](const TOpenMoment& moment, std::int64_t t) { return moment.ms < t; });
    int count = 0;
    if (after != opened_.begin()) {
        const std::size_t last = std::size_t(after - opened_.begin()) - 1;
        count = slotsBefore_[last] + int(opened_[last].passes.size());
    }
    return left_ + timeWidth_ * double(std::clamp<std::int64_t>(ms, 0, span_)) / double(span_) +
        double(count * slotWidth_);
}

double TTimeScale::X(TPlace at) const
{
    const TOpenMoment* moment = OpenedAt(at.ms);
    if (!moment)
        return X(at.ms);
    return X(at.ms) + std::clamp(at.slot, 0, int(moment->passes.size())) * slotWidth_;
}

double TTimeScale::Middle(TPlace at) const
{
    const TOpenMoment* moment = OpenedAt(at.ms);
    if (!moment || at.slot < 0)
        return X(at.ms);
    return X(at.ms) + (std::min(at.slot, int(moment->passes.size()) - 1) + 0.5) * slotWidth_;
}

int TTimeScale::Column(TPlace at) const
{
    return int(std::lround(X(at)));
}

namespace {

// Each step as its column and value, in order.
template <class Visit>
void ForEachStep(const TSteps& steps, const TTimeScale& scale, Visit visit)
{
    for (const TSteps::TStep& step : steps.Steps())
        visit(scale.Column(step.at), step.value);
}

// Each column a count's steps fall in, told as its first and last step there: as the values step
// evenly, those two hold the column's lowest and highest. The last step in a column is found by
// doubling, then halving, so a run costs a few places per column.
template <class Visit>
void ForEachStep(const TCountSteps& steps, const TTimeScale& scale, Visit visit)
{
    for (const TCountSteps::TRun& run : steps.Runs()) {
        for (int k = 0; k < run.count;) {
            const int x = scale.Column(run.At(k));
            int last = k;
            int step = 1;
            while (last + step < run.count && scale.Column(run.At(last + step)) == x) {
                last += step;
                step *= 2;
            }
            for (; step > 0; step /= 2)
                if (last + step < run.count && scale.Column(run.At(last + step)) == x)
                    last += step;
            visit(x, run.ValueAt(k));
            if (last > k)
                visit(x, run.ValueAt(last));
            k = last + 1;
        }
    }
}

template <class Steps>
std::vector<TStretch> StretchesOf(const Steps& steps, const TTimeScale& scale)
{
    std::vector<TStretch> stretches;
    ForEachStep(steps, scale, [&](int x, int value) {
        if (!stretches.empty() && stretches.back().x0 == x)
            stretches.pop_back();
        if (!stretches.empty() && stretches.back().value == value)
            return;
        stretches.push_back({x, 0, value});
    });
    for (std::size_t i = 0; i < stretches.size(); ++i)
        stretches[i].x1 = i + 1 < stretches.size() ? stretches[i + 1].x0 : scale.Right();
    return stretches;
}

template <class Steps>
std::vector<TColumnRange> ColumnRangesOf(const Steps& steps, const TTimeScale& scale)
{
    std::vector<TColumnRange> columns;
    ForEachStep(steps, scale, [&](int x, int value) {
        if (!columns.empty() && columns.back().x == x) {
            TColumnRange& column = columns.back();
            column.low = std::min(column.low, value);
            column.high = std::max(column.high, value);
            column.last = value;
            return;
        }
        const int before = columns.empty() ? value : columns.back().last;
        columns.push_back({x, std::min(before, value), std::max(before, value), value});
    });
    return columns;
}

} // namespace

std::vector<TStretch> Stretches(const TSteps& steps, const TTimeScale& scale)
{
    return StretchesOf(steps, scale);
}

std::vector<TStretch> Stretches(const TCountSteps& steps, const TTimeScale& scale)
{
    return StretchesOf(steps, scale);
}

std::vector<TColumnRange> ColumnRanges(const TSteps& steps, const TTimeScale& scale)
{
    return ColumnRangesOf(steps, scale);
}

std::vector<TColumnRange> ColumnRanges(const TCountSteps& steps, const TTimeScale& scale)
{
    return ColumnRangesOf(steps, scale);
}
