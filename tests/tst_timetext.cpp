// The moment a run started, as the page shows it: the text's form, fixed offsets on either side
// of UTC and across the ends of days, months and years, the local offset as the system's time
// zone gives it, and moments beyond the calendar held at its ends.
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest/doctest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "runner/base/timetext.h"

namespace {

// Sets the process's time zone (a POSIX zone with no rules of summer time, which every system
// reads); none, the system's own again.
void SetZone(const char* zone)
{
#ifdef _WIN32
    _putenv_s("TZ", zone ? zone : "");
    _tzset();
#else
    if (zone)
        setenv("TZ", zone, 1);
    else
        unsetenv("TZ");
    tzset();
#endif
}

bool Digits(const std::string& text, std::size_t at, std::size_t count)
{
    for (std::size_t i = at; i < at + count; ++i)
        if (i >= text.size() || text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

} // namespace

TEST_CASE("a moment in a fixed offset from UTC")
{
    const struct {
        const char* what;
        std::int64_t since;
        int offset; // minutes east of UTC
        const char* shown;
        const char* machine;
    } cases[] = {
        {"the epoch", 0, 0, "1970-01-01 00:00:00 +00:00", "1970-01-01T00:00:00"},
        {"an hour east", 1797358143, 60, "2026-12-15 19:09:03 +01:00", "2026-12-15T19:09:03"},
        {"half hours west", 1797358143, -210, "2026-12-15 14:39:03 -03:30", "2026-12-15T14:39:03"},
        {"the next year east", 1798759800, 60, "2027-01-01 00:30:00 +01:00", "2027-01-01T00:30:00"},
        {"the year before west", 1798761600, -1, "2026-12-31 23:59:00 -00:01", "2026-12-31T23:59:00"},
        {"a leap day", 1835481599, 0, "2028-02-29 23:59:59 +00:00", "2028-02-29T23:59:59"},
        {"the most east", 0, 14 * 60, "1970-01-01 14:00:00 +14:00", "1970-01-01T14:00:00"},
        {"before the epoch", -1, 0, "1969-12-31 23:59:59 +00:00", "1969-12-31T23:59:59"},
        {"the first moment held", -99'999'999'999, 0, "0001-01-01 00:00:00 +00:00", "0001-01-01T00:00:00"},
        {"the last moment held", 999'999'999'999, 0, "9999-12-31 23:59:59 +00:00", "9999-12-31T23:59:59"},
        {"an offset beyond a day held within it", 0, 100'000, "1970-01-01 23:59:00 +23:59", "1970-01-01T23:59:00"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TDateText date = DateText(c.since, c.offset);
        CHECK(date.shown == c.shown);
        CHECK(date.machine == c.machine);
        CHECK(date.shown == date.clock + std::string(c.shown).substr(19)); // the zone after the clock
    }
}

TEST_CASE("the local time's offset is the time zone's at that moment")
{
    const char* const before = std::getenv("TZ");
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    const struct {
        const char* zone;
        const char* shown;
    } zones[] = {
        {"UTC0", "2026-12-15 18:09:03 +00:00"},
        {"XYZ-05:45", "2026-12-15 23:54:03 +05:45"},
        {"XYZ+03:30", "2026-12-15 14:39:03 -03:30"},
        {"XYZ-14", "2026-12-16 08:09:03 +14:00"},
    };
    for (const auto& z : zones) {
        CAPTURE(z.zone);
        SetZone(z.zone);
        const TDateText date = LocalDateText(1797358143);
        CHECK(date.shown == z.shown);
        CHECK(date.machine == std::string(z.shown, 10) + "T" + std::string(z.shown + 11, 8));
    }
    SetZone(kept ? kept->c_str() : nullptr);
}

TEST_CASE("now, in the form a reader and a machine read")
{
    const TDateText date = LocalDateText(static_cast<std::int64_t>(std::time(nullptr)));
    const std::string& shown = date.shown;
    REQUIRE(shown.size() == 26);
    CHECK((Digits(shown, 0, 4) && shown[4] == '-' && Digits(shown, 5, 2) && shown[7] == '-' && Digits(shown, 8, 2)));
    CHECK((shown[10] == ' ' && Digits(shown, 11, 2) && shown[13] == ':' && Digits(shown, 14, 2) && shown[16] == ':' &&
           Digits(shown, 17, 2)));
    CHECK((shown[19] == ' ' && (shown[20] == '+' || shown[20] == '-') && Digits(shown, 21, 2) && shown[23] == ':' &&
           Digits(shown, 24, 2)));
    CHECK(date.machine == shown.substr(0, 10) + "T" + shown.substr(11, 8));
}
