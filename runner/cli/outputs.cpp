#include "runner/cli/outputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "controller/arbiter.h"
#include "runner/base/text.h"
#include "runner/report/junit.h"
#include "runner/report/page.h"
#include "runner/scenario/keys.h"
#include "runner/scenario/scenario.h"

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
    always_.Add(&progress_);
}

TOutputs::~TOutputs() = default;

void TOutputs::Place(const std::vector<std::string>& scenarioPaths)
{
    namespace fs = std::filesystem;
    if (plan_.out.empty())
        return; // no files, no folders
    std::map<std::string, std::vector<std::string>> byStem;
    for (const std::string& path : scenarioPaths) {
        std::vector<std::string>& same = byStem[StemOf(path)];
        if (std::find(same.begin(), same.end(), path) == same.end())
            same.push_back(path);
    }
    for (const auto& [stem, paths] : byStem) {
        if (paths.size() < 2)
            continue;
        // Each file's folder, whole, then without the part all of them share.
        std::vector<std::vector<std::string>> folders;
        for (const std::string& path : paths) {
            std::error_code error;
            std::vector<std::string>& parts = folders.emplace_back();
            for (const fs::path& part : fs::absolute(path, error).lexically_normal().parent_path().relative_path())
                parts.push_back(part.string());
        }
        std::size_t shared = 0;
        const auto sharedBy = [&](std::size_t i) {
            return std::all_of(folders.begin(), folders.end(), [&](const std::vector<std::string>& parts) {
                return i < parts.size() && parts[i] == folders.front()[i];
            });
        };
        while (sharedBy(shared))
            ++shared;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            fs::path folder = plan_.out;
            for (std::size_t part = shared; part < folders[i].size(); ++part)
                folder /= folders[i][part];
            stems_[paths[i]] = (folder / stem).string();
        }
    }
}

std::string TOutputs::MakeFolders() const
{
    for (const auto& [path, stem] : stems_) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(stem).parent_path();
        std::filesystem::create_directories(folder, error);
        if (!std::filesystem::is_directory(folder))
            return "cannot make the folder " + PathText(folder.string()) + ": " + error.message();
    }
    return {};
}

std::string TOutputs::Stem(const std::string& path) const
{
    if (plan_.out.empty())
        return {};
    const auto placed = stems_.find(path);
    return placed != stems_.end() ? placed->second : (std::filesystem::path(plan_.out) / StemOf(path)).string();
}

std::string TOutputs::CounterexampleStem(const std::string& path, int line) const
{
    const std::string stem = Stem(path);
    return stem.empty() ? stem : stem + "." + IntToStr(line) + ".counterexample";
}

std::vector<std::string> TOutputs::FilesFor(const std::string& scenarioPath, const std::vector<int>& ruleLines) const
{
    const std::string stem = Stem(scenarioPath);
    if (stem.empty())
        return {};
    if (!plan_.explore)
        return {stem + ".csv", stem + ".svg", stem + ".png"};
    std::vector<std::string> files;
    for (int line : ruleLines) {
        const std::string counterexample = CounterexampleStem(scenarioPath, line);
        for (const char* extension : {".scn", ".csv", ".svg", ".png"})
            files.push_back(counterexample + extension);
        files.push_back(FoundPath(scenarioPath, line));
    }
    return files;
}

std::string TOutputs::CounterexamplePath(const std::string& scenarioPath, int line) const
{
    const std::string stem = CounterexampleStem(scenarioPath, line);
    return stem.empty() ? stem : stem + ".scn";
}

std::string TOutputs::FoundPath(const std::string& scenarioPath, int line) const
{
    const std::string stem = Stem(scenarioPath);
    return stem.empty() ? stem : stem + "." + IntToStr(line) + ".found.scn";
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
    return BeginAt(path, Stem(path));
}

TRunObserver& TOutputs::BeginCounterexample(const std::string& scenarioPath, int line)
{
    const std::string stem = CounterexampleStem(scenarioPath, line);
    return BeginAt(stem.empty() ? scenarioPath : stem + ".scn", stem);
}

TRunObserver& TOutputs::BeginAt(const std::string& path, const std::string& stem)
{
    current_ = std::make_unique<TScenarioFiles>(stem);
    progress_.Begin(path);
    TObservers& observers = current_->observers;
    // A trace that cannot be opened says so once, when it is committed.
    if (!current_->stem.empty() && current_->trace.Open())
        observers.Add(&current_->trace);
    if (!current_->stem.empty() || !plan_.report.empty())
        observers.Add(&current_->timeline);
    if (plan_.coverage && !plan_.explore) {
        coverage_.Begin(path);
        observers.Add(&coverage_);
    }
    observers.Add(&always_);
    return observers;
}

std::string TOutputs::End(const std::string& title)
{
    progress_.Erase();
    if (!current_)
        return {};
    std::string picture;
    if (!current_->stem.empty()) {
        const std::string problem = current_->trace.Commit();
        if (problem.empty())
            endedTrace_ = current_->stem + ".csv";
        Problem(problem);
        const std::vector<std::string> problems =
            current_->timeline.Timeline().Write(current_->stem + ".svg", current_->stem + ".png", title);
        for (const std::string& problem : problems)
            Problem(problem);
        if (problems.empty())
            picture = current_->stem + ".png";
    }
    if (!plan_.report.empty())
        endedTimeline_ = current_->timeline.Timeline().Svg(title);
    current_.reset();
    return picture;
}

void TOutputs::RemoveStale(const std::string& scenarioPath, const std::vector<int>& keptLines)
{
    namespace fs = std::filesystem;
    const std::string stem = Stem(scenarioPath);
    if (stem.empty())
        return;
    std::vector<std::string> stale;
    if (!plan_.explore) {
        stale = FilesFor(scenarioPath);
    } else {
        // STEM.L.counterexample.* and STEM.L.found.scn, L a rule's line.
        const std::string name = fs::path(stem).filename().string() + ".";
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(stem).parent_path(), error)) {
            const std::string file = entry.path().filename().string();
            if (file.compare(0, name.size(), name) != 0)
                continue;
            const std::size_t digits = file.find_first_not_of("0123456789", name.size());
            if (digits == name.size() || digits == std::string::npos)
                continue;
            const std::string rest = file.substr(digits);
            const int line = std::atoi(file.substr(name.size(), digits - name.size()).c_str());
            const bool ours = rest == ".found.scn" || rest == ".counterexample.scn" || rest == ".counterexample.csv" ||
                rest == ".counterexample.svg" || rest == ".counterexample.png";
            if (ours && std::find(keptLines.begin(), keptLines.end(), line) == keptLines.end())
                stale.push_back(entry.path().string());
        }
    }
    for (const std::string& file : stale) {
        std::error_code error;
        std::filesystem::remove(file, error);
    }
}

TShownCounterexample TOutputs::TakeEnded()
{
    TShownCounterexample ended;
    ended.trace = std::exchange(endedTrace_, {});
    ended.timeline = std::exchange(endedTimeline_, {});
    return ended;
}

void TOutputs::Add(TOutcome outcome)
{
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
        test.classname = outcome.gate ? "tavrelo-run" : ClassNameOf(outcome.file);
        test.file = outcome.file;
        test.seconds = outcome.seconds;
        for (const TFailure& failure : outcome.failures)
            test.failures.push_back(FailureText(failure));
        test.line = outcome.failures.empty() ? 0 : outcome.failures.front().line;
        for (const TShownCounterexample& counterexample : outcome.counterexamples)
            test.detail += (test.detail.empty() ? "" : "\n") + counterexample.text;
        switch (outcome.status) {
        case TOutcome::TStatus::NotRun:
        case TOutcome::TStatus::Skipped:
            test.skipped = outcome.reason;
            break;
        case TOutcome::TStatus::Error:
            test.error = FailureText(outcome.error);
            test.ranOut = outcome.error.kind != TFailureKind::Load;
            break;
        default:
            break;
        }
        if (!outcome.picture.empty())
            test.systemOut += AttachmentLine(outcome.picture);
        for (const TShownCounterexample& counterexample : outcome.counterexamples)
            if (!counterexample.picture.empty())
                test.systemOut += AttachmentLine(counterexample.picture);
        for (const std::string& note : outcome.notes)
            test.systemOut += note + "\n";
    }
    Problem(WriteJUnit(plan_.junit, cases));
}

void TOutputs::Problem(const std::string& problem)
{
    if (!problem.empty())
        problems_.push_back(problem);
}

std::vector<std::string> TOutputs::TakeProblems()
{
    return std::exchange(problems_, {});
}
