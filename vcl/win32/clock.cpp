#include "vcl/win32/clock.h"

#include <limits>

#include "vcl/win32/programwindow.h"
#include "vcl/win32/system.h"

int TWin32Clock::StartTimer(std::uint32_t interval, std::function<void()> tick)
{
    if (interval == 0 || interval > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return 0;
    OnProgramTimer([this](UINT_PTR id) { Fired(static_cast<int>(id)); });
    const std::chrono::milliseconds period(interval);
    const int id = ++lastId_;
    const Timer& timer =
        timers_.emplace(id, Timer{period, std::chrono::steady_clock::now() + period, std::move(tick)}).first->second;
    if (!Arm(id, timer)) {
        timers_.erase(id);
        return 0;
    }
    return id;
}

void TWin32Clock::StopTimer(int id)
{
    if (timers_.erase(id) != 0)
        KillTimer(ProgramWindow(), static_cast<UINT_PTR>(id));
}

bool TWin32Clock::Arm(int id, const Timer& timer)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(timer.due - std::chrono::steady_clock::now());
    const UINT delay = static_cast<UINT>(std::max<long long>(left.count(), USER_TIMER_MINIMUM));
    return SetTimer(ProgramWindow(), static_cast<UINT_PTR>(id), delay, nullptr) != 0;
}

void TWin32Clock::Fired(int id)
{
    const auto found = timers_.find(id);
    if (found == timers_.end()) {
        KillTimer(ProgramWindow(), static_cast<UINT_PTR>(id)); // stopped while its message waited
        return;
    }
    Timer& timer = found->second;
    const TTime now = std::chrono::steady_clock::now();
    // The system's clock and ours may round a millisecond apart; a tick earlier than that came
    // on the system's tick before ours, and waits for the rest.
    if (now + std::chrono::milliseconds(1) < timer.due) {
        Arm(id, timer);
        return;
    }
    const auto missed = now > timer.due ? (now - timer.due) / timer.interval : 0;
    timer.due += timer.interval * (missed + 1);
    Arm(id, timer);
    // Copied: the tick may stop this timer, or start others.
    const std::function<void()> tick = timer.tick;
    tick();
}
