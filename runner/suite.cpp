/*
 * Runs or explores the loaded scenarios one after another, prints a result line for each on
 * standard output and the reasons on standard error, and gathers counts and a status that only
 * rises. Each file ends as a TOutcome that Keep passes to outputs_. Once stopped_ holds a reason,
 * the files left are recorded as not run. A run can also end through DisplayLost, which has no
 * result to go by and builds one from what TWhere noted during the passes. Both ways lead to
 * Finish, which does its work once.
 */
#include "runner/suite.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runner/coveragetext.h"
#include "runner/outputfile.h"
#include "runner/text.h"
#include "runner/timetext.h"

namespace {

// Ordered by weight, since std::max picks between them: a problem in running outweighs a failed
// check.
constexpr int aCheckFailed = 1;
constexpr int cannotRun = 2;

void Print(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
}

void PrintError(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
}

std::string Count(long long count, const char* one, const char* many)
{
    return IntToStr(count) + " " + (count == 1 ? one : many);
}

} // namespace

// Remembers where the run stands, for a run that ends from outside.
class TSuite::TWhere final : public TRunObserver {
public:
    explicit TWhere(TSuite& suite) : suite_(suite) {}
    void Pass(const TPass& pass) override
    {
        suite_.lastState_ = pass.state;
        // A pass that belongs to no step keeps the step before it, so a failure reported from here
        // still has a line to point at.
        suite_.lastStep_ = pass.step > 0 ? pass.step : suite_.lastStep_;
        suite_.passes_ = pass.number + 1;
    }
    // Kept here as they happen, because the result of RunScenario is out of reach if the run never
    // returns.
    void Failure(const TFailure& failure) override { suite_.failures_.push_back(failure); }

private:
    TSuite& suite_;
};

TSuite::TSuite(TSuiteOptions options, TOutputs& outputs) : options_(std::move(options)), outputs_(outputs) {}

void TSuite::Run(const std::vector<TLoaded>& loaded)
{
    // Only a pointer to the caller's list: Keep and DisplayLost read it later, so the list must
    // outlive the run.
    loaded_ = &loaded;
    // The index is a member so that Keep can find the file under way and DisplayLost can go on
    // after it.
    for (index_ = 0; index_ < loaded.size(); ++index_) {
        const TLoaded& entry = loaded[index_];
        // Tested first, so after a stop even a file that failed to load counts as not run and
        // leaves the status alone.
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
    // Set only while RunScenario is at work; DisplayLost takes null to mean that no file is
    // waiting for a result.
    current_ = &scenario;
    started_ = std::chrono::steady_clock::now();
    failures_.clear();
    // Gives a failure before the first pass a line: that of the first step, or 1 for a scenario
    // without steps.
    lastStep_ = scenario.steps.empty() ? 1 : scenario.steps.front().line;
    TObservers observers;
    TWhere where(*this);
    observers.Add(&outputs_.Begin(scenario.path));
    observers.Add(&where);
    TRunResult result;
    try {
        result = RunScenario(scenario, options_.run, &observers);
    } catch (const std::bad_alloc&) {
        // The run threw before it returned, so result is still empty and this is its only failure.
        // Ending as interrupted also keeps the files after it from being started.
        result.failures.push_back({lastStep_, lastState_.ms, scenario.path + ": not enough memory to run it",
                                   TFailureKind::Error, 0, "not enough memory to run it", ""});
        result.end = TRunEnd::Interrupted;
    }
    // Cleared before the outcome is recorded, so that DisplayLost cannot report the same file a
    // second time.
    current_ = nullptr;
    for (const TFailure& failure : result.failures)
        PrintError(failure.message);
    if (!scenario.Checks())
        PrintError(scenario.path + ": checks nothing");
    Ended(scenario, result, outputs_.End(scenario.name));
    // Set after Ended, so this file keeps its own outcome and the reason applies to those that
    // follow.
    if (result.end == TRunEnd::Closed)
        stopped_ = "the window was closed";
    else if (result.end == TRunEnd::Interrupted)
        stopped_ = "the run was interrupted";
}

void TSuite::ExploreFile(const TScenario& scenario)
{
    started_ = std::chrono::steady_clock::now();
    const bool rules = std::any_of(scenario.steps.begin(), scenario.steps.end(),
                                   [](const TStep& step) { return step.kind == TStepKind::Rule; });
    if (!rules) {
        // Handled as a file that could not be loaded, which counts it as failed and raises the
        // status to cannotRun.
        TLoaded entry;
        entry.file = scenario.path;
        entry.error = scenario.path + ": no rule to explore: write an always or never rule";
        NotLoaded(entry);
        return;
    }
    // A copy, so that exploring heeds the same interruption as a plain run without changing the
    // options.
    TExploreOptions exploring = options_.exploring;
    exploring.interrupted = options_.run.interrupted;
    outputs_.Starting(scenario.path);
    const TExploration explored = Explore(scenario, exploring, &outputs_.Always());
    outputs_.Done();
    // Merged before the result is judged, so walks that failed or were interrupted count toward
    // the coverage too.
    outputs_.Coverage().Merge(explored.coverage);
    TOutcome outcome;
    outcome.file = scenario.path;
    outcome.name = scenario.name;
    // ExploredResult does more than word the line: it fills the outcome and updates the counts,
    // the status and stopped_. Keep must therefore come after it.
    Print(ExploredResult(scenario, explored, outcome));
    for (const std::string& line : ExploreSummary(explored.coverage))
        Print("    " + line);
    std::fflush(stdout);
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    Keep(std::move(outcome));
    TakeProblems();
}

std::string TSuite::ExploredResult(const TScenario& scenario, const TExploration& explored, TOutcome& outcome)
{
    const std::string name = Shown(scenario.name, 200);
    const std::string seed = std::to_string(options_.exploring.seed);
    // The cases are tried in this order: an interruption hides whatever else was found, and a
    // failing setup is told before a broken rule. What is left is a pass.
    if (explored.interrupted) {
        outcome.status = TOutcome::TStatus::Error;
        outcome.error = scenario.path + ": interrupted at walk " + IntToStr(explored.walks);
        PrintError(outcome.error);
        stopped_ = "the run was interrupted";
        ++failed_;
        return "FAIL " + name + " (interrupted)";
    }
    if (explored.setupFailed) {
        // Its own steps fail in every walk: reported as a plain run reports them.
        outcome.status = TOutcome::TStatus::Failed;
        outcome.failures = explored.setup.failures;
        for (const TFailure& failure : outcome.failures)
            PrintError(failure.message);
        status_ = std::max(status_, aCheckFailed);
        ++failed_;
        return "FAIL " + name + " (its own steps failed, seed " + seed + ")";
    }
    // Above 0 it is the number of the walk that broke a rule; 0 means that none did.
    if (explored.walk > 0) {
        outcome.status = TOutcome::TStatus::Failed;
        Counterexample(scenario, explored, outcome);
        status_ = std::max(status_, aCheckFailed);
        ++failed_;
        return "FAIL " + name + " (walk " + IntToStr(explored.walk) + " of " + IntToStr(options_.exploring.walks) +
            ", seed " + seed + ")";
    }
    outputs_.RemoveStale(scenario.path);
    ++passed_;
    // A rule that no step put to the test is only mentioned; the file still passes.
    for (const TCoverage::TRuleItem& rule : explored.coverage.Rules())
        if (!rule.item.Reached())
            PrintError(rule.place + ": " + rule.text + ": never tested in " + Count(explored.steps, "step", "steps"));
    return "PASS " + name + " (" + Count(explored.walks, "walk", "walks") + ", " +
        Count(explored.steps, "step", "steps") + ", seed " + seed + ")";
}

// The walk that broke a rule, shrunk, as a scenario file: written with --out beside the walk as
// found, run once more for its trace and timeline, and shown on standard error under the failure.
void TSuite::Counterexample(const TScenario& scenario, const TExploration& explored, TOutcome& outcome)
{
    // Empty when no files are to be written. The scenario's own folder then stands in, and
    // parsedAs below is placed in that same folder, because ParseScenario looks for replayed logs
    // beside the path it is given.
    const std::string path = outputs_.CounterexamplePath(scenario.path);
    const std::string folder = path.empty() ? std::filesystem::path(scenario.path).parent_path().string()
                                            : std::filesystem::path(path).parent_path().string();
    const std::string seed = std::to_string(options_.exploring.seed);
    const std::string rule = scenario.path + ":" + IntToStr(explored.ruleLine);
    std::vector<std::string> comments{"Counterexample to " + rule + ", found by tavrelo-run --explore --seed " + seed +
                                      ", walk " + IntToStr(explored.walk) + ", shrunk from " +
                                      Count(static_cast<long long>(explored.found.size()), "step", "steps")};
    if (!explored.shrunkWhole)
        comments.push_back("Shrinking stopped at its time limit: a smaller walk may break the rule too.");
    const std::string text =
        WalkFile(scenario, explored.shrunk, explored.ruleLine, comments, scenario.name + ": counterexample", folder);
    if (!path.empty()) {
        const std::string found = WalkFile(scenario, explored.found, 0,
                                           {"Walk " + IntToStr(explored.walk) + " of tavrelo-run --explore --seed " +
                                            seed + " on " + scenario.path + ", as found: it breaks " + rule},
                                           scenario.name + ": walk " + IntToStr(explored.walk), folder);
        // A failed write is printed and raises the status, but the other file is still tried and
        // the counterexample still runs. The comma keeps both actions under the one condition.
        for (const auto& [file, bytes] : {std::pair{outputs_.FoundPath(scenario.path), found}, std::pair{path, text}})
            if (const std::string problem = WriteWholeFile(file, bytes); !problem.empty())
                PrintError("tavrelo-run: " + problem), status_ = std::max(status_, cannotRun);
    }
    // Run on its own, the counterexample fails at the rule: that failure is the file's.
    const std::string parsedAs = path.empty()
        ? (std::filesystem::path(folder) / (StemOf(scenario.path) + ".counterexample.scn")).string()
        : path;
    TRunResult result;
    try {
        // Parsed from the text just made rather than from the written file, so this works without
        // --out or after a failed write.
        const TScenario counterexample = ParseScenario(text, parsedAs);
        // Without --out it writes no files, and still draws its timeline for the page.
        result = RunScenario(counterexample, {}, &outputs_.Begin(parsedAs));
        outcome.picture = outputs_.End(counterexample.name);
    } catch (const ELoadError& e) {
        // Text that does not load still gives a failure to show, in place of the run's own.
        result.failures.push_back({explored.ruleLine, 0, e.Message(), TFailureKind::Error, 0, e.Message(), ""});
    }
    // Only the first failure is reported. Without one, an empty failure is used, so the message
    // still names the rule.
    TFailure failure = result.failures.empty() ? TFailure{} : result.failures.front();
    // The failure's own line belongs to the generated text; this one points at the rule in the
    // scenario the user wrote.
    failure.line = explored.ruleLine;
    failure.message = rule + ": " + failure.what + ", in the counterexample below (" + failure.state + ")";
    PrintError(failure.message);
    std::fputs(text.c_str(), stderr);
    outcome.failures = {failure};
    outcome.detail = text;
}

void TSuite::Ended(const TScenario& scenario, const TRunResult& result, const std::string& picture)
{
    TOutcome outcome;
    outcome.file = scenario.path;
    outcome.name = scenario.name;
    outcome.failures = result.failures;
    outcome.passes = result.passes;
    outcome.ms = result.ms;
    outcome.picture = picture;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // One failure of kind Error decides the outcome, wherever it stands among the others: a file
    // with two failed checks and an error is an Error.
    const auto error = std::find_if(result.failures.begin(), result.failures.end(),
                                    [](const TFailure& failure) { return failure.kind == TFailureKind::Error; });
    const std::string name = Shown(scenario.name, 200);
    if (error != result.failures.end()) {
        outcome.status = TOutcome::TStatus::Error;
        outcome.error = error->message;
        ++failed_;
        Print("FAIL " + name + " (interrupted)");
    } else if (!result.failures.empty()) {
        outcome.status = TOutcome::TStatus::Failed;
        ++failed_;
        status_ = std::max(status_, aCheckFailed);
        Print("FAIL " + name);
    } else {
        ++passed_;
        Print("PASS " + name + " (" + Count(result.passes, "pass", "passes") + ", " + SecondsText(result.ms) +
              " s virtual)");
    }
    // Standard output is buffered when it goes to a file or a pipe; flushing after each file lets
    // its result show before the next one starts.
    std::fflush(stdout);
    Keep(std::move(outcome));
    TakeProblems();
}

void TSuite::NotLoaded(const TLoaded& entry)
{
    PrintError(entry.error);
    // There is no parsed scenario here to give a name, so the file's stem takes its place, in the
    // printed line and in the outcome alike.
    const std::string stem = StemOf(entry.file);
    Print("FAIL " + Shown(stem, 200));
    std::fflush(stdout);
    ++failed_;
    status_ = std::max(status_, cannotRun);
    outputs_.RemoveStale(entry.file);
    TOutcome outcome;
    outcome.file = entry.file;
    outcome.name = stem;
    outcome.status = TOutcome::TStatus::Error;
    outcome.error = entry.error;
    Keep(std::move(outcome));
}

void TSuite::NotRun(const TLoaded& entry)
{
    const std::string name = entry.scenario ? entry.scenario->name : StemOf(entry.file);
    Print("NOT RUN " + Shown(name, 200));
    ++notRun_;
    TOutcome outcome;
    outcome.file = entry.file;
    outcome.name = name;
    outcome.status = TOutcome::TStatus::NotRun;
    // Callers must have set stopped_ by now, or the reason would be blank.
    outcome.error = "not run: " + stopped_;
    Keep(std::move(outcome));
}

// The outcome of the file under way, with the file's text as it was read, for the page.
void TSuite::Keep(TOutcome outcome)
{
    // The outcome must belong to the file at index_, so move the index only after this call.
    // Without a list, or past its end, the text is left as it was.
    if (loaded_ && index_ < loaded_->size())
        outcome.text = (*loaded_)[index_].text;
    outputs_.Add(std::move(outcome));
}

void TSuite::DisplayLost()
{
    // Nothing to report between files, while exploring, or after the end.
    if (!current_ || finished_)
        return;
    const TScenario& scenario = *current_;
    // Cleared at once, so that a second call does nothing.
    current_ = nullptr;
    const std::string what = "the display went away";
    TRunResult result;
    // Checks that failed before the display went are kept, and the loss is added as the last
    // failure.
    result.failures = failures_;
    const std::string state = InputsText(lastState_);
    // Of kind Step, not Error, so Ended records the file as failed and raises the status to
    // aCheckFailed.
    result.failures.push_back({lastStep_, lastState_.ms,
                               scenario.path + ":" + IntToStr(lastStep_) + ": " + what + " (" + state + ")",
                               TFailureKind::Step, 0, what, state});
    result.ms = lastState_.ms;
    result.passes = passes_;
    result.end = TRunEnd::Closed;
    PrintError(result.failures.back().message);
    Ended(scenario, result, outputs_.End(scenario.name));
    // Must come before the loop, since NotRun quotes it.
    stopped_ = what;
    // Steps past the current file first, as Ended has just recorded it. With 5 files and the third
    // running, the last two become not run.
    for (++index_; index_ < loaded_->size(); ++index_)
        NotRun((*loaded_)[index_]);
    Finish();
}

void TSuite::Finish()
{
    // Run and DisplayLost both end here; the second call must not print the totals again.
    if (finished_)
        return;
    finished_ = true;
    if (options_.coverage)
        for (const std::string& line : CoverageSummary(outputs_.Coverage()))
            Print(line);
    if (notRun_ > 0)
        Print(IntToStr(passed_) + " passed, " + IntToStr(failed_) + " failed, " + IntToStr(notRun_) + " not run");
    else
        Print(IntToStr(passed_) + " passed, " + IntToStr(failed_) + " failed");
    // Needs the coverage of all files, so it cannot run earlier.
    CheckCoverage();
    outputs_.Finish();
    // Taken once more after outputs_.Finish, so that problems from that last step still reach the
    // status.
    TakeProblems();
    // The flush reports a failure of what was still buffered, and ferror remembers one from an
    // earlier write. Without this, results lost on a full disk would go unnoticed.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintError(std::string("tavrelo-run: cannot write standard output: ") + std::strerror(errno));
        status_ = std::max(status_, cannotRun);
    }
}

void TSuite::CheckCoverage()
{
    if (!options_.minCoverage)
        return;
    const double percent = CoveragePercent(outputs_.Coverage());
    // Reaching the minimum exactly is enough: with a minimum of 80, 80 passes and 79.9 does not.
    if (percent >= *options_.minCoverage)
        return;
    char text[160];
    std::snprintf(text, sizeof text, "tavrelo-run: coverage %d of %d items (%.1f%%) is below --min-coverage %g",
                  outputs_.Coverage().Reached(), outputs_.Coverage().Total(), percent, *options_.minCoverage);
    PrintError(text);
    // Only a status of 0 is replaced, so a cannotRun from before is not lowered.
    if (status_ == 0)
        status_ = aCheckFailed;
}

void TSuite::TakeProblems()
{
    for (const std::string& problem : outputs_.TakeProblems()) {
        PrintError("tavrelo-run: " + problem);
        // The counts of passed and failed files are untouched, so the status can be 2 although
        // every file passed.
        status_ = std::max(status_, cannotRun);
    }
}
