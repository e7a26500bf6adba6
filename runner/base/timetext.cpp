#include "runner/base/timetext.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "runner/base/localtime.h"
#include "runner/base/text.h"
#include "vcl/sysutils.h"

namespace {

namespace chrono = std::chrono;

// 0001-01-01 00:00:00 and 9999-12-31 23:59:59 UTC, as seconds since the epoch.
constexpr std::int64_t earliest = -62'135'596'800;
constexpr std::int64_t latest = 253'402'300'799;
constexpr int minutesInADay = 24 * 60;

} // namespace

std::string SecondsText(std::int64_t ms)
{
    std::string text = (ms < 0 ? "-" : "") + IntToStr(ms < 0 ? -(ms / 1000) : ms / 1000);
    if (const std::int64_t fraction = ms < 0 ? -(ms % 1000) : ms % 1000) {
        std::string decimals = IntToStr(1000 + fraction).substr(1); // three digits, leading zeros kept
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "." + decimals;
    }
    return text;
}

std::optional<std::int64_t> ParseSeconds(std::string_view text)
{
    std::int64_t ms = 0;
    int decimals = -1; // none read after a point yet
    for (char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 3 && ms < 1'000'000'000'000) {
            ms = ms * 10 + (c - '0');
            decimals += decimals >= 0 ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (text.empty() || text == "." || ms >= 1'000'000'000'000)
        return std::nullopt;
    for (int scale = decimals < 0 ? 0 : decimals; scale < 3; ++scale)
        ms *= 10;
    return ms;
}

std::string DurationText(std::int64_t ms)
{
    return ms % 1000 == 0 ? IntToStr(ms / 1000) + " s" : IntToStr(ms) + " ms";
}

std::string DurationWord(std::int64_t ms)
{
    return ms % 1000 == 0 ? IntToStr(ms / 1000) + "s" : IntToStr(ms) + "ms";
}

namespace {

// "durations are whole: write 1500ms" for 1.5s.
std::string FractionHint(std::string_view number, bool seconds)
{
    std::string whole = "durations are whole seconds or milliseconds";
    const std::size_t point = number.find('.');
    const std::string_view decimals = number.substr(point + 1);
    if (!seconds || decimals.size() > 3 || decimals.find('.') != std::string_view::npos || number.size() > 12)
        return whole;
    std::string ms =
        std::string(number.substr(0, point)) + std::string(decimals) + std::string(3 - decimals.size(), '0');
    ms.erase(0, std::min(ms.find_first_not_of('0'), ms.size() - 1));
    return whole + ": write " + ms + "ms";
}

} // namespace

std::int64_t ParseDuration(std::string_view text)
{
    const std::size_t unit = text.find_first_not_of("0123456789.");
    if (unit == 0)
        throw Exception(DurationExpected);
    if (unit == std::string_view::npos)
        throw Exception("a unit is required: " + Shown(text) + "s or " + Shown(text) + "ms");
    const std::string_view number = text.substr(0, unit);
    const std::string_view suffix = text.substr(unit);
    const bool seconds = SameText(suffix, "s");
    if (!seconds && !SameText(suffix, "ms"))
        throw Exception(DurationExpected);
    if (number.find('.') != std::string_view::npos)
        throw Exception(FractionHint(number, seconds));
    // Leading zeros are a number like any other; reading stops growing far beyond the most.
    std::int64_t count = 0;
    for (char c : number)
        count = std::min<std::int64_t>(count * 10 + (c - '0'), LongestDuration + 1);
    if (count > LongestDuration)
        throw Exception("a duration of at most 1000000000 s or ms");
    return seconds ? count * 1000 : count;
}

TDateText DateText(std::int64_t since, int offsetMinutes)
{
    offsetMinutes = std::clamp(offsetMinutes, 1 - minutesInADay, minutesInADay - 1);
    since = std::clamp(since, earliest, latest);
    const std::int64_t local = std::clamp(since + std::int64_t{offsetMinutes} * 60, earliest, latest);
    const chrono::sys_seconds moment{chrono::seconds(local)};
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss time{moment - midnight};
    char machine[32];
    std::snprintf(machine, sizeof machine, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    const int away = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char zone[16];
    std::snprintf(zone, sizeof zone, " %c%02d:%02d", offsetMinutes < 0 ? '-' : '+', away / 60, away % 60);
    std::string clock = machine;
    clock[10] = ' ';
    return {clock + zone, machine, clock};
}

TDateText LocalDateText(std::int64_t since)
{
    since = std::clamp(since, earliest, latest);
    return DateText(since, LocalTimeAt(static_cast<std::time_t>(since)).offsetMinutes);
}
