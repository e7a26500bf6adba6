#pragma once
// Start-up timing shared by the two start-up benchmarks: the time from entering main to the end
// of the window's first paint, printed in milliseconds, after which the program quits.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

inline QElapsedTimer& SinceMain()
{
    static QElapsedTimer clock;
    return clock;
}

class FirstPaint final : public QObject {
public:
    explicit FirstPaint(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once this paint, and the children's, have been flushed to the screen.
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", SinceMain().nsecsElapsed() / 1e6);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};
