#include "runner/timeline/history.h"

#include <algorithm>
#include <utility>

bool TSteps::Record(TPlace at, int value)
{
    if (steps_.empty()) {
        steps_.push_back({at, value});
        return true;
    }
    // A place before the last one counts as the last one, so the steps stay in order.
    at = std::max(at, steps_.back().at);
    if (steps_.back().value == value)
        return false;
    if (steps_.back().at == at) {
        steps_.pop_back();
        if (!steps_.empty() && steps_.back().value == value)
            return true;
    }
    steps_.push_back({at, value});
    return true;
}

int TSteps::ValueAt(TPlace at, int before) const
{
    const auto after = std::upper_bound(steps_.begin(), steps_.end(), at,
                                        [](TPlace place, const TStep& step) { return place < step.at; });
    return after == steps_.begin() ? before : std::prev(after)->value;
}

void TCountSteps::Record(TPlace at, int value)
{
    if (runs_.empty()) {
        runs_.push_back({at, value});
        return;
    }
    TRun& run = runs_.back();
    at = std::max(at, run.Last());
    const int last = run.ValueAt(run.count - 1);
    if (last == value)
        return;
    if (at == run.Last()) {
        // The value that stood there never stood: the one before it decides what follows.
        if (run.count > 1) {
            --run.count;
            if (run.ValueAt(run.count - 1) == value)
                return;
        } else {
            runs_.pop_back();
            if (!runs_.empty() && runs_.back().ValueAt(runs_.back().count - 1) == value)
                return;
        }
        Record(at, value);
        return;
    }
    const bool even =
        at.slot == 0 && (run.count == 1 || (at.ms == run.Last().ms + run.period && value == last + run.stride));
    if (!even) {
        runs_.push_back({at, value});
        return;
    }
    if (run.count == 1) {
        run.period = at.ms - run.first.ms;
        run.stride = value - run.value;
    }
    ++run.count;
}

int TCountSteps::ValueAt(TPlace at, int before) const
{
    const auto after = std::upper_bound(runs_.begin(), runs_.end(), at,
                                        [](TPlace place, const TRun& run) { return place < run.first; });
    if (after == runs_.begin())
        return before;
    const TRun& run = *std::prev(after);
    if (run.count == 1 || at.ms <= run.first.ms)
        return run.value;
    const std::int64_t k = std::min<std::int64_t>(run.count - 1, (at.ms - run.first.ms) / run.period);
    return run.ValueAt(static_cast<int>(k));
}

TTimelineRecord::TTimelineRecord(std::vector<std::string> behaviours, std::vector<std::string> motors, TIrScale ir)
    : behaviours(std::move(behaviours)),
      motors(std::move(motors)),
      irScale(ir)
{
}

TPlace TTimelineRecord::PassAt(std::int64_t ms, const TTimelineCause& cause)
{
    checkFailed_ = false;
    ms = std::max(ms, moment_);
    latest = std::max(latest, ms);
    if (ms != moment_) {
        moment_ = ms;
        passes_ = 1;
        firstCause_ = cause;
        slot_ = 0;
        return {ms, 0};
    }
    ++passes_;
    const bool open = !opened.empty() && opened.back().ms == ms;
    if (!open && passes_ == 2 && slotsLeft_ >= 2) {
        opened.push_back({ms, {{firstCause_}, {cause}}});
        slotsLeft_ -= 2;
        slot_ = 1;
    } else if (open && slotsLeft_ >= 1) {
        opened.back().passes.push_back({cause});
        --slotsLeft_;
        ++slot_;
    } else if (open) {
        ++opened.back().passes.back().merged;
    }
    return {ms, slot_};
}

TPlace TTimelineRecord::PressAt(std::int64_t ms)
{
    checkFailed_ = false;
    latest = std::max(latest, ms);
    return ms <= moment_ ? TPlace{moment_, slot_ + 1} : TPlace{ms, 0};
}

void TTimelineRecord::Changed(TPlace at, const TTimelineCause& cause)
{
    if (!changes.empty() && changes.back().at >= at) {
        changes.back().cause = cause;
        return;
    }
    changes.push_back({at, cause});
}

TPlace TTimelineRecord::MarkAt(std::int64_t ms) const
{
    return ms <= moment_ ? TPlace{moment_, slot_} : TPlace{ms, -1};
}

void TTimelineRecord::Check(std::int64_t ms, int line, bool passed)
{
    latest = std::max(latest, ms);
    marks.push_back({MarkAt(ms), line, !passed});
    failures += passed ? 0 : 1;
    checkFailed_ = !passed;
}

void TTimelineRecord::Failure(std::int64_t ms, int line)
{
    latest = std::max(latest, ms);
    const TPlace at = MarkAt(ms);
    if (checkFailed_ && marks.back().line == line && marks.back().at == at) {
        checkFailed_ = false;
        return;
    }
    checkFailed_ = false;
    marks.push_back({at, line, true});
    ++failures;
}

void TTimelineRecord::End(std::int64_t ms)
{
    latest = std::max(latest, ms);
}
