#include "runner/run/windowstate.h"

#include <iterator>

#include "runner/scenario/keys.h"
#include "vcl/application.h"
#include "vcl/clock.h"
#include "vcl/sysutils.h"
#include "window/indicators.h"

namespace {

// The behaviour's place in priority order: its box's place among the boxes a behaviour drives.
int BehaviourPlace(const TActionBox* box)
{
    int place = 0;
    for (const TActionBox& entry : ActionBoxes) {
        if (&entry == box)
            return place;
        place += entry.behaviour ? 1 : 0;
    }
    return -1;
}

} // namespace

void OpenWindowOn(TClock& clock)
{
    TimerTicks = 0;
    InstallClock(&clock); // the window's timer is created on it, and keeps it
    try {
        Application->CreateForm(Form1);
    } catch (...) {
        InstallClock(nullptr);
        throw;
    }
    InstallClock(nullptr);
}

TBenchState WindowState(std::int64_t ms)
{
    TBenchState state;
    state.ms = ms;
    for (const TKeyRow& row : Keys())
        if (row.input)
            state.*row.field = *row.input;
    state.behaviour = BehaviourPlace(BehaviourInCharge(*Form1));
    const TMotorLamp* lamp = LitLamp(*Form1);
    state.motor = lamp ? static_cast<int>(lamp - std::begin(MotorLamps)) : -1;
    for (std::size_t i = 0; i < std::size(ActionBoxes); ++i)
        if ((Form1->*ActionBoxes[i].box)->Checked())
            state.checked |= 1 << i;
    const std::string caption = Form1->Button1->Caption();
    state.button = SameText(caption, StopCaption) ? 0 : SameText(caption, GoCaption) ? 1 : -1;
    state.ticking = Form1->Timer1->Enabled();
    return state;
}
