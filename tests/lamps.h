#pragma once
// What the motor lamps of the real window show: the names of the lit lamps, "none" when all are
// dark, and any lamp in neither colour called out.
#include <QStringList>

#include "window/mainform.h"

inline QString LitLamps()
{
    QStringList lit;
    const std::pair<const char*, TShape*> lamps[] = {
        {"Forward", Form1->Output_Motor_Forward_Shape}, {"Reverse", Form1->Output_Motor_Reverse_Shape},
        {"Left", Form1->Output_Motor_Left_Shape},       {"Right", Form1->Output_Motor_Right_Shape},
        {"Off", Form1->Output_Motor_Off_Shape}};
    for (const auto& [name, lamp] : lamps) {
        if (lamp->Brush().Color() == clRed)
            lit << name;
        else if (lamp->Brush().Color() != clBlack)
            lit << QStringLiteral("%1 in another colour").arg(name);
    }
    return lit.isEmpty() ? QStringLiteral("none") : lit.join(',');
}
