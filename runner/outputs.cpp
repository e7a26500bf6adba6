#include "runner/outputs.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <utility>

#include "controller/arbiter.h"
#include "runner/junit.h"
#include "runner/keys.h"
#include "runner/report.h"
#include "runner/scenario.h"

namespace {

// The timeline is told what the run does in the order it happens.
class TTimelineObserver final : public TRunObserver {
public:
    TTimelineObserver() : timeline_(BehaviourNames(), MotorNames(), {IR_COLLISION_BELOW, KeyRow(TKey::Ir).highest}) {}

    void Pass(const TPass& pass) override { timeline_.Add(pass); }
    void Press(const TButtonPress& press) override { timeline_.Timer(press.state.ms, press.line, press.state.ticking); }
    void Check(const TCheck& check) override { timeline_.MarkCheck(check.ms, check.line, check.passed); }
    void Failure(const TFailure& failure) override { timeline_.MarkFailure(failure.ms, failure.line); }
    void End(const TRunResult& result) override { timeline_.End(result.ms); }

    const TTimeline& Timeline() const { return timeline_; }

private:
    TTimeline timeline_;
};

std::string AttachmentLine(const std::string& path)
{
    return "[[ATTACHMENT|" + path + "]]\n";
}

} // namespace

struct TOutputs::TScenarioFiles {
    // The trace gets its name even when the stem is empty. Begin opens it only for a stem that is
    // not, so no file called ".csv" appears.
    explicit TScenarioFiles(const std::string& stem) : stem(stem), trace(stem + ".csv") {}
    std::string stem; // empty when no files are written
    TTrace trace;
    TTimelineObserver timeline;
    TObservers observers;
};

TOutputs::TOutputs(TOutputPlan plan)
    : plan_(std::move(plan)),
      progress_(plan_.progress ? stderr : nullptr),
      started_(std::time(nullptr))
{
    // The observer list is given the address of a member, which holds because TOutputs can be
    // neither copied nor assigned.
    always_.Add(&progress_);
}

// Defined here, where TScenarioFiles is complete: the unique_ptr in the header cannot delete a
// type that is only declared.
TOutputs::~TOutputs() = default;

std::string TOutputs::Stem(const std::string& path) const
{
    // A folder "out" and a stem "a" give "out/a". The empty string stands for "no files" in every
    // method that calls this.
    return plan_.out.empty() ? std::string() : (std::filesystem::path(plan_.out) / StemOf(path)).string();
}

std::vector<std::string> TOutputs::FilesFor(const std::string& scenarioPath) const
{
    std::string stem = Stem(scenarioPath);
    if (stem.empty())
        return {};
    if (!plan_.explore)
        return {stem + ".csv", stem + ".svg", stem + ".png"};
    // Taken before stem is replaced by the counterexample's, from which the trace and timeline
    // names are built.
    const std::string found = FoundPath(scenarioPath);
    stem = Stem(CounterexamplePath(scenarioPath));
    return {stem + ".scn", stem + ".csv", stem + ".svg", stem + ".png", found};
}

std::string TOutputs::CounterexamplePath(const std::string& scenarioPath) const
{
    const std::string stem = Stem(scenarioPath);
    return stem.empty() ? stem : stem + ".counterexample.scn";
}

std::string TOutputs::FoundPath(const std::string& scenarioPath) const
{
    const std::string stem = Stem(scenarioPath);
    return stem.empty() ? stem : stem + ".found.scn";
}

std::vector<std::pair<std::string, std::string>> TOutputs::RunFiles() const
{
    std::vector<std::pair<std::string, std::string>> files;
    if (!plan_.junit.empty())
        files.emplace_back(plan_.junit, "the report");
    if (!plan_.report.empty())
        files.emplace_back(plan_.report, "the HTML report");
    return files;
}

TRunObserver& TOutputs::Begin(const std::string& path)
{
    // The observers live in this object, so the reference returned below is good only until End or
    // the next Begin.
    current_ = std::make_unique<TScenarioFiles>(Stem(path));
    progress_.Begin(path);
    TObservers& observers = current_->observers;
    // A trace that cannot be opened says so once, when it is committed.
    if (!current_->stem.empty() && current_->trace.Open())
        observers.Add(&current_->trace);
    // The page embeds the timeline as text, so it is gathered even when no folder was given.
    if (!current_->stem.empty() || !plan_.report.empty())
        observers.Add(&current_->timeline);
    // Exploring, coverage is not attached here; Coverage() lets the caller reach it instead.
    if (plan_.coverage && !plan_.explore) {
        coverage_.Begin(path);
        observers.Add(&coverage_);
    }
    observers.Add(&always_);
    return observers;
}

std::string TOutputs::End(const std::string& title)
{
    // Comes before the early return, so the progress line is cleared even when no scenario was
    // begun.
    progress_.Erase();
    if (!current_)
        return {};
    std::string picture;
    if (!current_->stem.empty()) {
        const std::string problem = current_->trace.Commit();
        // Only a trace that was put in place is passed on, so an outcome never names a file that
        // failed to be written.
        if (problem.empty())
            endedTrace_ = current_->stem + ".csv";
        Problem(problem);
        const std::vector<std::string> problems =
            current_->timeline.Timeline().Write(current_->stem + ".svg", current_->stem + ".png", title);
        for (const std::string& problem : problems)
            Problem(problem);
        // A problem with either the SVG or the PNG leaves the picture empty.
        if (problems.empty())
            picture = current_->stem + ".png";
    }
    if (!plan_.report.empty())
        endedTimeline_ = current_->timeline.Timeline().Svg(title);
    // Destroys the observers, so the run must be over and the timeline already read.
    current_.reset();
    return picture;
}

void TOutputs::RemoveStale(const std::string& scenarioPath)
{
    for (const std::string& file : FilesFor(scenarioPath)) {
        // The error_code form does not throw, and the error is ignored: a file that was never
        // there is the ordinary case.
        std::error_code error;
        std::filesystem::remove(file, error);
    }
}

void TOutputs::Add(TOutcome outcome)
{
    // Exchanging empties the members, so a later outcome that ran nothing cannot inherit this
    // scenario's trace or timeline. End must therefore come before the Add for the same scenario.
    outcome.trace = std::exchange(endedTrace_, {});
    outcome.timeline = std::exchange(endedTimeline_, {});
    outcomes_.push_back(std::move(outcome));
}

void TOutputs::Finish()
{
    if (!plan_.junit.empty())
        WriteJUnitReport();
    if (!plan_.report.empty()) {
        TReportRun run;
        run.arguments = plan_.arguments;
        run.version = TAVRELO_VERSION;
        run.started = started_;
        run.explore = plan_.explore;
        run.seed = plan_.seed;
        // The report is handed a pointer to the live coverage, or null when none was asked for.
        run.coverage = plan_.coverage ? &coverage_ : nullptr;
        Problem(WriteReport(plan_.report, outcomes_, run));
    }
}

void TOutputs::WriteJUnitReport()
{
    std::vector<TJUnitCase> cases;
    for (const TOutcome& outcome : outcomes_) {
        TJUnitCase& test = cases.emplace_back();
        test.name = outcome.name;
        test.classname = FolderAsWritten(outcome.file);
        test.file = outcome.file;
        test.seconds = outcome.seconds;
        for (const TFailure& failure : outcome.failures)
            test.failures.push_back(failure.message);
        test.line = outcome.failures.empty() ? 0 : outcome.failures.front().line;
        test.detail = outcome.detail;
        // Passed and Failed need nothing more, as the list of failures tells them apart. For the
        // other two, the same error text goes either to skipped or to error.
        switch (outcome.status) {
        case TOutcome::TStatus::NotRun:
            test.skipped = outcome.error;
            break;
        case TOutcome::TStatus::Error:
            test.error = outcome.error;
            break;
        default:
            break;
        }
        if (!outcome.picture.empty())
            test.systemOut = AttachmentLine(outcome.picture);
    }
    Problem(WriteJUnit(plan_.junit, cases));
}

void TOutputs::Problem(const std::string& problem)
{
    // An empty string means success, so callers can pass on a writer's answer without testing it.
    if (!problem.empty())
        problems_.push_back(problem);
}

std::vector<std::string> TOutputs::TakeProblems()
{
    // The list is left empty, so each problem is handed out once.
    return std::exchange(problems_, {});
}
