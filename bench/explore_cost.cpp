// What exploring costs: a random step of a walk (its set, press or wait, the passes it causes and
// the rules checked after each) against one operator event in the window's own handler (the IR
// bar's change handler and its pass), in microseconds, side by side. A step is the difference
// between walks of twice the steps and walks of the steps, so creating the window, which every
// walk does once, cancels out; that creation is measured on its own. Then whole explorations of
// 1,000 and 2,000 walks of 50 steps, in seconds, to show the cost grows in step with the walks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/median.h"
#include "runner/explore/explore.h"
#include "vcl/application.h"
#include "vcl/headless/backend.h"
#include "window/mainform.h"

namespace {

constexpr int batches = 9;

// The IR bar's handler, as its change event calls it, across the threshold and back.
double HandlerMicroseconds(int events)
{
    Application->CreateForm(Form1);
    Form1->Timer1->SetEnabled(false);
    const double microseconds =
        MicrosecondsPerCall(batches, events, [](int i) { Form1->IR_Scroller->SetPosition(i % 2 ? 90 : 89); });
    delete Form1;
    Form1 = nullptr;
    return microseconds;
}

// Rules the controller keeps, so that no walk stops early.
const TScenario& Rules()
{
    static const TScenario scenario = ParseScenario("always bumper=on => behaviour=Retreat motor=Reverse\n"
                                                    "always bumper=off ir<90 => motor=Left\n"
                                                    "never behaviour=none\n",
                                                    "rules.scn");
    return scenario;
}

double ExploreSeconds(int walks, int steps)
{
    TExploreOptions options;
    options.walks = walks;
    options.steps = steps;
    options.seed = 1;
    const TStopwatch clock;
    const TExploration explored = Explore(Rules(), options);
    if (!explored.broken.empty())
        std::abort(); // the rules hold; a walk that breaks one measures nothing
    return clock.Seconds();
}

} // namespace

int main(int, char**)
{
    InstallBackend(&HeadlessBackend()); // as tavrelo-run explores
    Application->Initialize();
    constexpr int walks = 200;
    constexpr int steps = 50;
    const double handler = HandlerMicroseconds(20000);
    std::vector<double> perStep;
    std::vector<double> perWalk;
    for (int b = 0; b < batches; ++b) {
        const double shortWalks = ExploreSeconds(walks, steps);
        perStep.push_back((ExploreSeconds(walks, 2 * steps) - shortWalks) * 1e6 / (walks * steps));
        perWalk.push_back(ExploreSeconds(walks, 1) * 1e6 / walks);
    }
    const double step = Median(perStep);
    std::printf("handler %.2f\n", handler);
    std::printf("step %.2f\n", step);
    std::printf("ratio %.2f\n", step / handler);
    std::printf("walk_creation %.1f\n", Median(perWalk));
    std::printf("explore_1000 %.2f\n", ExploreSeconds(1000, 50));
    std::printf("explore_2000 %.2f\n", ExploreSeconds(2000, 50));
    Application->Shutdown();
    return 0;
}
