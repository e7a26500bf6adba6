#pragma once
// A run on the screen, for a person to watch: the window's title says which scenario runs, the
// line under way and the virtual time; held, the window stays open at the end of a completed run
// until the person watching closes it.
#include <cstdint>
#include <string>

#include "runner/run/result.h"

class TTestBench;

class TShownRun {
public:
    TShownRun(TTestBench& bench, std::string name, bool hold);

    // The step on `line` is under way at `ms`.
    void Where(int line, std::int64_t ms);
    // The run has ended: held, the title says how, and the window stays until it is closed.
    void End(const TRunResult& result);

private:
    TTestBench& bench_;
    std::string name_;
    bool hold_;
};
