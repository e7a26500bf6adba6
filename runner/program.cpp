#include "runner/program.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <random>
#include <unistd.h>

#include "runner/options.h"
#include "runner/outputs.h"
#include "runner/record.h"
#include "runner/run.h"
#include "runner/scenario.h"
#include "runner/suite.h"
#include "runner/text.h"
#include "runner/textfile.h"
#include "runner/timetext.h"
#include "vcl/application.h"
#include "vcl/headless/backend.h"

namespace {

// Exit statuses, one meaning each.
constexpr int allPassed = 0;
constexpr int aCheckFailed = 1; // a step failed, a rule broke, or the shown window was closed
constexpr int cannotRun = 2;    // bad usage, a file that does not load, an output that cannot be written
constexpr int bySignal = 128;   // plus the signal's number: interrupted

namespace fs = std::filesystem;

// The signal that interrupted the run; 0 while none has.
volatile std::sig_atomic_t caughtSignal = 0;

extern "C" void Caught(int signal)
{
    caughtSignal = signal;
}

// Ctrl+C, a terminal closed or a polite kill stop the run where it stands, and its outputs are
// written for what ran; a second one ends the program at once. A file grown past the size the
// system allows fails its write instead of ending the program.
void CatchSignals()
{
    struct sigaction action {};
    action.sa_handler = Caught;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Interrupted()
{
    return caughtSignal != 0;
}

// Makes the folder of a file the run writes at its end and checks it can be written there.
std::string PrepareFile(const std::string& file)
{
    std::error_code error;
    if (fs::is_directory(file, error))
        return "cannot write " + file + ": it is a folder";
    const fs::path parent = fs::path(file).parent_path();
    if (!parent.empty() && (fs::create_directories(parent, error), !fs::is_directory(parent)))
        return "cannot make the folder " + parent.string() + ": " + error.message();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    if (::access(folder.c_str(), W_OK) != 0)
        return "cannot write " + file + ": " + std::strerror(errno);
    return {};
}

// Makes the folders the outputs go to and checks each can be written, before anything runs.
std::string PrepareOutputs(const TOptions& options)
{
    std::error_code error;
    if (!options.out.empty()) {
        if (fs::exists(options.out, error) && !fs::is_directory(options.out, error))
            return "--out names a folder, and " + options.out + " is a file";
        fs::create_directories(options.out, error);
        if (!fs::is_directory(options.out))
            return "cannot make the folder " + options.out + ": " + error.message();
        if (::access(options.out.c_str(), W_OK) != 0)
            return "cannot write in " + options.out + ": " + std::strerror(errno);
    }
    for (const std::string& file : {options.junit, options.report})
        if (!file.empty())
            if (std::string problem = PrepareFile(file); !problem.empty())
                return problem;
    return {};
}

bool DisplayGiven()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

// The files' texts are kept when a page is to show them.
std::vector<TLoaded> LoadAll(const std::vector<std::string>& files, bool keepTexts)
{
    TLogCache logs;
    std::vector<TLoaded> loaded;
    for (const std::string& file : files) {
        TLoaded& entry = loaded.emplace_back();
        entry.file = file;
        try {
            entry.scenario = LoadScenario(file, logs, &entry.read, keepTexts ? &entry.text : nullptr);
        } catch (const ELoadError& e) {
            entry.error = e.Message();
        } catch (const std::bad_alloc&) {
            entry.error = file + ": not enough memory to load it";
        }
    }
    return loaded;
}

// No output may be written over a file the run reads, and no two outputs may be one file:
// compared by real path before anything runs. The problem names both.
std::string OutputCollision(const std::vector<TLoaded>& loaded, const TOutputs& outputs)
{
    std::map<std::string, std::string> inputs; // real path: as named
    for (const TLoaded& entry : loaded)
        for (const std::string& read : entry.read)
            inputs.emplace(read, read);
    std::map<std::string, std::string> written; // real path: the output as named, and what writes it
    auto claim = [&](const std::string& output, const std::string& by) -> std::string {
        const std::string real = RealPath(output);
        if (const auto input = inputs.find(real); input != inputs.end())
            return by + " would write " + output + " over " + input->second + ", which the run reads";
        const auto [earlier, fresh] = written.emplace(real, by + " would write " + output);
        if (!fresh && earlier->second != by + " would write " + output)
            return earlier->second + ", and " + by + " would write it too";
        return {};
    };
    for (const auto& [output, by] : outputs.RunFiles())
        if (std::string problem = claim(output, by); !problem.empty())
            return problem;
    for (const TLoaded& entry : loaded)
        for (const std::string& output : outputs.FilesFor(entry.file))
            if (std::string problem = claim(output, entry.file); !problem.empty())
                return problem;
    return {};
}

TSuite* running = nullptr; // the suite under way, for a display that goes away

// Qt's own notes (a missing runtime folder and the like) would mix with the failures on standard
// error. A display that goes away ends the program from inside Qt: the run is wound up first,
// and ends as it does when the window is closed.
void WatchQtMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.contains(QLatin1String("connection broke")) || !running)
        return;
    running->DisplayLost();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(caughtSignal ? bySignal + caughtSignal : std::max(running->Status(), aCheckFailed));
}

// The timeline pictures are drawn with Qt's painter, which takes its fonts from Qt's GUI
// application: one on Qt's offscreen platform, made only when a run without the window on the
// screen draws pictures. (With --show, the window's own Qt application does.)
// Qt's notes while it starts (a missing runtime folder and the like) are not the run's to report.
void QuietWhileStarting(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "tavrelo-run: Qt's offscreen platform, which draws the pictures, does not start\n");
    std::_Exit(cannotRun);
}

std::unique_ptr<QGuiApplication> StartPainting(const TOptions& options)
{
    if (options.show || (options.out.empty() && options.report.empty()))
        return nullptr;
    setenv("QT_QPA_PLATFORM", "offscreen", 1); // no screen needed
    static char name[] = "tavrelo-run";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    const QtMessageHandler previous = qInstallMessageHandler(QuietWhileStarting);
    auto painting = std::make_unique<QGuiApplication>(argumentCount, arguments);
    qInstallMessageHandler(previous);
    return painting;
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
    if (const std::string problem = PrepareOutputs(options); !problem.empty()) {
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        return cannotRun;
    }
    if (options.show && !DisplayGiven()) {
        std::fprintf(stderr, "tavrelo-run: --show needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n");
        return cannotRun;
    }
    const std::vector<TLoaded> loaded = LoadAll(options.files, !options.report.empty());
    const TSuiteOptions suiteOptions = SuiteOptions(options);
    TOutputs outputs({options.out, options.junit, true, options.coverage || options.minCoverage.has_value(),
                      options.explore, options.report, arguments, suiteOptions.exploring.seed});
    if (const std::string problem = OutputCollision(loaded, outputs); !problem.empty()) {
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        return cannotRun;
    }
    // Scenario runs and exploring need no screen: the window runs on the headless backend.
    if (!options.show)
        InstallBackend(&HeadlessBackend());
    Application->NoDisplayStatus = cannotRun;
    Application->Initialize();
    const std::unique_ptr<QGuiApplication> painting = StartPainting(options);
    TSuite suite(suiteOptions, outputs);
    running = &suite;
    qInstallMessageHandler(WatchQtMessages);
    suite.Run(loaded);
    running = nullptr;
    return caughtSignal ? bySignal + caughtSignal : suite.Status();
}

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
        return std::fflush(stdout) == 0 ? allPassed : cannotRun;
    }
    if (options.version) {
        std::printf("tavrelo-run %s\n", TAVRELO_VERSION);
        return std::fflush(stdout) == 0 ? allPassed : cannotRun;
    }
    CatchSignals();
    if (!options.record.empty())
        return RecordSession(options, Interrupted);
    try {
        const int status = RunAll(options, arguments);
        Application->Shutdown();
        return status;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tavrelo-run: not enough memory\n");
        return cannotRun;
    }
}
