#include "runner/run/reached.h"

#include <algorithm>

#include "vcl/sysutils.h"

namespace {

// The bit of a value of a name key: -1 (none) and up.
std::uint32_t Bit(int value)
{
    return value >= -1 && value <= 30 ? std::uint32_t(1) << (value + 1) : 0;
}

} // namespace

void TReached::Add(const TBenchState& state)
{
    for (const TKeyRow& row : Keys()) {
        const int value = state.*row.field;
        TSeen& seen = seen_[static_cast<std::size_t>(row.key)];
        seen.lowest = any_ ? std::min(seen.lowest, value) : value;
        seen.highest = any_ ? std::max(seen.highest, value) : value;
        seen.values |= Bit(value);
    }
    any_ = true;
}

void TReached::Merge(const TReached& other)
{
    if (!other.any_)
        return;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
        TSeen& ours = seen_[i];
        const TSeen& theirs = other.seen_[i];
        ours.lowest = any_ ? std::min(ours.lowest, theirs.lowest) : theirs.lowest;
        ours.highest = any_ ? std::max(ours.highest, theirs.highest) : theirs.highest;
        ours.values |= theirs.values;
    }
    any_ = true;
}

std::string TReached::Text(TKey key) const
{
    const std::string reached = std::string(KeyName(key)) + " reached ";
    if (!any_)
        return reached + "nothing";
    const TSeen& seen = seen_[static_cast<std::size_t>(key)];
    if (KeyRow(key).values == TValues::Number)
        return reached + IntToStr(seen.lowest) + ".." + IntToStr(seen.highest);
    std::string values;
    int count = 0;
    for (int value = -1; value <= 30; ++value)
        if (seen.values & Bit(value)) {
            values += (values.empty() ? "" : ", ") + ValueText(key, value);
            ++count;
        }
    return reached + values + (count == 1 ? " only" : "");
}
