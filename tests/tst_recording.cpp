// A session in the real window, driven through its own controls as an operator drives them and
// recorded, its timer on a virtual clock so that the test is fast and exact: the recorded file
// replays to the live session's trace, pass for pass; what the controller does not see is no step;
// a handler that failed is a comment.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "runner/observe/trace.h"
#include "runner/record/livesession.h"
#include "runner/run/observers.h"
#include "support.h"
#include "vcl/virtualclock.h"
#include "window/mainform.h"

namespace {

QScrollBar* Bar(TScrollBar* bar)
{
    return static_cast<QScrollBar*>(&QtWidget(*bar));
}

void Click(TScrollBar* bar, QStyle::SubControl part)
{
    QTest::mouseClick(Bar(bar), Qt::LeftButton, {}, ScrollBarPart(*Bar(bar), part).center());
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Click(TControl* control)
{
    Click(&QtWidget(*control));
}

QLineEdit* BatteryBox()
{
    return static_cast<QLineEdit*>(&QtWidget(*Form1->G_BattVolt_Data_Edit));
}

// The virtual clock, able to refuse a timer as a platform out of timers does.
class TTestClock final : public TClock {
public:
    TVirtualClock clock;
    bool refuse = false;

    int StartTimer(std::uint32_t interval, std::function<void()> tick) override
    {
        return refuse ? 0 : clock.StartTimer(interval, std::move(tick));
    }
    void StopTimer(int id) override { clock.StopTimer(id); }
};

// The trace's rows without t_s and line, which a replay need not share with the session.
QStringList Rows(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {"(missing)"};
    QStringList rows;
    for (const QString& row : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        QStringList cells = row.split(',');
        cells.removeAt(3);
        cells.removeAt(1);
        rows << cells.join(',');
    }
    return rows;
}

class TFailures final : public TRunObserver {
public:
    QStringList messages;
    void Failure(const TFailure& failure) override { messages << QString::fromStdString(FailureText(failure)); }
};

// A session recorded from the window's opening, with its trace.
class Recording {
public:
    Recording()
        : recorder_([this](std::string_view piece) { text += QString::fromUtf8(piece.data(), piece.size()); }),
          trace_(folder_.filePath("live.csv").toStdString())
    {
        trace_.Open();
        session_ = std::make_unique<TLiveSession>(recorder_, trace_, clock, [this] { return clock.clock.Now(); });
        session_->Open("2026-12-15 17:42");
    }

    // Virtual time passes to `ms`, the window's ticks with it.
    void At(std::int64_t ms) { clock.clock.AdvanceTo(ms); }

    // Ends the session at `ms` and replays the file: its failures.
    QStringList EndAndReplay(std::int64_t ms)
    {
        At(ms);
        session_->End();
        trace_.Commit();
        session_.reset();
        TTrace replayTrace(folder_.filePath("replay.csv").toStdString());
        replayTrace.Open();
        TFailures failures;
        TObservers observers;
        observers.Add(&replayTrace);
        observers.Add(&failures);
        RunScenario(ParseScenario(text.toStdString(), "rec.scn"), TRunOptions(), &observers);
        replayTrace.Commit();
        return failures.messages;
    }

    QStringList LiveRows() const { return Rows(folder_.filePath("live.csv")); }
    QStringList ReplayedRows() const { return Rows(folder_.filePath("replay.csv")); }
    QStringList Lines(const QString& start) const { return text.split('\n').filter(QRegularExpression("^" + start)); }

    TTestClock clock;
    QString text;

private:
    QTemporaryDir folder_;
    TRecorder recorder_;
    TTrace trace_;
    std::unique_ptr<TLiveSession> session_;
};

} // namespace

class TestRecording : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void aSessionReplaysToTheSameTrace()
    {
        Recording recording;
        QVERIFY(ShowAndActivate(*Form1));
        recording.At(2340);
        Click(Form1->IR_Scroller, QStyle::SC_ScrollBarSubLine);
        recording.At(2520);
        // A drag of the IR bar's thumb to the left, a position at a time, one every 16 ms.
        QScrollBar* ir = Bar(Form1->IR_Scroller);
        QPoint at = ScrollBarPart(*ir, QStyle::SC_ScrollBarSlider).center();
        QTest::mousePress(ir, Qt::LeftButton, {}, at);
        for (int moved = 0; moved < 12; ++moved) {
            recording.At(2520 + 16 * moved);
            at.rx() -= 1;
            QMouseEvent move(QEvent::MouseMove, at, ir->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(ir, &move);
        }
        QTest::mouseRelease(ir, Qt::LeftButton, {}, at);
        QVERIFY(Form1->IR_Scroller->Position() < 90);
        recording.At(4015);
        QTest::keyClick(Bar(Form1->BumperScroller), Qt::Key_End);
        recording.At(5999);
        Click(Form1->Button1); // Stop
        recording.At(8200);
        BatteryBox()->selectAll();
        QTest::keyClicks(BatteryBox(), "50");
        QTest::keyClick(BatteryBox(), Qt::Key_Up);
        recording.At(8300);
        Click(QtWidget(*Form1->G_BattVolt_Data_UpDown).findChild<QToolButton*>("Down"));
        recording.At(9100);
        Click(Form1->Button1); // Go, in the middle of a second
        recording.At(10100);   // the tick comes a whole second after it
        QTest::keyClick(Bar(Form1->BumperScroller), Qt::Key_Home);
        QTest::keyClick(Bar(Form1->IR_Scroller), Qt::Key_End);

        QCOMPARE(recording.EndAndReplay(12345), QStringList());
        const QStringList live = recording.LiveRows();
        QCOMPARE(recording.ReplayedRows(), live);
        for (const char* cause : {",start,", ",set,", ",press,", ",tick,"})
            QVERIFY2(!live.filter(cause).isEmpty(), cause);
        QCOMPARE(recording.Lines("type "), QStringList{"type \"50\""});
        QCOMPARE(recording.Lines("press "), (QStringList{"press stop", "press up", "press down", "press go"}));
        QCOMPARE(recording.text.split(QLatin1Char(10), Qt::SkipEmptyParts).last(), "expect time=8");
    }

    void whatTheControllerDoesNotSeeIsNoStep()
    {
        Recording recording;
        QVERIFY(ShowAndActivate(*Form1));
        recording.At(300);
        BatteryBox()->selectAll();
        QTest::keyClicks(BatteryBox(), "77"); // typed, never stepped
        Click(QtWidget(*Form1->Output_Speaker_Group).findChildren<QRadioButton*>().at(1));
        Click(QtWidget(*Form1->Output_RedLED_Group).findChildren<QRadioButton*>().at(2));
        Click(Form1->Action_CallHelp_Check);
        recording.At(1500);
        Click(Form1->Action_Retreat_Check);
        Click(Form1->Button1);
        recording.At(1700);
        Click(Form1->Button1);
        recording.At(2900); // a tick's pass takes back the Retreat box: the arbiter's, not a click

        QCOMPARE(recording.EndAndReplay(3000), QStringList());
        const QStringList steps =
            recording.text.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^(set|press|type) "));
        QCOMPARE(steps, (QStringList{"press stop", "press go"}));
        QCOMPARE(recording.Lines("# t=").size(), 2);
        QVERIFY2(recording.text.contains("# t=0.3 s: Call For Help ticked by hand"), qPrintable(recording.text));
        QVERIFY2(recording.text.contains("# t=1.5 s: Retreat ticked by hand\n"), qPrintable(recording.text));
        QCOMPARE(recording.Lines("expect").mid(1, 2), (QStringList{"expect motor=Forward", "expect motor=Forward"}));
    }

    void aHandlerThatFailedIsACommentNotAStep()
    {
        ErrorRecorder errors;
        Recording recording;
        QVERIFY(ShowAndActivate(*Form1));
        recording.At(1500);
        Click(Form1->Button1); // Stop
        recording.clock.refuse = true;
        recording.At(2000);
        Click(Form1->Button1); // Go, with no timer to give
        recording.clock.refuse = false;
        recording.At(2600);
        Click(Form1->Button1); // Go

        QCOMPARE(Strings(errors.messages), QStringList{"Not enough timers available"});
        QCOMPARE(recording.EndAndReplay(4000), QStringList());
        QCOMPARE(recording.ReplayedRows(), recording.LiveRows());
        QCOMPARE(recording.Lines("press "), (QStringList{"press stop", "press go"}));
        QCOMPARE(recording.Lines("# "),
                 (QStringList{"# Recorded by tavrelo-run --record on 2026-12-15 17:42",
                              "# t=2 s: press go failed in the window and is left out: Not enough timers available"}));
    }
};

QTEST_MAIN(TestRecording)
#include "tst_recording.moc"
