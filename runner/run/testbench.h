#pragma once
// The test bench's window as a scenario drives it: created afresh as the program creates it at
// start, on a virtual clock the runner advances, operated through its controls as an operator
// operates them, and read as the operator reads it. Every arbiter pass is reported as it ends.
//
// Offscreen it never waits: virtual time passes as fast as the passes run. Shown on the screen,
// virtual time passes at a chosen multiple of real time, so a person can watch.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runner/run/events.h"
#include "runner/scenario/benchstate.h"
#include "runner/scenario/keys.h"
#include "vcl/virtualclock.h"

// Why virtual time stopped short of where it was asked to go.
enum class THalt { None, Asked, Closed, TickLimit };

class TTestBench {
public:
    // `speed` matters only when shown: virtual seconds per real second.
    TTestBench(bool shown, double speed);
    ~TTestBench();
    TTestBench(const TTestBench&) = delete;
    TTestBench& operator=(const TTestBench&) = delete;

    // Called as each arbiter pass ends: the window's opening pass (Start), one for each input the
    // window's handlers take (Set, whichever step it was), one for each tick.
    std::function<void(TPassCause cause)> OnPass;
    // Asked before each tick: true halts virtual time where it stands.
    std::function<bool()> ShouldHalt;

    // Creates the window at virtual time 0 with the tick count at 0: each scenario runs as if the
    // program had just started.
    void Open();

    // Moves the IR or bumper bar there, or puts the battery value in the box and has the battery
    // handler take it. A control that already holds the value is left alone: no pass.
    void Set(const TSetting& setting);
    // Presses the Stop/Go button.
    void Press();
    std::string ButtonCaption() const;
    // Steps the battery up-down up (+1) or down (-1) as a click on its arrow does: its handler
    // reads the box, then the up-down steps within its range.
    void StepBattery(int direction);
    // Puts the text in the battery box, as typing does; no pass.
    void Type(const std::string& text);

    // When the next tick is due; none while the timer is stopped.
    std::optional<std::int64_t> NextTick() const;
    // Lets virtual time pass to `ms`: every tick due by then arrives at its moment. Stops short
    // where it halts (asked, the window closed, the tick count at its limit), and says why.
    THalt AdvanceTo(std::int64_t ms);

    TBenchState State() const;

    // Shown: the person watching closed the window.
    bool Closed() const { return closed_; }
    // Shown: the window's title, after the program's own: "Tavrelo Test - what".
    void SetTitle(const std::string& what);
    // Shown: handles the window's events until the person watching closes it.
    void WaitUntilClosed();
    // The errors the window reported since last asked: an error in a handler, shown in the
    // program's error box, is collected here instead.
    std::vector<std::string> TakeErrors();

private:
    // Shown: waits, handling the window's events, until real time has caught up with `ms`; false
    // when the window was closed first.
    bool Pace(std::int64_t ms);
    // Shown: the virtual moment real time has reached, at most `ms`.
    std::int64_t PacedNow(std::int64_t ms) const;
    void Passed(TPassCause cause);
    void SetBattery(int value);
    void Refresh();
    template <class Event>
    void Observe(Event& event);

    TVirtualClock clock_;
    bool shown_;
    double speed_;
    bool closed_ = false;
    std::string title_; // the window's own title
    // Shown: the moment virtual time last began to pass, in both times.
    std::int64_t startedAt_ = 0;
    std::chrono::steady_clock::time_point startedAtReal_;
    std::vector<std::string> errors_;
};
