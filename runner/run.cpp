#include "runner/run.h"

namespace {

class ScenarioRun {
public:
    ScenarioRun(const TScenario& scenario, const TRunOptions& options,
                const std::function<void(const TPass&)>& observer)
        : scenario_(scenario),
          options_(options),
          observer_(observer),
          bench_(options.shown, options.speed)
    {
        bench_.OnPass = [this](TPassCause cause) { Passed(cause); };
    }

    TRunResult Run()
    {
        bench_.Open();
        TakeWindowErrors(scenario_.steps.empty() ? 1 : scenario_.steps.front().line);
        for (const TStep& step : scenario_.steps) {
            step_ = &step;
            const bool done = Do(step);
            TakeWindowErrors(step.line);
            if (bench_.Closed()) {
                Fail(step.line, "the window was closed");
                result_.closed = true;
                break;
            }
            if (!done && !options_.keepGoing)
                break;
        }
        result_.ms = bench_.State().ms;
        return std::move(result_);
    }

private:
    // False when the step failed.
    bool Do(const TStep& step)
    {
        switch (step.kind) {
        case TStepKind::Set:
            for (const TSetting& setting : step.settings)
                bench_.Set(setting);
            return true;
        case TStepKind::Press:
            return Press(step);
        case TStepKind::Wait:
            bench_.AdvanceTo(bench_.State().ms + step.ms);
            return true;
        case TStepKind::Expect:
            return Expect(step);
        case TStepKind::WaitUntil:
            return WaitUntil(step);
        case TStepKind::Replay:
            Replay(step);
            return true;
        }
        return true;
    }

    bool Press(const TStep& step)
    {
        const std::string caption = bench_.ButtonCaption();
        if (bench_.Value(TKey::Button) != (step.go ? 1 : 0)) {
            Fail(step.line, std::string("press ") + (step.go ? "go" : "stop") + ": the button reads " + caption);
            return false;
        }
        bench_.Press();
        return true;
    }

    bool Expect(const TStep& step)
    {
        std::string mismatches;
        for (const TCondition& condition : step.conditions)
            if (bench_.Value(condition.key) != condition.value)
                mismatches += (mismatches.empty() ? "" : "; ") + std::string("expected ") + SettingText(condition) +
                    ", got " + Shown(condition.key);
        if (mismatches.empty())
            return true;
        Fail(step.line, mismatches);
        return false;
    }

    // Tick by tick until every condition holds; a tick due at the very end counts.
    bool WaitUntil(const TStep& step)
    {
        const std::int64_t deadline = bench_.State().ms + step.ms;
        while (!Hold(step.conditions)) {
            const std::optional<std::int64_t> tick = bench_.NextTick();
            if (!tick || *tick > deadline || bench_.Closed()) {
                bench_.AdvanceTo(deadline);
                if (Hold(step.conditions))
                    return true;
                std::string conditions;
                for (const TCondition& condition : step.conditions)
                    conditions += (conditions.empty() ? "" : " ") + SettingText(condition);
                Fail(step.line, conditions + " did not hold within " + DurationText(step.ms));
                return false;
            }
            bench_.AdvanceTo(*tick);
        }
        return true;
    }

    // Each row once virtual time reaches it, the ticks due by then first.
    void Replay(const TStep& step)
    {
        const std::int64_t start = bench_.State().ms;
        for (const TReplayRow& row : step.rows) {
            bench_.AdvanceTo(start + row.ms);
            if (bench_.Closed())
                return;
            for (const TSetting& cell : row.cells)
                bench_.Set(cell);
        }
    }

    bool Hold(const std::vector<TCondition>& conditions) const
    {
        for (const TCondition& condition : conditions)
            if (bench_.Value(condition.key) != condition.value)
                return false;
        return true;
    }

    // What the bench shows for the key, as a scenario writes it.
    std::string Shown(TKey key) const
    {
        return key == TKey::Button ? bench_.ButtonCaption() : ValueText(key, bench_.Value(key));
    }

    void TakeWindowErrors(int line)
    {
        for (const std::string& error : bench_.TakeErrors())
            Fail(line, "the window reported an error: " + error);
    }

    void Fail(int line, const std::string& what)
    {
        const TBenchState state = bench_.State();
        const std::string at = "t=" + SecondsText(state.ms) + " s; ir=" + IntToStr(state.ir) +
            " bumper=" + ValueText(TKey::Bumper, state.bumper) + " battery=" + IntToStr(state.battery) +
            " time=" + IntToStr(state.time);
        result_.failures.push_back(
            {line, state.ms, scenario_.path + ":" + IntToStr(line) + ": " + what + " (" + at + ")"});
    }

    void Passed(TPassCause cause)
    {
        TPass pass;
        pass.number = result_.passes++;
        pass.state = bench_.State();
        if (cause == TPassCause::Start) {
            pass.cause = "start";
        } else if (cause == TPassCause::Tick) {
            pass.cause = "tick";
        } else {
            pass.cause = step_ && step_->kind == TStepKind::Replay ? "replay" : "set";
            pass.line = step_ ? step_->line : 0;
        }
        if (observer_)
            observer_(pass);
    }

    const TScenario& scenario_;
    const TRunOptions& options_;
    const std::function<void(const TPass&)>& observer_;
    TTestBench bench_;
    const TStep* step_ = nullptr; // the step being done
    TRunResult result_;
};

} // namespace

TRunResult RunScenario(const TScenario& scenario, const TRunOptions& options,
                       const std::function<void(const TPass&)>& observer)
{
    return ScenarioRun(scenario, options, observer).Run();
}

std::string SecondsText(std::int64_t ms)
{
    std::string text = IntToStr(ms / 1000);
    if (const std::int64_t fraction = ms % 1000) {
        std::string decimals = IntToStr(1000 + fraction).substr(1); // three digits, leading zeros kept
        decimals.erase(decimals.find_last_not_of('0') + 1);
        text += "." + decimals;
    }
    return text;
}
