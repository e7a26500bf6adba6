// The timer: armed when enabled with a handler bound, a new full interval on every start,
// stopped when disabled, and an honest error when the platform gives no timer.
#include <QElapsedTimer>
#include <QTest>

#include "support.h"
#include "vcl/timer.h"

class TestTimer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void startsEnabledAtOneSecondAndTicksOnceBound()
    {
        TTimer timer(nullptr);
        QCOMPARE(timer.Enabled(), true);
        QCOMPARE(timer.Interval(), 1000u);
        timer.SetInterval(20);
        int ticks = 0;
        TObject* sender = nullptr;
        timer.OnTimer = [&](TObject* s) {
            ++ticks;
            sender = s;
        };
        QTRY_VERIFY(ticks >= 3);
        QCOMPARE(sender, &timer);
    }

    void disablingStopsTheTicks()
    {
        TTimer timer(nullptr);
        timer.SetInterval(20);
        int ticks = 0;
        timer.OnTimer = [&](TObject*) { ++ticks; };
        QTRY_VERIFY(ticks >= 1);
        timer.SetEnabled(false);
        const int stopped = ticks;
        QTest::qWait(100);
        QCOMPARE(ticks, stopped);
    }

    void enablingStartsAFullInterval()
    {
        TTimer timer(nullptr);
        timer.SetInterval(300);
        QElapsedTimer clock;
        qint64 firstTick = -1;
        timer.OnTimer = [&](TObject*) {
            if (firstTick < 0)
                firstTick = clock.elapsed();
        };
        timer.SetEnabled(false);
        QTest::qWait(200);
        clock.start();
        timer.SetEnabled(true);
        QTRY_VERIFY(firstTick >= 0);
        QVERIFY2(firstTick >= 290, qPrintable(QString::number(firstTick)));
    }

    void noTimerToGiveIsAnErrorAndLeavesItDisabled()
    {
        TTimer timer(nullptr);
        timer.SetInterval(3'000'000'000u); // beyond what the platform's timers take
        try {
            timer.OnTimer = [](TObject*) {};
            QFAIL("no error");
        } catch (const Exception& e) {
            QCOMPARE(e.Message(), std::string("Not enough timers available"));
        }
        QCOMPARE(timer.Enabled(), false);
        timer.SetInterval(20);
        int ticks = 0;
        timer.OnTimer = [&](TObject*) { ++ticks; };
        timer.SetEnabled(true); // the next try succeeds
        QTRY_VERIFY(ticks >= 1);
    }

    void anErrorInTheHandlerIsShownAndTheTicksGoOn()
    {
        ErrorRecorder errors;
        TTimer timer(nullptr);
        timer.SetInterval(20);
        timer.OnTimer = [](TObject*) { throw Exception("Tick failed"); };
        QTRY_VERIFY(errors.messages.size() >= 2);
        QCOMPARE(errors.messages.first(), QStringLiteral("Tick failed"));
    }
};

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
