// The controller on the real window: inputs by channel, the motor lamps, and which behaviour
// each arbitration pass puts in charge, with exactly the boxes that pass writes.
#include <doctest/doctest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "controller/arbiter.h"
#include "controller/inputs.h"
#include "controller/motors.h"
#include "shown.h"
#include "vcl/application.h"
#include "window/mainform.h"

namespace {

// Puts the three boxes that the arbitration tests compare into a known state before a pass, so
// that what they show afterwards comes from that pass. Action_CallHelp_Check is left out on
// purpose of the comparison: the sequence test checks separately that it stays unchecked.
void SetBoxes(bool retreat, bool collAvoid, bool wander)
{
    Form1->Action_Retreat_Check->SetChecked(retreat);
    Form1->Action_CollAvoid_Check->SetChecked(collAvoid);
    Form1->Action_Wander_Check->SetChecked(wander);
}

// "checked" or "unchecked" for a box a pass wrote, "kept" for one it left alone: a written box
// ends the same whichever state it started in.
std::string Written(bool afterFromUnchecked, bool afterFromChecked)
{
    if (afterFromUnchecked != afterFromChecked)
        return "kept";
    return afterFromChecked ? "checked" : "unchecked";
}

std::vector<int> Inputs()
{
    return {G_IR_Data, G_Bumper_Data, G_BattVolt_Data, G_Time_Data};
}

// The real window, created as the program creates it.
struct Window {
    Window() { Application->CreateForm(Form1); }
    ~Window()
    {
        delete Form1;
        Form1 = nullptr;
    }
};

} // namespace

TEST_CASE_FIXTURE(Window, "InitInputs sets the defaults")
{
    SetInput(INPUT_IR, 7);
    SetInput(INPUT_BUMPER, 1);
    SetInput(INPUT_BATTVOLT, 3);
    SetInput(INPUT_TIME, 9);
    InitInputs();
    CHECK(Inputs() == std::vector<int>{100, 0, 96, 0});
}

TEST_CASE_FIXTURE(Window, "SetInput stores unchanged on its channel")
{
    struct Case {
        const char* name;
        int channel;
        int value;
        std::vector<int> inputs; // IR, bumper, battery, time afterwards
    };
    const int lowest = std::numeric_limits<std::int32_t>::min();
    const Case cases[] = {
        {"IR", INPUT_IR, -5, {-5, 0, 96, 0}},
        {"bumper", INPUT_BUMPER, 7, {100, 7, 96, 0}},
        {"battery", INPUT_BATTVOLT, lowest, {100, 0, lowest, 0}},
        {"time", INPUT_TIME, 3, {100, 0, 96, 3}},
        {"channel 100", 100, 1, {100, 0, 96, 0}},
        {"channel 105", 105, 1, {100, 0, 96, 0}},
        {"channel 0", 0, 1, {100, 0, 96, 0}},
        {"channel -101", -101, 1, {100, 0, 96, 0}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        InitInputs();
        SetInput(c.channel, c.value);
        CHECK(Inputs() == c.inputs);
    }
}

TEST_CASE_FIXTURE(Window, "SetMotors lights one lamp")
{
    struct Case {
        int command;
        const char* lit;
    };
    const Case cases[] = {
        {MOTOR_FORWARD, "Forward"},
        {MOTOR_REVERSE, "Reverse"},
        {MOTOR_LEFT, "Left"},
        {MOTOR_RIGHT, "Right"},
        {MOTOR_OFF, "Off"},
        {400, "none"},
        {406, "none"},
        {0, "none"},
        {-1, "none"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.command);
        for (int before : {MOTOR_FORWARD, MOTOR_REVERSE, MOTOR_OFF, c.command}) {
            SetMotors(before);
            SetMotors(c.command);
            CHECK(LitLamps() == c.lit);
        }
    }
}

// The window's table is read by the controller and by these tests alike, so it is checked
// against the window itself: the lamp a command lights stands at its place in the cross and
// is named by its hint as the table names it.
TEST_CASE_FIXTURE(Window, "each command lights its own lamp")
{
    struct Case {
        const char* name;
        int command;
        const char* lamp;
        std::pair<int, int> place;
    };
    const Case cases[] = {
        {"forward, on top", MOTOR_FORWARD, "Output_Motor_Forward_Shape", {480, 64}},
        {"reverse, below", MOTOR_REVERSE, "Output_Motor_Reverse_Shape", {480, 96}},
        {"left", MOTOR_LEFT, "Output_Motor_Left_Shape", {456, 80}},
        {"right", MOTOR_RIGHT, "Output_Motor_Right_Shape", {504, 80}},
        {"off, in the centre", MOTOR_OFF, "Output_Motor_Off_Shape", {480, 80}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        SetMotors(c.command);
        for (const char* name : {"Output_Motor_Forward_Shape", "Output_Motor_Reverse_Shape", "Output_Motor_Left_Shape",
                                 "Output_Motor_Right_Shape", "Output_Motor_Off_Shape"}) {
            auto* shape = dynamic_cast<TShape*>(Form1->FindComponent(name));
            CHECK(shape->Brush().Color() == (std::string(c.lamp) == name ? clRed : clBlack));
        }
        auto* lit = dynamic_cast<TShape*>(Form1->FindComponent(c.lamp));
        CHECK(std::pair(lit->Left(), lit->Top()) == c.place);
        CHECK(LitLamps() == lit->Hint());
    }
}

TEST_CASE_FIXTURE(Window, "the action boxes stand top to bottom under their captions")
{
    int above = -1;
    for (const TActionBox& entry : ActionBoxes) {
        CAPTURE(entry.caption);
        TCheckBox* box = Form1->*entry.box;
        CHECK(box->Caption() == entry.caption);
        CHECK(box->Top() > above);
        above = box->Top();
    }
}

// The ranges and captions the runner reads from window/indicators.h are the window's own.
TEST_CASE_FIXTURE(Window, "the input ranges and captions are the window's")
{
    CHECK(Form1->IR_Scroller->Min() == IrRange.lowest);
    CHECK(Form1->IR_Scroller->Max() == IrRange.highest);
    CHECK(Form1->BumperScroller->Min() == BumperRange.lowest);
    CHECK(Form1->BumperScroller->Max() == BumperRange.highest);
    CHECK(int(Form1->G_BattVolt_Data_UpDown->Min()) == BatteryRange.lowest);
    CHECK(int(Form1->G_BattVolt_Data_UpDown->Max()) == BatteryRange.highest);
    CHECK(Form1->Button1->Caption() == StopCaption);
    Form1->Button1->Click();
    CHECK(Form1->Button1->Caption() == GoCaption);
    Form1->Button1->Click();
    CHECK(Form1->Button1->Caption() == StopCaption);
}

TEST_CASE_FIXTURE(Window, "arbitration picks the winner")
{
    struct Case {
        int ir;
        int bumper;
        const char* lamp;
        const char* retreat;
        const char* collAvoid;
        const char* wander;
    };
    std::vector<Case> cases;
    for (int bumper : {0, 2, -1}) { // only exactly 1 is "on"
        cases.push_back({0, bumper, "Left", "unchecked", "checked", "kept"});
        cases.push_back({89, bumper, "Left", "unchecked", "checked", "kept"});
        cases.push_back({90, bumper, "Forward", "unchecked", "unchecked", "checked"});
        cases.push_back({255, bumper, "Forward", "unchecked", "unchecked", "checked"});
    }
    cases.push_back({-1, 0, "Left", "unchecked", "checked", "kept"}); // IR is signed
    for (int ir : {0, 89, 90, 255})
        cases.push_back({ir, 1, "Reverse", "checked", "kept", "kept"});
    for (const Case& c : cases) {
        CAPTURE(c.ir);
        CAPTURE(c.bumper);
        SetInput(INPUT_IR, c.ir);
        SetInput(INPUT_BUMPER, c.bumper);

        SetBoxes(false, false, false);
        Arbitrate();
        CHECK(LitLamps() == c.lamp);
        const bool fromUnchecked[] = {Form1->Action_Retreat_Check->Checked(), Form1->Action_CollAvoid_Check->Checked(),
                                      Form1->Action_Wander_Check->Checked()};
        SetBoxes(true, true, true);
        Arbitrate();
        CHECK(LitLamps() == c.lamp);
        CHECK(Written(fromUnchecked[0], Form1->Action_Retreat_Check->Checked()) == c.retreat);
        CHECK(Written(fromUnchecked[1], Form1->Action_CollAvoid_Check->Checked()) == c.collAvoid);
        CHECK(Written(fromUnchecked[2], Form1->Action_Wander_Check->Checked()) == c.wander);
    }
}

TEST_CASE_FIXTURE(Window, "behaviours report whether they fired")
{
    SetInput(INPUT_BUMPER, 0);
    SetInput(INPUT_IR, 90);
    SetMotors(MOTOR_OFF);
    CHECK(Retreat() == 0);
    CHECK(CollisionAvoid() == 0);
    CHECK(LitLamps() == "Off"); // a behaviour that does not fire issues nothing
    CHECK(Wander() == 1);
    CHECK(LitLamps() == "Forward");
}

TEST_CASE_FIXTURE(Window, "the sequence leaves a stale check behind")
{
    struct Case {
        const char* name;
        int channel;
        int value;
        const char* boxes; // Retreat, Collision Avoid, Wander
        const char* lamp;
    };
    const Case cases[] = {
        {"1 IR to 50", INPUT_IR, 50, "-XX", "Left"},
        {"2 bumper on", INPUT_BUMPER, 1, "XXX", "Reverse"},
        {"3 IR to 200", INPUT_IR, 200, "XXX", "Reverse"}, // Collision Avoid stays checked
        {"4 bumper off", INPUT_BUMPER, 0, "--X", "Forward"},
    };
    for (const Case& c : cases) {
        // Each row starts from the start state and replays the rows before it.
        CAPTURE(c.name);
        SetBoxes(false, false, false);
        SetMotors(0);
        InitInputs();
        Arbitrate(); // step 0, as the window opens
        CHECK(LitLamps() == "Forward");
        const std::pair<int, int> steps[] = {{INPUT_IR, 50}, {INPUT_BUMPER, 1}, {INPUT_IR, 200}, {INPUT_BUMPER, 0}};
        for (const auto& [stepChannel, stepValue] : steps) {
            SetInput(stepChannel, stepValue);
            Arbitrate();
            if (stepChannel == c.channel && stepValue == c.value)
                break;
        }
        auto mark = [](TCheckBox* box) { return box->Checked() ? 'X' : '-'; };
        const std::string shown = std::string() + mark(Form1->Action_Retreat_Check) +
            mark(Form1->Action_CollAvoid_Check) + mark(Form1->Action_Wander_Check);
        CHECK(shown == c.boxes);
        CHECK(LitLamps() == c.lamp);
        CHECK_FALSE(Form1->Action_CallHelp_Check->Checked());
    }
}

TEST_CASE_FIXTURE(Window, "battery and time change no decision")
{
    for (int ir : {50, 150}) {
        CAPTURE(ir);
        InitInputs();
        SetInput(INPUT_IR, ir);
        SetBoxes(false, false, false);
        Arbitrate();
        const std::string lamp = LitLamps();
        const std::string boxes = Boxes();
        SetInput(INPUT_BATTVOLT, 0);
        Arbitrate();
        SetInput(INPUT_TIME, 12345);
        Arbitrate();
        CHECK(LitLamps() == lamp);
        CHECK(Boxes() == boxes);
    }
}
