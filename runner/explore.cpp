#include "runner/explore.h"

#include <filesystem>

#include "runner/observers.h"
#include "runner/shrink.h"
#include "runner/textfile.h"
#include "runner/walk.h"

namespace {

// The scenario's own steps, then the walk's. With a rule's line, the other rules are left out:
// a counterexample holds the one rule it breaks.
TScenario WithWalk(const TScenario& scenario, const std::vector<TStep>& walk, int ruleLine = 0)
{
    TScenario walked;
    walked.path = scenario.path;
    walked.name = scenario.name;
    for (const TStep& step : scenario.steps)
        if (ruleLine == 0 || step.kind != TStepKind::Rule || step.line == ruleLine)
            walked.steps.push_back(step);
    walked.steps.insert(walked.steps.end(), walk.begin(), walk.end());
    return walked;
}

// The captions the button read at each press a walk made, in order.
class TPressedCaptions final : public TRunObserver {
public:
    void Press(const TButtonPress& press) override
    {
        if (press.line == 0)
            captions.push_back(press.pressed);
    }
    std::vector<int> captions;
};

// How a walk's run ended: the first failure, and whether it was the set-up's.
struct TWalkEnd {
    const TFailure* failure = nullptr;
    bool inSetup = false;
};

TWalkEnd EndOf(const TRunResult& result, std::size_t setupSteps)
{
    TWalkEnd end;
    if (!result.failures.empty()) {
        end.failure = &result.failures.front();
        // The set-up is the same in every walk: what fails there, a step or a rule, fails the file.
        end.inSetup = static_cast<std::size_t>(end.failure->made) <= setupSteps;
    }
    return end;
}

std::string LogPathFrom(const TStep& step, const std::string& folder)
{
    if (folder.empty() || !step.log)
        return step.text;
    std::error_code error;
    const std::filesystem::path relative =
        std::filesystem::relative(RealPath(step.log->path), std::filesystem::absolute(folder, error), error);
    return error || relative.empty() ? RealPath(step.log->path) : relative.string();
}

} // namespace

namespace {

// Shrinks the walk that broke the rule: a candidate counts when the same rule breaks during its
// walk, not in the scenario's own steps.
void ShrinkFound(const TScenario& scenario, const TExploreOptions& options, const TRunOptions& run,
                 TExploration& exploration)
{
    TBenchState opening;
    const int ruleLine = exploration.ruleLine;
    const std::size_t kept = WithWalk(scenario, {}, ruleLine).steps.size();
    const TBreaks breaks = [&](const std::vector<TStep>& walk) -> std::optional<std::size_t> {
        const TRunResult result = RunScenario(WithWalk(scenario, walk, ruleLine), run, [&](const TPass& pass) {
            if (pass.number == 0)
                opening = pass.state;
        });
        if (result.failures.empty() || result.failures.front().kind != TFailureKind::Rule ||
            result.failures.front().line != ruleLine || static_cast<std::size_t>(result.failures.front().made) <= kept)
            return std::nullopt;
        return static_cast<std::size_t>(result.failures.front().made) - kept;
    };
    breaks(exploration.found); // the window's opening state
    const TShrunk shrunk = Shrink(exploration.found, breaks, opening, options.shrinkAllowed);
    exploration.shrunk = shrunk.walk;
    exploration.shrunkWhole = shrunk.whole;
}

// What one walk's run came to: whether exploring goes on.
bool Walked(TRunResult result, std::size_t setupSteps, int walk, const std::vector<TStep>& steps,
            const TExploreOptions& options, TExploration& exploration)
{
    ++exploration.walks;
    if (result.end == TRunEnd::Interrupted) {
        exploration.interrupted = true;
        return false;
    }
    const TWalkEnd end = EndOf(result, setupSteps);
    if (!end.failure) {
        exploration.steps += options.steps;
        return true;
    }
    if (end.inSetup) {
        exploration.setupFailed = true;
        exploration.setup = std::move(result);
        return false;
    }
    const std::size_t used = static_cast<std::size_t>(end.failure->made) - setupSteps;
    exploration.steps += static_cast<long long>(used);
    exploration.walk = walk;
    exploration.ruleLine = end.failure->line;
    exploration.found.assign(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(used));
    return false;
}

} // namespace

TExploration Explore(const TScenario& scenario, const TExploreOptions& options, TRunObserver* observer)
{
    TExploration exploration;
    TRandom random(options.seed);
    const TWalkValues values = WalkValues(scenario);
    TRunOptions run;
    run.interrupted = options.interrupted;
    TObservers observers;
    observers.Add(&exploration.coverage);
    if (observer)
        observers.Add(observer);
    for (int walk = 1; walk <= options.walks; ++walk) {
        if (options.interrupted && options.interrupted()) {
            exploration.interrupted = true;
            break;
        }
        const std::vector<TStep> steps = RandomWalk(random, options.steps, values);
        exploration.coverage.Begin(scenario.path, walk);
        if (!Walked(RunScenario(WithWalk(scenario, steps), run, &observers), scenario.steps.size(), walk, steps,
                    options, exploration))
            break;
    }
    if (exploration.walk > 0)
        ShrinkFound(scenario, options, run, exploration);
    return exploration;
}

std::string WalkFile(const TScenario& scenario, const std::vector<TStep>& walk, int ruleLine,
                     const std::vector<std::string>& comments, const std::string& name, const std::string& folder)
{
    const TScenario walked = WithWalk(scenario, walk, ruleLine);
    TPressedCaptions pressed;
    RunScenario(walked, {}, &pressed);
    std::size_t press = 0;
    std::string text;
    for (const std::string& comment : comments)
        text += "# " + comment + "\n";
    text += "scenario " + Quoted(name) + "\n";
    for (const TStep& step : walked.steps) {
        if (step.kind == TStepKind::Press && step.pressed == TPressed::Button) {
            const bool go = press < pressed.captions.size() && pressed.captions[press++] == 1;
            text += go ? "press go\n" : "press stop\n";
        } else if (step.kind == TStepKind::Replay) {
            TStep replay = step; // the log named from where the file will stand
            replay.text = LogPathFrom(step, folder);
            text += StepText(replay) + "\n";
        } else {
            text += StepText(step) + "\n";
        }
    }
    return text;
}
