#pragma once
// A line of progress on a terminal for a run that lasts: the file, the virtual time reached and
// the passes a second, rewritten in place about five times a second once the run has lasted a
// second, and erased when it ends. Nothing is written where standard error is no terminal.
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
    void End(const TRunResult&) override { Erase(); }

private:
    void Erase();

    std::FILE* terminal_; // null when standard error is no terminal
    std::string file_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point shown_;
    long long passes_ = 0;
    bool showing_ = false;
};
