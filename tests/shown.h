#pragma once
// What the real window shows of the controller's output, read through the window's own tables:
// the names of the lit lamps ("none" when all are dark, and any lamp in neither colour called
// out), and the action boxes top to bottom, X checked and - unchecked.
#include <string>

#include "window/indicators.h"

inline std::string LitLamps()
{
    std::string lit;
    for (const TMotorLamp& entry : MotorLamps) {
        const TColor color = (Form1->*entry.lamp)->Brush().Color();
        if (color == clRed)
            lit += (lit.empty() ? "" : ",") + std::string(entry.name);
        else if (color != clBlack)
            lit += (lit.empty() ? "" : ",") + std::string(entry.name) + " in another colour";
    }
    return lit.empty() ? "none" : lit;
}

// Retreat, Collision Avoid, Call For Help, Wander.
inline std::string Boxes()
{
    std::string marks;
    for (const TActionBox& entry : ActionBoxes)
        marks += (Form1->*entry.box)->Checked() ? 'X' : '-';
    return marks;
}
