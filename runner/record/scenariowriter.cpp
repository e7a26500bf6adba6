#include "runner/record/scenariowriter.h"

#include <algorithm>
#include <utility>

#include "runner/base/text.h"
#include "runner/base/timetext.h"
#include "runner/scenario/keys.h"

namespace {

// The battery box's text as a type step can carry it on one line. The up-down reads blanks around
// a number and nothing else in it, so a line break read as a blank, and another control
// character as any other letter, are read as the box held them.
std::string TypedText(const std::string& text)
{
    std::string typed = text;
    for (char& c : typed) {
        const auto code = static_cast<unsigned char>(c);
        if (c != '\t' && IsBlank(c))
            c = ' ';
        else if (c != '\t' && (code < 0x20 || code == 0x7F))
            c = '?';
    }
    return typed;
}

std::string Line(const TStep& step)
{
    return StepText(step) + "\n";
}

TStep Wait(std::int64_t ms)
{
    TStep step;
    step.kind = TStepKind::Wait;
    step.ms = ms;
    return step;
}

// "# t=4.25 s: " before a comment, in the replay's time.
std::string At(std::int64_t ms)
{
    return "# t=" + SecondsText(ms) + " s: ";
}

} // namespace

TScenarioWriter::TScenarioWriter(TSink sink) : sink_(std::move(sink)) {}

void TScenarioWriter::Open(std::int64_t ms, std::int64_t period, const TBenchState& state, const std::string& box,
                           const std::string& when)
{
    period_ = period;
    anchorLive_ = ms;
    ticking_ = state.ticking;
    box_ = box;
    Write("# Recorded by tavrelo-run --record on " + when + "\nscenario " + Quoted("Recorded " + when) + "\n" +
          Expectation(state));
}

void TScenarioWriter::Tick(std::int64_t ms)
{
    // The replay's tick comes a whole period after the moment that set the rhythm; this one is
    // that moment now, live and in the replay.
    anchorReplay_ += period_;
    anchorLive_ = ms;
    ++ticks_;
}

std::int64_t TScenarioWriter::ReplayTime(std::int64_t ms) const
{
    std::int64_t at = anchorReplay_ + std::max<std::int64_t>(ms - anchorLive_, 0);
    if (ticking_)
        at = std::min(at, anchorReplay_ + period_ - 1); // before the next tick, however late it came live
    return std::max(at, now_);
}

std::string TScenarioWriter::WaitTo(std::int64_t at)
{
    const std::int64_t wait = at - now_;
    now_ = at;
    return wait > 0 ? Line(Wait(wait)) : std::string();
}

std::string TScenarioWriter::Expectation(const TBenchState& state) const
{
    TStep expect;
    expect.kind = TStepKind::Expect;
    if (!boxesByHand_)
        expect.conditions.push_back({TKey::Behaviour, TCompare::Equal, state.behaviour});
    expect.conditions.push_back({TKey::Motor, TCompare::Equal, state.motor});
    if (!handClicked_)
        expect.conditions.push_back({TKey::Checked, TCompare::Equal, state.checked});
    return Line(expect);
}

int TScenarioWriter::Act(std::int64_t ms, const TStep& step, const TBenchState& after)
{
    const std::int64_t at = ReplayTime(ms);
    const std::string wait = WaitTo(at);
    if (step.kind == TStepKind::Press && (step.pressed == TPressed::Stop || step.pressed == TPressed::Go)) {
        // The button runs no pass; a Go sets the timer's rhythm afresh from its own moment.
        if (after.ticking && !ticking_) {
            anchorLive_ = ms;
            anchorReplay_ = at;
        }
        ticking_ = after.ticking;
    } else {
        boxesByHand_ = false; // the pass has written the boxes from the top down to the winner
    }
    ++actions_;
    return Write(wait + Line(step) + Expectation(after)) + (wait.empty() ? 0 : 1);
}

int TScenarioWriter::StepBattery(std::int64_t ms, TPressed arrow, const std::string& before, const std::string& after,
                                 const TBenchState& state)
{
    std::string typed;
    if (before != box_) {
        TStep type;
        type.kind = TStepKind::Type;
        type.text = TypedText(before);
        typed = Line(type);
    }
    box_ = after;
    const std::int64_t at = ReplayTime(ms);
    const std::string wait = WaitTo(at);
    TStep press;
    press.kind = TStepKind::Press;
    press.pressed = arrow;
    boxesByHand_ = false;
    ++actions_;
    return Write(wait + typed + Line(press) + Expectation(state)) + (wait.empty() ? 0 : 1) + (typed.empty() ? 0 : 1);
}

void TScenarioWriter::Failed(std::int64_t ms, const std::string& action, const std::string& message)
{
    Write(At(ReplayTime(ms)) + action + " failed in the window and is left out: " + Shown(message, 200) + "\n");
}

void TScenarioWriter::HandClick(std::int64_t ms, const std::string& caption, bool checked)
{
    std::string text = At(ReplayTime(ms)) + caption + (checked ? " ticked" : " unticked") + " by hand";
    if (!handClicked_)
        text += ", which the replay cannot do: the boxes are not expected from here on";
    handClicked_ = true;
    boxesByHand_ = true;
    Write(text + "\n");
}

void TScenarioWriter::End(std::int64_t ms)
{
    TStep expect;
    expect.kind = TStepKind::Expect;
    expect.conditions.push_back({TKey::Time, TCompare::Equal, ticks_});
    Write(WaitTo(ReplayTime(ms)) + Line(expect));
}

int TScenarioWriter::Write(const std::string& text)
{
    const int first = lines_ + 1;
    lines_ += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    sink_(text);
    return first;
}
