#include "runner/cli/program.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <random>

#include "runner/base/display.h"
#include "runner/base/folders.h"
#include "runner/base/interrupt.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/base/timetext.h"
#include "runner/cli/exitstatus.h"
#include "runner/cli/lostdisplay.h"
#include "runner/cli/options.h"
#include "runner/cli/outputfolders.h"
#include "runner/cli/outputs.h"
#include "runner/cli/recordcommand.h"
#include "runner/cli/suite.h"
#include "runner/run/run.h"
#include "runner/scenario/scenario.h"
#include "runner/scenario/sensorlog.h"
#include "vcl/application.h"
#include "vcl/headless/backend.h"

namespace {

bool Interrupted()
{
    return InterruptingSignal() != 0;
}

// Makes the folders the outputs go to and checks each can be written, before anything runs.
std::string PrepareOutputs(const TOutputPlan& plan, TMadeFolders& made)
{
    if (!plan.out.empty())
        if (std::string problem = PrepareOutFolder(plan.out, made); !problem.empty())
            return problem;
    for (const auto& [file, writer] : ReportFiles(plan))
        if (std::string problem = PrepareOutputFile(file, made); !problem.empty())
            return problem;
    return {};
}

// The files' texts are kept when a page is to show them. A file named twice (x.scn, ./x.scn) is
// loaded and run once. What a replayed log's columns that are no inputs come to is said once.
std::vector<TLoaded> LoadAll(const std::vector<std::string>& files, bool keepTexts)
{
    TLogCache logs;
    std::vector<TLoaded> loaded;
    std::vector<std::string> given; // real paths
    std::vector<std::string> told;  // the logs whose columns were told of
    for (const std::string& file : files) {
        const std::string real = RealPath(file);
        if (std::find(given.begin(), given.end(), real) != given.end())
            continue;
        given.push_back(real);
        TLoaded& entry = loaded.emplace_back();
        entry.file = file;
        try {
            entry.scenario = LoadScenario(file, logs, &entry.read, keepTexts ? &entry.text : nullptr);
        } catch (const ELoadError& e) {
            entry.error = FailureAt(TFailureKind::Load, e.Path(), e.Line(), e.What());
        } catch (const std::bad_alloc&) {
            entry.error = FailureAt(TFailureKind::Load, file, 0, "not enough memory to load it");
        }
        for (const auto& [path, log] : logs)
            if (log && std::find(told.begin(), told.end(), path) == told.end()) {
                told.push_back(path);
                if (const std::string note = IgnoredColumnsNote(*log); !note.empty())
                    std::fprintf(stderr, "%s\n", note.c_str());
            }
    }
    return loaded;
}

// The lines of a loaded file's rules: exploring names its outputs by them.
std::vector<int> RuleLines(const TLoaded& entry)
{
    std::vector<int> lines;
    if (entry.scenario)
        for (const TStep& step : entry.scenario->steps)
            if (step.kind == TStepKind::Rule)
                lines.push_back(step.line);
    return lines;
}

// No output may be written over a file the run reads, and no two outputs may be one file:
// compared by real path before anything runs. The problem names both.
std::string OutputCollision(const std::vector<TLoaded>& loaded, const TOutputs& outputs)
{
    std::map<std::string, std::string> inputs; // real path: as named
    for (const TLoaded& entry : loaded)
        for (const std::string& read : entry.read)
            inputs.emplace(SameFileKey(read), read);
    std::map<std::string, std::string> written; // real path: the output as named, and what writes it
    auto claim = [&](const std::string& output, const std::string& by) -> std::string {
        const std::string real = SameFileKey(RealPath(output));
        if (const auto input = inputs.find(real); input != inputs.end())
            return by + " would write " + PathText(output) + " over " + PathText(input->second) +
                ", which the run reads";
        const auto [earlier, fresh] = written.emplace(real, by + " would write " + PathText(output));
        if (!fresh && earlier->second != by + " would write " + PathText(output))
            return earlier->second + ", and " + by + " would write it too";
        return {};
    };
    for (const auto& [output, by] : outputs.RunFiles())
        if (std::string problem = claim(output, by); !problem.empty())
            return problem;
    for (const TLoaded& entry : loaded)
        for (const std::string& output : outputs.FilesFor(entry.file, RuleLines(entry)))
            if (std::string problem = claim(output, PathText(entry.file)); !problem.empty())
                return problem;
    return {};
}

TSuiteOptions SuiteOptions(const TOptions& options)
{
    TSuiteOptions suite;
    suite.run.keepGoing = options.keepGoing;
    suite.run.shown = options.show;
    suite.run.speed = options.speed.value_or(1);
    suite.run.hold = options.hold;
    suite.run.interrupted = Interrupted;
    suite.explore = options.explore;
    suite.exploring.walks = options.walks.value_or(suite.exploring.walks);
    suite.exploring.steps = options.steps.value_or(suite.exploring.steps);
    suite.exploring.seed =
        options.seed ? *options.seed : (std::uint64_t(std::random_device()()) << 32) ^ std::random_device()();
    suite.coverage = options.coverage;
    suite.minCoverage = options.minCoverage;
    return suite;
}

int RunAll(const TOptions& options, const std::vector<std::string>& arguments)
{
    if (const std::string missing = options.show ? MissingDisplay() : std::string(); !missing.empty()) {
        std::fprintf(stderr, "tavrelo-run: --show needs a display, and %s\n", missing.c_str());
        return ExitCannotRun;
    }
    // Scenario runs and exploring need no screen: the window runs on the headless backend.
    if (!options.show)
        InstallBackend(&HeadlessBackend());
    Application->NoDisplayStatus = ExitCannotRun;
    Application->Initialize();
    // Nothing is made on the way to a refusal, so a refused run leaves no empty folder behind.
    TMadeFolders made;
    const auto refuse = [&made](const std::string& problem) {
        made.RemoveEmpty();
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        return ExitCannotRun;
    };
    const TSuiteOptions suiteOptions = SuiteOptions(options);
    const TOutputPlan plan{
        options.out,     options.junit,  true,      options.coverage || options.minCoverage.has_value(),
        options.explore, options.report, arguments, suiteOptions.exploring.seed};
    if (const std::string problem = PrepareOutputs(plan, made); !problem.empty())
        return refuse(problem);
    const std::vector<TLoaded> loaded = LoadAll(options.files, !options.report.empty());
    TOutputs outputs(plan);
    std::vector<std::string> files;
    files.reserve(loaded.size());
    for (const TLoaded& entry : loaded)
        files.push_back(entry.file);
    outputs.Place(files);
    if (const std::string problem = OutputCollision(loaded, outputs); !problem.empty())
        return refuse(problem);
    if (const std::string problem = outputs.MakeFolders(made); !problem.empty())
        return refuse(problem);
    TSuite suite(suiteOptions, outputs);
    {
        // The run under way ends there as it does when the window is closed.
        const TLostDisplay lost([&suite] {
            suite.DisplayLost();
            return InterruptingSignal() ? ExitBySignal + InterruptingSignal()
                                        : std::max(suite.Status(), ExitCheckFailed);
        });
        suite.Run(loaded);
    }
    return InterruptingSignal() ? ExitBySignal + InterruptingSignal() : suite.Status();
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments, TWindowedRun windowedRun)
{
    TOptions options;
    try {
        options = ParseOptions(arguments);
    } catch (const EUsage& e) {
        std::fprintf(stderr, "tavrelo-run: %s\nTry 'tavrelo-run --help'.\n", e.Message().c_str());
        return ExitCannotRun;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? ExitPassed : ExitCannotRun;
    }
    if (options.version) {
        std::printf("tavrelo-run %s\n", TAVRELO_VERSION);
        return std::fflush(stdout) == 0 ? ExitPassed : ExitCannotRun;
    }
    if (windowedRun && (options.show || !options.record.empty()))
        return windowedRun(options, arguments);
    CatchInterrupts();
    if (!options.record.empty())
        return RunRecordCommand(options, Interrupted);
    try {
        const int status = RunAll(options, arguments);
        Application->Shutdown();
        return status;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tavrelo-run: not enough memory\n");
        return ExitCannotRun;
    }
}
