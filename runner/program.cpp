#include "runner/program.h"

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
#include <new>
#include <optional>
#include <unistd.h>

#include "runner/options.h"
#include "runner/outputs.h"
#include "runner/record.h"
#include "runner/run.h"
#include "runner/scenario.h"
#include "runner/text.h"
#include "runner/textfile.h"
#include "runner/timetext.h"
#include "vcl/application.h"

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
    if (!options.junit.empty()) {
        if (fs::is_directory(options.junit, error))
            return "cannot write " + options.junit + ": it is a folder";
        const fs::path parent = fs::path(options.junit).parent_path();
        if (!parent.empty() && (fs::create_directories(parent, error), !fs::is_directory(parent)))
            return "cannot make the folder " + parent.string() + ": " + error.message();
        const std::string folder = parent.empty() ? std::string(".") : parent.string();
        if (::access(folder.c_str(), W_OK) != 0)
            return "cannot write " + options.junit + ": " + std::strerror(errno);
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

// A file as loaded: its scenario, or why it did not load; and the files it read either way.
struct TLoaded {
    std::string file;
    std::optional<TScenario> scenario;
    std::string error;
    std::vector<std::string> read;
};

std::vector<TLoaded> LoadAll(const std::vector<std::string>& files)
{
    TLogCache logs;
    std::vector<TLoaded> loaded;
    for (const std::string& file : files) {
        TLoaded& entry = loaded.emplace_back();
        entry.file = file;
        try {
            entry.scenario = LoadScenario(file, logs, &entry.read);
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
    for (const std::string& output : outputs.RunFiles())
        if (std::string problem = claim(output, "the report"); !problem.empty())
            return problem;
    for (const TLoaded& entry : loaded)
        for (const std::string& output : outputs.FilesFor(entry.file))
            if (std::string problem = claim(output, entry.file); !problem.empty())
                return problem;
    return {};
}

// Qt's own notes (a missing runtime folder and the like) would mix with the failures on standard
// error. A display that goes away ends the program from inside Qt: the run is wound up first.
void WatchQtMessages(QtMsgType, const QMessageLogContext&, const QString& message);

class Runner;
Runner* running = nullptr;

class Runner {
public:
    explicit Runner(const TOptions& options) : options_(options), outputs_({options.out, options.junit, true})
    {
        run_.keepGoing = options.keepGoing;
        run_.shown = options.show;
        run_.speed = options.speed.value_or(1);
        run_.hold = options.hold;
        run_.interrupted = Interrupted;
        running = this;
    }
    ~Runner() { running = nullptr; }

    TOutputs& Outputs() { return outputs_; }

    // Runs the loaded files in order; once the shown window is closed or the run is
    // interrupted, the rest are not run.
    void Run(const std::vector<TLoaded>& loaded)
    {
        for (const TLoaded& entry : loaded) {
            if (!stopped_.empty()) {
                NotRun(entry);
            } else if (!entry.scenario) {
                NotLoaded(entry);
            } else {
                RunFile(*entry.scenario);
            }
        }
        Finish();
    }

    int Status() const { return caughtSignal ? bySignal + caughtSignal : status_; }

    // The display went away: the scenario under way ends there, as if its window were closed.
    void DisplayLost()
    {
        if (!current_)
            return;
        const TScenario& scenario = *current_;
        TFailure failure{lastStep_, lastState_.ms,
                         scenario.path + ":" + IntToStr(lastStep_) +
                             ": the display went away (t=" + SecondsText(lastState_.ms) + " s)"};
        TRunResult result;
        result.failures = failures_;
        result.failures.push_back(failure);
        result.ms = lastState_.ms;
        result.passes = passes_;
        result.end = TRunEnd::Closed;
        current_ = nullptr;
        std::fprintf(stderr, "%s\n", failure.message.c_str());
        Ended(scenario, result);
        stopped_ = "the display went away";
        for (std::size_t i = index_ + 1; i < loaded_->size(); ++i)
            NotRun((*loaded_)[i]);
        Finish();
    }

    void Track(const std::vector<TLoaded>& loaded) { loaded_ = &loaded; }

private:
    // Remembers where the run stands, for a run that ends from outside.
    class TWhere final : public TRunObserver {
    public:
        explicit TWhere(Runner& runner) : runner_(runner) {}
        void Pass(const TPass& pass) override
        {
            runner_.lastState_ = pass.state;
            runner_.lastStep_ = pass.step > 0 ? pass.step : runner_.lastStep_;
            runner_.passes_ = pass.number + 1;
        }
        void Failure(const TFailure& failure) override { runner_.failures_.push_back(failure); }

    private:
        Runner& runner_;
    };

    void RunFile(const TScenario& scenario)
    {
        const auto started = std::chrono::steady_clock::now();
        current_ = &scenario;
        started_ = started;
        failures_.clear();
        lastStep_ = scenario.steps.empty() ? 1 : scenario.steps.front().line;
        TObservers observers;
        TWhere where(*this);
        observers.Add(&outputs_.Begin(scenario.path));
        observers.Add(&where);
        TRunResult result;
        try {
            result = RunScenario(scenario, run_, &observers);
        } catch (const std::bad_alloc&) {
            result.failures.push_back(
                {lastStep_, lastState_.ms, scenario.path + ": not enough memory to run it", true});
            result.end = TRunEnd::Interrupted;
        }
        current_ = nullptr;
        for (const TFailure& failure : result.failures)
            std::fprintf(stderr, "%s\n", failure.message.c_str());
        if (!scenario.Checks())
            std::fprintf(stderr, "%s: checks nothing\n", scenario.path.c_str());
        Ended(scenario, result);
        if (result.end == TRunEnd::Closed)
            stopped_ = "the window was closed";
        else if (result.end == TRunEnd::Interrupted)
            stopped_ = "the run was interrupted";
        ++index_;
    }

    // Writes the outputs of a scenario that ran, and tells how it went.
    void Ended(const TScenario& scenario, const TRunResult& result)
    {
        outputs_.End(scenario.name);
        TOutcome outcome;
        outcome.file = scenario.path;
        outcome.name = scenario.name;
        outcome.failures = result.failures;
        outcome.passes = result.passes;
        outcome.ms = result.ms;
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        const bool error = std::any_of(result.failures.begin(), result.failures.end(),
                                       [](const TFailure& failure) { return failure.error; });
        if (error) {
            outcome.status = TOutcome::TStatus::Error;
            outcome.error = result.failures.back().message;
            ++failed_;
            std::printf("FAIL %s (interrupted)\n", Shown(scenario.name, 200).c_str());
        } else if (!result.failures.empty()) {
            outcome.status = TOutcome::TStatus::Failed;
            ++failed_;
            status_ = std::max(status_, aCheckFailed);
            std::printf("FAIL %s\n", Shown(scenario.name, 200).c_str());
        } else {
            ++passed_;
            std::printf("PASS %s (%d %s, %s s virtual)\n", Shown(scenario.name, 200).c_str(), result.passes,
                        result.passes == 1 ? "pass" : "passes", SecondsText(result.ms).c_str());
        }
        std::fflush(stdout);
        outputs_.Add(std::move(outcome));
        TakeProblems();
    }

    // A file that did not load: its error, and the file named by its stem.
    void NotLoaded(const TLoaded& entry)
    {
        std::fprintf(stderr, "%s\n", entry.error.c_str());
        const std::string stem = StemOf(entry.file);
        std::printf("FAIL %s\n", Shown(stem, 200).c_str());
        std::fflush(stdout);
        ++failed_;
        status_ = std::max(status_, cannotRun);
        outputs_.RemoveStale(entry.file);
        TOutcome outcome;
        outcome.file = entry.file;
        outcome.name = stem;
        outcome.status = TOutcome::TStatus::Error;
        outcome.error = entry.error;
        outputs_.Add(std::move(outcome));
        ++index_;
    }

    void NotRun(const TLoaded& entry)
    {
        const std::string name = entry.scenario ? entry.scenario->name : StemOf(entry.file);
        std::printf("NOT RUN %s\n", Shown(name, 200).c_str());
        ++notRun_;
        TOutcome outcome;
        outcome.file = entry.file;
        outcome.name = name;
        outcome.status = TOutcome::TStatus::NotRun;
        outcome.error = "not run: " + stopped_;
        outputs_.Add(std::move(outcome));
        ++index_;
    }

    void Finish()
    {
        if (notRun_ > 0)
            std::printf("%d passed, %d failed, %d not run\n", passed_, failed_, notRun_);
        else
            std::printf("%d passed, %d failed\n", passed_, failed_);
        outputs_.Finish();
        TakeProblems();
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "tavrelo-run: cannot write standard output: %s\n", std::strerror(errno));
            status_ = std::max(status_, cannotRun);
        }
    }

    // The outputs that could not be written.
    void TakeProblems()
    {
        for (const std::string& problem : outputs_.TakeProblems()) {
            std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
            status_ = std::max(status_, cannotRun);
        }
    }

    const TOptions& options_;
    TRunOptions run_;
    TOutputs outputs_;
    const std::vector<TLoaded>* loaded_ = nullptr;
    std::size_t index_ = 0;
    std::string stopped_; // why the files left are not run; empty while they are
    int passed_ = 0;
    int failed_ = 0;
    int notRun_ = 0;
    int status_ = allPassed;
    // The scenario under way, and what is known of it.
    const TScenario* current_ = nullptr;
    std::chrono::steady_clock::time_point started_;
    std::vector<TFailure> failures_;
    TBenchState lastState_;
    int lastStep_ = 0;
    int passes_ = 0;
};

void WatchQtMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.contains(QLatin1String("connection broke")) || !running)
        return;
    running->DisplayLost();
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(running->Status() == allPassed ? aCheckFailed : std::max(running->Status(), aCheckFailed));
}

int RunAll(const TOptions& options)
{
    if (const std::string problem = PrepareOutputs(options); !problem.empty()) {
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        return cannotRun;
    }
    if (options.show && !DisplayGiven()) {
        std::fprintf(stderr, "tavrelo-run: --show needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set\n");
        return cannotRun;
    }
    const std::vector<TLoaded> loaded = LoadAll(options.files);
    Runner runner(options);
    if (const std::string problem = OutputCollision(loaded, runner.Outputs()); !problem.empty()) {
        std::fprintf(stderr, "tavrelo-run: %s\n", problem.c_str());
        return cannotRun;
    }
    if (!options.show)
        setenv("QT_QPA_PLATFORM", "offscreen", 1); // no screen needed
    Application->NoDisplayStatus = cannotRun;
    Application->Initialize();
    qInstallMessageHandler(WatchQtMessages);
    runner.Track(loaded);
    runner.Run(loaded);
    return runner.Status();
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
        const int status = RunAll(options);
        Application->Shutdown();
        return status;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "tavrelo-run: not enough memory\n");
        return cannotRun;
    }
}
