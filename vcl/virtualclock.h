#pragma once
// A clock whose time passes only when the program says so, in whole milliseconds from 0. Nothing
// waits: advancing it delivers, one after another at its own moment, every tick that falls due.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "vcl/clock.h"

class TVirtualClock final : public TClock {
public:
    std::int64_t Now() const { return now_; }

    int StartTimer(std::uint32_t interval, std::function<void()> tick) override;
    void StopTimer(int id) override;

    // When the next tick falls due; none while no timer runs.
    std::optional<std::int64_t> NextTick() const;
    // Lets time pass up to `time` (not before Now()), delivering every tick due at or before it in
    // the order they fall due, each with Now() at its own moment. A tick may start or stop timers;
    // a timer it starts counts from that moment. Answers how many ticks were delivered.
    int AdvanceTo(std::int64_t time);

private:
    struct Timer {
        int id;
        std::uint32_t interval;
        std::int64_t due;
        std::function<void()> tick;
    };
    // The timer due first, the earliest started among equals; null when none is due by `time`.
    Timer* DueBy(std::int64_t time);

    std::int64_t now_ = 0;
    int lastId_ = 0;
    std::vector<Timer> timers_;
};
