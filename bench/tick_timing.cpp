// How well the tick keeps time: the test bench runs for the given number of ticks and prints
// when each was delivered, in milliseconds after the timer was armed.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "vcl/application.h"
#include "window/mainform.h"

int main(int argc, char** argv)
{
    const std::size_t ticks = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 60;
    Application->Initialize();
    Application->CreateForm(Form1);
    QElapsedTimer clock;
    std::vector<qint64> stamps;
    // Binding the handler re-arms the timer: a full interval from here.
    clock.start();
    stamps.push_back(0);
    Form1->Timer1->OnTimer = [&](TObject* sender) {
        stamps.push_back(clock.nsecsElapsed());
        Form1->Timer1Timer(sender);
        if (stamps.size() > ticks)
            QCoreApplication::quit();
    };
    Application->Run();
    for (std::size_t i = 1; i < stamps.size(); ++i)
        std::printf("%.3f\n", stamps[i] / 1e6);
    Application->Shutdown();
    return 0;
}
