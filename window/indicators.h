#pragma once
// What the controller writes into the window, in one place: which lamp stands for which motor
// command, and which action box for which behaviour, in priority order; and the inputs' ranges
// and the button's captions. The controller, the screen-reader announcements, the tests and the
// scenario runner all read the window through these tables.
#include <cstdint>

#include "controller/arbiter.h"
#include "controller/motors.h"
#include "window/mainform.h"

struct TMotorLamp {
    std::int32_t command;
    const char* name; // the command's name, as the lamp's hint gives it to a screen reader
    TShape* TForm1::*lamp;
};

// In the order a command darkens them before it lights its own.
inline constexpr TMotorLamp MotorLamps[] = {
    {MOTOR_REVERSE, "Reverse", &TForm1::Output_Motor_Reverse_Shape},
    {MOTOR_FORWARD, "Forward", &TForm1::Output_Motor_Forward_Shape},
    {MOTOR_LEFT, "Left", &TForm1::Output_Motor_Left_Shape},
    {MOTOR_RIGHT, "Right", &TForm1::Output_Motor_Right_Shape},
    {MOTOR_OFF, "Off", &TForm1::Output_Motor_Off_Shape},
};

struct TActionBox {
    const char* caption;
    TCheckBox* TForm1::*box;
    std::int32_t (*behaviour)(); // the behaviour the box shows; null for a box none drives
};

// Top to bottom as they stand in the window, which puts the behaviours in priority order; Call For
// Help, which no behaviour drives yet, stands between Collision Avoid and Wander.
inline constexpr TActionBox ActionBoxes[] = {
    {"Retreat", &TForm1::Action_Retreat_Check, Retreat},
    {"Collision Avoid", &TForm1::Action_CollAvoid_Check, CollisionAvoid},
    {"Call For Help", &TForm1::Action_CallHelp_Check, nullptr},
    {"Wander", &TForm1::Action_Wander_Check, Wander},
};

// The ranges of the inputs the operator sets, as the description gives the bars and the up-down.
struct TInputRange {
    std::int32_t lowest;
    std::int32_t highest;
};
inline constexpr TInputRange IrRange{0, 255};
inline constexpr TInputRange BumperRange{0, 1};
inline constexpr TInputRange BatteryRange{0, 120};

// The Stop/Go button's captions: Stop while the tick runs, Go while it is stopped.
inline constexpr const char* StopCaption = "Stop";
inline constexpr const char* GoCaption = "Go";

// The lamp that is lit, the first in the table if several are; null when all are dark.
const TMotorLamp* LitLamp(const TForm1& window);

// The behaviour in charge: after a pass, the first behaviour's box in priority order that is
// checked, as a pass unchecks every box above the winner and leaves those below it; null when
// none is checked.
const TActionBox* BehaviourInCharge(const TForm1& window);
