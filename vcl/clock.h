#pragma once
// Where timers take their time from. By default the platform's own: ticks come through the
// event loop as real time passes. A program may install a clock it drives itself, such as a
// virtual one (vcl/virtualclock.h); timers created while it is installed run on it.
#include <cstdint>
#include <functional>

class TClock {
public:
    virtual ~TClock() = default;
    // Starts a timer that calls `tick` every `interval` milliseconds, the first one interval from
    // now. Answers its id, or 0 when the clock has no timer to give.
    virtual int StartTimer(std::uint32_t interval, std::function<void()> tick) = 0;
    virtual void StopTimer(int id) = 0;
};

// The clock new timers run on; null for the backend's own (vcl/backend.h), the platform's.
TClock* InstalledClock();
void InstallClock(TClock* clock);
