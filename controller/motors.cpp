#include "controller/motors.h"

#include "window/indicators.h"

void SetMotors(std::int32_t command)
{
    // Every lamp goes dark first; the window repaints after the handler, so the operator never
    // sees the dark step between two commands.
    for (const TMotorLamp& entry : MotorLamps)
        (Form1->*entry.lamp)->Brush().SetColor(clBlack);
    for (const TMotorLamp& entry : MotorLamps)
        if (entry.command == command)
            (Form1->*entry.lamp)->Brush().SetColor(clRed);
}
