/*
 * Simulates timers without waiting. Each timer in the list carries its next due moment; AdvanceTo
 * repeatedly takes the earliest from DueBy, moves the time there and calls it, until none is due.
 */
#include "vcl/virtualclock.h"

#include <algorithm>

int TVirtualClock::StartTimer(std::uint32_t interval, std::function<void()> tick)
{
    // Zero stands for no timer. An interval of 0 would stay due at the same moment and AdvanceTo
    // would never end.
    if (interval == 0)
        return 0;
    timers_.push_back({++lastId_, interval, now_ + interval, std::move(tick)});
    return lastId_;
}

void TVirtualClock::StopTimer(int id)
{
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; }),
                  timers_.end());
}

std::optional<std::int64_t> TVirtualClock::NextTick() const
{
    if (timers_.empty())
        return std::nullopt;
    return std::min_element(timers_.begin(), timers_.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

TVirtualClock::Timer* TVirtualClock::DueBy(std::int64_t time)
{
    Timer* first = nullptr;
    for (Timer& timer : timers_)
        if (timer.due <= time && (!first || timer.due < first->due))
            first = &timer;
    return first;
}

int TVirtualClock::AdvanceTo(std::int64_t time)
{
    int delivered = 0;
    while (Timer* timer = DueBy(time)) {
        now_ = timer->due;
        // Rescheduled before the call, since the tick may remove this timer. With an interval of
        // 30, advancing from 0 to 100 ticks at 30, 60 and 90.
        timer->due += timer->interval;
        // The tick may stop this timer or start others, which moves the timers about: call a copy.
        const std::function<void()> tick = timer->tick;
        tick();
        ++delivered;
    }
    // A time already past does not turn the clock back.
    now_ = std::max(now_, time);
    return delivered;
}
