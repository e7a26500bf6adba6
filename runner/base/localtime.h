#pragma once
// The wall clock in the local time zone, for the dates the outputs give.
#include <ctime>

struct TLocalTime {
    std::tm fields{};      // the local date and time
    int offsetMinutes = 0; // how far the local zone is ahead of UTC then
};

TLocalTime LocalTimeAt(std::time_t when);
