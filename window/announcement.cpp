#include "window/announcement.h"

#include "window/indicators.h"

namespace {

// "Motors Left, Collision Avoid": the lamps' heading, the lit lamp's command, the behaviour, in
// the window's own words.
std::string Describe(const TForm1& window, const TMotorLamp& lamp)
{
    // Label9 is the "Motors" heading above the lamps; a lamp's hint is its command.
    std::string text = window.Label9->Caption() + " " + (window.*lamp.lamp)->Hint();
    if (const TActionBox* behaviour = BehaviourInCharge(window))
        text += ", " + (window.*behaviour->box)->Caption();
    return text;
}

} // namespace

void TCommandAnnouncer::operator()(TObject* /*Sender*/, bool& /*Done*/)
{
    if (!Form1)
        return;
    const TMotorLamp* lamp = LitLamp(*Form1);
    if (Form1 == window_ && lamp == lamp_)
        return;
    // The command the window opened with is no change to tell of.
    const bool opened = Form1 != window_;
    window_ = Form1;
    lamp_ = lamp;
    if (!opened && lamp)
        Form1->Announce(Describe(*Form1, *lamp));
}
