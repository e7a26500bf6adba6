#include "runner/explore/explore.h"

#include <algorithm>
#include <filesystem>

#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/explore/walk.h"
#include "runner/run/observers.h"

namespace {

bool LeftOut(const std::vector<int>& leftOut, int line)
{
    return std::find(leftOut.begin(), leftOut.end(), line) != leftOut.end();
}

// The captions the button read at each press a walk made, in order, and the window's opening.
class TWalkWatch final : public TRunObserver {
public:
    void Pass(const TPass& pass) override
    {
        if (pass.number == 0)
            opening = pass.state;
    }
    void Press(const TButtonPress& press) override
    {
        if (press.line == 0)
            captions.push_back(press.pressed);
    }
    std::vector<int> captions;
    TBenchState opening;
};

// What one rule's checks came to over every walk.
struct TRuleChecks {
    int line = 0;
    std::string text;
    const TRule* rule = nullptr;
    long long held = 0;
    std::vector<long long> conditionHeld;
};

class Explorer {
public:
    Explorer(const TScenario& scenario, const TExploreOptions& options, TRunObserver* observer)
        : scenario_(scenario),
          options_(options),
          values_(WalkValues(scenario)),
          random_(options.seed)
    {
        run_.interrupted = options.interrupted;
        observers_.Add(&exploration_.coverage);
        observers_.Add(&watch_);
        if (observer) {
            observers_.Add(observer);
            shrinkObservers_.Add(observer);
        }
        for (const TStep& step : scenario.steps)
            if (step.kind == TStepKind::Rule)
                checks_.push_back({step.line, step.rule->text, step.rule.get(), 0,
                                   std::vector<long long>(step.rule->Tested().size(), 0)});
        exploration_.rules = static_cast<int>(checks_.size());
    }

    TExploration Run()
    {
        if (!SetUp())
            return std::move(exploration_);
        for (int walk = 1; walk <= options_.walks && leftOut_.size() < checks_.size(); ++walk) {
            if (Interrupted())
                break;
            if (options_.doing)
                options_.doing("walk " + IntToStr(walk) + " of " + IntToStr(options_.walks));
            if (!Walk(walk))
                break;
        }
        if (!exploration_.interrupted)
            Untested();
        return std::move(exploration_);
    }

private:
    bool Interrupted()
    {
        exploration_.interrupted = exploration_.interrupted || (options_.interrupted && options_.interrupted());
        return exploration_.interrupted;
    }

    // The file's own steps alone, once: where they leave the timer, or their failure, which is the
    // file's, as every walk would repeat it.
    bool SetUp()
    {
        TWalkWatch watch;
        TRunResult result = RunScenario(scenario_, run_, &watch);
        exploration_.opening = watch.opening;
        if (result.end == TRunEnd::Interrupted) {
            exploration_.interrupted = true;
            return false;
        }
        if (!result.failures.empty()) {
            exploration_.setupFailed = true;
            exploration_.setup = std::move(result);
            return false;
        }
        timer_ = {result.ms, result.last.time, result.nextTick};
        return true;
    }

    // One walk; false when exploring ends with it.
    bool Walk(int walk)
    {
        const std::vector<TStep> steps = RandomWalk(random_, options_.steps, values_, timer_);
        exploration_.coverage.Begin(scenario_.path, walk);
        watch_.captions.clear();
        TRunResult result = RunScenario(WithWalk(scenario_, steps, leftOut_), run_, &observers_);
        ++exploration_.walks;
        if (result.end == TRunEnd::Interrupted) {
            exploration_.interrupted = true;
            return false;
        }
        Tally(result);
        if (result.failures.empty()) {
            exploration_.steps += options_.steps;
            return true;
        }
        const TFailure& failure = result.failures.front();
        const std::size_t setupSteps = WithWalk(scenario_, {}, leftOut_).steps.size();
        if (static_cast<std::size_t>(failure.stepNumber) <= setupSteps) { // cannot be, as the set-up passed alone
            exploration_.setupFailed = true;
            exploration_.setup = std::move(result);
            return false;
        }
        const std::size_t used = static_cast<std::size_t>(failure.stepNumber) - setupSteps;
        exploration_.steps += static_cast<long long>(used);
        TBrokenRule& broken = exploration_.broken.emplace_back();
        broken.line = failure.line;
        broken.walk = walk;
        broken.leftOut = leftOut_;
        broken.found.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(used));
        broken.captions = watch_.captions;
        for (const TRuleChecks& checks : checks_)
            if (checks.line == failure.line)
                broken.text = checks.text;
        leftOut_.push_back(failure.line);
        ShrinkBroken(broken);
        return !Interrupted();
    }

    void Tally(const TRunResult& result)
    {
        exploration_.longest = std::max(exploration_.longest, result.ms);
        exploration_.reached.Merge(result.reached);
        for (const TRuleTally& tally : result.rules)
            for (TRuleChecks& checks : checks_)
                if (checks.line == tally.line) {
                    checks.held += tally.held;
                    for (std::size_t i = 0; i < checks.conditionHeld.size() && i < tally.conditionHeld.size(); ++i)
                        checks.conditionHeld[i] += tally.conditionHeld[i];
                }
    }

    // A candidate counts when the same rule breaks during its walk, not in the scenario's own
    // steps.
    void ShrinkBroken(TBrokenRule& broken)
    {
        if (options_.doing)
            options_.doing("shrinking the counterexample to line " + IntToStr(broken.line));
        const std::vector<int> others = OtherRules(scenario_, broken.line);
        const std::size_t kept = WithWalk(scenario_, {}, others).steps.size();
        const TTrier trier = [&](const std::vector<TStep>& walk, std::int64_t workLeft) {
            TRunOptions run = run_;
            run.workLimit = std::max<std::int64_t>(workLeft, 1);
            TWalkWatch watch;
            TObservers observers;
            observers.Add(&watch);
            observers.Add(&shrinkObservers_);
            const TRunResult result = RunScenario(WithWalk(scenario_, walk, others), run, &observers);
            TTrial trial;
            trial.work = result.work;
            const TFailure* failure = result.failures.empty() ? nullptr : &result.failures.front();
            if (result.end == TRunEnd::Interrupted) {
                trial.verdict = TTrial::TVerdict::Interrupted;
            } else if (failure && failure->kind == TFailureKind::Rule && failure->line == broken.line &&
                       static_cast<std::size_t>(failure->stepNumber) > kept) {
                trial.verdict = TTrial::TVerdict::Breaks;
                trial.used = static_cast<std::size_t>(failure->stepNumber) - kept;
                trial.captions = std::move(watch.captions);
            } else if (result.end == TRunEnd::OutOfWork) {
                trial.verdict = TTrial::TVerdict::OutOfWork;
            }
            return trial;
        };
        broken.shrunk = Shrink(broken.found, broken.captions, trier, exploration_.opening, options_.shrinkBudget);
        if (broken.shrunk.end == TShrinkEnd::Interrupted)
            exploration_.interrupted = true;
    }

    // The rules that broke tested something; of the others, those whose left side never held, or
    // whose conditions one never held on its own.
    void Untested()
    {
        for (const TRuleChecks& checks : checks_) {
            if (LeftOut(leftOut_, checks.line) || checks.conditionHeld.empty())
                continue;
            const std::vector<TCondition>& tested = checks.rule->Tested();
            const bool guarded = checks.rule->Guarded();
            if (guarded && checks.held > 0)
                continue;
            const auto never = std::find(checks.conditionHeld.begin(), checks.conditionHeld.end(), 0);
            std::string note;
            const std::string in = " in " + Counted(exploration_.steps, "step", "steps");
            if (never != checks.conditionHeld.end()) {
                const TCondition& condition = tested[static_cast<std::size_t>(never - checks.conditionHeld.begin())];
                note = ConditionText(condition) + " never held" + in + "; " + exploration_.reached.Text(condition.key);
            } else if (guarded) {
                note = ConditionsText(tested) + " never held at once" + in;
            } else {
                continue;
            }
            exploration_.untested.push_back({checks.line, checks.text, "never tested: " + note});
        }
    }

    const TScenario& scenario_;
    const TExploreOptions& options_;
    const TWalkValues values_;
    TRandom random_;
    TRunOptions run_;
    TTimerAt timer_;
    TWalkWatch watch_;
    TObservers observers_;
    TObservers shrinkObservers_;
    std::vector<TRuleChecks> checks_;
    std::vector<int> leftOut_; // the rules broken so far
    TExploration exploration_;
};

} // namespace

TExploration Explore(const TScenario& scenario, const TExploreOptions& options, TRunObserver* observer)
{
    return Explorer(scenario, options, observer).Run();
}

std::string ShrinkNote(const TShrunk& shrunk)
{
    if (shrunk.end == TShrinkEnd::Smallest)
        return {};
    return std::string(shrunk.end == TShrinkEnd::Budget ? "shrinking stopped after its budget"
                                                        : "shrinking interrupted") +
        " at " + Counted(static_cast<long long>(shrunk.walk.size()), "step", "steps") + "; it may not be the smallest";
}
