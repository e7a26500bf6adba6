// A session in the real window, driven through its own controls as an operator drives them and
// recorded, its timer on a virtual clock so that the test is fast and exact: the recorded file
// replays to the live session's trace, pass for pass; what the controller does not see is no step;
// a handler that failed is a comment. The operator's input reaches each control as every backend
// hands it over: a scroll code for the bars, a step for the up-down's arrows and keys, the edited
// text for the box, a click for the button, the boxes and the radio items.
#include <doctest/doctest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runner/observe/trace.h"
#include "runner/record/livesession.h"
#include "runner/run/observers.h"
#include "testform.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"
#include "vcl/virtualclock.h"
#include "window/mainform.h"

namespace {

using Strings = std::vector<std::string>;

// Typed into the battery box over whatever it held, a character at a time.
void TypeIntoBattery(const std::string& text)
{
    for (std::size_t typed = 1; typed <= text.size(); ++typed)
        Form1->G_BattVolt_Data_Edit->TextEdited(text.substr(0, typed));
}

// The virtual clock, able to refuse a timer as a platform out of timers does.
class TTestClock final : public TClock {
public:
    TVirtualClock clock;
    bool refuse = false;

    int StartTimer(std::uint32_t interval, std::function<void()> tick) override
    {
        return refuse ? 0 : clock.StartTimer(interval, std::move(tick));
    }
    void StopTimer(int id) override { clock.StopTimer(id); }
};

// The trace's rows without t_s and line, which a replay need not share with the session.
Strings Rows(const std::string& path)
{
    if (!Exists(path))
        return {"(missing)"};
    Strings rows;
    for (const std::string& row : Split(ReadText(path), '\n', TEmptyParts::Skip)) {
        Strings cells = Split(row, ',');
        cells.erase(cells.begin() + 3);
        cells.erase(cells.begin() + 1);
        rows.push_back(Join(cells, ","));
    }
    return rows;
}

class TFailures final : public TRunObserver {
public:
    Strings messages;
    void Failure(const TFailure& failure) override { messages.push_back(FailureText(failure)); }
};

// A session recorded from the window's opening, with its trace.
class Recording {
public:
    Recording() : recorder_([this](std::string_view piece) { text += piece; }), trace_(folder_.FilePath("live.csv"))
    {
        trace_.Open();
        session_ = std::make_unique<TLiveSession>(recorder_, trace_, clock, [this] { return clock.clock.Now(); });
        session_->Open("2026-12-15 17:42");
    }

    // Virtual time passes to `ms`, the window's ticks with it.
    void At(std::int64_t ms) { clock.clock.AdvanceTo(ms); }

    // Ends the session at `ms` and replays the file: its failures.
    Strings EndAndReplay(std::int64_t ms)
    {
        At(ms);
        session_->End();
        trace_.Commit();
        session_.reset();
        TTrace replayTrace(folder_.FilePath("replay.csv"));
        replayTrace.Open();
        TFailures failures;
        TObservers observers;
        observers.Add(&replayTrace);
        observers.Add(&failures);
        RunScenario(ParseScenario(text, "rec.scn"), TRunOptions(), &observers);
        replayTrace.Commit();
        return failures.messages;
    }

    Strings LiveRows() const { return Rows(folder_.FilePath("live.csv")); }
    Strings ReplayedRows() const { return Rows(folder_.FilePath("replay.csv")); }
    Strings Lines(const std::string& start) const { return Starting(Split(text, '\n'), start); }

    TTestClock clock;
    std::string text;

private:
    TTempFolder folder_;
    TScenarioWriter recorder_;
    TTrace trace_;
    std::unique_ptr<TLiveSession> session_;
};

} // namespace

TEST_CASE("a session replays to the same trace")
{
    Recording recording;
    Form1->Show();
    recording.At(2340);
    Form1->IR_Scroller->Scroll(TScrollCode::scLineUp); // its left arrow
    recording.At(2520);
    // A drag of the IR bar's thumb to the left, a position at a time, one every 16 ms.
    int thumb = Form1->IR_Scroller->Position();
    for (int moved = 0; moved < 12; ++moved) {
        recording.At(2520 + 16 * moved);
        thumb -= 2;
        Form1->IR_Scroller->Scroll(TScrollCode::scTrack, thumb);
    }
    Form1->IR_Scroller->Scroll(TScrollCode::scPosition, thumb); // released there
    CHECK(Form1->IR_Scroller->Position() < 90);
    recording.At(4015);
    Form1->BumperScroller->Scroll(TScrollCode::scBottom); // End
    recording.At(5999);
    Form1->Button1->Click(); // Stop
    recording.At(8200);
    Form1->G_BattVolt_Data_Edit->SelectAll();
    TypeIntoBattery("50");
    CHECK(Form1->G_BattVolt_Data_UpDown->ArrowKey(+1)); // Up in the box
    recording.At(8300);
    Form1->G_BattVolt_Data_UpDown->Step(-1); // its down arrow
    recording.At(9100);
    Form1->Button1->Click();                           // Go, in the middle of a second
    recording.At(10100);                               // the tick comes a whole second after it
    Form1->BumperScroller->Scroll(TScrollCode::scTop); // Home
    Form1->IR_Scroller->Scroll(TScrollCode::scBottom); // End

    CHECK(recording.EndAndReplay(12345) == Strings());
    const Strings live = recording.LiveRows();
    CHECK(recording.ReplayedRows() == live);
    for (const std::string cause : {",start,", ",set,", ",press,", ",tick,"}) {
        CAPTURE(cause);
        CHECK(std::any_of(live.begin(), live.end(), [&](const std::string& row) { return Contains(row, cause); }));
    }
    CHECK(recording.Lines("type ") == Strings{"type \"50\""});
    CHECK(recording.Lines("press ") == Strings{"press stop", "press up", "press down", "press go"});
    const Strings lines = Split(recording.text, '\n', TEmptyParts::Skip);
    REQUIRE_FALSE(lines.empty());
    CHECK(lines.back() == "expect time=8");
}

TEST_CASE("what the controller does not see is no step")
{
    Recording recording;
    Form1->Show();
    recording.At(300);
    Form1->G_BattVolt_Data_Edit->SelectAll();
    TypeIntoBattery("77"); // typed, never stepped
    Form1->Output_Speaker_Group->ItemClicked(1);
    Form1->Output_RedLED_Group->ItemClicked(2);
    Form1->Action_CallHelp_Check->Click();
    recording.At(1500);
    Form1->Action_Retreat_Check->Click();
    Form1->Button1->Click();
    recording.At(1700);
    Form1->Button1->Click();
    recording.At(2900); // a tick's pass takes back the Retreat box: the arbiter's, not a click

    CHECK(recording.EndAndReplay(3000) == Strings());
    Strings steps;
    for (const std::string& line : Split(recording.text, '\n', TEmptyParts::Skip))
        if (line.starts_with("set ") || line.starts_with("press ") || line.starts_with("type "))
            steps.push_back(line);
    CHECK(steps == Strings{"press stop", "press go"});
    CHECK(recording.Lines("# t=").size() == 2);
    INFO(recording.text);
    CHECK(Contains(recording.text, "# t=0.3 s: Call For Help ticked by hand"));
    CHECK(Contains(recording.text, "# t=1.5 s: Retreat ticked by hand\n"));
    const Strings expects = recording.Lines("expect");
    REQUIRE(expects.size() >= 3);
    CHECK(Strings(expects.begin() + 1, expects.begin() + 3) == Strings{"expect motor=Forward", "expect motor=Forward"});
}

TEST_CASE("a handler that failed is a comment, not a step")
{
    ErrorRecorder errors;
    Recording recording;
    Form1->Show();
    recording.At(1500);
    Form1->Button1->Click(); // Stop
    recording.clock.refuse = true;
    recording.At(2000);
    Form1->Button1->Click(); // Go, with no timer to give
    recording.clock.refuse = false;
    recording.At(2600);
    Form1->Button1->Click(); // Go

    CHECK(errors.messages == Strings{"Not enough timers available"});
    CHECK(recording.EndAndReplay(4000) == Strings());
    CHECK(recording.ReplayedRows() == recording.LiveRows());
    CHECK(recording.Lines("press ") == Strings{"press stop", "press go"});
    CHECK(recording.Lines("# ") ==
          Strings{"# Recorded by tavrelo-run --record on 2026-12-15 17:42",
                  "# t=2 s: press go failed in the window and is left out: Not enough timers available"});
}
