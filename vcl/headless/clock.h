#pragma once
// The headless backend's clock: timers on the computer's steady clock, delivered by the headless
// event loop (vcl/headless/backend.h) when they fall due. As on the platforms, a period that
// lapses while the program is busy is not made up: a late timer ticks once, and then keeps to its
// own rhythm from where it started.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vcl/clock.h"

class THeadlessClock final : public TClock {
public:
    using TTime = std::chrono::steady_clock::time_point;

    // Intervals of 1 ms up to 2^31 - 1 ms, as the platforms' timers take; 0 otherwise.
    int StartTimer(std::uint32_t interval, std::function<void()> tick) override;
    void StopTimer(int id) override;

    // When the next timer falls due; none while none runs.
    std::optional<TTime> NextDue() const;
    // Ticks each timer due by now, once, the earliest due first. How many ticked.
    int DeliverDue();

private:
    struct Timer {
        int id;
        std::chrono::milliseconds interval;
        TTime due;
        std::function<void()> tick;
    };

    int lastId_ = 0;
    std::vector<Timer> timers_;
};
