#include "controller/arbiter.h"

#include "controller/inputs.h"
#include "controller/motors.h"
#include "window/indicators.h"

std::int32_t Retreat()
{
    if (G_Bumper_Data != 1)
        return 0;
    SetMotors(MOTOR_REVERSE);
    return 1;
}

std::int32_t CollisionAvoid()
{
    if (!(G_IR_Data < IR_COLLISION_BELOW))
        return 0;
    SetMotors(MOTOR_LEFT);
    return 1;
}

std::int32_t Wander()
{
    SetMotors(MOTOR_FORWARD);
    return 1;
}

void Arbitrate()
{
    // Down the priority order of the window's action boxes: the first behaviour that fires has
    // its box checked and ends the pass; each one above it has had its box unchecked; the boxes
    // below it are not written. Wander always fires.
    for (const TActionBox& action : ActionBoxes) {
        if (!action.behaviour)
            continue;
        TCheckBox* box = Form1->*action.box;
        if (action.behaviour()) {
            box->SetChecked(true);
            return;
        }
        box->SetChecked(false);
    }
}
