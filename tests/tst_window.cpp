// The test bench end to end: the real form read from the real description, operated as the
// operator operates it (each control's input as a platform hands it over), checked on what the
// operator sees.
#include <doctest/doctest.h>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "controller/inputs.h"
#include "shown.h"
#include "testform.h"
#include "vcl/headless/backend.h"
#include "vcl/timer.h"
#include "vcl/virtualclock.h"
#include "wait.h"
#include "window/announcement.h"
#include "window/mainform.h"

namespace {

// The window as the program opens it, its timer on the backend's clock or on a virtual one.
struct Window {
    explicit Window(TClock* clock = nullptr)
    {
        TimerTicks = 0;
        InstallClock(clock);
        Application->CreateForm(Form1);
        InstallClock(nullptr);
        Form1->Show();
    }
    ~Window()
    {
        delete Form1;
        Form1 = nullptr;
    }
};

// On a clock the test advances.
struct WindowOnVirtualTime {
    TVirtualClock clock;
    Window window{&clock};
};

void Click(TCheckBox* box)
{
    box->Click();
}

} // namespace

TEST_CASE_FIXTURE(Window, "opens showing Wander in charge")
{
    CHECK(LitLamps() == "Forward");
    CHECK(Boxes() == "---X");
    CHECK(Form1->Label10->Caption() == "xx");
    CHECK(Form1->G_BattVolt_Data_Edit->Text() == "96");
    CHECK(Form1->G_Time_Data_Edit->Text() == "0");
    CHECK_FALSE(Form1->G_Time_Data_Edit->Enabled());
    CHECK(Form1->Button1->Caption() == "Stop");
    CHECK(Form1->ActiveControl() == Form1->G_BattVolt_Data_Edit);
    CHECK(Form1->Timer1->Enabled());
    CHECK(Form1->Timer1->Interval() == 1000u);
    CHECK(Form1->Caption() == "Tavrelo Test");
    CHECK((std::vector<int>{G_IR_Data, G_Bumper_Data, G_BattVolt_Data, G_Time_Data}) ==
          std::vector<int>{100, 0, 96, 0});
    CHECK(Form1->Output_Speaker_Group->ItemIndex() == -1);
    CHECK(Form1->Output_RedLED_Group->ItemIndex() == -1);
}

TEST_CASE_FIXTURE(Window, "every control stands where it was designed")
{
    const std::tuple<const char*, int, int, int, int> places[] = {
        {"Bevel1", 200, 16, 9, 329},
        {"Bevel2", 400, 16, 9, 329},
        {"Output_Motor_Forward_Shape", 480, 64, 25, 17},
        {"Output_Motor_Off_Shape", 480, 80, 25, 17},
        {"Output_Motor_Left_Shape", 456, 80, 25, 17},
        {"Output_Motor_Right_Shape", 504, 80, 25, 17},
        {"Output_Motor_Reverse_Shape", 480, 96, 25, 17},
        {"G_Time_Data_Edit", 64, 184, 33, 21},
        {"G_BattVolt_Data_Edit", 64, 128, 41, 21},
        {"G_BattVolt_Data_UpDown", 105, 128, 16, 21},
        {"Action_CollAvoid_Check", 248, 128, 97, 17},
        {"Action_Retreat_Check", 248, 104, 97, 17},
        {"Action_CallHelp_Check", 248, 152, 97, 17},
        {"Action_Wander_Check", 248, 176, 97, 17},
        {"Output_Speaker_Group", 424, 152, 137, 89},
        {"Output_RedLED_Group", 424, 248, 137, 89},
        {"BumperScroller", 64, 248, 73, 17},
        {"IR_Scroller", 48, 72, 121, 17},
        {"Button1", 96, 184, 33, 25},
    };
    CHECK(Form1->ClientWidth() == 613);
    CHECK(Form1->ClientHeight() == 373);
    for (const auto& [name, left, top, width, height] : places) {
        CAPTURE(name);
        auto* control = dynamic_cast<TControl*>(Form1->FindComponent(name));
        REQUIRE(control);
        CHECK(std::tuple(control->Left(), control->Top(), control->Width(), control->Height()) ==
              std::tuple(left, top, width, height));
    }
}

TEST_CASE_FIXTURE(Window, "eleven left arrow clicks bring Collision Avoid")
{
    for (int click = 1; click <= 11; ++click) {
        CAPTURE(click);
        Form1->IR_Scroller->Scroll(TScrollCode::scLineUp);
        CHECK(Form1->Label10->Caption() == std::to_string(100 - click));
        CHECK(G_IR_Data == 100 - click);
        CHECK(LitLamps() == (click < 11 ? "Forward" : "Left"));
    }
    CHECK(Boxes() == "-X-X"); // Wander keeps its check from earlier passes
}

TEST_CASE_FIXTURE(Window, "nothing happens at either end of the IR bar")
{
    struct Case {
        const char* name;
        TScrollCode toEnd;
        TScrollCode again; // the request that changes nothing
    };
    const Case cases[] = {
        {"left arrow at 0", TScrollCode::scTop, TScrollCode::scLineUp},
        {"Home at 0", TScrollCode::scTop, TScrollCode::scTop},
        {"right arrow at 255", TScrollCode::scBottom, TScrollCode::scLineDown},
        {"End at 255", TScrollCode::scBottom, TScrollCode::scBottom},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        Form1->IR_Scroller->Scroll(c.toEnd);
        const std::string shown = Form1->Label10->Caption();
        CHECK(shown == (c.toEnd == TScrollCode::scTop ? "0" : "255"));
        // A box the next pass would write, unticked by hand, shows whether a pass runs.
        TCheckBox* written = c.toEnd == TScrollCode::scTop ? Form1->Action_CollAvoid_Check : Form1->Action_Wander_Check;
        Click(written);
        CHECK_FALSE(written->Checked());
        Form1->IR_Scroller->Scroll(c.again);
        CHECK(Form1->Label10->Caption() == shown);
        CHECK_FALSE(written->Checked());
        Form1->IR_Scroller->SetPosition(100); // as it opened, for the next case
    }
}

TEST_CASE_FIXTURE(Window, "a trough click moves the IR bar by one")
{
    Form1->IR_Scroller->Scroll(TScrollCode::scPageDown);
    CHECK(Form1->Label10->Caption() == "101");
    Form1->IR_Scroller->Scroll(TScrollCode::scPageUp);
    Form1->IR_Scroller->Scroll(TScrollCode::scPageUp);
    CHECK(Form1->Label10->Caption() == "99");
}

TEST_CASE("the bumper puts Retreat in charge")
{
    const std::pair<const char*, std::vector<TScrollCode>> ways[] = {
        {"right arrow", {TScrollCode::scLineDown}},
        {"trough", {TScrollCode::scPageDown}},
        {"End key", {TScrollCode::scBottom}},
        {"drag", {TScrollCode::scTrack, TScrollCode::scPosition}},
    };
    for (const auto& [how, codes] : ways) {
        CAPTURE(how);
        Window window;
        for (TScrollCode code : codes)
            Form1->BumperScroller->Scroll(code, 1);
        CHECK(G_Bumper_Data == 1);
        CHECK(LitLamps() == "Reverse");
        CHECK(Boxes() == "X--X");
        // At the right end a further click changes nothing: no pass rewrites the box.
        Click(Form1->Action_Retreat_Check);
        Form1->BumperScroller->Scroll(TScrollCode::scLineDown);
        CHECK_FALSE(Form1->Action_Retreat_Check->Checked());
        Form1->BumperScroller->Scroll(TScrollCode::scLineUp);
        CHECK(G_Bumper_Data == 0);
        CHECK(LitLamps() == "Forward");
        CHECK(Boxes() == "---X");
    }
}

TEST_CASE_FIXTURE(Window, "the battery steps and stores the value before the step")
{
    Click(Form1->Action_Wander_Check); // unticked by hand: the step's pass sets it back
    Form1->G_BattVolt_Data_UpDown->Step(+1);
    CHECK(Form1->G_BattVolt_Data_Edit->Text() == "97");
    CHECK(G_BattVolt_Data == 96);
    CHECK(LitLamps() == "Forward");
    CHECK(Boxes() == "---X");
    CHECK(Form1->G_BattVolt_Data_UpDown->ArrowKey(+1)); // Up in the edit
    CHECK(Form1->G_BattVolt_Data_Edit->Text() == "98");
    CHECK(G_BattVolt_Data == 97);
    Form1->G_BattVolt_Data_Edit->SetText("120");
    Form1->G_BattVolt_Data_UpDown->Step(+1);
    CHECK(Form1->G_BattVolt_Data_Edit->Text() == "120");
    CHECK(G_BattVolt_Data == 120);
}

TEST_CASE_FIXTURE(Window, "typing into the battery edit runs no pass")
{
    Form1->Button1->Click(); // halt the tick so that no pass comes from it
    Click(Form1->Action_Wander_Check);
    for (const char* typed : {"5", "5x", "5x0", "5x", "5", "50"})
        Form1->G_BattVolt_Data_Edit->TextEdited(typed);
    CHECK(Form1->G_BattVolt_Data_Edit->Text() == "50");
    CHECK(G_BattVolt_Data == 96);
    CHECK(Boxes() == "----");
    // The next step starts from the typed number.
    CHECK(Form1->G_BattVolt_Data_UpDown->ArrowKey(-1));
    CHECK(G_BattVolt_Data == 50);
    CHECK(Form1->G_BattVolt_Data_Edit->Text() == "49");
    CHECK(Boxes() == "---X");
}

TEST_CASE_FIXTURE(Window, "the first tick comes about one second after start")
{
    CHECK(WaitFor([] { return Form1->G_Time_Data_Edit->Text() == "1"; }, 2500));
    CHECK(TimerTicks == 1);
    CHECK(G_Time_Data == 1);
    CHECK(Form1->Button1->Caption() == "Stop");
}

TEST_CASE_FIXTURE(WindowOnVirtualTime, "Stop halts the tick and Go resumes the count a full second later")
{
    clock.AdvanceTo(2500);
    CHECK(TimerTicks == 2);
    Form1->Button1->Click();
    CHECK(Form1->Button1->Caption() == "Go");
    CHECK_FALSE(Form1->Timer1->Enabled());
    clock.AdvanceTo(6000);
    CHECK(TimerTicks == 2);
    CHECK(Form1->G_Time_Data_Edit->Text() == "2");
    Form1->Button1->Click();
    CHECK(Form1->Button1->Caption() == "Stop");
    clock.AdvanceTo(6999);
    CHECK(TimerTicks == 2);
    clock.AdvanceTo(7000);
    CHECK(Form1->G_Time_Data_Edit->Text() == "3");
    CHECK(G_Time_Data == 3);
}

TEST_CASE_FIXTURE(Window, "Stop and Go on the backend's own clock")
{
    Form1->Timer1->SetInterval(20); // a quick tick; the rules are the same
    CHECK(WaitFor([] { return TimerTicks >= 2; }));
    Form1->Button1->Click();
    const int halted = TimerTicks;
    Application->HandleMessagesFor(100);
    CHECK(TimerTicks == halted);
    Form1->Button1->Click();
    CHECK(WaitFor([&] { return Form1->G_Time_Data_Edit->Text() == std::to_string(halted + 1); }));
}

TEST_CASE_FIXTURE(WindowOnVirtualTime, "clicking Stop and Go quickly lets no tick through")
{
    // Each Go starts a full second again, so a pair of clicks every tenth of a second starves it.
    for (int i = 0; i < 10; ++i) {
        Form1->Button1->Click();
        clock.AdvanceTo(clock.Now() + 20);
        Form1->Button1->Click();
        clock.AdvanceTo(clock.Now() + 80);
    }
    CHECK(TimerTicks == 0);
}

TEST_CASE_FIXTURE(Window, "the tick counts each delivered tick")
{
    const std::pair<int, int> cases[] = {
        {0, 1},
        {41, 42},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}, // at the 32-bit limit
    };
    for (const auto& [before, after] : cases) {
        CAPTURE(before);
        TimerTicks = before;
        Form1->Timer1Timer(Form1->Timer1);
        CHECK(TimerTicks == after);
        CHECK(G_Time_Data == after);
        CHECK(Form1->G_Time_Data_Edit->Text() == std::to_string(after));
        CHECK(LitLamps() == "Forward");
    }
}

TEST_CASE_FIXTURE(Window, "no timer to give is shown and the button stays Go")
{
    ErrorRecorder errors;
    Form1->Button1->Click();
    Form1->Timer1->SetInterval(3'000'000'000u); // more than the platforms' timers take
    Form1->Button1->Click();
    CHECK(errors.messages == std::vector<std::string>{"Not enough timers available"});
    CHECK(Form1->Button1->Caption() == "Go");
    CHECK_FALSE(Form1->Timer1->Enabled());
    // The program goes on, and the next click tries again.
    Form1->Timer1->SetInterval(1000);
    Form1->Button1->Click();
    CHECK(Form1->Button1->Caption() == "Stop");
    CHECK(Form1->Timer1->Enabled());
}

TEST_CASE_FIXTURE(WindowOnVirtualTime, "a hand-toggled box is set back by the next tick")
{
    Click(Form1->Action_Wander_Check);
    Click(Form1->Action_CallHelp_Check);
    CHECK(Boxes() == "--X-");
    clock.AdvanceTo(1000);
    CHECK(Boxes() == "--XX"); // Call For Help is never written
    CHECK(LitLamps() == "Forward");
}

TEST_CASE_FIXTURE(Window, "Tab visits the controls in Tab order")
{
    std::vector<std::string> visited;
    for (int i = 0; i < 9; ++i) {
        visited.push_back(Form1->ActiveControl()->Name());
        Form1->SelectNext();
    }
    CHECK(visited ==
          std::vector<std::string>{"G_BattVolt_Data_Edit", "Action_CollAvoid_Check", "Action_Retreat_Check",
                                   "Action_CallHelp_Check", "Action_Wander_Check", "BumperScroller", "IR_Scroller",
                                   "Button1", "G_BattVolt_Data_Edit"});
}

TEST_CASE_FIXTURE(Window, "the radio groups are inert but join the Tab cycle")
{
    TRadioGroup* speaker = Form1->Output_Speaker_Group;
    CHECK(speaker->Items().size() == 4);
    speaker->ItemClicked(2);
    CHECK(speaker->ItemIndex() == 2);
    speaker->ItemClicked(0);
    CHECK(speaker->ItemIndex() == 0);
    CHECK(LitLamps() == "Forward");
    CHECK(Boxes() == "---X");
    CHECK((std::vector<int>{G_IR_Data, G_Bumper_Data, G_BattVolt_Data}) == std::vector<int>{100, 0, 96});
    Form1->Action_Wander_Check->SetFocus();
    Form1->SelectNext();
    CHECK(Form1->ActiveControl() == speaker);
    CHECK(speaker->FocusedPart() == 0);
    Form1->SelectNext();
    CHECK(Form1->ActiveControl() == Form1->BumperScroller);
}

TEST_CASE_FIXTURE(Window, "each new motor command is announced once")
{
    Application->OnIdle = TCommandAnnouncer();
    Application->HandleMessagesFor(1); // the first idle moment: the command the window opened with
    HeadlessBackend().TakeAnnouncements();
    Form1->IR_Scroller->SetPosition(89);
    Application->HandleMessagesFor(1);
    CHECK(HeadlessBackend().TakeAnnouncements() == std::vector<std::string>{"Motors Left, Collision Avoid"});
    for (int tick = 0; tick < 3; ++tick)
        Form1->Timer1Timer(Form1->Timer1); // passes that change nothing
    Form1->IR_Scroller->SetPosition(50);   // the same command
    Form1->G_BattVolt_Data_UpDown->Step(+1);
    Application->HandleMessagesFor(1);
    CHECK(HeadlessBackend().TakeAnnouncements().empty());
    Form1->BumperScroller->SetPosition(1);
    Application->HandleMessagesFor(1);
    Form1->BumperScroller->SetPosition(0);
    Form1->IR_Scroller->SetPosition(200);
    Application->HandleMessagesFor(1);
    CHECK(HeadlessBackend().TakeAnnouncements() ==
          std::vector<std::string>{"Motors Reverse, Retreat", "Motors Forward, Wander"});
    Application->OnIdle = nullptr;
}

TEST_CASE_FIXTURE(Window, "closing the window ends the run")
{
    TTimer closer(nullptr);
    closer.SetInterval(1);
    closer.OnTimer = [](TObject*) { Form1->Close(); };
    Application->Run(); // returns once the window is closed
    CHECK_FALSE(Form1->Visible());
}
