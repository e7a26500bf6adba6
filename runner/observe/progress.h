#pragma once
// A line of progress on a terminal for a file that takes long: the file, the virtual time reached
// (or, for a file run many times, as exploring runs it, what is under way: "walk 559 of 1000")
// and the passes a second, rewritten in place about five times a second once the file has taken a second, and
// erased when it is done. Nothing is written where standard error is no terminal.
#include <chrono>
#include <cstdio>
#include <string>

#include "runner/run/observer.h"

class TProgress final : public TRunObserver {
public:
    // Shows progress on `terminal` when it is one.
    explicit TProgress(std::FILE* terminal);
    ~TProgress() override;
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    void Begin(const std::string& file);
    void FileBegins(const std::string& file) override { Begin(file); }
    // What is under way, shown instead of the virtual time.
    void Doing(const std::string& what) { doing_ = what; }
    void Pass(const TPass& pass) override;
    // The file is done: the line goes.
    void Erase();

private:
    std::FILE* terminal_; // null when standard error is no terminal
    std::string file_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point shown_;
    long long passes_ = 0;
    std::string doing_; // empty: the virtual time is shown
    bool showing_ = false;
};
