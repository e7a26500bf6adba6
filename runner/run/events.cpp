#include "runner/run/events.h"

#include <vector>

#include "runner/base/text.h"
#include "runner/base/timetext.h"
#include "runner/scenario/keys.h"
#include "vcl/sysutils.h"

const char* CauseName(TPassCause cause)
{
    static constexpr const char* names[] = {"start", "set", "press", "tick", "replay"};
    return names[static_cast<int>(cause)];
}

std::string InputsText(const TBenchState& state)
{
    std::vector<std::string> inputs;
    for (const TKeyRow& row : Keys())
        if (row.input)
            inputs.push_back(SettingText({row.key, Read(row.key, state)}));
    return "t=" + SecondsText(state.ms) + " s; " + Joined(inputs, " ");
}

std::string PassCauseText(const TPass& pass)
{
    switch (pass.cause) {
    case TPassCause::Start:
        return "the window's opening";
    case TPassCause::Tick:
        return "the tick at t=" + SecondsText(pass.state.ms) + " s";
    case TPassCause::Replay:
        return "line " + IntToStr(pass.line) + ", replayed row " + IntToStr(pass.row);
    default:
        return pass.line > 0 ? "line " + IntToStr(pass.line) : "step " + IntToStr(pass.madeStep);
    }
}
