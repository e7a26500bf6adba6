#pragma once
// A program started by a test as a shell starts it, as a process of its own: in a folder, with
// changes to the environment it inherits, its standard output and error read as it writes them,
// its exit status at the end. Nothing passes through a shell: each argument reaches the program
// as it is given. fork and exec on POSIX, CreateProcessW on Windows (subprocess.cpp).
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How a program ended, and what it said.
struct TFinished {
    int status = -1; // its exit status; -1 when it did not end by itself (a signal, or its time was up)
    std::string out;
    std::string err;
    // Where status is -1, how it ended instead, or why it did not start: for a test's message.
    std::string how;
};

struct TStart {
    std::string folder; // where it starts; empty for the test's own working folder
    // Variables set to a value, or removed where there is none, in what it inherits.
    std::vector<std::pair<std::string, std::optional<std::string>>> environment;
#ifndef _WIN32
    // The largest file it may write, in bytes, as `ulimit -f` sets it; no limit when negative.
    long long fileSizeLimit = -1;
    // A file its standard output goes to (/dev/full), instead of the test; empty for the test.
    std::string standardOutput;
#endif
};

class TProcess {
public:
    TProcess(const std::string& program, const std::vector<std::string>& arguments, const TStart& start = {});
    // Kills the program if it still runs.
    ~TProcess();
    TProcess(const TProcess&) = delete;
    TProcess& operator=(const TProcess&) = delete;

    // Empty when it started, else why it did not.
    const std::string& Problem() const;
    // What it has written so far.
    std::string Out() const;
    std::string Err() const;
    // Waits for it to end, and what it said. A program still running after `milliseconds` is
    // killed.
    TFinished Finish(int milliseconds = 60000);

#ifndef _WIN32
    // Sends it the signal; false when it cannot.
    bool Signal(int signal);
    // On Linux (from /proc): the processor time it has used so far, -1 when unknown; and whether
    // it has set a handler for the signal.
    long long CpuMilliseconds() const;
    bool Catches(int signal) const;
#endif

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

// Starts the program, waits for it to end, and what it said.
TFinished Run(const std::string& program, const std::vector<std::string>& arguments, const TStart& start = {});
