#pragma once
// The Win32 backend's clock: window timers (SetTimer) on the program's own window, whose ticks
// come through the message loop only when no other message waits. Each timer keeps to the rhythm
// it was started with: a system timer may come a little late (its resolution is the system's
// tick), so each one is set for what is left until the next tick is due, and a late tick does not
// push the next ones later. Periods that lapse while the program is busy are not made up: a late
// timer ticks once and goes on from its own rhythm.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "vcl/clock.h"

class TWin32Clock final : public TClock {
public:
    // Intervals of 1 ms up to 2^31 - 1 ms; 0 when the system has no timer to give.
    int StartTimer(std::uint32_t interval, std::function<void()> tick) override;
    void StopTimer(int id) override;

private:
    using TTime = std::chrono::steady_clock::time_point;
    struct Timer {
        std::chrono::milliseconds interval;
        TTime due;
        std::function<void()> tick;
    };

    // Sets the system timer for what is left until the timer is due.
    bool Arm(int id, const Timer& timer);
    void Fired(int id);

    int lastId_ = 0;
    std::map<int, Timer> timers_;
};
