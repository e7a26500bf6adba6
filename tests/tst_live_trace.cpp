// A session in the real window recorded as it happens, on a virtual clock: each pass the live
// session tells its observer names the line of the recorded file that replays it, so the live
// trace's line column is the replay's, a typed text before a press of the up-down among them.
#include <doctest/doctest.h>
#include <string>
#include <string_view>
#include <vector>

#include "runner/record/livesession.h"
#include "runner/run/run.h"
#include "vcl/virtualclock.h"
#include "window/mainform.h"

namespace {

// Each pass and press as a row of the trace would hold it, less the time, which a replay need
// not share with the session: "set,4,ir=99 ...".
class TRows final : public TRunObserver {
public:
    void Pass(const TPass& pass) override
    {
        rows.push_back(std::string(CauseName(pass.cause)) + "," + std::to_string(pass.line) + "," + Shown(pass.state));
    }
    void Press(const TButtonPress& press) override
    {
        rows.push_back("button," + std::to_string(press.line) + "," + Shown(press.state));
    }
    std::vector<std::string> rows;

private:
    static std::string Shown(const TBenchState& state)
    {
        return "ir=" + std::to_string(state.ir) + " bumper=" + std::to_string(state.bumper) +
            " battery=" + std::to_string(state.battery) + " time=" + std::to_string(state.time) +
            " behaviour=" + std::to_string(state.behaviour) + " motor=" + std::to_string(state.motor) +
            " checked=" + std::to_string(state.checked) + " ticking=" + std::to_string(state.ticking);
    }
};

// A session recorded from the window's opening.
class TSession {
public:
    TSession()
        : recorder_([this](std::string_view piece) { text.append(piece); }),
          session_(recorder_, live, clock_, [this] { return clock_.Now(); })
    {
        session_.Open("2026-12-15 17:42");
    }

    void At(std::int64_t ms) { clock_.AdvanceTo(ms); }
    void End(std::int64_t ms)
    {
        At(ms);
        session_.End();
    }

    TRows live;
    std::string text;

private:
    TVirtualClock clock_;
    TScenarioWriter recorder_;
    TLiveSession session_;
};

} // namespace

TEST_CASE("the live trace names the lines the replay runs")
{
    std::vector<std::string> liveRows;
    std::string recorded;
    {
        TSession session;
        session.At(300);
        Form1->IR_Scroller->Scroll(TScrollCode::scLineUp);
        session.At(1500); // a tick
        Form1->G_BattVolt_Data_Edit->TextEdited("50");
        Form1->G_BattVolt_Data_UpDown->Step(+1); // the typed text, then the press of the arrow
        session.At(1700);
        Form1->BumperScroller->Scroll(TScrollCode::scLineDown);
        session.At(2100);
        Form1->Button1->Click(); // Stop
        session.At(2400);
        Form1->G_BattVolt_Data_Edit->TextEdited("70");
        Form1->G_BattVolt_Data_UpDown->Step(-1);
        session.At(2600);
        Form1->Button1->Click(); // Go
        session.End(4000);
        liveRows = session.live.rows;
        recorded = session.text;
    }
    CAPTURE(recorded);
    REQUIRE(recorded.find("type \"50\"\npress up\n") != std::string::npos);
    REQUIRE(recorded.find("type \"70\"\npress down\n") != std::string::npos);

    TRows replayed;
    const TRunResult result = RunScenario(ParseScenario(recorded, "recorded.scn"), TRunOptions(), &replayed);
    REQUIRE(result.failures.empty());
    CHECK(replayed.rows == liveRows);
    CHECK(liveRows.size() == 10); // the opening, the IR, the bumper, two arrows, two presses, three ticks
}
