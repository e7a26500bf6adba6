/*
 * Matches the window's current state against static tables, so callers may keep and compare the
 * returned pointers.
 */
#include "window/indicators.h"

const TMotorLamp* LitLamp(const TForm1& window)
{
    for (const TMotorLamp& entry : MotorLamps)
        if ((window.*entry.lamp)->Lit())
            return &entry;
    return nullptr;
}

const TActionBox* BehaviourInCharge(const TForm1& window)
{
    // Call For Help has a null behaviour, so it is skipped even when checked.
    for (const TActionBox& entry : ActionBoxes)
        if (entry.behaviour && (window.*entry.box)->Checked())
            return &entry;
    return nullptr;
}
