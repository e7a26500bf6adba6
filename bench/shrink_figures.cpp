// What shrinking makes of the walks that break four rules about the timer, with the work it spent,
// its runs and its wall time; the same once more with every core kept busy, to show that the
// counterexample, bounded by a budget of work rather than of time, does not change with the
// machine's load; and the wall time of a whole budget spent on a walk of 100,000 steps.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench/stopwatch.h"
#include "runner/explore/explore.h"
#include "vcl/application.h"
#include "vcl/headless/backend.h"

namespace {

struct TFigure {
    const char* rule;
    int steps;
};

constexpr TFigure figures[] = {
    {"always time<=5", 50},
    {"never bumper=on time>=3", 50},
    {"never time>=30 button=Go", 50},
    {"never time>=300 ir<5 bumper=on", 1500},
};

struct TShrinking {
    std::string counterexample; // its steps, "; " between
    std::int64_t work = 0;
    int runs = 0;
    double seconds = 0;
    bool whole = true;
};

TShrinking ShrinkOne(const char* rule, int steps, std::uint64_t seed)
{
    TExploreOptions options;
    options.seed = seed;
    options.steps = steps;
    options.walks = 1000;
    const TScenario scenario = ParseScenario(rule, "figure.scn");
    const TStopwatch clock;
    const TExploration explored = Explore(scenario, options);
    TShrinking shrinking;
    if (explored.broken.empty())
        return shrinking;
    const TShrunk& shrunk = explored.broken.front().shrunk;
    // As the counterexample writes it, each press of the button with its caption: the lines after
    // the name and the rule.
    const std::string text = WalkFile(scenario, shrunk.walk, shrunk.captions, {{}, "figure", "", {}});
    for (std::size_t at = text.find('\n', text.find('\n') + 1) + 1; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        shrinking.counterexample += (shrinking.counterexample.empty() ? "" : "; ") + text.substr(at, end - at);
        at = end + 1;
    }
    shrinking.work = shrunk.work;
    shrinking.runs = shrunk.runs;
    shrinking.whole = shrunk.end == TShrinkEnd::Smallest;
    shrinking.seconds = clock.Seconds();
    return shrinking;
}

// Keeps every core busy while alive.
class TLoad {
public:
    TLoad()
    {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
            threads_.emplace_back([this] {
                volatile std::uint64_t spin = 0;
                while (!stop_)
                    spin = spin + 1;
            });
    }
    ~TLoad()
    {
        stop_ = true;
        for (std::thread& thread : threads_)
            thread.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

} // namespace

int main(int, char**)
{
    InstallBackend(&HeadlessBackend()); // as tavrelo-run explores
    Application->Initialize();
    constexpr std::uint64_t seed = 8127;
    bool same = true;
    for (const TFigure& figure : figures) {
        const TShrinking idle = ShrinkOne(figure.rule, figure.steps, seed);
        TShrinking loaded;
        {
            const TLoad load;
            loaded = ShrinkOne(figure.rule, figure.steps, seed);
        }
        same = same && loaded.counterexample == idle.counterexample && loaded.work == idle.work;
        std::printf("%s (--steps %d): %s; %lld work in %d runs, %.2f s%s\n", figure.rule, figure.steps,
                    idle.counterexample.c_str(), static_cast<long long>(idle.work), idle.runs, idle.seconds,
                    idle.whole ? "" : ", budget spent");
    }
    std::printf("the same under load: %s\n", same ? "yes" : "no");
    const TShrinking whole = ShrinkOne("never time>=20000 ir<5", 100'000, 1);
    std::printf("a whole budget of %lld work, a walk of 100,000 steps (s): %.2f\n",
                static_cast<long long>(ShrinkBudget), whole.seconds);
    Application->Shutdown();
    return same ? 0 : 1;
}
