// The recorder without a window: a session told as events with their live times becomes a
// scenario whose waits put every tick between the same two actions in the replay, however the live
// ticks drifted; what becomes a step, a comment or nothing; and the expectations after a box was
// clicked by hand. Each recorded session is replayed to check that it passes and keeps the order.
// The file it goes to loses nothing when its .part file or its folder goes during the session.
#include <doctest/doctest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "runner/record/recordfile.h"
#include "runner/record/scenariowriter.h"
#include "runner/run/run.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int wander = 2;  // the behaviour's place in priority order
constexpr int forward = 1; // the lamp's place among the window's lamps
constexpr int wanderBox = 8;

// What the window shows while the IR reading stays at 90 or above and the bumper off.
TBenchState Wandering(bool ticking, int ir = 100, int checked = wanderBox)
{
    TBenchState state;
    state.ir = ir;
    state.behaviour = wander;
    state.motor = forward;
    state.checked = checked;
    state.ticking = ticking;
    return state;
}

struct Recorded {
    std::string text;
    Strings order; // the live session's ticks and actions: "tick", "ir=95", "stop", "up"
};

// Records a session told as "EVENT@MS" words: tick, ir=N, stop, go, up, down, end.
Recorded Record(const std::string& session)
{
    Recorded recorded;
    TScenarioWriter recorder([&](std::string_view text) { recorded.text += text; });
    bool ticking = true;
    recorder.Open(0, 1000, Wandering(ticking), "96", "2026-12-15 17:42:08");
    for (const std::string& word : Split(session, ' ', TEmptyParts::Skip)) {
        const std::string event = word.substr(0, word.find('@'));
        const std::int64_t ms = std::stoll(word.substr(word.find('@') + 1));
        if (event != "end")
            recorded.order.push_back(event);
        if (event == "tick") {
            recorder.Tick(ms);
        } else if (event.starts_with("ir=")) {
            TStep step;
            step.kind = TStepKind::Set;
            step.settings = {{TKey::Ir, std::stoi(event.substr(3))}};
            recorder.Act(ms, step, Wandering(ticking, std::stoi(event.substr(3))));
        } else if (event == "stop" || event == "go") {
            ticking = event == "go";
            TStep step;
            step.kind = TStepKind::Press;
            step.pressed = ticking ? TPressed::Go : TPressed::Stop;
            recorder.Act(ms, step, Wandering(ticking));
        } else if (event == "up" || event == "down") {
            recorder.StepBattery(ms, event == "up" ? TPressed::Up : TPressed::Down, "96", "96", Wandering(ticking));
        } else if (event == "end") {
            recorder.End(ms);
        }
    }
    return recorded;
}

// The replay's ticks and actions in the order they came, and its failures.
class TOrder final : public TRunObserver {
public:
    Strings order;
    Strings failures;

    void Pass(const TPass& pass) override
    {
        if (pass.cause == TPassCause::Tick)
            order.push_back("tick");
        else if (pass.cause == TPassCause::Set)
            order.push_back("ir=" + std::to_string(pass.state.ir));
        else if (pass.cause == TPassCause::Press)
            order.push_back("press");
    }
    void Press(const TButtonPress& press) override { order.push_back(press.state.ticking ? "go" : "stop"); }
    void Failure(const TFailure& failure) override { failures.push_back(FailureText(failure)); }
};

TOrder Replay(const std::string& text)
{
    TOrder observer;
    RunScenario(ParseScenario(text, "rec.scn"), TRunOptions(), &observer);
    return observer;
}

Strings Waits(const std::string& text)
{
    Strings waits;
    for (const std::string& line : Split(text, '\n'))
        if (line.starts_with("wait "))
            waits.push_back(line.substr(5));
    return waits;
}

} // namespace

TEST_CASE("the waits keep every tick between the same actions")
{
    const struct {
        std::string what;
        std::string session;
        Strings waits;
    } cases[] = {
        {"an action just before a tick", "ir=95@999 tick@1000 end@1200", {"999ms", "201ms"}},
        {"an action just after a tick", "tick@1000 ir=95@1000 end@1000", {"1s"}},
        {"a late tick after an action past the second", "ir=95@1003 tick@1004 ir=96@1005 end@1005", {"999ms", "2ms"}},
        {"drifting ticks",
         "tick@1004 tick@2009 ir=95@3010 tick@3013 ir=96@3014 tick@4018 end@4500",
         {"2999ms", "2ms", "1481ms"}},
        {"ticks while stopped",
         "tick@1001 stop@1500 go@4700 tick@5702 ir=95@5703 end@6000",
         {"1499ms", "3200ms", "1001ms", "297ms"}},
        {"a Go in the middle of a second",
         "stop@300 go@450 ir=95@1449 tick@1451 ir=96@1452 end@1452",
         {"300ms", "150ms", "999ms", "2ms"}},
        {"Stop and Go within a second, no tick between",
         "tick@1000 stop@1800 go@1900 tick@2902 end@2950",
         {"1800ms", "100ms", "1048ms"}},
        {"a period the busy program let lapse", "tick@1000 tick@3500 ir=95@3600 end@3600", {"2100ms"}},
        {"battery steps", "up@200 tick@1001 down@1001 end@1001", {"200ms", "800ms"}},
        {"a drag in one millisecond", "ir=99@10 ir=98@10 ir=97@10 end@10", {"10ms"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const Recorded recorded = Record(c.session);
        CHECK(Waits(recorded.text) == c.waits);
        const TOrder replayed = Replay(recorded.text);
        CHECK(replayed.failures == Strings());
        Strings order = recorded.order;
        for (std::string& event : order)
            if (event == "up" || event == "down")
                event = "press";
        CHECK(replayed.order == order);
    }
}

// The whole file for a short session: its header, the expectations after each action, a failed
// action and a box clicked by hand as comments, typing before the step that reads it.
TEST_CASE("a session as its file holds it")
{
    std::string text;
    TScenarioWriter recorder([&](std::string_view piece) { text += piece; });
    recorder.Open(0, 1000, Wandering(true), "96", "2026-12-15 17:42:08");
    TStep set;
    set.kind = TStepKind::Set;
    set.settings = {{TKey::Ir, 95}};
    CHECK(recorder.Act(340, set, Wandering(true, 95)) == 5);
    recorder.Failed(400, "set ir=94", "bad\nthing");
    recorder.StepBattery(500, TPressed::Up, "96", "97", Wandering(true, 95));     // no typing
    recorder.StepBattery(600, TPressed::Up, "97", "98", Wandering(true, 95));     // none again
    recorder.StepBattery(700, TPressed::Down, "5\n0", "49", Wandering(true, 95)); // typed
    recorder.HandClick(800, "Retreat", true);
    TStep stop;
    stop.kind = TStepKind::Press;
    stop.pressed = TPressed::Stop;
    CHECK(recorder.Act(900, stop, Wandering(false, 95, 9)) == 20);
    CHECK(recorder.Act(3000, set, Wandering(false, 95, 9)) == 23);
    recorder.End(3500);
    CHECK(text ==
          "# Recorded by tavrelo-run --record on 2026-12-15 17:42:08\n"
          "scenario \"Recorded 2026-12-15 17:42:08\"\n"
          "expect behaviour=Wander motor=Forward checked=Wander\n"
          "wait 340ms\n"
          "set ir=95\n"
          "expect behaviour=Wander motor=Forward checked=Wander\n"
          "# t=0.4 s: set ir=94 failed in the window and is left out: bad\\x0athing\n"
          "wait 160ms\n"
          "press up\n"
          "expect behaviour=Wander motor=Forward checked=Wander\n"
          "wait 100ms\n"
          "press up\n"
          "expect behaviour=Wander motor=Forward checked=Wander\n"
          "wait 100ms\n"
          "type \"5 0\"\n"
          "press down\n"
          "expect behaviour=Wander motor=Forward checked=Wander\n"
          "# t=0.8 s: Retreat ticked by hand, which the replay cannot do: the boxes are not expected from here on\n"
          "wait 200ms\n"
          "press stop\n"
          "expect motor=Forward\n" // no pass since the click: the box shows it
          "wait 2100ms\n"
          "set ir=95\n"
          "expect behaviour=Wander motor=Forward\n"
          "wait 500ms\n"
          "expect time=0\n");
    CHECK(recorder.Actions() == 6);
}

#ifndef _WIN32 // a file removed, or its folder, while it is open
// FILE.part gone during the session (alone, or with its folder) is noticed at the next piece and
// said; the whole recording is saved at the end where it can be: FILE when its folder is there,
// else NAME.recovered.scn in the working folder.
TEST_CASE("the recording file loses nothing")
{
    namespace fs = std::filesystem;
    const struct {
        std::string what;
        std::string lost;
        std::string savedIn; // relative to the test's folder
    } cases[] = {
        {"FILE.part removed", "part", "d/s.scn"},
        {"its folder removed", "folder", "work/s.recovered.scn"},
        {"its folder removed and back", "folder back", "d/s.scn"},
        {"a file in FILE's place meanwhile", "folder back, file there", "work/s.recovered.scn"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TTempFolder folder;
        std::error_code error;
        fs::create_directories(FsPath(folder.FilePath("d")), error);
        fs::create_directories(FsPath(folder.FilePath("work")), error);
        const fs::path previous = fs::current_path();
        fs::current_path(FsPath(folder.FilePath("work")));
        const std::string path = folder.FilePath("d/s.scn");
        {
            TRecordFile file(path);
            CHECK(file.Create());
            CHECK(file.Append("a\n") == "");
            if (c.lost == "part")
                fs::remove(FsPath(folder.FilePath("d/s.scn.part")), error);
            else
                fs::remove_all(FsPath(folder.FilePath("d")), error);
            const std::string said = file.Append("b\n");
            CAPTURE(said);
            CHECK(Contains(said,
                           c.lost == "part"
                               ? "s.scn.part was removed; the recording goes on in memory and is saved when it ends"
                               : "s.scn.part"));
            CHECK(file.Append("c\n") == ""); // said once
            if (Contains(c.lost, "back"))
                fs::create_directories(FsPath(folder.FilePath("d")), error);
            if (Contains(c.lost, "file there"))
                CHECK(WriteNewFile(path, "someone else's\n"));
            CHECK_FALSE(file.Save());
            CAPTURE(file.Problem());
            CHECK(Contains(file.Problem(), "the whole recording is saved in "));
        }
        fs::current_path(previous);
        CAPTURE(c.savedIn);
        CHECK(ReadText(folder.FilePath(c.savedIn)) == "a\nb\nc\n");
        CHECK_FALSE(Exists(folder.FilePath("d/s.scn.part")));
    }
}
#endif
