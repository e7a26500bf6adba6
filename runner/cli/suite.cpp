#include "runner/cli/suite.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runner/base/outputfile.h"
#include "runner/base/text.h"
#include "runner/base/timetext.h"
#include "runner/cli/console.h"
#include "runner/cli/exitstatus.h"
#include "runner/cli/fileexplorer.h"
#include "runner/report/coveragetext.h"
#include "runner/run/sofar.h"
#include "runner/scenario/loaderror.h"

TSuite::TSuite(TSuiteOptions options, TOutputs& outputs) : options_(std::move(options)), outputs_(outputs) {}

void TSuite::Run(const std::vector<TLoaded>& loaded)
{
    loaded_ = &loaded;
    for (index_ = 0; index_ < loaded.size(); ++index_) {
        const TLoaded& entry = loaded[index_];
        if (!stopped_.empty())
            NotRun(entry);
        else if (!entry.scenario)
            NotLoaded(entry);
        else if (options_.explore)
            ExploreFile(*entry.scenario);
        else
            RunFile(*entry.scenario);
    }
    Finish();
}

void TSuite::RunFile(const TScenario& scenario)
{
    started_ = std::chrono::steady_clock::now();
    outputs_.Reports().FileBegins(scenario.path);
    TRunSoFar soFar(scenario.steps.empty() ? 1 : scenario.steps.front().line);
    current_ = &scenario;
    soFar_ = &soFar;
    TObservers observers;
    observers.Add(&outputs_.Begin(scenario.path));
    observers.Add(&soFar);
    TRunResult result;
    try {
        result = RunScenario(scenario, options_.run, &observers);
    } catch (const std::bad_alloc&) {
        result.failures.push_back(FailureAt(TFailureKind::Error, scenario.path, 0, "not enough memory to run it"));
        result.failures.back().ms = soFar.Result().ms;
    }
    current_ = nullptr;
    soFar_ = nullptr;
    for (const TFailure& failure : result.failures)
        PrintError(FailureText(failure));
    if (!scenario.Checks())
        PrintError(PathText(scenario.path) + ": checks nothing");
    ReportRun(scenario, result, outputs_.End(scenario.name));
    if (result.end == TRunEnd::Closed)
        stopped_ = "the window was closed";
    else if (result.end == TRunEnd::Interrupted)
        stopped_ = "the run was interrupted";
}

void TSuite::ReportRun(const TScenario& scenario, const TRunResult& result, const TRunFiles& files)
{
    TOutcome outcome;
    outcome.file = scenario.path;
    outcome.name = scenario.name;
    outcome.failures = result.failures;
    outcome.passes = result.passes;
    outcome.ms = result.ms;
    outcome.files = files;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const auto error = std::find_if(result.failures.begin(), result.failures.end(),
                                    [](const TFailure& failure) { return failure.kind == TFailureKind::Error; });
    const std::string name = Shown(scenario.name, 200);
    if (error != result.failures.end()) {
        outcome.status = TStatus::Error;
        outcome.error = *error;
        if (result.end == TRunEnd::Interrupted) {
            PrintResult(outcome.status, name + " (interrupted)");
        } else {
            PrintResult(outcome.status, name + " (" + error->what + ")");
            status_ = std::max(status_, ExitCannotRun);
        }
    } else if (!result.failures.empty()) {
        outcome.status = TStatus::Failed;
        status_ = std::max(status_, ExitCheckFailed);
        PrintResult(outcome.status, name);
    } else {
        PrintResult(outcome.status,
                    name + " (" + Counted(result.passes, "pass", "passes") + ", " + SecondsText(result.ms) +
                        " s virtual)");
    }
    std::fflush(stdout);
    Tell(std::move(outcome));
    TakeProblems();
}

// Each file with a rule explored; a file without one is skipped.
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
    TExploredFile explored = TFileExplorer(exploring, outputs_).Explore(scenario);
    status_ = std::max(status_, explored.status);
    if (explored.interrupted)
        stopped_ = "the run was interrupted";
    explored.outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    Tell(std::move(explored.outcome));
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

void TSuite::NotLoaded(const TLoaded& entry)
{
    PrintError(FailureText(entry.error));
    const std::string stem = StemOf(entry.file);
    PrintResult(TStatus::Error, Shown(stem, 200));
    std::fflush(stdout);
    status_ = std::max(status_, ExitCannotRun);
    outputs_.RemoveStale(entry.file);
    TOutcome outcome;
    outcome.file = entry.file;
    outcome.name = stem;
    outcome.status = TStatus::Error;
    outcome.error = entry.error;
    Tell(std::move(outcome));
}

void TSuite::NotRun(const TLoaded& entry)
{
    const std::string name = entry.scenario ? entry.scenario->name : StemOf(entry.file);
    PrintResult(TStatus::NotRun, Shown(name, 200));
    TOutcome outcome;
    outcome.file = entry.file;
    outcome.name = name;
    outcome.status = TStatus::NotRun;
    outcome.reason = "not run: " + stopped_;
    Tell(std::move(outcome));
}

// The outcome of the file under way, with the file's text as it was read, for the page.
void TSuite::Tell(TOutcome outcome)
{
    if (loaded_ && index_ < loaded_->size())
        outcome.text = (*loaded_)[index_].text;
    counts_.Add(outcome.status);
    outputs_.Reports().FileEnded(outcome);
}

void TSuite::DisplayLost()
{
    if (!current_ || finished_)
        return;
    const TScenario& scenario = *current_;
    current_ = nullptr;
    const std::string what = "the display went away";
    TRunResult result = soFar_->Result();
    TFailure& lost = result.failures.emplace_back(FailureAt(TFailureKind::Step, scenario.path, soFar_->Step(), what));
    lost.state = InputsText(result.last);
    lost.ms = result.last.ms;
    result.end = TRunEnd::Closed;
    PrintError(FailureText(lost));
    ReportRun(scenario, result, outputs_.End(scenario.name));
    stopped_ = what;
    for (++index_; index_ < loaded_->size(); ++index_)
        NotRun((*loaded_)[index_]);
    Finish();
}

void TSuite::Finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (options_.coverage)
        for (const std::string& line : CoverageSummary(outputs_.Coverage()))
            Print(line);
    Gate();
    if (options_.explore && explored_ == 0 && counts_.skipped > 0)
        CannotRun("no file given has a rule to explore: write an always or never rule");
    Print(counts_.Text());
    outputs_.Reports().AllEnded();
    TakeProblems();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError(std::string("tavrelo-run: cannot write standard output: ") + std::strerror(errno));
        status_ = std::max(status_, ExitCannotRun);
    }
}

// With --min-coverage, one more test: the share of items reached against the least asked for.
void TSuite::Gate()
{
    if (!options_.minCoverage)
        return;
    const TCoverage& coverage = outputs_.Coverage();
    const double percent = CoveragePercent(coverage);
    const double least = *options_.minCoverage;
    const bool passed = percent >= least;
    char verdict[160];
    std::snprintf(verdict, sizeof verdict, "%d of %d items reached (%.1f%%), %s %g%%", coverage.Reached(),
                  coverage.Total(), percent, passed ? "at least" : "below", least);
    PrintResult(passed ? TStatus::Passed : TStatus::Failed, std::string("coverage: ") + verdict);
    TOutcome gate;
    gate.gate = true;
    gate.name = "coverage";
    gate.verdict = verdict;
    if (!passed) {
        PrintError(std::string("tavrelo-run: the coverage gate failed: ") + verdict);
        gate.status = TStatus::Failed;
        gate.failures.push_back(FailureAt(TFailureKind::Step, {}, 0, std::string("coverage: ") + verdict));
        status_ = std::max(status_, ExitCheckFailed);
    }
    Tell(std::move(gate));
}

void TSuite::CannotRun(const std::string& problem)
{
    PrintError("tavrelo-run: " + problem);
    status_ = std::max(status_, ExitCannotRun);
}

void TSuite::TakeProblems()
{
    for (const std::string& problem : outputs_.TakeProblems()) {
        PrintError("tavrelo-run: " + problem);
        status_ = std::max(status_, ExitCannotRun);
    }
}
