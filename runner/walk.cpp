/*
 * Builds random step lists suited to a scenario. WalkValues gathers the values to lean toward for
 * the IR and battery inputs, and RandomWalk draws its steps with their help. All randomness comes
 * from the TRandom passed in, so adding, dropping or reordering a draw changes the steps that
 * follow from the same generator state.
 */
#include "runner/walk.h"

#include <algorithm>

namespace {

// How a walk's steps are drawn, in percent.
constexpr int setShare = 55;
constexpr int pressShare = 12;       // the rest are waits
constexpr int leaningShare = 60;     // a set's value from the values leaned toward, else any in range
constexpr int wholeSecondShare = 35; // a wait of whole seconds, so that actions land on ticks
constexpr int longestWait = 3000;    // ms

void AddNear(std::vector<int>& values, int value, const TKeyRow& key)
{
    // A condition on 90 adds 89, 90 and 91. Values outside the range are dropped, and so are
    // repeats, which would otherwise be picked more often.
    for (int near : {value - 1, value, value + 1})
        if (near >= key.lowest && near <= key.highest && std::find(values.begin(), values.end(), near) == values.end())
            values.push_back(near);
}

std::vector<int> Leaning(const TScenario& scenario, TKey key)
{
    const TKeyRow& row = KeyRow(key);
    // Starting with both ends keeps the list from being empty, which Pick relies on when it
    // indexes it.
    std::vector<int> values{row.lowest, row.highest};
    const auto named = [&](const std::vector<TCondition>& conditions) {
        for (const TCondition& condition : conditions)
            if (condition.key == key)
                AddNear(values, condition.value, row);
    };
    for (const TStep& step : scenario.steps) {
        named(step.conditions);
        if (step.rule) {
            named(step.rule->when);
            named(step.rule->then);
        }
    }
    // Sorted so that the order in which the scenario names its values does not affect which one a
    // draw picks.
    std::sort(values.begin(), values.end());
    return values;
}

int Pick(TRandom& random, const std::vector<int>& leaning, const TKeyRow& key)
{
    if (random.Chance(leaningShare))
        return leaning[random.Below(leaning.size())];
    return random.Between(key.lowest, key.highest);
}

TStep Set(TKey key, int value)
{
    TStep step;
    step.kind = TStepKind::Set;
    step.settings.push_back({key, value});
    return step;
}

} // namespace

TWalkValues WalkValues(const TScenario& scenario)
{
    return {Leaning(scenario, TKey::Ir), Leaning(scenario, TKey::Battery)};
}

std::vector<TStep> RandomWalk(TRandom& random, int steps, const TWalkValues& values)
{
    std::vector<TStep> walk;
    walk.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const int draw = static_cast<int>(random.Below(100));
        // Draws 0 to 54 set an input, 55 to 66 press the button and 67 to 99 wait.
        if (draw < setShare) {
            const int input = static_cast<int>(random.Below(4)); // IR twice as often as the others
            if (input < 2)
                walk.push_back(Set(TKey::Ir, Pick(random, values.ir, KeyRow(TKey::Ir))));
            else if (input == 2)
                walk.push_back(Set(TKey::Bumper, static_cast<int>(random.Below(2))));
            else
                walk.push_back(Set(TKey::Battery, Pick(random, values.battery, KeyRow(TKey::Battery))));
        } else if (draw < setShare + pressShare) {
            TStep& press = walk.emplace_back();
            press.kind = TStepKind::Press;
            press.pressed = TPressed::Button;
        } else {
            TStep& wait = walk.emplace_back();
            wait.kind = TStepKind::Wait;
            // The lower bound of 1 in both branches keeps a wait from being zero; the first gives
            // 1000, 2000 or 3000 ms.
            wait.ms = random.Chance(wholeSecondShare) ? 1000 * random.Between(1, longestWait / 1000)
                                                      : random.Between(1, longestWait);
        }
    }
    return walk;
}
