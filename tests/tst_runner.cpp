// Scenarios run against the real window and controller in virtual time: when ticks arrive
// around Stop and Go and at the end of a wait, when a replayed row applies, what a set does and
// when it does nothing, how wait-until and a failed step end, and what a failure says.
#include <doctest/doctest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "runner/base/timetext.h"
#include "runner/observe/coverage.h"
#include "runner/run/run.h"
#include "runner/run/testbench.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/tempfolder.h"
#include "vcl/application.h"
#include "window/mainform.h"

namespace {

struct Outcome {
    std::vector<std::string> passes; // "cause@ms" for each pass after the opening one
    std::vector<std::string> failures;
    TRunResult result;
};

Outcome Run(const std::string& text, bool keepGoing = false, const std::string& path = "t.scn")
{
    Outcome outcome;
    TRunOptions options;
    options.keepGoing = keepGoing;
    const TScenario scenario = ParseScenario(text, path);
    outcome.result = RunScenario(scenario, options, [&](const TPass& pass) {
        if (pass.number > 0)
            outcome.passes.push_back(std::string(CauseName(pass.cause)) +
                                     (pass.line ? std::to_string(pass.line) : std::string()) + "@" +
                                     std::to_string(pass.state.ms));
    });
    for (const TFailure& failure : outcome.result.failures)
        outcome.failures.push_back(FailureText(failure));
    return outcome;
}

using Strings = std::vector<std::string>;

} // namespace

TEST_CASE("ticks come as the window's timer brings them")
{
    const struct {
        std::string what;
        std::string scenario;
        Strings passes; // left unchecked where empty
    } cases[] = {
        {"one a second from the window's creation", "wait 2500ms", {"tick@1000", "tick@2000"}},
        {"a tick due at the end of a wait arrives", "wait 2s", {"tick@1000", "tick@2000"}},
        {"a wait of nothing", "wait 1000ms\nwait 0s", {"tick@1000"}},
        {"none while stopped", "wait 1500ms\npress stop\nwait 10s", {"tick@1000"}},
        {"Go starts a full period",
         "wait 1500ms\npress stop\nwait 1700ms\npress go\nwait 2s",
         {"tick@1000", "tick@4200", "tick@5200"}},
        {"Stop and Go at once", "wait 700ms\npress stop\npress go\nwait 1s", {"tick@1700"}},
        {"a day of ticks", "wait 86400s\nexpect time=86400", {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Outcome outcome = Run(c.scenario);
        CHECK(outcome.failures == Strings());
        if (!c.passes.empty())
            CHECK(outcome.passes == c.passes);
        CHECK(outcome.result.passes == 1 + static_cast<int>(outcome.passes.size()));
    }
}

TEST_CASE("a set is one arbiter pass for each value that changes")
{
    const struct {
        std::string what;
        std::string scenario;
        Strings passes;
    } cases[] = {
        {"each value, left to right", "set ir=89 bumper=on battery=50", {"set1@0", "set1@0", "set1@0"}},
        {"values the controls already hold", "set ir=100 bumper=off battery=96", {}},
        {"only what changes", "set ir=100 bumper=1", {"set1@0"}},
        {"the same value again", "set ir=5\nset ir=5\nset ir=6", {"set1@0", "set3@0"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(Run(c.scenario).passes == c.passes);
    }
}

TEST_CASE("a set takes the window's own road")
{
    const Outcome outcome =
        Run("set ir=89 battery=50\n"
            "expect ir=89 battery=50 behaviour=\"Collision Avoid\" motor=Left checked=\"Collision Avoid, Wander\"");
    CHECK(outcome.failures == Strings());
    CHECK(Form1 == nullptr); // each run has a window of its own, gone when the run ends
}

TEST_CASE("each run starts as the program does")
{
    Run("set ir=3 bumper=on battery=7\nwait 5s");
    const Outcome outcome =
        Run("expect ir=100 bumper=off battery=96 time=0 behaviour=Wander motor=Forward checked=Wander button=Stop");
    CHECK(outcome.failures == Strings());
}

TEST_CASE("a replayed row applies once time reaches it")
{
    TTempFolder folder;
    REQUIRE(WriteIn(folder.Path(), "log.csv", "t_s,ir,bumper\n0,80,\n1.5,,on\n3,120,\n3,,off\n"));
    const Outcome outcome =
        Run("wait 500ms\nreplay log.csv\nexpect time=3 ir=120 bumper=off", false, folder.FilePath("t.scn"));
    CHECK(outcome.failures == Strings());
    // Rows at 0.5, 2 and 3.5 s: the ticks due at or before a row arrive first.
    CHECK(
        outcome.passes ==
        Strings{"replay2@500", "tick@1000", "tick@2000", "replay2@2000", "tick@3000", "replay2@3500", "replay2@3500"});
    CHECK(outcome.result.ms == 3500); // the replay ends at its last row
}

TEST_CASE("wait-until goes tick by tick until it holds")
{
    const struct {
        std::string what;
        std::string scenario;
        std::int64_t endsAt;
        std::string failure;
    } cases[] = {
        {"holds already", "wait 300ms\nwait-until time=0 within 5s", 300, ""},
        {"holds at a tick", "wait-until time=3 within 5s", 3000, ""},
        {"a tick at the very end counts", "wait-until time=2 within 2s", 2000, ""},
        {"does not hold", "wait-until time=3 within 2999ms", 2999,
         "t.scn:1: time=3 did not hold within 2999 ms (t=2.999 s; ir=100 bumper=off battery=96 time=2)"},
        {"no ticks while stopped", "press stop\nwait-until time=1 within 30s", 30000,
         "t.scn:2: time=1 did not hold within 30 s (t=30 s; ir=100 bumper=off battery=96 time=0)"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Outcome outcome = Run(c.scenario);
        CHECK(outcome.failures == (c.failure.empty() ? Strings() : Strings{c.failure}));
        CHECK(outcome.result.ms == c.endsAt);
    }
}

TEST_CASE("a failed step says what and where, with the state")
{
    const struct {
        std::string what;
        std::string scenario;
        std::string failure;
    } cases[] = {
        {"expect", "set ir=60\n\nexpect behaviour=Wander",
         "t.scn:3: expected behaviour=Wander, got Collision Avoid (t=0 s; ir=60 bumper=off battery=96 time=0)"},
        {"expect, two conditions", "expect motor=Left checked=none button=Go",
         "t.scn:1: expected motor=Left, got Forward; expected checked=none, got Wander; expected button=Go, got Stop "
         "(t=0 s; ir=100 bumper=off battery=96 time=0)"},
        {"press", "wait 2s\npress go",
         "t.scn:2: press go: the button reads Stop (t=2 s; ir=100 bumper=off battery=96 time=2)"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(Run(c.scenario).failures == Strings{c.failure});
    }
}

// press up and down step the battery's up-down as its arrows do: the handler reads the box, one
// pass caused by the press, then the up-down steps; type fills the box and runs no pass.
TEST_CASE("press up and down and type, as the window takes them")
{
    const struct {
        std::string what;
        std::string scenario;
        Strings passes;
    } cases[] = {
        {"the battery one step behind the box",
         "press up\nexpect battery=96\npress up\nexpect battery=97",
         {"press1@0", "press3@0"}},
        {"a typed number read at the next step",
         "type \"50\"\nexpect battery=96\npress down\npress down\nexpect battery=49",
         {"press3@0", "press4@0"}},
        {"the top end", "type \"120\"\npress up\npress up\nexpect battery=120", {"press2@0", "press3@0"}},
        {"the bottom end",
         "type \"0\"\npress down\npress down\npress up\nexpect battery=0",
         {"press2@0", "press3@0", "press4@0"}},
        {"letters: the last number the up-down held",
         "press up\ntype \"abc\"\npress up\nexpect battery=97\npress down\nexpect battery=98",
         {"press1@0", "press3@0", "press5@0"}},
        {"typing alone", "type \"7\"\nwait 1s\nexpect battery=96", {"tick@1000"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Outcome outcome = Run(c.scenario);
        CHECK(outcome.failures == Strings());
        CHECK(outcome.passes == c.passes);
    }
}

TEST_CASE("a run stops at its first failure unless it keeps going")
{
    const std::string scenario = "expect motor=Left\npress go\nwait 1s\nexpect time=2";
    const Outcome stopped = Run(scenario);
    CHECK(stopped.failures.size() == 1);
    CHECK(stopped.result.ms == 0);
    const Outcome going = Run(scenario, true);
    REQUIRE(going.failures.size() == 3);
    CHECK(going.failures[1].starts_with("t.scn:2: press go: the button reads Stop"));
    CHECK(going.passes == Strings{"tick@1000"}); // the failed press pressed nothing
}

TEST_CASE("the battery arrows and typing act as in the window")
{
    const struct {
        std::string what;
        std::string scenario;
        Strings passes;
    } cases[] = {
        // The handler reads the box before the step: the input stays one step behind it.
        {"up", "press up\nexpect battery=96\npress up\nexpect battery=97", {"press1@0", "press3@0"}},
        {"typed, then down", "type \"50\"\nexpect battery=96\npress down\nexpect battery=50", {"press3@0"}},
        {"at the top of the range", "type \"120\"\npress up\npress up\nexpect battery=120", {"press2@0", "press3@0"}},
        {"letters in the box", "type \"abc\"\npress down\nexpect battery=96", {"press2@0"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Outcome outcome = Run(c.scenario);
        CHECK(outcome.failures == Strings());
        CHECK(outcome.passes == c.passes);
    }
}

// A rule is checked when its line is reached and after every pass and press from then on,
// whatever caused the pass; the message says what broke it.
TEST_CASE("a rule is checked at every pass and press")
{
    const struct {
        std::string what;
        std::string scenario;
        std::string failure;
    } cases[] = {
        {"broken as it is reached", "set ir=50\nalways motor=Forward",
         "t.scn:2: always motor=Forward broken as its line is reached (t=0 s; ir=50 bumper=off battery=96 time=0; "
         "behaviour Collision Avoid, motor Left)"},
        {"by a set", "always ir<90 => motor=Left\nset ir=95\nset bumper=on ir=89",
         "t.scn:1: always ir<90 => motor=Left broken by line 3 (t=0 s; ir=89 bumper=on battery=96 time=0; "
         "behaviour Retreat, motor Reverse)"},
        {"by a tick", "never time>=3\nwait 10s",
         "t.scn:1: never time>=3 broken by the tick at t=3 s (t=3 s; ir=100 bumper=off battery=96 time=3; "
         "behaviour Wander, motor Forward)"},
        {"by a press", "never button=Go\nwait 1500ms\npress stop",
         "t.scn:1: never button=Go broken by line 3 (t=1.5 s; ir=100 bumper=off battery=96 time=1; behaviour "
         "Wander, motor Forward)"},
        {"by an arrow", "always battery<=96\npress up\npress up",
         "t.scn:1: always battery<=96 broken by line 3 (t=0 s; ir=100 bumper=off battery=97 time=0; behaviour "
         "Wander, motor Forward)"},
        {"by a replayed row", "never ir=7\nreplay rows.csv",
         "t.scn:1: never ir=7 broken by line 2, replayed row 3 (t=2 s; ir=7 bumper=off battery=96 time=2; "
         "behaviour Collision Avoid, motor Left)"},
        {"only from its line on", "set ir=5\nset ir=100\nnever ir=5\nwait 2s", ""},
    };
    TTempFolder folder;
    REQUIRE(WriteIn(folder.Path(), "rows.csv", "t_s,ir\n1,8\n2,7\n3,6\n"));
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Outcome outcome = Run(c.scenario, false, folder.FilePath("t.scn"));
        Strings failures;
        for (const std::string& message : outcome.failures)
            failures.push_back(message.substr(folder.Path().size() + 1));
        CHECK(failures == (c.failure.empty() ? Strings() : Strings{c.failure}));
    }
}

// A broken rule ends the run at that very moment, unless it keeps going; each rule is reported
// once.
TEST_CASE("a broken rule stops the run there")
{
    const std::string scenario = "never time=2\nalways time<3\nwait 5s";
    const Outcome stopped = Run(scenario);
    CHECK(stopped.failures.size() == 1);
    CHECK(stopped.result.ms == 2000);
    const Outcome going = Run(scenario, true);
    CHECK(going.failures.size() == 2);
    CHECK(going.result.ms == 5000);
    REQUIRE(going.result.rules.size() == 2);
    CHECK((going.result.rules[0].broken && going.result.rules[1].broken));
}

// Every check counts, whatever caused it: the rule's line reached, a pass, a press. A never rule
// of several conditions counts each on its own; the keys' values at the checks are kept.
TEST_CASE("a rule counts the checks its conditions held")
{
    const struct {
        std::string what;
        std::string scenario;
        long long checks;
        long long held;
        int firstLine;
        std::vector<long long> conditions;
        std::string reached;
    } cases[] = {
        {"a set and three ticks",
         "always ir<90 => motor=Left\nset ir=89\nwait 3s\nset ir=95\nwait 2s",
         8,
         4,
         2,
         {4},
         "ir reached 89..100"},
        {"as its line is reached",
         "wait 3s\npress stop\nalways button=Go => time<3",
         1,
         1,
         3,
         {1},
         "time reached 3..3"},
        {"at a press", "always button=Go => time>=0\npress stop\npress go", 3, 1, 2, {1}, "button reached Stop, Go"},
        {"each condition of a never rule",
         "never bumper=on time>=5 ir<90\nset bumper=on\nwait 2s\nset ir=89",
         5,
         0,
         0,
         {4, 0, 1},
         "bumper reached off, on"},
        {"none for a rule of one condition", "never ir=5\nwait 1s", 2, 0, 0, {}, "behaviour reached Wander only"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Outcome outcome = Run(c.scenario);
        REQUIRE(outcome.result.rules.size() == 1);
        const TRuleTally& tally = outcome.result.rules[0];
        CHECK(tally.checks == c.checks);
        CHECK(tally.held == c.held);
        if (c.held > 0)
            CHECK(tally.firstHeld.line == c.firstLine);
        CHECK(tally.conditionHeld == c.conditions);
        const std::string key = c.reached.substr(0, c.reached.find(' '));
        CHECK(outcome.result.reached.Text(*FindKey(key)) == c.reached);
    }
}

// Each step, each tick and each replayed row is work, and so is the window's opening; a run given
// a limit stops where it reaches it.
TEST_CASE("a run counts its work and stops at its limit")
{
    const TScenario scenario = ParseScenario("set ir=5\nwait 10s\nexpect time=10", "t.scn");
    const TRunResult whole = RunScenario(scenario, {});
    CHECK(whole.work == OpeningWork + 3 + 10);
    CHECK(whole.end == TRunEnd::Completed);
    TRunOptions options;
    options.workLimit = OpeningWork + 2 + 4;
    const TRunResult cut = RunScenario(scenario, options);
    CHECK(cut.end == TRunEnd::OutOfWork);
    CHECK(cut.ms == 4000);
    CHECK(cut.failures.empty());
}

// Shown on the screen, a window closed during a wait ends the run where it was closed: the
// person watching closes it a tenth of a second into the wait, as the backend's own clock tells.
TEST_CASE("a window closed mid-wait ends the run there")
{
    TRunOptions options;
    options.shown = true;
    options.speed = 10; // a virtual second every 100 ms: the whole wait takes 6 s
    const TScenario scenario = ParseScenario("wait 60s\nexpect time=60", "t.scn");
    TClock& platform = Application->PlatformClock();
    int closer = 0;
    closer = platform.StartTimer(100, [&] {
        platform.StopTimer(closer);
        if (Form1)
            Form1->Close();
    });
    REQUIRE(closer != 0);
    int ticks = 0;
    const TRunResult result =
        RunScenario(scenario, options, [&](const TPass& pass) { ticks += pass.cause == TPassCause::Tick ? 1 : 0; });
    platform.StopTimer(closer);
    CHECK(result.end == TRunEnd::Closed);
    REQUIRE(result.failures.size() == 1);
    CHECK(result.ms < 60'000);
    CHECK(ticks == int(result.ms / 1000)); // the ticks reached, and no more
    CHECK(FailureText(result.failures[0]).starts_with("t.scn:1: the window was closed (t=" + SecondsText(result.ms)));
}

// The tick count is a 32-bit integer: a tick that would carry it past its limit is refused.
TEST_CASE("the tick count stops at its limit")
{
    TTestBench bench(false, 1);
    int ticks = 0;
    bench.OnPass = [&](TPassCause cause) { ticks += cause == TPassCause::Tick ? 1 : 0; };
    bench.Open();
    TimerTicks = std::numeric_limits<std::int32_t>::max() - 2;
    CHECK(bench.AdvanceTo(10'000) == THalt::TickLimit);
    CHECK(ticks == 2);
    CHECK(TimerTicks == std::numeric_limits<std::int32_t>::max());
    CHECK(bench.State().ms == 2'000);
}

// Coverage read from the passes: who was in charge, who was asked and declined, the changes, the
// commands, the readings either side of the threshold, where each was first reached.
TEST_CASE("coverage counts what the passes reached")
{
    const struct {
        std::string what;
        std::string scenario;
        Strings reached; // "item count place", in the items' order
    } cases[] = {
        {"the window at rest",
         "wait 2s",
         {"Wander in charge 3 t.scn at start", "Retreat declined 3 t.scn at start",
          "Collision Avoid declined 3 t.scn at start", "motor Forward 3 t.scn at start"}},
        {"across the threshold and the bumper",
         "set ir=90\nset ir=89\nset bumper=on\nwait 1s",
         {"Retreat in charge 2 t.scn:3", "Collision Avoid in charge 1 t.scn:2", "Wander in charge 2 t.scn at start",
          "Retreat declined 3 t.scn at start", "Collision Avoid declined 2 t.scn at start",
          "Collision Avoid -> Retreat 1 t.scn:3", "Wander -> Collision Avoid 1 t.scn:2", "motor Reverse 2 t.scn:3",
          "motor Forward 2 t.scn at start", "motor Left 1 t.scn:2", "IR at 89 3 t.scn:2", "IR at 90 1 t.scn:1"}},
        {"a guarded rule's left side",
         "always ir<90 => motor=Left\nset ir=50\nwait 1s\nset ir=100",
         {"Collision Avoid in charge 2 t.scn:2", "Wander in charge 2 t.scn at start",
          "Retreat declined 4 t.scn at start", "Collision Avoid declined 2 t.scn at start",
          "Collision Avoid -> Wander 1 t.scn:4", "Wander -> Collision Avoid 1 t.scn:2",
          "motor Forward 2 t.scn at start", "motor Left 2 t.scn:2",
          "t.scn:1 always ir<90 => motor=Left: left side held 2 t.scn:2"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TCoverage coverage;
        coverage.Begin("t.scn");
        RunScenario(ParseScenario(c.scenario, "t.scn"), {}, &coverage);
        Strings items;
        for (const TCoverage::TGrouped& grouped : coverage.Items())
            if (grouped.item.Reached())
                items.push_back(grouped.item.name + " " + std::to_string(grouped.item.count) + " " +
                                grouped.item.first);
        CHECK(items == c.reached);
        CHECK(coverage.Reached() == int(c.reached.size()));
    }
}

TEST_CASE("an interrupted run stops where it stands")
{
    TRunOptions options;
    int passes = 0;
    options.interrupted = [&passes] { return passes >= 5; };
    const TScenario scenario = ParseScenario("wait 100s\nexpect time=100", "t.scn");
    const TRunResult result = RunScenario(scenario, options, [&](const TPass&) { ++passes; });
    CHECK(result.end == TRunEnd::Interrupted);
    CHECK(result.ms == 4'000);
    REQUIRE(result.failures.size() == 1);
    CHECK(FailureText(result.failures[0]) ==
          "t.scn:1: interrupted at t=4 s (t=4 s; ir=100 bumper=off battery=96 time=4)");
}
