#pragma once
// A line of progress on a terminal for a file that takes long: the file, the virtual time reached
// (or, for a file run many times, as exploring runs it, the run under way) and the passes a
// second, rewritten in place about five times a second once the file has taken a second, and
// erased when it is done. Nothing is written where standard error is no terminal.
#include <chrono>
#include <cstdio>
#include <string>

#include "runner/run.h"

class TProgress final : public TRunObserver {
public:
    // Shows progress on `terminal` when it is one.
    explicit TProgress(std::FILE* terminal);
    ~TProgress() override;
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    void Begin(const std::string& file);
    void Pass(const TPass& pass) override;
    void End(const TRunResult&) override { ++runs_; }
    // The file is done: the line goes.
    void Erase();

private:
    std::FILE* terminal_; // null when standard error is no terminal
    std::string file_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point shown_;
    long long passes_ = 0;
    int runs_ = 0; // ended since Begin
    bool showing_ = false;
};
