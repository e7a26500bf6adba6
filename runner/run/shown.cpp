#include "runner/run/shown.h"

#include <utility>

#include "runner/base/timetext.h"
#include "runner/run/testbench.h"
#include "vcl/sysutils.h"

TShownRun::TShownRun(TTestBench& bench, std::string name, bool hold)
    : bench_(bench),
      name_(std::move(name)),
      hold_(hold)
{
}

void TShownRun::Where(int line, std::int64_t ms)
{
    bench_.SetTitle(name_ + ", line " + IntToStr(line) + ", t=" + SecondsText(ms) + " s");
}

void TShownRun::End(const TRunResult& result)
{
    if (!hold_ || result.end != TRunEnd::Completed)
        return;
    bench_.SetTitle(name_ + ": " + (result.failures.empty() ? "passed" : "failed") + "; close the window to go on");
    bench_.WaitUntilClosed();
}
