#include "runner/scenario/scenario.h"

#include <algorithm>
#include <filesystem>

#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/base/timetext.h"
#include "runner/scenario/words.h"

bool TRule::BrokenBy(const TBenchState& state) const
{
    if (kind == TKind::Never)
        return HoldAll(then, state);
    return HoldAll(when, state) && !HoldAll(then, state);
}

const std::vector<TCondition>& TRule::Tested() const
{
    static const std::vector<TCondition> none;
    if (Guarded())
        return when;
    return kind == TKind::Never && then.size() >= 2 ? then : none;
}

bool TScenario::Checks() const
{
    return std::any_of(steps.begin(), steps.end(), [](const TStep& step) {
        return step.kind == TStepKind::Expect || step.kind == TStepKind::WaitUntil || step.kind == TStepKind::Rule;
    });
}

std::string StepText(const TStep& step)
{
    switch (step.kind) {
    case TStepKind::Set: {
        std::string text = "set";
        for (const TSetting& setting : step.settings)
            text += " " + SettingText(setting);
        return text;
    }
    case TStepKind::Press: {
        static constexpr const char* names[] = {"stop", "go", "up", "down", "button"};
        return std::string("press ") + names[static_cast<int>(step.pressed)];
    }
    case TStepKind::Type:
        return "type " + Quoted(step.text);
    case TStepKind::Wait:
        return "wait " + DurationWord(step.ms);
    case TStepKind::Expect:
        return "expect " + ConditionsText(step.conditions);
    case TStepKind::WaitUntil:
        return "wait-until " + ConditionsText(step.conditions) + " within " + DurationWord(step.ms);
    case TStepKind::Replay:
        return "replay " + (NeedsQuotes(step.text) ? Quoted(step.text) : step.text);
    case TStepKind::Rule:
        return step.rule ? step.rule->text : std::string();
    }
    return {};
}

std::string StemOf(const std::string& path)
{
    return PathString(SystemPath(path).stem());
}
