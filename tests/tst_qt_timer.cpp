// The Qt backend's clock: Qt's precise timers, through Qt's event loop; a full interval from
// each start, not a coarse timer's 5 % early or late; and no timer beyond what Qt's take.
#include <QElapsedTimer>
#include <QTest>

#include "support.h"
#include "vcl/timer.h"

class TestQtTimer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void ticksThroughQtsEventLoop()
    {
        TTimer timer(nullptr);
        timer.SetInterval(20);
        int ticks = 0;
        timer.OnTimer = [&](TObject*) { ++ticks; };
        QTRY_VERIFY(ticks >= 3);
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

    void noTimerBeyondWhatQtTakes()
    {
        TTimer timer(nullptr);
        timer.SetInterval(3'000'000'000u);
        QVERIFY_THROWS_EXCEPTION(
            Exception, timer.OnTimer = [](TObject*) {});
        QCOMPARE(timer.Enabled(), false);
    }
};

QTEST_MAIN(TestQtTimer)
#include "tst_qt_timer.moc"
