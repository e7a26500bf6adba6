#include "runner/run/run.h"

#include <algorithm>

#include "runner/base/text.h"
#include "runner/base/timetext.h"

namespace {

// A rule once its line is reached: checked at every pass and every press from then on.
struct TActiveRule {
    const TRule* rule;
    TRuleTally tally;
};

class ScenarioRun {
public:
    ScenarioRun(const TScenario& scenario, const TRunOptions& options, TRunObserver* observer)
        : scenario_(scenario),
          options_(options),
          observer_(observer),
          bench_(options.shown, options.speed)
    {
        bench_.OnPass = [this](TPassCause cause) { Passed(cause); };
        bench_.ShouldHalt = [this] { return Stopping(); };
    }

    TRunResult Run()
    {
        work_ = OpeningWork;
        bench_.Open();
        TakeWindowErrors(scenario_.steps.empty() ? 1 : scenario_.steps.front().line);
        for (const TStep& step : scenario_.steps) {
            if (Stopping())
                break;
            step_ = &step;
            ++made_;
            ++work_;
            ShowWhere();
            const bool done = Do(step);
            TakeWindowErrors(step.line);
            if (!done)
                failed_ = true;
        }
        if (!Interrupted() && bench_.Closed() && result_.end == TRunEnd::Completed) {
            Fail(step_ ? step_->line : 1, "the window was closed");
            result_.end = TRunEnd::Closed;
        }
        if (Interrupted() && result_.end == TRunEnd::Completed) {
            result_.end = TRunEnd::Interrupted;
            Fail(step_ ? step_->line : 1, "interrupted at t=" + SecondsText(bench_.State().ms) + " s",
                 TFailureKind::Error);
        }
        if (OutOfWork() && result_.end == TRunEnd::Completed && !failed_)
            result_.end = TRunEnd::OutOfWork;
        result_.ms = bench_.State().ms;
        result_.work = work_;
        result_.last = bench_.State();
        result_.nextTick = bench_.NextTick();
        for (const TActiveRule& active : rules_)
            result_.rules.push_back(active.tally);
        if (options_.shown && options_.hold && result_.end == TRunEnd::Completed) {
            bench_.SetTitle(scenario_.name + ": " + (result_.failures.empty() ? "passed" : "failed") +
                            "; close the window to go on");
            bench_.WaitUntilClosed();
        }
        if (observer_)
            observer_->End(result_);
        return std::move(result_);
    }

private:
    bool Interrupted() const { return options_.interrupted && options_.interrupted(); }
    bool OutOfWork() const { return options_.workLimit > 0 && work_ >= options_.workLimit; }

    // Whether the run must end where it stands: a failure without --keep-going, the window
    // closed, an interruption, or the work it was allowed done.
    bool Stopping() const
    {
        return (failed_ && !options_.keepGoing) || bench_.Closed() || Interrupted() || OutOfWork();
    }

    // False when the step failed.
    bool Do(const TStep& step)
    {
        switch (step.kind) {
        case TStepKind::Set:
            for (const TSetting& setting : step.settings)
                if (!Stopping())
                    bench_.Set(setting);
            return true;
        case TStepKind::Press:
            return Press(step);
        case TStepKind::Type:
            bench_.Type(step.text);
            return true;
        case TStepKind::Wait:
            return Advance(bench_.State().ms + step.ms, step.line);
        case TStepKind::Expect:
            return Expect(step);
        case TStepKind::WaitUntil:
            return WaitUntil(step);
        case TStepKind::Replay:
            return Replay(step);
        case TStepKind::Rule:
            rules_.push_back({step.rule.get(), {}});
            rules_.back().tally.line = step.line;
            rules_.back().tally.text = step.rule->text;
            rules_.back().tally.guarded = step.rule->Guarded();
            rules_.back().tally.conditionHeld.assign(step.rule->Tested().size(), 0);
            result_.reached.Add(bench_.State());
            CheckRule(rules_.back(), nullptr, bench_.State());
            return true;
        }
        return true;
    }

    // Lets virtual time pass; false when a tick could not be delivered.
    bool Advance(std::int64_t ms, int line)
    {
        if (bench_.AdvanceTo(ms) != THalt::TickLimit)
            return true;
        Fail(line, "the tick count would pass 2147483647, the most the window's timer counts");
        return false;
    }

    bool Press(const TStep& step)
    {
        switch (step.pressed) {
        case TPressed::Up:
        case TPressed::Down:
            bench_.StepBattery(step.pressed == TPressed::Up ? +1 : -1);
            return true;
        case TPressed::Stop:
        case TPressed::Go:
            if (bench_.State().button != (step.pressed == TPressed::Go ? 1 : 0)) {
                Fail(step.line,
                     std::string("press ") + (step.pressed == TPressed::Go ? "go" : "stop") + ": the button reads " +
                         ::Shown(bench_.ButtonCaption()));
                return false;
            }
            break;
        case TPressed::Button:
            break;
        }
        const int pressed = bench_.State().button;
        bench_.Press();
        const TButtonPress press{step.line, pressed, bench_.State()};
        if (observer_)
            observer_->Press(press);
        CheckRules(nullptr);
        return true;
    }

    bool Expect(const TStep& step)
    {
        const TBenchState state = bench_.State();
        std::string mismatches;
        for (const TCondition& condition : step.conditions)
            if (!Holds(condition, state))
                mismatches += (mismatches.empty() ? "" : "; ") + std::string("expected ") + ConditionText(condition) +
                    ", got " + Shown(condition.key);
        Checked(step, mismatches.empty());
        if (mismatches.empty())
            return true;
        Fail(step.line, mismatches);
        return false;
    }

    // Tick by tick until every condition holds; a tick due at the very end counts.
    bool WaitUntil(const TStep& step)
    {
        const std::int64_t deadline = bench_.State().ms + step.ms;
        while (!HoldAll(step.conditions, bench_.State())) {
            const std::optional<std::int64_t> tick = bench_.NextTick();
            const std::int64_t to = tick && *tick <= deadline ? *tick : deadline;
            if (!Advance(to, step.line))
                return false;
            if (Stopping())
                return true; // stopped where it stands; not this step's failure
            if (to == deadline && !HoldAll(step.conditions, bench_.State())) {
                Checked(step, false);
                Fail(step.line, ConditionsText(step.conditions) + " did not hold within " + DurationText(step.ms));
                return false;
            }
        }
        Checked(step, true);
        return true;
    }

    // Each row once virtual time reaches it, the ticks due by then first.
    bool Replay(const TStep& step)
    {
        const std::int64_t start = bench_.State().ms;
        for (const TSensorLog::TRow& row : step.log->rows) {
            if (!Advance(start + row.ms, step.line))
                return false;
            if (Stopping())
                return true;
            ++work_;
            row_ = row.line;
            for (const TSetting& cell : step.log->Settings(row))
                if (!Stopping())
                    bench_.Set(cell);
            row_ = 0;
            if (Stopping())
                return true;
        }
        return true;
    }

    void Checked(const TStep& step, bool passed)
    {
        if (observer_)
            observer_->Check({step.line, bench_.State().ms, passed});
    }

    // What the bench shows for the key, as a scenario writes it.
    std::string Shown(TKey key) const
    {
        return key == TKey::Button ? ::Shown(bench_.ButtonCaption()) : ValueText(key, Read(key, bench_.State()));
    }

    // Shown: the title says which scenario runs, the line under way and the virtual time.
    void ShowWhere()
    {
        if (options_.shown && step_)
            bench_.SetTitle(scenario_.name + ", line " + IntToStr(step_->line) +
                            ", t=" + SecondsText(bench_.State().ms) + " s");
    }

    void TakeWindowErrors(int line)
    {
        for (const std::string& error : bench_.TakeErrors()) {
            Fail(line, "the window reported an error: " + ::Shown(error, 200));
            failed_ = true;
        }
    }

    // The failure at that line: what happened, and the state (the inputs, unless given).
    void Fail(int line, const std::string& what, TFailureKind kind = TFailureKind::Step, std::string state = {})
    {
        const TBenchState now = bench_.State();
        if (state.empty())
            state = InputsText(now);
        TFailure failure{
            line, now.ms, PathText(scenario_.path) + ":" + IntToStr(line) + ": " + what + " (" + state + ")",
            kind, made_,  what,
            state};
        if (observer_)
            observer_->Failure(failure);
        result_.failures.push_back(std::move(failure));
    }

    // Every rule reached so far, after a pass (or, with none, a press).
    void CheckRules(const TPass* pass)
    {
        if (rules_.empty())
            return;
        const TBenchState state = pass ? pass->state : bench_.State();
        result_.reached.Add(state);
        for (TActiveRule& active : rules_)
            CheckRule(active, pass, state);
    }

    // A check of one rule: counted, whatever caused it, then the rule broken or not.
    void CheckRule(TActiveRule& active, const TPass* pass, const TBenchState& state)
    {
        TRuleTally& tally = active.tally;
        ++tally.checks;
        const std::vector<TCondition>& tested = active.rule->Tested();
        for (std::size_t i = 0; i < tested.size(); ++i)
            if (Holds(tested[i], state))
                ++tally.conditionHeld[i];
        if (active.rule->Guarded() && HoldAll(active.rule->when, state) && tally.held++ == 0)
            tally.firstHeld = pass ? *pass : CheckedHere(state);
        if (tally.broken || !active.rule->BrokenBy(state))
            return;
        tally.broken = true;
        const std::string by = !pass && step_ && step_->kind == TStepKind::Rule && step_->rule.get() == active.rule
            ? "as its line is reached"
            : "by " + (pass ? PassCauseText(*pass) : Made(step_ ? step_->line : 0));
        Fail(tally.line, active.rule->text + " broken " + by, TFailureKind::Rule,
             InputsText(state) + "; behaviour " + ValueText(TKey::Behaviour, state.behaviour) + ", motor " +
                 ValueText(TKey::Motor, state.motor));
        failed_ = true;
    }

    // A check that no pass caused (a rule's line reached, a press), told as a pass of the step
    // under way, for where it happened.
    TPass CheckedHere(const TBenchState& state) const
    {
        TPass here;
        here.number = result_.passes;
        here.cause = step_ && step_->kind == TStepKind::Press ? TCause::Press : TCause::Set;
        here.line = step_ ? step_->line : 0;
        here.step = here.line;
        here.made = step_ && step_->line == 0 ? made_ : 0;
        here.state = state;
        return here;
    }

    // The step under way, as a message names it.
    std::string Made(int line) const { return line > 0 ? "line " + IntToStr(line) : "step " + IntToStr(made_); }

    void Passed(TPassCause cause)
    {
        if (cause == TPassCause::Tick)
            ++work_;
        TPass pass;
        pass.number = result_.passes++;
        pass.state = bench_.State();
        pass.step = step_ ? step_->line : 0;
        pass.made = step_ && step_->line == 0 ? made_ : 0;
        if (cause == TPassCause::Start) {
            pass.cause = TCause::Start;
        } else if (cause == TPassCause::Tick) {
            pass.cause = TCause::Tick;
        } else {
            const TStepKind kind = step_ ? step_->kind : TStepKind::Set;
            pass.cause = kind == TStepKind::Replay ? TCause::Replay
                : kind == TStepKind::Press         ? TCause::Press
                                                   : TCause::Set;
            pass.line = step_ ? step_->line : 0;
            pass.row = kind == TStepKind::Replay ? row_ : 0;
        }
        if (observer_)
            observer_->Pass(pass);
        CheckRules(&pass);
        if (options_.shown && cause == TPassCause::Tick)
            ShowWhere();
    }

    const TScenario& scenario_;
    const TRunOptions& options_;
    TRunObserver* observer_;
    TTestBench bench_;
    const TStep* step_ = nullptr; // the step under way
    int made_ = 0;                // its place among the steps, from 1
    int row_ = 0;                 // the replayed row being applied
    std::int64_t work_ = 0;
    bool failed_ = false;
    std::vector<TActiveRule> rules_;
    TRunResult result_;
};

class TPassFunction final : public TRunObserver {
public:
    explicit TPassFunction(const std::function<void(const TPass&)>& onPass) : onPass_(onPass) {}
    void Pass(const TPass& pass) override
    {
        if (onPass_)
            onPass_(pass);
    }

private:
    const std::function<void(const TPass&)>& onPass_;
};

} // namespace

std::string InputsText(const TBenchState& state)
{
    std::vector<std::string> inputs;
    for (const TKeyRow& row : Keys())
        if (row.input)
            inputs.push_back(SettingText({row.key, Read(row.key, state)}));
    return "t=" + SecondsText(state.ms) + " s; " + Joined(inputs, " ");
}

const char* CauseName(TCause cause)
{
    static constexpr const char* names[] = {"start", "set", "press", "tick", "replay"};
    return names[static_cast<int>(cause)];
}

std::string PassCauseText(const TPass& pass)
{
    switch (pass.cause) {
    case TCause::Start:
        return "the window's opening";
    case TCause::Tick:
        return "the tick at t=" + SecondsText(pass.state.ms) + " s";
    case TCause::Replay:
        return "line " + IntToStr(pass.line) + ", replayed row " + IntToStr(pass.row);
    default:
        return pass.line > 0 ? "line " + IntToStr(pass.line) : "step " + IntToStr(pass.made);
    }
}

TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options, TRunObserver* observer)
{
    return ScenarioRun(scenario, options, observer).Run();
}

TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options,
                       const std::function<void(const TPass&)>& onPass)
{
    TPassFunction observer(onPass);
    return ScenarioRun(scenario, options, &observer).Run();
}
