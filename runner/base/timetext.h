#pragma once
// Virtual time as every output writes it and as the files a run reads write it, and the moment a
// run started as the page shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Seconds, with decimals only where needed: "3", "3.5", "0.125".
std::string SecondsText(std::int64_t ms);
// Seconds with at most three decimals, as a log's t_s column writes them: "3", "1.5", "0.125";
// none when the text is no such number, or a thousand million seconds or more.
std::optional<std::int64_t> ParseSeconds(std::string_view text);

// A duration as a message writes it: "3 s" when whole seconds, else "500 ms".
std::string DurationText(std::int64_t ms);
// A duration as a step writes it, in one word: "3s", "250ms".
std::string DurationWord(std::int64_t ms);

// The longest duration a step takes, in seconds or in milliseconds.
constexpr std::int64_t LongestDuration = 1'000'000'000;
// What a step says when its duration is missing or malformed.
constexpr const char* DurationExpected = "a duration expected: 3s, 3 s, 500ms or 500 ms";
// A duration as a step writes it, a whole number and its unit, s or ms in any case: "3s", "500ms".
// Throws Exception saying what is wrong: the unit missing, a fraction (with the milliseconds to
// write instead: "write 1500ms" for 1.5s), more than LongestDuration, or DurationExpected.
std::int64_t ParseDuration(std::string_view text);

// A moment of the wall clock, for a reader and for a machine.
struct TDateText {
    std::string shown;   // "2026-12-15 19:09:03 +01:00"
    std::string machine; // "2026-12-15T19:09:03", the same local time
    std::string clock;   // "2026-12-15 19:09:03", the same without its zone
};

// The moment `since` seconds after the epoch, in the time `offsetMinutes` east of UTC. Moments
// before the year 1 or after 9999 are held there, and offsets within a day.
TDateText DateText(std::int64_t since, int offsetMinutes);
// The same in the machine's local time, its offset as it stood at that moment (daylight saving
// time included); UTC where the system cannot say.
TDateText LocalDateText(std::int64_t since);
