#pragma once
// A live session in the test bench's window written as a scenario that replays it: what the
// operator did that the controller saw becomes a step, with a wait before it and an expect of what
// the window showed after it. It hears the session as events with their live times in
// milliseconds, needs no window, and hands the file on piece by piece as the session goes.
//
//   # Recorded by tavrelo-run --record on 2026-12-15 17:42:08
//   scenario "Recorded 2026-12-15 17:42:08"
//   expect behaviour=Wander motor=Forward checked=Wander
//   wait 2340ms
//   set ir=95
//   expect behaviour=Wander motor=Forward checked=Wander
//   ...
//   wait 1600ms
//   expect time=9
//
// Ticks are not written: the replay's timer brings them, one a period from the window's opening
// and from each Go. Live ticks come late by a little, and later still when the program is busy, so
// each step is placed in the replay from the last tick delivered before it (or the opening, or the
// Go), as long after it as in the session, but always before the replay's next tick: every tick
// then falls between the same two actions as it did in the session.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runner/scenario/benchstate.h"
#include "runner/scenario/scenario.h"

class TScenarioWriter {
public:
    // Takes the file a piece at a time, each piece whole lines, to be written out at once.
    using TSink = std::function<void(std::string_view text)>;
    explicit TScenarioWriter(TSink sink);

    // The window opened at `ms` with its timer armed to tick every `period` ms; it shows `state`,
    // and the battery box holds `box`. `when` is the local date and time: "2026-12-15 17:42:08".
    void Open(std::int64_t ms, std::int64_t period, const TBenchState& state, const std::string& box,
              const std::string& when);
    // The window's timer delivered a tick.
    void Tick(std::int64_t ms);
    // A bar moved (a set of one value) or the Stop/Go button was pressed, and the window then showed
    // `after`. Answers the line of the step.
    int Act(std::int64_t ms, const TStep& step, const TBenchState& after);
    // The battery up-down stepped (press up or down): its box held `before` as it stepped and
    // `after` once it had. Text the operator typed there since the last step comes first as a type
    // step. Answers the line of the press.
    int StepBattery(std::int64_t ms, TPressed arrow, const std::string& before, const std::string& after,
                    const TBenchState& state);
    // The handler of an action failed (the window showed its error box): the action changed nothing
    // the replay could repeat, so it is a comment.
    void Failed(std::int64_t ms, const std::string& action, const std::string& message);
    // An action box was ticked or unticked by hand. The replay cannot click a box, so from here on
    // the boxes are not expected; nor is the behaviour in charge, which the boxes show, until the
    // next arbiter pass writes them.
    void HandClick(std::int64_t ms, const std::string& caption, bool checked);
    // The session ended: a wait to that moment and the ticks delivered.
    void End(std::int64_t ms);

    int Actions() const { return actions_; }
    int Ticks() const { return ticks_; }

private:
    // The replay's moment for what happened live at `ms`.
    std::int64_t ReplayTime(std::int64_t ms) const;
    // A wait from the replay's present moment to `at`, none when there is nothing to wait.
    std::string WaitTo(std::int64_t at);
    std::string Expectation(const TBenchState& state) const;
    // Writes the piece and answers the line its first line has in the file.
    int Write(const std::string& text);

    TSink sink_;
    int lines_ = 0;
    int actions_ = 0; // written as steps
    int ticks_ = 0;
    std::int64_t period_ = 1000;
    std::int64_t now_ = 0; // the replay's present moment: where the waits written so far end
    // The last moment the timer's rhythm was set (the opening, a Go or a tick), live and in the
    // replay, and whether it runs: the replay's next tick comes a period after that moment.
    std::int64_t anchorLive_ = 0;
    std::int64_t anchorReplay_ = 0;
    bool ticking_ = true;
    std::string box_;          // the battery box as the last step of the up-down left it
    bool handClicked_ = false; // a box was clicked by hand at some time
    bool boxesByHand_ = false; // since the last pass
};
