// What the scenario runner adds to a tick: the window's own tick handler called directly (the
// handler, the pass, the time display), against a tick the runner delivers on its virtual clock
// and records in the trace and the timeline. Microseconds per tick, median of batches, side by
// side: a runner's tick is the difference between a run of twice the ticks and one of the ticks,
// so what a run costs once (opening the window, drawing the pictures) cancels out. Then a day
// and ten days of ticks with every output, in seconds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/median.h"
#include "runner/cli/outputs.h"
#include "runner/run/run.h"
#include "vcl/application.h"
#include "vcl/headless/backend.h"
#include "window/mainform.h"

namespace {

constexpr int batches = 15;

// The window's handler for a tick, as the timer calls it.
double HandlerMicroseconds(int ticks)
{
    Application->CreateForm(Form1);
    Form1->Timer1->SetEnabled(false);
    const double microseconds =
        MicrosecondsPerCall(batches, ticks, [](int) { CallEvent(Form1->Timer1->OnTimer, Form1->Timer1); });
    delete Form1;
    Form1 = nullptr;
    return microseconds;
}

// A scenario of ticks with every output tavrelo-run --out writes; seconds of wall time.
double RunSeconds(std::int64_t seconds, const std::string& folder)
{
    const TScenario scenario = ParseScenario("wait " + std::to_string(seconds) + "s", folder + "/ticks.scn");
    const TStopwatch clock;
    TOutputs outputs({folder, folder + "/junit.xml", false});
    const TRunResult result = RunScenario(scenario, {}, &outputs.Begin(scenario.path));
    outputs.End(scenario.name);
    outputs.Reports().AllEnded();
    return clock.Seconds();
}

} // namespace

int main(int, char**)
{
    InstallBackend(&HeadlessBackend()); // as tavrelo-run runs
    Application->Initialize();
    std::string path = (std::filesystem::temp_directory_path() / "bench_runner_cost-XXXXXX").string();
    if (!::mkdtemp(path.data())) {
        std::perror("bench_runner_cost: a temporary folder");
        return 1;
    }
    constexpr int ticks = 20000;
    const double handler = HandlerMicroseconds(ticks);
    std::vector<double> runner;
    for (int b = 0; b < batches; ++b)
        runner.push_back((RunSeconds(2 * ticks, path) - RunSeconds(ticks, path)) * 1e6 / ticks);
    const double perTick = Median(runner);
    std::printf("handler %.2f\n", handler);
    std::printf("runner %.2f\n", perTick);
    std::printf("ratio %.2f\n", perTick / handler);
    std::printf("day %.2f\n", RunSeconds(86400, path));
    std::printf("ten_days %.2f\n", RunSeconds(864000, path));
    Application->Shutdown();
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return 0;
}
