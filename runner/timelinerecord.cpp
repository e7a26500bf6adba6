/*
 * Turns the passes, presses, checks and failures of a run into places on the time axis, keeping
 * only what changes. PassAt moves the current moment and slot forward; PressAt and MarkAt place
 * presses and marks relative to them, so calls must come in the order things happened.
 * checkFailed_ links a failed Check to the Failure that repeats it, and a pass or press in between
 * cuts that link.
 */
#include "runner/timelinerecord.h"

#include <algorithm>
#include <utility>

void TSteps::Record(TPlace at, int value)
{
    if (steps_.empty()) {
        steps_.push_back({at, value});
        return;
    }
    // A place before the last one counts as the last one, so the steps stay in order.
    at = std::max(at, steps_.back().at);
    if (steps_.back().value == value)
        return;
    // A new value at the same place replaces the last one and may undo it: 5 at 0 ms, 7 at 40 ms,
    // then 5 at 40 ms leaves only the 5 at 0 ms.
    if (steps_.back().at == at) {
        steps_.pop_back();
        if (!steps_.empty() && steps_.back().value == value)
            return;
    }
    steps_.push_back({at, value});
}

TTimelineRecord::TTimelineRecord(std::vector<std::string> behaviours, std::vector<std::string> motors, TIrScale ir)
    : behaviours(std::move(behaviours)),
      motors(std::move(motors)),
      irScale(ir)
{
}

TPlace TTimelineRecord::PassAt(std::int64_t ms, int line)
{
    checkFailed_ = false;
    ms = std::max(ms, moment_);
    latest = std::max(latest, ms);
    if (ms != moment_) {
        firstStarts_ = moment_ < 0;
        moment_ = ms;
        passes_ = 1;
        firstLine_ = line;
        slot_ = 0;
        return {ms, 0};
    }
    ++passes_;
    const bool open = !opened.empty() && opened.back().ms == ms;
    // Opening takes two slots, as the first pass needs one too; with a single slot left the moment
    // stays closed and slot_ stays 0.
    if (!open && passes_ == 2 && slotsLeft_ >= 2) {
        opened.push_back({ms, {{firstLine_, 0, firstStarts_}, {line}}});
        slotsLeft_ -= 2;
        slot_ = 1;
    } else if (open && slotsLeft_ >= 1) {
        opened.back().passes.push_back({line});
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
    // marks is not empty here: checkFailed_ becomes true only in Check, right after it adds a
    // mark.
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
