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

#include "runner/keys.h"
#include "vcl/virtualclock.h"

// What the controller holds and the window shows.
struct TBenchState {
    std::int64_t ms = 0; // virtual time
    int ir = 0;          // the controller's four inputs
    int bumper = 0;
    int battery = 0;
    int time = 0;
    int behaviour = -1; // the behaviour in charge, by its place in priority order; -1 for none
    int motor = -1;     // the lit lamp, by its place among the window's lamps; -1 for none
    int checked = 0;    // the action boxes, one bit each, top to bottom
};

enum class TPassCause { Start, Input, Tick };

class TTestBench {
public:
    // `speed` matters only when shown: virtual seconds per real second.
    TTestBench(bool shown, double speed);
    ~TTestBench();
    TTestBench(const TTestBench&) = delete;
    TTestBench& operator=(const TTestBench&) = delete;

    // Called as each arbiter pass ends: the window's opening pass, one for each input the
    // window's handlers take, one for each tick.
    std::function<void(TPassCause cause)> OnPass;

    // Creates the window at virtual time 0 with the tick count at 0, as the program starts.
    void Open();

    // Moves the IR or bumper bar there, or puts the battery value in the box and has the battery
    // handler take it. A control that already holds the value is left alone: no pass.
    void Set(const TSetting& setting);
    // Presses the Stop/Go button.
    void Press();
    std::string ButtonCaption() const;

    // When the next tick is due; none while the timer is stopped.
    std::optional<std::int64_t> NextTick() const;
    // Lets virtual time pass to `ms`: every tick due by then arrives at its moment.
    void AdvanceTo(std::int64_t ms);

    TBenchState State() const;
    // The value a condition on the key reads; the button reads 0 for "Stop", 1 for "Go", -1 else.
    int Value(TKey key) const;

    // Shown: the person watching closed the window.
    bool Closed() const;
    // The errors the window reported since last asked: an error in a handler, shown in the
    // program's error box, is collected here instead.
    std::vector<std::string> TakeErrors();

private:
    // Shown: waits, handling the window's events, until real time has caught up with `ms`.
    void Pace(std::int64_t ms);
    void Passed(TPassCause cause);
    template <class Event>
    void Observe(Event& event);

    TVirtualClock clock_;
    bool shown_;
    double speed_;
    // Shown: the moment virtual time last began to pass, in both times.
    std::int64_t startedAt_ = 0;
    std::chrono::steady_clock::time_point startedAtReal_;
    std::vector<std::string> errors_;
};
