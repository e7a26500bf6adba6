#include "runner/cli/outputs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <utility>

#include "runner/base/systemfile.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/observe/trace.h"
#include "runner/report/junitreport.h"
#include "runner/report/pagereport.h"
#include "runner/scenario/scenario.h"
#include "runner/timeline/output.h"

namespace {

// The outputs of each run of a scenario, each under the run's stem, told the run and written once
// it has ended. Each makes its observer from the stem (empty where no files are written) and the
// plan, or none where it has nothing to write. Adding one is its file and a row here.
struct TRunOutputKind {
    const char* endings[2]; // the files it writes, STEM and these; null where it writes fewer
    std::unique_ptr<TRunOutput> (*make)(const std::string& stem, const TOutputPlan& plan);
};

std::unique_ptr<TRunOutput> MakeTrace(const std::string& stem, const TOutputPlan&)
{
    if (stem.empty())
        return nullptr;
    auto trace = std::make_unique<TTrace>(stem + ".csv");
    trace->Open(); // a trace that cannot be opened says so once, when it is written
    return trace;
}

std::unique_ptr<TRunOutput> MakeTimeline(const std::string& stem, const TOutputPlan& plan)
{
    if (stem.empty() && plan.report.empty())
        return nullptr;
    return std::make_unique<TTimelineOutput>(stem, !plan.report.empty());
}

const TRunOutputKind runOutputs[] = {
    {{".csv", nullptr}, MakeTrace},
    {{".svg", ".png"}, MakeTimeline},
};

// What each run's outputs write after STEM, in the list's order.
std::vector<std::string> RunOutputEndings()
{
    std::vector<std::string> endings;
    for (const TRunOutputKind& kind : runOutputs)
        for (const char* ending : kind.endings)
            if (ending)
                endings.emplace_back(ending);
    return endings;
}

// The reports of the whole run, each an observer of the files' outcomes that writes at the end:
// the option's file, what messages call it, and how it is made. Adding one is its file, a row here
// and its option.
struct TReportKind {
    std::string TOutputPlan::*file;
    const char* writer;
    std::unique_ptr<TRunObserver> (*make)(const TOutputs& outputs, const TOutputPlan& plan,
                                          std::function<void(const std::string&)> problem);
};

std::unique_ptr<TRunObserver> MakeJUnit(const TOutputs&, const TOutputPlan& plan,
                                        std::function<void(const std::string&)> problem)
{
    return std::make_unique<TJUnitReport>(plan.junit, std::move(problem));
}

std::unique_ptr<TRunObserver> MakePage(const TOutputs& outputs, const TOutputPlan& plan,
                                       std::function<void(const std::string&)> problem)
{
    TReportRun run;
    run.arguments = plan.arguments;
    run.version = TAVRELO_VERSION;
    run.started = std::time(nullptr);
    run.explore = plan.explore;
    run.seed = plan.seed;
    run.coverage = plan.coverage ? &outputs.Coverage() : nullptr;
    return std::make_unique<TPageReport>(plan.report, std::move(run), std::move(problem));
}

// Each report of the whole run, by the name messages give it.
const TReportKind reports[] = {
    {&TOutputPlan::junit, "the JUnit report", MakeJUnit},
    {&TOutputPlan::report, "the HTML report", MakePage},
};

} // namespace

struct TOutputs::TRunOutputs {
    std::vector<std::unique_ptr<TRunOutput>> outputs;
    TObservers observers;
};

TOutputs::TOutputs(TOutputPlan plan) : plan_(std::move(plan)), progress_(plan_.progress ? stderr : nullptr)
{
    always_.Add(&progress_);
    reports_.Add(&progress_);
    for (const TReportKind& kind : reports)
        if (!(plan_.*kind.file).empty())
            reports_.Add(
                reportList_
                    .emplace_back(kind.make(*this, plan_, [this](const std::string& problem) { Problem(problem); }))
                    .get());
}

TOutputs::~TOutputs() = default;

void TOutputs::Place(const std::vector<std::string>& scenarioPaths)
{
    namespace fs = std::filesystem;
    if (plan_.out.empty())
        return; // no files, no folders
    // Names that are one file's on this system are one name (on Windows, whatever their case).
    std::map<std::string, std::vector<std::string>> byStem;
    for (const std::string& path : scenarioPaths) {
        std::vector<std::string>& same = byStem[SameFileKey(StemOf(path))];
        if (std::find(same.begin(), same.end(), path) == same.end())
            same.push_back(path);
    }
    for (const auto& [key, paths] : byStem) {
        if (paths.size() < 2)
            continue;
        // Each file's folder, whole, then without the part all of them share.
        std::vector<std::vector<std::string>> folders;
        for (const std::string& path : paths) {
            std::error_code error;
            std::vector<std::string>& parts = folders.emplace_back();
            for (const fs::path& part :
                 fs::absolute(SystemPath(path), error).lexically_normal().parent_path().relative_path())
                parts.push_back(PathString(part));
        }
        std::size_t shared = 0;
        const auto sharedBy = [&](std::size_t i) {
            return std::all_of(folders.begin(), folders.end(), [&](const std::vector<std::string>& parts) {
                return i < parts.size() && SameFileKey(parts[i]) == SameFileKey(folders.front()[i]);
            });
        };
        while (sharedBy(shared))
            ++shared;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            std::string folder = plan_.out;
            for (std::size_t part = shared; part < folders[i].size(); ++part)
                folder = JoinedPath(folder, folders[i][part]);
            stems_[paths[i]] = JoinedPath(folder, StemOf(paths[i]));
        }
    }
}

std::string TOutputs::MakeFolders(TMadeFolders& made) const
{
    for (const auto& [path, stem] : stems_)
        if (std::string problem = made.Make(PathString(SystemPath(stem).parent_path())); !problem.empty())
            return problem;
    return {};
}

std::string TOutputs::Stem(const std::string& path) const
{
    if (plan_.out.empty())
        return {};
    const auto placed = stems_.find(path);
    return placed != stems_.end() ? placed->second : JoinedPath(plan_.out, StemOf(path));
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
    std::vector<std::string> files;
    if (!plan_.explore) {
        for (const std::string& ending : RunOutputEndings())
            files.push_back(stem + ending);
        return files;
    }
    for (int line : ruleLines) {
        const std::string counterexample = CounterexampleStem(scenarioPath, line);
        files.push_back(counterexample + ".scn");
        for (const std::string& ending : RunOutputEndings())
            files.push_back(counterexample + ending);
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

std::vector<std::pair<std::string, std::string>> ReportFiles(const TOutputPlan& plan)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const TReportKind& kind : reports)
        if (!(plan.*kind.file).empty())
            files.emplace_back(plan.*kind.file, kind.writer);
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
    current_ = std::make_unique<TRunOutputs>();
    progress_.Begin(path);
    TObservers& observers = current_->observers;
    for (const TRunOutputKind& kind : runOutputs)
        if (std::unique_ptr<TRunOutput> output = kind.make(stem, plan_))
            observers.Add(current_->outputs.emplace_back(std::move(output)).get());
    if (plan_.coverage && !plan_.explore) {
        coverage_.Begin(path);
        observers.Add(&coverage_);
    }
    observers.Add(&always_);
    return observers;
}

TRunFiles TOutputs::End(const std::string& title)
{
    progress_.Erase();
    TRunFiles files;
    if (!current_)
        return files;
    for (const std::unique_ptr<TRunOutput>& output : current_->outputs)
        output->Write(title, files, problems_);
    current_.reset();
    return files;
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
        const std::string name = PathString(SystemPath(stem).filename()) + ".";
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(SystemPath(stem).parent_path(), error)) {
            const std::string file = PathString(entry.path().filename());
            if (file.compare(0, name.size(), name) != 0)
                continue;
            const std::size_t digits = file.find_first_not_of("0123456789", name.size());
            if (digits == name.size() || digits == std::string::npos)
                continue;
            const std::string rest = file.substr(digits);
            const int line = std::atoi(file.substr(name.size(), digits - name.size()).c_str());
            bool ours = rest == ".found.scn" || rest == ".counterexample.scn";
            for (const std::string& ending : RunOutputEndings())
                ours = ours || rest == ".counterexample" + ending;
            if (ours && std::find(keptLines.begin(), keptLines.end(), line) == keptLines.end())
                stale.push_back(PathString(entry.path()));
        }
    }
    for (const std::string& file : stale)
        RemoveFile(file);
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
