// The timer: armed when enabled with a handler bound, a new full interval on every start,
// stopped when disabled, and an honest error when the platform gives no timer; on the platform's
// clock and on a virtual one that the program advances.
#include <QElapsedTimer>
#include <QTest>

#include "support.h"
#include "vcl/timer.h"
#include "vcl/virtualclock.h"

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

    // On a clock the program drives, the same rules hold in virtual milliseconds: ticks at each
    // whole interval after the start, one due at the very end of an advance included, none while
    // disabled, and a new full interval from each enabling.
    void runsOnAnInstalledVirtualClock()
    {
        TVirtualClock clock;
        InstallClock(&clock);
        TTimer timer(nullptr);
        InstallClock(nullptr); // the timer keeps the clock it was created on
        QList<qint64> ticks;
        timer.OnTimer = [&](TObject*) { ticks << clock.Now(); };
        QCOMPARE(clock.NextTick(), std::optional<std::int64_t>(1000));
        QCOMPARE(clock.AdvanceTo(2999), 2);
        QCOMPARE(clock.AdvanceTo(3000), 1);
        timer.SetEnabled(false);
        QCOMPARE(clock.NextTick(), std::nullopt);
        clock.AdvanceTo(4500);
        timer.SetEnabled(true);
        clock.AdvanceTo(7000);
        QCOMPARE(ticks, (QList<qint64>{1000, 2000, 3000, 5500, 6500}));
        QCOMPARE(clock.Now(), 7000);
    }

    void aTickMayStopItsOwnTimerOrStartAnother()
    {
        TVirtualClock clock;
        QStringList ticks;
        int second = 0;
        const int first = clock.StartTimer(100, [&] {
            ticks << QStringLiteral("first %1").arg(clock.Now());
            if (clock.Now() == 200) {
                clock.StopTimer(first);
                second = clock.StartTimer(50, [&] { ticks << QStringLiteral("second %1").arg(clock.Now()); });
            }
        });
        clock.AdvanceTo(320);
        QCOMPARE(ticks, (QStringList{"first 100", "first 200", "second 250", "second 300"}));
        clock.StopTimer(second);
        QCOMPARE(clock.AdvanceTo(10000), 0);
    }
};

QTEST_MAIN(TestTimer)
#include "tst_timer.moc"
