#pragma once
// Virtual time as every output writes it, and the moment a run started as the page shows it.
#include <cstdint>
#include <string>

// Seconds, with decimals only where needed: "3", "3.5", "0.125".
std::string SecondsText(std::int64_t ms);
// A duration as a scenario writes it: "3 s" when whole seconds, else "500 ms".
std::string DurationText(std::int64_t ms);

// A moment of the wall clock, for a reader and for a machine.
struct TDateText {
    std::string shown;   // "2026-12-15 19:09:03 +01:00"
    std::string machine; // "2026-12-15T19:09:03", the same local time
};

// The moment `since` seconds after the epoch, in the time `offsetMinutes` east of UTC. Moments
// before the year 1 or after 9999 are held there, and offsets within a day.
TDateText DateText(std::int64_t since, int offsetMinutes);
// The same in the machine's local time, its offset as it stood at that moment (daylight saving
// time included); UTC where the system cannot say.
TDateText LocalDateText(std::int64_t since);
