#include "runner/cli/suite.h"

#include <algorithm>
#include <cstdio>

#include "runner/base/outputfile.h"
#include "runner/base/text.h"
#include "runner/cli/console.h"
#include "runner/cli/exitstatus.h"
#include "runner/explore/counterexample.h"
#include "runner/report/coveragetext.h"

// The files of a run as exploring drives them: each file with a rule explored, its broken rules
// written as counterexamples, its result told as a plain run's is.

void TSuite::ExploreFile(const TScenario& scenario)
{
    started_ = std::chrono::steady_clock::now();
    if (std::none_of(scenario.steps.begin(), scenario.steps.end(),
                     [](const TStep& step) { return step.kind == TStepKind::Rule; })) {
        Skip(scenario);
        return;
    }
    ++explored_;
    TExploreOptions exploring = options_.exploring;
    exploring.interrupted = options_.run.interrupted;
    exploring.doing = [this](const std::string& what) { outputs_.Doing(what); };
    outputs_.Reports().FileBegins(scenario.path);
    TOutcome outcome;
    outcome.file = scenario.path;
    outcome.name = scenario.name;
    outcome.explored = true;
    std::string result;
    try {
        const TExploration explored = Explore(scenario, exploring, &outputs_.Always());
        outputs_.Done();
        outputs_.Coverage().Merge(explored.coverage);
        outcome.walks = explored.walks;
        outcome.steps = explored.steps;
        outcome.ms = explored.longest;
        result = ExploredResult(scenario, explored, outcome);
        PrintResult(outcome.status, result);
        for (const std::string& line : ExploreSummary(explored.coverage))
            Print("    " + line);
    } catch (const std::bad_alloc&) {
        outputs_.Done();
        outcome.status = TStatus::Error;
        outcome.error = FailureAt(TFailureKind::Error, scenario.path, 0, "not enough memory to explore it");
        PrintError(FailureText(outcome.error));
        PrintResult(outcome.status, Shown(scenario.name, 200) + " (not enough memory)");
        status_ = std::max(status_, ExitCannotRun);
    }
    std::fflush(stdout);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    Tell(std::move(outcome));
    TakeProblems();
}

// Exploring looks for a session that breaks a rule: a file without one has nothing to explore.
void TSuite::Skip(const TScenario& scenario)
{
    PrintResult(TStatus::Skipped, Shown(scenario.name, 200) + ": no rule to explore");
    std::fflush(stdout);
    outputs_.RemoveStale(scenario.path);
    TOutcome outcome;
    outcome.file = scenario.path;
    outcome.name = scenario.name;
    outcome.status = TStatus::Skipped;
    outcome.reason = "no rule to explore";
    Tell(std::move(outcome));
}

std::string TSuite::ExploredResult(const TScenario& scenario, const TExploration& explored, TOutcome& outcome)
{
    const std::string name = Shown(scenario.name, 200);
    const std::string seed = std::to_string(options_.exploring.seed);
    if (explored.setupFailed) {
        // Its own steps fail in every walk: reported as a plain run reports them.
        outcome.status = TStatus::Failed;
        outcome.failures = explored.setup.failures;
        for (const TFailure& failure : outcome.failures)
            PrintError(FailureText(failure));
        status_ = std::max(status_, ExitCheckFailed);
        return name + " (its own steps failed, seed " + seed + ")";
    }
    // Each broken rule's counterexample, in the order of the rules' lines.
    std::vector<const TBrokenRule*> rules;
    for (const TBrokenRule& rule : explored.broken)
        rules.push_back(&rule);
    std::sort(rules.begin(), rules.end(), [](const TBrokenRule* a, const TBrokenRule* b) { return a->line < b->line; });
    std::vector<int> broken;
    for (const TBrokenRule* rule : rules) {
        Counterexample(scenario, *rule, outcome);
        broken.push_back(rule->line);
    }
    for (const TUntested& untested : explored.untested) {
        const std::string note =
            PathText(scenario.path) + ":" + IntToStr(untested.line) + ": " + untested.text + ": " + untested.note;
        PrintError(note);
        outcome.notes.push_back(note);
    }
    if (explored.interrupted) {
        outcome.status = TStatus::Error;
        const std::string where = explored.walks == 0
            ? "before its first walk"
            : "at walk " + IntToStr(explored.walks) + " of " + IntToStr(options_.exploring.walks);
        outcome.error = FailureAt(TFailureKind::Error, scenario.path, 0, "interrupted " + where);
        PrintError(FailureText(outcome.error));
        stopped_ = "the run was interrupted";
        return name + " (interrupted " + where + ", seed " + seed + ")";
    }
    outputs_.RemoveStale(scenario.path, broken);
    const std::string counts =
        Counted(explored.walks, "walk", "walks") + ", " + Counted(explored.steps, "step", "steps") + ", seed " + seed;
    if (!broken.empty()) {
        outcome.status = TStatus::Failed;
        status_ = std::max(status_, ExitCheckFailed);
        return name + " (" + IntToStr(static_cast<std::int64_t>(broken.size())) + " of " +
            Counted(explored.rules, "rule", "rules") + " broken; " + counts + ")";
    }
    return name + " (" + counts + ")";
}

namespace {

// What broke the rule, in the counterexample: "by line 5 of the counterexample below", "by the
// tick at t=6 s, in the counterexample below".
std::string InTheCounterexample(const TFailure& failure)
{
    return failure.cause + (failure.causeLine > 0 ? " of the counterexample below" : ", in the counterexample below");
}

} // namespace

// The walk that broke a rule, shrunk, as a scenario file: written with --out beside the walk as
// found, run once with the outputs attached for its failure, trace and timeline, and shown on
// standard error under the failure.
void TSuite::Counterexample(const TScenario& scenario, const TBrokenRule& broken, TOutcome& outcome)
{
    const std::string path = outputs_.CounterexamplePath(scenario.path, broken.line);
    const std::string foundPath = outputs_.FoundPath(scenario.path, broken.line);
    const TCounterexampleFiles files = CounterexampleFiles(scenario, broken, options_.exploring.seed, path, foundPath);
    const TScenario& counterexample = files.counterexample.scenario;
    TShownCounterexample shown;
    shown.line = broken.line;
    shown.text = files.counterexample.text;
    if (!path.empty())
        for (const auto& [file, bytes] : {std::pair{foundPath, files.found}, std::pair{path, shown.text}})
            if (const std::string problem = WriteWholeFile(file, bytes); !problem.empty())
                CannotRun(problem);
    // Its run fails at the rule: that failure is the file's. Without --out the run writes no
    // files, and still draws its timeline for the page.
    const TRunResult result =
        RunScenario(counterexample, {}, &outputs_.BeginCounterexample(scenario.path, broken.line));
    shown.files = outputs_.End(counterexample.name);
    const auto rule = std::find_if(result.failures.begin(), result.failures.end(),
                                   [](const TFailure& failure) { return failure.kind == TFailureKind::Rule; });
    TFailure failure;
    if (rule != result.failures.end()) {
        failure = *rule;
        failure.cause = InTheCounterexample(failure);
    } else {
        CannotRun("the counterexample " + PathText(counterexample.path) + " to line " + IntToStr(broken.line) +
                  ", run on its own, does not break the rule");
        failure = FailureAt(TFailureKind::Rule, {}, 0, broken.text + " broken in walk " + IntToStr(broken.walk));
    }
    failure.file = scenario.path;
    failure.line = broken.line;
    failure.causeLine = 0; // a line of the counterexample, not of the file
    PrintError(FailureText(failure));
    std::fputs(shown.text.c_str(), stderr);
    outcome.failures.push_back(std::move(failure));
    outcome.counterexamples.push_back(std::move(shown));
}
