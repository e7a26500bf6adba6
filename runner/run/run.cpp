#include "runner/run/run.h"

#include <optional>

#include "runner/base/text.h"
#include "runner/base/timetext.h"
#include "runner/run/rules.h"
#include "runner/run/shown.h"
#include "runner/run/testbench.h"

namespace {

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
        rules_.OnBroken = [this](const TRuleBreak& broken) { RuleBroken(broken); };
        if (options.shown)
            shown_.emplace(bench_, scenario.name, options.hold);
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
            ++stepNumber_;
            ++work_;
            ShowWhere();
            const bool done = Do(step);
            TakeWindowErrors(step.line);
            if (!done)
                failed_ = true;
        }
        End();
        if (shown_)
            shown_->End(result_);
        if (observer_)
            observer_->End(result_);
        return std::move(result_);
    }

private:
    bool Interrupted() const { return options_.interrupted && options_.interrupted(); }
    bool OutOfWork() const { return options_.workLimit > 0 && work_ >= options_.workLimit; }
    int StepLine() const { return step_ ? step_->line : 1; }

    // Whether the run must end where it stands: a failure without --keep-going, the window
    // closed, an interruption, or the work it was allowed done.
    bool Stopping() const
    {
        return (failed_ && !options_.keepGoing) || bench_.Closed() || Interrupted() || OutOfWork();
    }

    // How the run ended, and what it leaves.
    void End()
    {
        if (!Interrupted() && bench_.Closed() && result_.end == TRunEnd::Completed) {
            Fail(StepLine(), "the window was closed");
            result_.end = TRunEnd::Closed;
        }
        if (Interrupted() && result_.end == TRunEnd::Completed) {
            result_.end = TRunEnd::Interrupted;
            Fail(StepLine(), "interrupted at t=" + SecondsText(bench_.State().ms) + " s", TFailureKind::Error);
        }
        if (OutOfWork() && result_.end == TRunEnd::Completed && !failed_)
            result_.end = TRunEnd::OutOfWork;
        result_.ms = bench_.State().ms;
        result_.work = work_;
        result_.last = bench_.State();
        result_.nextTick = bench_.NextTick();
        result_.rules = rules_.Tallies();
        result_.reached = rules_.Reached();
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
            rules_.Reach(*step.rule, step.line, Here());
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
        rules_.Check(Here());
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

    void ShowWhere()
    {
        if (shown_ && step_)
            shown_->Where(step_->line, bench_.State().ms);
    }

    void TakeWindowErrors(int line)
    {
        for (const std::string& error : bench_.TakeErrors()) {
            Fail(line, "the window reported an error: " + ::Shown(error, 200));
            failed_ = true;
        }
    }

    // The failure at that line: what happened, and the inputs now.
    void Fail(int line, const std::string& what, TFailureKind kind = TFailureKind::Step)
    {
        TFailure failure;
        failure.kind = kind;
        failure.line = line;
        failure.what = what;
        failure.state = InputsText(bench_.State());
        Tell(std::move(failure));
    }

    void RuleBroken(const TRuleBreak& broken)
    {
        TFailure failure;
        failure.kind = TFailureKind::Rule;
        failure.line = broken.tally.line;
        failure.what = broken.tally.text + " broken";
        failure.cause = broken.cause;
        failure.causeLine = broken.causeLine;
        failure.state = InputsText(broken.state) + "; behaviour " + ValueText(TKey::Behaviour, broken.state.behaviour) +
            ", motor " + ValueText(TKey::Motor, broken.state.motor);
        Tell(std::move(failure));
        failed_ = true;
    }

    void Tell(TFailure failure)
    {
        failure.file = scenario_.path;
        failure.ms = bench_.State().ms;
        failure.stepNumber = stepNumber_;
        if (observer_)
            observer_->Failure(failure);
        result_.failures.push_back(std::move(failure));
    }

    // Where the step under way stands, told as a pass of it: for a check that no pass caused (a
    // rule's line reached, a press).
    TPass Here() const
    {
        TPass here;
        here.number = result_.passes;
        here.cause = step_ && step_->kind == TStepKind::Press ? TPassCause::Press : TPassCause::Set;
        here.line = step_ ? step_->line : 0;
        here.step = here.line;
        here.madeStep = step_ && step_->line == 0 ? stepNumber_ : 0;
        here.state = bench_.State();
        return here;
    }

    void Passed(TPassCause cause)
    {
        if (cause == TPassCause::Tick)
            ++work_;
        TPass pass;
        pass.number = result_.passes++;
        pass.cause = cause;
        pass.state = bench_.State();
        pass.step = step_ ? step_->line : 0;
        pass.madeStep = step_ && step_->line == 0 ? stepNumber_ : 0;
        if (cause == TPassCause::Set) { // an input a handler took: which step's
            const TStepKind kind = step_ ? step_->kind : TStepKind::Set;
            pass.cause = kind == TStepKind::Replay ? TPassCause::Replay
                : kind == TStepKind::Press         ? TPassCause::Press
                                                   : TPassCause::Set;
            pass.line = step_ ? step_->line : 0;
            pass.row = kind == TStepKind::Replay ? row_ : 0;
        }
        if (observer_)
            observer_->Pass(pass);
        rules_.Check(pass);
        if (cause == TPassCause::Tick)
            ShowWhere();
    }

    const TScenario& scenario_;
    const TRunOptions& options_;
    TRunObserver* observer_;
    TTestBench bench_;
    TRuleChecker rules_;
    std::optional<TShownRun> shown_;
    const TStep* step_ = nullptr; // the step under way
    int stepNumber_ = 0;          // its place among the steps, from 1
    int row_ = 0;                 // the replayed row being applied
    std::int64_t work_ = 0;
    bool failed_ = false;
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
