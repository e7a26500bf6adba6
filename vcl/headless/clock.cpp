#include "vcl/headless/clock.h"

#include <algorithm>
#include <limits>

int THeadlessClock::StartTimer(std::uint32_t interval, std::function<void()> tick)
{
    if (interval == 0 || interval > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return 0;
    const std::chrono::milliseconds period(interval);
    timers_.push_back({++lastId_, period, std::chrono::steady_clock::now() + period, std::move(tick)});
    return lastId_;
}

void THeadlessClock::StopTimer(int id)
{
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& timer) { return timer.id == id; }),
                  timers_.end());
}

std::optional<THeadlessClock::TTime> THeadlessClock::NextDue() const
{
    if (timers_.empty())
        return std::nullopt;
    return std::min_element(timers_.begin(), timers_.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

int THeadlessClock::DeliverDue()
{
    const TTime now = std::chrono::steady_clock::now();
    // Taken first: a tick may stop timers or start others, which then wait for their own time.
    std::vector<Timer> due;
    for (const Timer& timer : timers_)
        if (timer.due <= now)
            due.push_back(timer);
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    int delivered = 0;
    for (const Timer& ticking : due) {
        const auto timer =
            std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == ticking.id; });
        if (timer == timers_.end() || timer->due > now)
            continue; // stopped, or started again, by an earlier tick
        const auto missed = (now - timer->due) / timer->interval;
        timer->due += timer->interval * (missed + 1);
        const std::function<void()> tick = timer->tick;
        tick();
        ++delivered;
    }
    return delivered;
}
