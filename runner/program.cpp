#include "runner/program.h"

#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "runner/junit.h"
#include "runner/options.h"
#include "runner/run.h"
#include "runner/scenario.h"
#include "runner/timeline.h"
#include "runner/trace.h"
#include "vcl/application.h"

namespace {

// Exit statuses, one meaning each.
constexpr int allPassed = 0;
constexpr int aStepFailed = 1;
constexpr int cannotRun = 2; // bad usage, a file that does not load, an output that cannot be written

namespace fs = std::filesystem;

// Makes the folders the outputs go to and checks each can be written, before anything runs.
std::string PrepareOutputs(const TOptions& options)
{
    std::error_code error;
    if (!options.out.empty()) {
        fs::create_directories(options.out, error);
        if (!fs::is_directory(options.out))
            return "cannot make the folder " + options.out + ": " + error.message();
        if (::access(options.out.c_str(), W_OK) != 0)
            return "cannot write in " + options.out + ": " + std::strerror(errno);
        // Two files with one stem would write the same trace and pictures.
        std::map<std::string, std::string> stems;
        for (const std::string& file : options.files) {
            const auto [seen, fresh] = stems.emplace(StemOf(file), file);
            if (!fresh && seen->second != file)
                return seen->second + " and " + file + " would both write " + options.out + "/" + seen->first + ".csv";
        }
    }
    if (!options.junit.empty()) {
        const fs::path parent = fs::path(options.junit).parent_path();
        if (!parent.empty() && (fs::create_directories(parent, error), !fs::is_directory(parent)))
            return "cannot make the folder " + parent.string() + ": " + error.message();
        const bool existed = fs::exists(options.junit);
        if (fs::is_directory(options.junit))
            return "cannot write " + options.junit + ": it is a folder";
        std::FILE* probe = std::fopen(options.junit.c_str(), "ab");
        if (!probe)
            return "cannot write " + options.junit + ": " + std::strerror(errno);
        std::fclose(probe);
        if (!existed)
            fs::remove(options.junit, error);
    }
    return {};
}

bool DisplayGiven()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

std::vector<std::string> Strings(const std::vector<const char*>& names)
{
    return {names.begin(), names.end()};
}

// Qt's own notes (a missing runtime folder and the like) would mix with the failures on standard
// error; a fatal message still ends the program.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

class Runner {
public:
    explicit Runner(const TOptions& options) : options_(options)
    {
        run_.keepGoing = options.keepGoing;
        run_.shown = options.show;
        run_.speed = options.speed.value_or(1);
    }

    // Runs the files in order; stops early only when a shown window is closed.
    void Run()
    {
        for (const std::string& file : options_.files)
            if (!RunFile(file))
                break;
        std::printf("%d passed, %d failed\n", passed_, failed_);
        std::fflush(stdout);
        if (!options_.junit.empty())
            OutputProblem(WriteJUnit(options_.junit, cases_));
    }

    int Status() const { return status_; }

private:
    // False when the run must stop.
    bool RunFile(const std::string& file)
    {
        const auto started = std::chrono::steady_clock::now();
        TJUnitCase& test = cases_.emplace_back();
        test.name = StemOf(file);
        test.classname = FolderAsWritten(file);
        test.file = file;
        TScenario scenario;
        try {
            scenario = LoadScenario(file);
        } catch (const ELoadError& e) {
            Report(test.name, e.Message());
            test.error = e.Message();
            status_ = std::max(status_, cannotRun);
            return true;
        }
        test.name = scenario.name;

        TTrace trace;
        TTimeline timeline(Strings(BehaviourNames()), Strings(LampNames()));
        const std::string stem =
            options_.out.empty() ? std::string() : (fs::path(options_.out) / StemOf(file)).string();
        if (!stem.empty())
            OutputProblem(trace.Open(stem + ".csv"));
        const TRunResult result = RunScenario(scenario, run_, [&](const TPass& pass) {
            trace.Add(pass);
            const TBenchState& state = pass.state;
            timeline.Add({state.ms, state.ir, state.bumper != 0, state.battery, state.behaviour, state.motor});
        });
        for (const TFailure& failure : result.failures) {
            std::fprintf(stderr, "%s\n", failure.message.c_str());
            test.failures.push_back(failure.message);
            timeline.MarkFailure(failure.ms, failure.line);
        }
        timeline.End(result.ms);
        if (!stem.empty()) {
            OutputProblem(trace.Close());
            OutputProblem(timeline.Write(stem + ".svg", stem + ".png", scenario.name));
        }
        test.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

        if (result.failures.empty()) {
            ++passed_;
            std::printf("PASS %s (%d passes, %s s virtual)\n", scenario.name.c_str(), result.passes,
                        SecondsText(result.ms).c_str());
        } else {
            ++failed_;
            status_ = std::max(status_, aStepFailed);
            std::printf("FAIL %s\n", scenario.name.c_str());
        }
        std::fflush(stdout);
        return !result.closed;
    }

    // A file that did not load: its error, and the file named by its stem.
    void Report(const std::string& stem, const std::string& error)
    {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::printf("FAIL %s\n", stem.c_str());
        std::fflush(stdout);
        ++failed_;
    }

    // An output that could not be written.
    void OutputProblem(const std::string& problem)
    {
        if (problem.empty())
            return;
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        status_ = std::max(status_, cannotRun);
    }

    const TOptions& options_;
    TRunOptions run_;
    std::vector<TJUnitCase> cases_;
    int passed_ = 0;
    int failed_ = 0;
    int status_ = allPassed;
};

} // namespace

int RunProgram(const std::vector<std::string>& arguments)
{
    TOptions options;
    try {
        options = ParseOptions(arguments);
    } catch (const EUsage& e) {
        std::fprintf(stderr, "tavrelo-run: %s\nTry 'tavrelo-run --help'.\n", e.Message().c_str());
        return cannotRun;
    }
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return allPassed;
    }
    if (options.version) {
        std::printf("tavrelo-run %s\n", TAVRELO_VERSION);
        return allPassed;
    }
    if (const std::string problem = PrepareOutputs(options); !problem.empty()) {
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        return cannotRun;
    }
    if (options.show && !DisplayGiven()) {
        std::fprintf(stderr, "tavrelo-run: --show needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n");
        return cannotRun;
    }
    if (!options.show)
        setenv("QT_QPA_PLATFORM", "offscreen", 1); // no screen needed
    qInstallMessageHandler(QuietMessages);
    Application->Initialize();
    Runner runner(options);
    runner.Run();
    Application->Shutdown();
    return runner.Status();
}
