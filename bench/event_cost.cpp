// The cost of one operator event on the test bench: a key press on the IR bar that moves it
// across the Collision Avoid threshold, so every event runs the handler and a pass that
// changes the lamps and a box. Printed in microseconds per event, without and with the paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "vcl/application.h"
#include "vcl/qt/peer.h"
#include "window/mainform.h"

namespace {

double MicrosecondsPerEvent(int events, bool paint)
{
    QWidget* bar = &QtWidget(*Form1->IR_Scroller);
    std::vector<double> batches;
    for (int batch = 0; batch < 20; ++batch) {
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < events; ++i) {
            // The bar stands at 90: Left to 89 (Collision Avoid), Right back to 90 (Wander).
            QKeyEvent press(QEvent::KeyPress, i % 2 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
            QApplication::sendEvent(bar, &press);
            if (paint)
                QApplication::processEvents();
        }
        batches.push_back(clock.nsecsElapsed() / 1e3 / events);
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

} // namespace

int main(int, char**)
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    Form1->Timer1->SetEnabled(false); // no tick in the middle of the measurement
    Form1->IR_Scroller->SetPosition(90);
    QApplication::processEvents();
    std::printf("event %.2f\n", MicrosecondsPerEvent(500, false));
    std::printf("event_and_paint %.2f\n", MicrosecondsPerEvent(100, true));
    Application->Shutdown();
    return 0;
}
