#pragma once
// Wall time on the monotonic clock, which no change of the system's time moves.
#include <chrono>

class TStopwatch {
public:
    // Seconds since the watch was made.
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
