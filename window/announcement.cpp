#include "window/announcement.h"

#include "window/mainform.h"

namespace {

// The lamp that is lit, if one is.
const TShape* LitLamp(const TForm1& window)
{
    for (const TShape* lamp : {window.Output_Motor_Forward_Shape, window.Output_Motor_Reverse_Shape, window.Output_Motor_Left_Shape,
                               window.Output_Motor_Right_Shape, window.Output_Motor_Off_Shape})
        if (lamp->Lit())
            return lamp;
    return nullptr;
}

// The behaviour in charge: after a pass, the first in priority order whose box is checked, as
// the pass unchecks every box above the winner.
const TCheckBox* BehaviourInCharge(const TForm1& window)
{
    for (const TCheckBox* box : {window.Action_Retreat_Check, window.Action_CollAvoid_Check, window.Action_Wander_Check})
        if (box->Checked())
            return box;
    return nullptr;
}

// "Motors Left, Collision Avoid": the lamps' heading, the lit lamp's command, the behaviour.
std::string Describe(const TForm1& window, const TShape& lamp)
{
    std::string text = window.Label9->Caption() + " " + lamp.Hint();
    if (const TCheckBox* behaviour = BehaviourInCharge(window))
        text += ", " + behaviour->Caption();
    return text;
}

} // namespace

void TCommandAnnouncer::operator()(TObject* /*Sender*/, bool& /*Done*/)
{
    if (!Form1)
        return;
    const TShape* lamp = LitLamp(*Form1);
    const std::string command = lamp ? lamp->Hint() : std::string();
    if (Form1 == window_ && command == command_)
        return;
    // The command the window opened with is no change to tell of.
    const bool opened = Form1 != window_;
    window_ = Form1;
    command_ = command;
    if (!opened && lamp)
        Form1->Announce(Describe(*Form1, *lamp));
}
