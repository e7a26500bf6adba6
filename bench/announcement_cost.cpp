// What telling a screen reader of a new motor command costs: the look taken after every batch of
// events (nothing changed, nothing said), and one announcement, from the change seen to the
// notification shown, in CPU time (the announcement itself waits 0.3 s for a burst to settle).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "vcl/application.h"
#include "window/announcement.h"
#include "window/mainform.h"

namespace {

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int, char**)
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    Form1->Timer1->SetEnabled(false); // no tick in the middle of the measurement
    QApplication::processEvents();
    TCommandAnnouncer announcer;
    bool done = true;
    announcer(nullptr, done); // the command the window opened with

    // The look after every batch of events, when the command has not changed.
    const int looks = 200000;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < looks; ++i)
        announcer(nullptr, done);
    std::printf("idle_look %.3f\n", clock.nsecsElapsed() / 1e3 / looks);

    // One announcement each time the command changes, delivered while the loop runs; less what
    // the same wait costs when there is nothing to announce.
    auto medianCpu = [&](bool change) {
        std::vector<double> costs;
        for (int i = 0; i < 15; ++i) {
            if (change)
                Form1->IR_Scroller->SetPosition(i % 2 ? 90 : 89); // Left, then Forward: a pass, not measured
            QApplication::processEvents();
            const double before = CpuMicroseconds();
            announcer(nullptr, done);
            RunFor(400);
            costs.push_back(CpuMicroseconds() - before);
        }
        std::sort(costs.begin(), costs.end());
        return costs[costs.size() / 2];
    };
    const double quiet = medianCpu(false);
    std::printf("announcement %.1f\n", medianCpu(true) - quiet);
    Application->Shutdown();
    return 0;
}
