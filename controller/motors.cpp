#include "controller/motors.h"

#include "window/mainform.h"

void SetMotors(std::int32_t command)
{
    // Every lamp goes dark first; the window repaints after the handler, so the operator never
    // sees the dark step between two commands.
    for (TShape* lamp : {Form1->Output_Motor_Reverse_Shape, Form1->Output_Motor_Forward_Shape,
                         Form1->Output_Motor_Left_Shape, Form1->Output_Motor_Right_Shape,
                         Form1->Output_Motor_Off_Shape})
        lamp->Brush().SetColor(clBlack);

    TShape* lit = nullptr;
    switch (command) {
    case MOTOR_FORWARD:
        lit = Form1->Output_Motor_Forward_Shape;
        break;
    case MOTOR_REVERSE:
        lit = Form1->Output_Motor_Reverse_Shape;
        break;
    case MOTOR_LEFT:
        lit = Form1->Output_Motor_Left_Shape;
        break;
    case MOTOR_RIGHT:
        lit = Form1->Output_Motor_Right_Shape;
        break;
    case MOTOR_OFF:
        lit = Form1->Output_Motor_Off_Shape;
        break;
    default:
        break;
    }
    if (lit)
        lit->Brush().SetColor(clRed);
}
