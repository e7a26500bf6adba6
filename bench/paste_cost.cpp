// A paste of 100,000 digits into the battery edit, then keys typed after it: how long the paste
// takes, and how long each following key keeps the window from answering. The edit keeps at most
// 32,767 characters, Qt's own one-line limit, so each key lays out at most that much text.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "vcl/application.h"
#include "vcl/qt/peer.h"
#include "window/mainform.h"

namespace {

// Milliseconds to deliver one key to the widget and handle everything it leaves queued,
// painting included.
double MillisecondsFor(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, key, modifiers,
                    key >= Qt::Key_0 && key <= Qt::Key_9 ? QString(QChar(key)) : QString());
    QApplication::sendEvent(widget, &press);
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int, char**)
{
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->Show();
    Form1->Timer1->SetEnabled(false);
    QApplication::processEvents();

    auto* edit = static_cast<QLineEdit*>(&QtWidget(*Form1->G_BattVolt_Data_Edit));
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(QString(100000, '7'));
    std::printf("paste %.1f\n", MillisecondsFor(edit, Qt::Key_V, Qt::ControlModifier));
    std::printf("length %lld\n", static_cast<long long>(edit->text().size()));

    // Keys in the long text: a digit typed at the caret, Home, End, a Backspace.
    std::vector<double> keys;
    for (int round = 0; round < 5; ++round)
        for (int key : {int(Qt::Key_Home), int(Qt::Key_5), int(Qt::Key_End), int(Qt::Key_Backspace)})
            keys.push_back(MillisecondsFor(edit, key));
    std::sort(keys.begin(), keys.end());
    std::printf("key_median %.2f\n", keys[keys.size() / 2]);
    std::printf("key_slowest %.2f\n", keys.back());
    Application->Shutdown();
    return 0;
}
