#pragma once
// What the real window shows of the controller's output, read through the window's own tables:
// the names of the lit lamps ("none" when all are dark, and any lamp in neither colour called
// out), and the action boxes top to bottom, X checked and - unchecked.
#include <QStringList>

#include "window/indicators.h"

inline QString LitLamps()
{
    QStringList lit;
    for (const TMotorLamp& entry : MotorLamps) {
        const TColor color = (Form1->*entry.lamp)->Brush().Color();
        if (color == clRed)
            lit << entry.name;
        else if (color != clBlack)
            lit << QStringLiteral("%1 in another colour").arg(entry.name);
    }
    return lit.isEmpty() ? QStringLiteral("none") : lit.join(',');
}

// Retreat, Collision Avoid, Call For Help, Wander.
inline QString Boxes()
{
    QString marks;
    for (const TActionBox& entry : ActionBoxes)
        marks += (Form1->*entry.box)->Checked() ? 'X' : '-';
    return marks;
}
