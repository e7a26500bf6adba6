#include "runner/explore/walk.h"

#include <algorithm>
#include <iterator>

#include "vcl/sysutils.h"

namespace {

// How a walk's steps are drawn, in percent.
constexpr int setShare = 48;
constexpr int buttonShare = 10;
constexpr int arrowShare = 7;
constexpr int typeShare = 3;         // the rest are waits
constexpr int leaningShare = 60;     // a set's value from the values leaned toward, else any in range
constexpr int reachShare = 15;       // a wait that brings the tick count to a time leaned toward
constexpr int wholeSecondShare = 35; // a wait of whole seconds, so that actions land on ticks
constexpr int longestWait = 3000;    // ms
constexpr int tickPeriod = 1000;     // ms, the window's timer
constexpr int typedNumberShare = 50; // typed text: a number in range, leaning as sets do
constexpr int typedBeyondShare = 20; // a number out of range; the rest are no numbers

// Text typed into the battery box that is no plain number in range.
constexpr const char* typedBeyond[] = {"-1", "121", "200", "999", "-40", "100000"};
constexpr const char* typedOdd[] = {"", "abc", "5x", " 7", "+3", "1e2", "0x10", "-0", "007", "99999999999"};

void AddNear(std::vector<int>& values, int value, int lowest, int highest)
{
    for (long long near : {value - 1LL, value + 0LL, value + 1LL})
        if (near >= lowest && near <= highest &&
            std::find(values.begin(), values.end(), static_cast<int>(near)) == values.end())
            values.push_back(static_cast<int>(near));
}

// Each number the scenario's conditions name for the key, with its neighbours, within the range.
std::vector<int> Named(const TScenario& scenario, TKey key, int lowest, int highest)
{
    std::vector<int> values;
    const auto named = [&](const std::vector<TCondition>& conditions) {
        for (const TCondition& condition : conditions)
            if (condition.key == key)
                AddNear(values, condition.value, lowest, highest);
    };
    for (const TStep& step : scenario.steps) {
        named(step.conditions);
        if (step.rule) {
            named(step.rule->when);
            named(step.rule->then);
        }
    }
    return values;
}

std::vector<int> Leaning(const TScenario& scenario, TKey key)
{
    const TKeyRow& row = KeyRow(key);
    std::vector<int> values = Named(scenario, key, row.lowest, row.highest);
    AddNear(values, row.lowest, row.lowest, row.lowest);
    AddNear(values, row.highest, row.highest, row.highest);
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

// A set of one input, drawn by the key table's shares; a number leaning as the values say, a
// name (on or off) any in its range.
TStep DrawSet(TRandom& random, const TWalkValues& values)
{
    int shares = 0;
    for (std::size_t i = 0; i < SettableKeyCount; ++i)
        shares += Keys()[i].walkShare;
    int draw = static_cast<int>(random.Below(static_cast<std::uint64_t>(shares)));
    std::size_t i = 0;
    while (draw >= Keys()[i].walkShare)
        draw -= Keys()[i++].walkShare;
    const TKeyRow& row = Keys()[i];
    const int value =
        row.values == TValues::Number ? Pick(random, values.leaning[i], row) : random.Between(row.lowest, row.highest);
    return Set(row.key, value);
}

TStep Press(TPressed pressed)
{
    TStep step;
    step.kind = TStepKind::Press;
    step.pressed = pressed;
    return step;
}

TStep Typed(TRandom& random, const TWalkValues& values)
{
    TStep step;
    step.kind = TStepKind::Type;
    const int draw = static_cast<int>(random.Below(100));
    if (draw < typedNumberShare)
        step.text =
            IntToStr(Pick(random, values.leaning[static_cast<std::size_t>(TKey::Battery)], KeyRow(TKey::Battery)));
    else if (draw < typedNumberShare + typedBeyondShare)
        step.text = typedBeyond[random.Below(std::size(typedBeyond))];
    else
        step.text = typedOdd[random.Below(std::size(typedOdd))];
    return step;
}

// The window's timer as the walk's steps move it: a press of the button stops or starts it (the
// next tick a full period after Go), a wait delivers every tick due by its end.
class TTimerModel {
public:
    explicit TTimerModel(TTimerAt at) : at_(at) {}

    void Press() { at_.nextTick = at_.nextTick ? std::nullopt : std::optional<std::int64_t>(at_.ms + tickPeriod); }

    void Wait(std::int64_t ms)
    {
        at_.ms += ms;
        if (at_.nextTick && *at_.nextTick <= at_.ms) {
            const std::int64_t ticks = (at_.ms - *at_.nextTick) / tickPeriod + 1;
            at_.ticks = static_cast<int>(std::min<std::int64_t>(at_.ticks + ticks, MostTimeLeanedTo + 1));
            *at_.nextTick += ticks * tickPeriod;
        }
    }

    // The wait that brings the tick count to `ticks`, ending on that tick or within the second
    // after it; none while stopped or when the count is there already.
    std::optional<std::int64_t> WaitFor(TRandom& random, int ticks) const
    {
        if (!at_.nextTick || ticks <= at_.ticks)
            return std::nullopt;
        const std::int64_t onTick = *at_.nextTick + std::int64_t(ticks - at_.ticks - 1) * tickPeriod - at_.ms;
        return random.Chance(50) ? onTick : onTick + random.Between(1, tickPeriod - 1);
    }

    int Ticks() const { return at_.ticks; }

private:
    TTimerAt at_;
};

TStep Wait(std::int64_t ms)
{
    TStep step;
    step.kind = TStepKind::Wait;
    step.ms = ms;
    return step;
}

// A wait: now and then one that brings the tick count to a time leaned toward, else a short one.
TStep DrawWait(TRandom& random, const TWalkValues& values, const TTimerModel& timer)
{
    const auto above = std::upper_bound(values.time.begin(), values.time.end(), timer.Ticks());
    if (above != values.time.end() && random.Chance(reachShare)) {
        const std::size_t choices = static_cast<std::size_t>(values.time.end() - above);
        const int ticks = *(above + static_cast<std::ptrdiff_t>(random.Below(choices)));
        if (const std::optional<std::int64_t> ms = timer.WaitFor(random, ticks))
            return Wait(*ms);
    }
    return Wait(random.Chance(wholeSecondShare) ? 1000 * random.Between(1, longestWait / 1000)
                                                : random.Between(1, longestWait));
}

} // namespace

TWalkValues WalkValues(const TScenario& scenario)
{
    TWalkValues values;
    for (std::size_t i = 0; i < SettableKeyCount; ++i)
        if (Keys()[i].values == TValues::Number)
            values.leaning[i] = Leaning(scenario, Keys()[i].key);
    values.time = Named(scenario, TKey::Time, 1, MostTimeLeanedTo);
    std::sort(values.time.begin(), values.time.end());
    return values;
}

std::vector<TStep> RandomWalk(TRandom& random, int steps, const TWalkValues& values, TTimerAt timerAt)
{
    TTimerModel timer(timerAt);
    std::vector<TStep> walk;
    walk.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const int draw = static_cast<int>(random.Below(100));
        if (draw < setShare) {
            walk.push_back(DrawSet(random, values));
        } else if (draw < setShare + buttonShare) {
            walk.push_back(Press(TPressed::Button));
            timer.Press();
        } else if (draw < setShare + buttonShare + arrowShare) {
            walk.push_back(Press(random.Chance(50) ? TPressed::Up : TPressed::Down));
        } else if (draw < setShare + buttonShare + arrowShare + typeShare) {
            walk.push_back(Typed(random, values));
        } else {
            walk.push_back(DrawWait(random, values, timer));
            timer.Wait(walk.back().ms);
        }
    }
    return walk;
}
