#include "controller/arbiter.h"

#include "controller/inputs.h"
#include "controller/motors.h"
#include "window/mainform.h"

std::int32_t Retreat()
{
    if (G_Bumper_Data != 1)
        return 0;
    SetMotors(MOTOR_REVERSE);
    return 1;
}

std::int32_t CollisionAvoid()
{
    if (!(G_IR_Data < 90))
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
    if (Retreat()) {
        Form1->Action_Retreat_Check->SetChecked(true);
        return;
    }
    Form1->Action_Retreat_Check->SetChecked(false);
    if (CollisionAvoid()) {
        Form1->Action_CollAvoid_Check->SetChecked(true);
        return;
    }
    Form1->Action_CollAvoid_Check->SetChecked(false);
    Wander();
    Form1->Action_Wander_Check->SetChecked(true);
}
