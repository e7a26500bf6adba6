// Start-up of the same window written directly in Qt. With "--idle SECONDS" it stays up that
// long instead, for the idle-load comparison.
#include <QTimer>
#include <cstdlib>
#include <cstring>

#include "first_paint.h"
#include "plain_window.h"

int main(int argc, char** argv)
{
    SinceMain().start();
    const int idleSeconds = argc == 3 && std::strcmp(argv[1], "--idle") == 0 ? std::atoi(argv[2]) : 0;
    static char name[] = "plain-window";
    static char* arguments[] = {name, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    auto window = MakePlainWindow();
    std::unique_ptr<FirstPaint> watch;
    if (idleSeconds > 0)
        QTimer::singleShot(idleSeconds * 1000, &QCoreApplication::quit);
    else
        watch = std::make_unique<FirstPaint>(*window);
    window->show();
    return application.exec();
}
