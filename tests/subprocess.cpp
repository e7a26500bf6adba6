#include "tests/subprocess.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include <cwchar>
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

struct TProcess::TState {
    std::string problem;
    mutable std::mutex mutex; // over out and err, which the readers fill
    std::string out;
    std::string err;
    std::vector<std::thread> readers;
    bool finished = false;
    int status = -1;
    std::string how; // how it ended, where it did not exit by itself
#ifdef _WIN32
    HANDLE process = nullptr;
#else
    pid_t pid = -1;
#endif

    void Append(std::string TState::*stream, const char* bytes, std::size_t size)
    {
        const std::lock_guard lock(mutex);
        (this->*stream).append(bytes, size);
    }

#ifdef _WIN32
    void ReadFrom(HANDLE pipe, std::string TState::*stream);
#else
    void ReadFrom(int pipe, std::string TState::*stream);
#endif

    void JoinReaders()
    {
        for (std::thread& reader : readers)
            reader.join();
        readers.clear();
    }
};

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// One argument as the C runtime reads it back from the command line: in quotes where it is empty
// or holds a blank or a quote, each quote escaped, backslashes doubled only where a quote follows.
std::wstring Quoted(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    for (auto at = argument.begin();; ++at) {
        std::size_t backslashes = 0;
        for (; at != argument.end() && *at == L'\\'; ++at)
            ++backslashes;
        if (at == argument.end()) {
            quoted.append(backslashes * 2, L'\\');
            break;
        }
        quoted.append(*at == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        quoted.push_back(*at);
    }
    return quoted + L"\"";
}

// The test's environment with the changes made, as CreateProcessW takes it: each variable ended
// by a NUL, and one more NUL at the end. Names match without case, as Windows matches them.
std::wstring EnvironmentBlock(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes)
{
    std::vector<std::pair<std::wstring, std::optional<std::wstring>>> wide;
    for (const auto& [name, value] : changes)
        wide.emplace_back(Wide(name), value ? std::optional(Wide(*value)) : std::nullopt);
    std::wstring block;
    wchar_t* inherited = GetEnvironmentStringsW();
    for (const wchar_t* variable = inherited; variable && *variable; variable += std::wcslen(variable) + 1) {
        const std::wstring text = variable;
        const std::wstring name = text.substr(0, text.find(L'=', 1)); // "=C:=C:\..." is named "=C:"
        bool changed = false;
        for (const auto& change : wide)
            changed = changed || _wcsicmp(change.first.c_str(), name.c_str()) == 0;
        if (!changed)
            block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(inherited);
    for (const auto& [name, value] : wide)
        if (value)
            block.append(name + L"=" + *value).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

} // namespace

TProcess::TProcess(const std::string& program, const std::vector<std::string>& arguments, const TStart& start)
    : state_(std::make_unique<TState>())
{
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inheritable, 0) || !CreatePipe(&errRead, &errWrite, &inheritable, 0)) {
        state_->problem = "cannot make a pipe: error " + std::to_string(GetLastError());
        return;
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE input =
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);

    // Only its own three handles pass to the program, none of another program a test runs
    // meanwhile.
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attributes(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributes.data());
    HANDLE inherited[] = {input, outWrite, errWrite};
    const bool listed = InitializeProcThreadAttributeList(list, 1, 0, &size) &&
        UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited, nullptr,
                                  nullptr);
    STARTUPINFOEXW info{};
    info.StartupInfo.cb = sizeof info;
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    info.StartupInfo.hStdInput = input;
    info.StartupInfo.hStdOutput = outWrite;
    info.StartupInfo.hStdError = errWrite;
    info.lpAttributeList = listed ? list : nullptr;

    // The program's whole path, from the test's working folder rather than the one it starts in.
    const std::wstring given = Wide(program);
    std::wstring application(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(given.c_str(), static_cast<DWORD>(application.size()), application.data(), nullptr);
        if (length < application.size()) {
            application.resize(length);
            break;
        }
        application.resize(length);
    }
    std::wstring commandLine = Quoted(application);
    for (const std::string& argument : arguments)
        commandLine += L" " + Quoted(Wide(argument));
    std::wstring environment = EnvironmentBlock(start.environment);
    const std::wstring folder = Wide(start.folder);
    PROCESS_INFORMATION started{};
    const BOOL ok = listed &&
        CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT, environment.data(),
                       folder.empty() ? nullptr : folder.c_str(), &info.StartupInfo, &started);
    const DWORD error = GetLastError();
    if (listed)
        DeleteProcThreadAttributeList(list);
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (input != INVALID_HANDLE_VALUE)
        CloseHandle(input);
    if (!ok) {
        state_->problem = "cannot start " + program + ": error " + std::to_string(error);
        CloseHandle(outRead);
        CloseHandle(errRead);
        return;
    }
    CloseHandle(started.hThread);
    state_->process = started.hProcess;
    TState& state = *state_;
    state.readers.emplace_back([outRead, &state] { state.ReadFrom(outRead, &TState::out); });
    state.readers.emplace_back([errRead, &state] { state.ReadFrom(errRead, &TState::err); });
}

void TProcess::TState::ReadFrom(HANDLE pipe, std::string TState::*stream)
{
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        Append(stream, buffer, got);
    CloseHandle(pipe);
}

TProcess::~TProcess()
{
    if (state_->process && !state_->finished) {
        TerminateProcess(state_->process, 1);
        WaitForSingleObject(state_->process, INFINITE);
        state_->JoinReaders();
        CloseHandle(state_->process);
    }
}

TFinished TProcess::Finish(int milliseconds)
{
    TState& state = *state_;
    if (state.process && !state.finished) {
        DWORD code = 0;
        if (WaitForSingleObject(state.process, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0) {
            TerminateProcess(state.process, 1);
            WaitForSingleObject(state.process, INFINITE);
            state.how = "killed when its time was up";
        } else if (!GetExitCodeProcess(state.process, &code)) {
            state.how = "its exit code unknown: error " + std::to_string(GetLastError());
        } else if (code >= 0xC0000000) {
            // An exception that ended it is an NTSTATUS of 0xC0000000 and above, no exit status.
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
            state.how = std::string("ended by exception ") + hex;
        } else {
            state.status = static_cast<int>(code);
        }
        state.JoinReaders();
        CloseHandle(state.process);
        state.finished = true;
    }
    return {state.status, Out(), Err(), state.how};
}

#else

namespace {

// The test's environment with the changes made, as "NAME=value" strings.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes)
            changed = changed || change.first == name;
        if (!changed)
            variables.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value)
            variables.push_back(name + "=" + *value);
    return variables;
}

// The strings as exec takes them: pointers, then a null.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void Close(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

void TProcess::TState::ReadFrom(int pipe, std::string TState::*stream)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(pipe, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        Append(stream, buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe);
}

TProcess::TProcess(const std::string& program, const std::vector<std::string>& arguments, const TStart& start)
    : state_(std::make_unique<TState>())
{
    // Everything the child needs is made before it is forked: between fork and exec, in a test
    // whose other threads may hold locks, only the system's plain calls are safe.
    std::vector<std::string> argumentStrings{program};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentStrings = Environment(start.environment);
    const std::vector<char*> argv = Pointers(argumentStrings);
    const std::vector<char*> envp = Pointers(environmentStrings);
    const char* folder = start.folder.empty() ? nullptr : start.folder.c_str();
    const rlimit limit{static_cast<rlim_t>(start.fileSizeLimit), static_cast<rlim_t>(start.fileSizeLimit)};
    const bool limited = start.fileSizeLimit >= 0;

    // Every descriptor closes on exec, so that no other program a test runs meanwhile holds one.
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    int report[2] = {-1, -1}; // the child's errno when it could not start the program
    int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int output = start.standardOutput.empty() ? -1 : ::open(start.standardOutput.c_str(), O_WRONLY | O_CLOEXEC);
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0 || input < 0 ||
        (!start.standardOutput.empty() && output < 0)) {
        state_->problem = std::string("cannot prepare to start ") + program + ": " + std::strerror(errno);
        for (int* fd : {&out[0], &out[1], &err[0], &err[1], &report[0], &report[1], &input, &output})
            Close(*fd);
        return;
    }
    if (output < 0)
        output = out[1];

    const pid_t pid = ::fork();
    if (pid == 0) {
        // It starts as from a shell: no signal blocked, none it cannot hear.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ})
            std::signal(signal, SIG_DFL);
        if ((folder && ::chdir(folder) != 0) || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 ||
            ::dup2(err[1], 2) < 0 || (limited && ::setrlimit(RLIMIT_FSIZE, &limit) != 0) ||
            ::execve(argv[0], argv.data(), envp.data()) != 0) {
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
        }
        ::_exit(127);
    }
    const int forkError = errno;
    for (int* fd : {&out[1], &err[1], &report[1], &input})
        Close(*fd);
    if (output != out[1])
        Close(output);
    if (pid < 0) {
        state_->problem = std::string("cannot start ") + program + ": " + std::strerror(forkError);
        for (int* fd : {&out[0], &err[0], &report[0]})
            Close(*fd);
        return;
    }
    state_->pid = pid;
    int error = 0;
    ssize_t got = 0;
    do
        got = ::read(report[0], &error, sizeof error);
    while (got < 0 && errno == EINTR);
    Close(report[0]);
    if (got == sizeof error) {
        state_->problem = std::string("cannot start ") + program + ": " + std::strerror(error);
        int status = 0;
        ::waitpid(pid, &status, 0);
        state_->finished = true;
        Close(out[0]);
        Close(err[0]);
        return;
    }
    TState& state = *state_;
    state.readers.emplace_back([fd = out[0], &state] { state.ReadFrom(fd, &TState::out); });
    state.readers.emplace_back([fd = err[0], &state] { state.ReadFrom(fd, &TState::err); });
}

TProcess::~TProcess()
{
    if (state_->pid > 0 && !state_->finished) {
        ::kill(state_->pid, SIGKILL);
        int status = 0;
        while (::waitpid(state_->pid, &status, 0) < 0 && errno == EINTR) {
        }
        state_->JoinReaders();
    }
}

TFinished TProcess::Finish(int milliseconds)
{
    TState& state = *state_;
    if (state.pid > 0 && !state.finished) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        int status = 0;
        bool ended = false;
        for (;;) {
            const pid_t done = ::waitpid(state.pid, &status, WNOHANG);
            if (done == state.pid) {
                ended = true;
                break;
            }
            if (done < 0 && errno != EINTR) {
                state.how = std::string("not waited for: ") + std::strerror(errno);
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::kill(state.pid, SIGKILL);
                while (::waitpid(state.pid, &status, 0) < 0 && errno == EINTR) {
                }
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        state.status = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (ended && WIFSIGNALED(status))
            state.how = "ended by signal " + std::to_string(WTERMSIG(status));
        else if (!ended && state.how.empty())
            state.how = "killed when its time was up";
        state.JoinReaders();
        state.finished = true;
    }
    return {state.status, Out(), Err(), state.how};
}

bool TProcess::Signal(int signal)
{
    return state_->pid > 0 && !state_->finished && ::kill(state_->pid, signal) == 0;
}

long long TProcess::CpuMilliseconds() const
{
    std::ifstream file("/proc/" + std::to_string(state_->pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // After the name in brackets: the state, then fields 4 to 13, then the user and system times.
    const std::size_t name = stat.rfind(')');
    if (state_->pid <= 0 || name == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped)
        fields >> field;
    long long user = -1;
    long long system = -1;
    fields >> user >> system;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    return fields && ticks > 0 ? (user + system) * 1000 / ticks : -1;
}

bool TProcess::Catches(int signal) const
{
    std::ifstream file("/proc/" + std::to_string(state_->pid) + "/status");
    for (std::string line; std::getline(file, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

#endif

const std::string& TProcess::Problem() const
{
    return state_->problem;
}

std::string TProcess::Out() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->out;
}

std::string TProcess::Err() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->err;
}

TFinished Run(const std::string& program, const std::vector<std::string>& arguments, const TStart& start)
{
    TProcess process(program, arguments, start);
    TFinished finished = process.Finish();
    if (!process.Problem().empty())
        finished.err = finished.how = process.Problem();
    return finished;
}
