#include "runner/cli/fileexplorer.h"

#include <algorithm>
#include <cstdio>

#include "runner/base/outputfile.h"
#include "runner/base/text.h"
#include "runner/cli/console.h"
#include "runner/cli/exitstatus.h"
#include "runner/explore/counterexample.h"
#include "runner/report/coveragetext.h"

TExploredFile TFileExplorer::Explore(const TScenario& scenario)
{
    TExploreOptions exploring = options_;
    exploring.doing = [this](const std::string& what) { outputs_.Doing(what); };
    outputs_.Reports().FileBegins(scenario.path);
    TExploredFile file;
    TOutcome& outcome = file.outcome;
    outcome.file = scenario.path;
    outcome.name = scenario.name;
    outcome.explored = true;
    try {
        const TExploration explored = ::Explore(scenario, exploring, &outputs_.Always());
        outputs_.Done();
        outputs_.Coverage().Merge(explored.coverage);
        outcome.walks = explored.walks;
        outcome.steps = explored.steps;
        outcome.ms = explored.longest;
        const std::string result = Result(scenario, explored, file);
        PrintResult(outcome.status, result);
        for (const std::string& line : ExploreSummary(explored.coverage))
            Print("    " + line);
    } catch (const std::bad_alloc&) {
        outputs_.Done();
        outcome.status = TStatus::Error;
        outcome.error = FailureAt(TFailureKind::Error, scenario.path, 0, "not enough memory to explore it");
        PrintError(FailureText(outcome.error));
        PrintResult(outcome.status, Shown(scenario.name, 200) + " (not enough memory)");
        file.status = std::max(file.status, ExitCannotRun);
    }
    std::fflush(stdout);
    return file;
}

std::string TFileExplorer::Result(const TScenario& scenario, const TExploration& explored, TExploredFile& file)
{
    TOutcome& outcome = file.outcome;
    const std::string name = Shown(scenario.name, 200);
    const std::string seed = std::to_string(options_.seed);
    if (explored.setupFailed) {
        // Its own steps fail in every walk: reported as a plain run reports them.
        outcome.status = TStatus::Failed;
        outcome.failures = explored.setup.failures;
        for (const TFailure& failure : outcome.failures)
            PrintError(FailureText(failure));
        file.status = std::max(file.status, ExitCheckFailed);
        return name + " (its own steps failed, seed " + seed + ")";
    }
    // Each broken rule's counterexample, in the order of the rules' lines.
    std::vector<const TBrokenRule*> rules;
    for (const TBrokenRule& rule : explored.broken)
        rules.push_back(&rule);
    std::sort(rules.begin(), rules.end(), [](const TBrokenRule* a, const TBrokenRule* b) { return a->line < b->line; });
    std::vector<int> broken;
    for (const TBrokenRule* rule : rules) {
        Counterexample(scenario, *rule, file);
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
            : "at walk " + IntToStr(explored.walks) + " of " + IntToStr(options_.walks);
        outcome.error = FailureAt(TFailureKind::Error, scenario.path, 0, "interrupted " + where);
        PrintError(FailureText(outcome.error));
        file.interrupted = true;
        return name + " (interrupted " + where + ", seed " + seed + ")";
    }
    outputs_.RemoveStale(scenario.path, broken);
    const std::string counts =
        Counted(explored.walks, "walk", "walks") + ", " + Counted(explored.steps, "step", "steps") + ", seed " + seed;
    if (!broken.empty()) {
        outcome.status = TStatus::Failed;
        file.status = std::max(file.status, ExitCheckFailed);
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
void TFileExplorer::Counterexample(const TScenario& scenario, const TBrokenRule& broken, TExploredFile& explored)
{
    const std::string path = outputs_.CounterexamplePath(scenario.path, broken.line);
    const std::string foundPath = outputs_.FoundPath(scenario.path, broken.line);
    const TCounterexampleFiles files = CounterexampleFiles(scenario, broken, options_.seed, path, foundPath);
    const TScenario& counterexample = files.counterexample.scenario;
    TShownCounterexample shown;
    shown.line = broken.line;
    shown.text = files.counterexample.text;
    if (!path.empty())
        for (const auto& [file, bytes] : {std::pair{foundPath, files.found}, std::pair{path, shown.text}})
            if (const std::string problem = WriteWholeFile(file, bytes); !problem.empty())
                CannotRun(problem, explored);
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
                      ", run on its own, does not break the rule",
                  explored);
        failure = FailureAt(TFailureKind::Rule, {}, 0, broken.text + " broken in walk " + IntToStr(broken.walk));
    }
    failure.file = scenario.path;
    failure.line = broken.line;
    failure.causeLine = 0; // a line of the counterexample, not of the file
    PrintError(FailureText(failure));
    std::fputs(shown.text.c_str(), stderr);
    explored.outcome.failures.push_back(std::move(failure));
    explored.outcome.counterexamples.push_back(std::move(shown));
}

void TFileExplorer::CannotRun(const std::string& problem, TExploredFile& file)
{
    PrintError("tavrelo-run: " + problem);
    file.status = std::max(file.status, ExitCannotRun);
}
