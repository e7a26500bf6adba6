#pragma once
// A session in the test bench's window, heard as it happens. The window is created as the program
// creates it, its timer on the clock given (the platform's in a real session), and watched from
// outside its handlers: the events of the bars, the up-down, the button and the action boxes are
// wrapped, and the timer's ticks are heard through the clock, so each action and each tick is
// known once its arbiter pass has ended. The scenario writer writes them as a scenario; the observer is
// told them as a run's passes and presses, for the trace and the timeline.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runner/record/scenariowriter.h"
#include "runner/run/run.h"
#include "vcl/clock.h"

class TLiveSession {
public:
    // `now` tells the time on `clock` in milliseconds.
    TLiveSession(TScenarioWriter& writer, TRunObserver& observer, TClock& clock, std::function<std::int64_t()> now);
    // Destroys the window.
    ~TLiveSession();
    TLiveSession(const TLiveSession&) = delete;
    TLiveSession& operator=(const TLiveSession&) = delete;

    // Creates the window `Form1`, not yet shown, with the tick count at 0, and begins to listen.
    // `when` is the local date and time the recording's header gives.
    void Open(const std::string& when);
    // The session ends now: nothing is heard after it.
    void End();

    // Milliseconds since the window was opened.
    std::int64_t Now() const;

private:
    class TTickClock;
    struct TPendingStep {
        bool heard = false; // its handler has run, and the step is not yet applied
        std::int64_t ms = 0;
        std::string box; // the battery box as it stepped
        TBenchState state;
    };

    void Watch();
    // Runs a handler of the window as part of an action; a failure is recorded as it goes on to
    // the layer, which shows it in the error box.
    template <class Call>
    void Handle(std::int64_t ms, const std::string& action, Call call);
    void Ticked(const std::function<void()>& tick);
    void Acted(std::int64_t ms, const TStep& step);
    void Passed(TPassCause cause, int line, const TBenchState& state);

    TScenarioWriter& writer_;
    TRunObserver& observer_;
    std::unique_ptr<TTickClock> clock_;
    std::function<std::int64_t()> now_;
    std::int64_t origin_ = 0;
    std::int64_t armedAt_ = -1; // when the window's timer was last armed
    bool listening_ = false;
    int handling_ = 0; // inside a handler or a tick: a box written then is the arbiter's
    int passes_ = 0;
    TPendingStep step_;
};
