// The timer: armed when enabled with a handler bound, a new full interval on every start,
// stopped when disabled, and an honest error when the platform gives no timer; on the backend's
// clock and on a virtual one that the program advances.
#include <chrono>
#include <doctest/doctest.h>
#include <string>
#include <vector>

#include "testform.h"
#include "vcl/timer.h"
#include "vcl/virtualclock.h"
#include "wait.h"

TEST_CASE("starts enabled at one second and ticks once bound")
{
    TTimer timer(nullptr);
    CHECK(timer.Enabled());
    CHECK(timer.Interval() == 1000u);
    timer.SetInterval(20);
    int ticks = 0;
    TObject* sender = nullptr;
    timer.OnTimer = [&](TObject* s) {
        ++ticks;
        sender = s;
    };
    CHECK(WaitFor([&] { return ticks >= 3; }));
    CHECK(sender == &timer);
}

TEST_CASE("disabling stops the ticks")
{
    TTimer timer(nullptr);
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    CHECK(WaitFor([&] { return ticks >= 1; }));
    timer.SetEnabled(false);
    const int stopped = ticks;
    Application->HandleMessagesFor(100);
    CHECK(ticks == stopped);
}

TEST_CASE("enabling starts a full interval")
{
    using namespace std::chrono;
    TTimer timer(nullptr);
    timer.SetInterval(300);
    steady_clock::time_point enabled;
    std::int64_t firstTick = -1;
    timer.OnTimer = [&](TObject*) {
        if (firstTick < 0)
            firstTick = duration_cast<milliseconds>(steady_clock::now() - enabled).count();
    };
    timer.SetEnabled(false);
    Application->HandleMessagesFor(200);
    enabled = steady_clock::now();
    timer.SetEnabled(true);
    CHECK(WaitFor([&] { return firstTick >= 0; }));
    CHECK(firstTick >= 300);
}

TEST_CASE("no timer to give is an error and leaves it disabled")
{
    TTimer timer(nullptr);
    timer.SetInterval(3'000'000'000u); // beyond what the platforms' timers take
    try {
        timer.OnTimer = [](TObject*) {};
        FAIL("no error");
    } catch (const Exception& e) {
        CHECK(e.Message() == "Not enough timers available");
    }
    CHECK_FALSE(timer.Enabled());
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetEnabled(true); // the next try succeeds
    CHECK(WaitFor([&] { return ticks >= 1; }));
}

TEST_CASE("an error in the handler is shown and the ticks go on")
{
    ErrorRecorder errors;
    TTimer timer(nullptr);
    timer.SetInterval(20);
    timer.OnTimer = [](TObject*) { throw Exception("Tick failed"); };
    CHECK(WaitFor([&] { return errors.messages.size() >= 2; }));
    CHECK(errors.messages.front() == "Tick failed");
}

// On a clock the program drives, the same rules hold in virtual milliseconds: ticks at each
// whole interval after the start, one due at the very end of an advance included, none while
// disabled, and a new full interval from each enabling.
TEST_CASE("runs on an installed virtual clock")
{
    TVirtualClock clock;
    InstallClock(&clock);
    TTimer timer(nullptr);
    InstallClock(nullptr); // the timer keeps the clock it was created on
    std::vector<std::int64_t> ticks;
    timer.OnTimer = [&](TObject*) { ticks.push_back(clock.Now()); };
    CHECK(clock.NextTick() == std::optional<std::int64_t>(1000));
    CHECK(clock.AdvanceTo(2999) == 2);
    CHECK(clock.AdvanceTo(3000) == 1);
    timer.SetEnabled(false);
    CHECK(clock.NextTick() == std::nullopt);
    clock.AdvanceTo(4500);
    timer.SetEnabled(true);
    clock.AdvanceTo(7000);
    CHECK(ticks == std::vector<std::int64_t>{1000, 2000, 3000, 5500, 6500});
    CHECK(clock.Now() == 7000);
}

TEST_CASE("a tick may stop its own timer or start another")
{
    TVirtualClock clock;
    std::vector<std::string> ticks;
    int second = 0;
    const int first = clock.StartTimer(100, [&] {
        ticks.push_back("first " + std::to_string(clock.Now()));
        if (clock.Now() == 200) {
            clock.StopTimer(first);
            second = clock.StartTimer(50, [&] { ticks.push_back("second " + std::to_string(clock.Now())); });
        }
    });
    clock.AdvanceTo(320);
    CHECK(ticks == std::vector<std::string>{"first 100", "first 200", "second 250", "second 300"});
    clock.StopTimer(second);
    CHECK(clock.AdvanceTo(10000) == 0);
}
