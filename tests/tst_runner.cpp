// Scenarios run against the real window and controller in virtual time: when ticks arrive
// around Stop and Go and at the end of a wait, when a replayed row applies, what a set does and
// when it does nothing, how wait-until and a failed step end, and what a failure says.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>

#include "runner/base/timetext.h"
#include "runner/observe/coverage.h"
#include "runner/run/run.h"
#include "runner/run/testbench.h"
#include "vcl/application.h"
#include "window/mainform.h"

namespace {

struct Outcome {
    QStringList passes; // "cause@ms" for each pass after the opening one
    QStringList failures;
    TRunResult result;
};

Outcome Run(const QString& text, bool keepGoing = false, const QString& path = QStringLiteral("t.scn"))
{
    Outcome outcome;
    TRunOptions options;
    options.keepGoing = keepGoing;
    const TScenario scenario = ParseScenario(text.toStdString(), path.toStdString());
    outcome.result = RunScenario(scenario, options, [&](const TPass& pass) {
        if (pass.number > 0)
            outcome.passes << QStringLiteral("%1%2@%3")
                                  .arg(CauseName(pass.cause), pass.line ? QString::number(pass.line) : QString())
                                  .arg(pass.state.ms);
    });
    for (const TFailure& failure : outcome.result.failures)
        outcome.failures << QString::fromStdString(FailureText(failure));
    return outcome;
}

} // namespace

class TestRunner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void ticksComeAsTheWindowsTimerBringsThem_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("passes");
        QTest::newRow("one a second from the window's creation")
            << "wait 2500ms" << QStringList{"tick@1000", "tick@2000"};
        QTest::newRow("a tick due at the end of a wait arrives") << "wait 2s" << QStringList{"tick@1000", "tick@2000"};
        QTest::newRow("a wait of nothing") << "wait 1000ms\nwait 0s" << QStringList{"tick@1000"};
        QTest::newRow("none while stopped") << "wait 1500ms\npress stop\nwait 10s" << QStringList{"tick@1000"};
        QTest::newRow("Go starts a full period") << "wait 1500ms\npress stop\nwait 1700ms\npress go\nwait 2s"
                                                 << QStringList{"tick@1000", "tick@4200", "tick@5200"};
        QTest::newRow("Stop and Go at once") << "wait 700ms\npress stop\npress go\nwait 1s" << QStringList{"tick@1700"};
        QTest::newRow("a day of ticks") << "wait 86400s\nexpect time=86400" << QStringList();
    }

    void ticksComeAsTheWindowsTimerBringsThem()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, passes);
        const Outcome outcome = Run(scenario);
        QCOMPARE(outcome.failures, QStringList());
        if (!passes.isEmpty())
            QCOMPARE(outcome.passes, passes);
        QCOMPARE(outcome.result.passes, 1 + static_cast<int>(outcome.passes.size()));
    }

    void aSetIsOneArbiterPassForEachValueThatChanges_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("passes");
        QTest::newRow("each value, left to right")
            << "set ir=89 bumper=on battery=50" << QStringList{"set1@0", "set1@0", "set1@0"};
        QTest::newRow("values the controls already hold") << "set ir=100 bumper=off battery=96" << QStringList();
        QTest::newRow("only what changes") << "set ir=100 bumper=1" << QStringList{"set1@0"};
        QTest::newRow("the same value again") << "set ir=5\nset ir=5\nset ir=6" << QStringList{"set1@0", "set3@0"};
    }

    void aSetIsOneArbiterPassForEachValueThatChanges()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, passes);
        QCOMPARE(Run(scenario).passes, passes);
    }

    void aSetTakesTheWindowsOwnRoad()
    {
        const Outcome outcome =
            Run("set ir=89 battery=50\n"
                "expect ir=89 battery=50 behaviour=\"Collision Avoid\" motor=Left checked=\"Collision Avoid, Wander\"");
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(Form1, nullptr); // each run has a window of its own, gone when the run ends
    }

    void eachRunStartsAsTheProgramDoes()
    {
        Run("set ir=3 bumper=on battery=7\nwait 5s");
        const Outcome outcome =
            Run("expect ir=100 bumper=off battery=96 time=0 behaviour=Wander motor=Forward checked=Wander button=Stop");
        QCOMPARE(outcome.failures, QStringList());
    }

    void aReplayedRowAppliesOnceTimeReachesIt()
    {
        QTemporaryDir folder;
        QFile log(folder.filePath("log.csv"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("t_s,ir,bumper\n0,80,\n1.5,,on\n3,120,\n3,,off\n");
        log.close();
        const Outcome outcome =
            Run("wait 500ms\nreplay log.csv\nexpect time=3 ir=120 bumper=off", false, folder.filePath("t.scn"));
        QCOMPARE(outcome.failures, QStringList());
        // Rows at 0.5, 2 and 3.5 s: the ticks due at or before a row arrive first.
        QCOMPARE(outcome.passes,
                 (QStringList{"replay2@500", "tick@1000", "tick@2000", "replay2@2000", "tick@3000", "replay2@3500",
                              "replay2@3500"}));
        QCOMPARE(outcome.result.ms, 3500); // the replay ends at its last row
    }

    void waitUntilGoesTickByTickUntilItHolds_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<qint64>("endsAt");
        QTest::addColumn<QString>("failure");
        QTest::newRow("holds already") << "wait 300ms\nwait-until time=0 within 5s" << qint64(300) << "";
        QTest::newRow("holds at a tick") << "wait-until time=3 within 5s" << qint64(3000) << "";
        QTest::newRow("a tick at the very end counts") << "wait-until time=2 within 2s" << qint64(2000) << "";
        QTest::newRow("does not hold")
            << "wait-until time=3 within 2999ms" << qint64(2999)
            << "t.scn:1: time=3 did not hold within 2999 ms (t=2.999 s; ir=100 bumper=off battery=96 time=2)";
        QTest::newRow("no ticks while stopped")
            << "press stop\nwait-until time=1 within 30s" << qint64(30000)
            << "t.scn:2: time=1 did not hold within 30 s (t=30 s; ir=100 bumper=off battery=96 time=0)";
    }

    void waitUntilGoesTickByTickUntilItHolds()
    {
        QFETCH(QString, scenario);
        QFETCH(qint64, endsAt);
        QFETCH(QString, failure);
        const Outcome outcome = Run(scenario);
        QCOMPARE(outcome.failures, failure.isEmpty() ? QStringList() : QStringList{failure});
        QCOMPARE(outcome.result.ms, endsAt);
    }

    void aFailedStepSaysWhatAndWhereWithTheState_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("failure");
        QTest::newRow("expect")
            << "set ir=60\n\nexpect behaviour=Wander"
            << "t.scn:3: expected behaviour=Wander, got Collision Avoid (t=0 s; ir=60 bumper=off battery=96 time=0)";
        QTest::newRow("expect, two conditions")
            << "expect motor=Left checked=none button=Go"
            << "t.scn:1: expected motor=Left, got Forward; expected checked=none, got Wander; "
               "expected button=Go, got Stop (t=0 s; ir=100 bumper=off battery=96 time=0)";
        QTest::newRow("press")
            << "wait 2s\npress go"
            << "t.scn:2: press go: the button reads Stop (t=2 s; ir=100 bumper=off battery=96 time=2)";
    }

    void aFailedStepSaysWhatAndWhereWithTheState()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, failure);
        QCOMPARE(Run(scenario).failures, QStringList{failure});
    }

    // press up and down step the battery's up-down as its arrows do: the handler reads the box,
    // one pass caused by the press, then the up-down steps; type fills the box and runs no pass.
    void pressUpDownAndTypeAsTheWindowTakesThem_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("passes");
        QTest::newRow("the battery one step behind the box")
            << "press up\nexpect battery=96\npress up\nexpect battery=97" << QStringList{"press1@0", "press3@0"};
        QTest::newRow("a typed number read at the next step")
            << "type \"50\"\nexpect battery=96\npress down\npress down\nexpect battery=49"
            << QStringList{"press3@0", "press4@0"};
        QTest::newRow("the top end") << "type \"120\"\npress up\npress up\nexpect battery=120"
                                     << QStringList{"press2@0", "press3@0"};
        QTest::newRow("the bottom end") << "type \"0\"\npress down\npress down\npress up\nexpect battery=0"
                                        << QStringList{"press2@0", "press3@0", "press4@0"};
        QTest::newRow("letters: the last number the up-down held")
            << "press up\ntype \"abc\"\npress up\nexpect battery=97\npress down\nexpect battery=98"
            << QStringList{"press1@0", "press3@0", "press5@0"};
        QTest::newRow("typing alone") << "type \"7\"\nwait 1s\nexpect battery=96" << QStringList{"tick@1000"};
    }

    void pressUpDownAndTypeAsTheWindowTakesThem()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, passes);
        const Outcome outcome = Run(scenario);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.passes, passes);
    }

    void aRunStopsAtItsFirstFailureUnlessItKeepsGoing()
    {
        const QString scenario = "expect motor=Left\npress go\nwait 1s\nexpect time=2";
        const Outcome stopped = Run(scenario);
        QCOMPARE(stopped.failures.size(), 1);
        QCOMPARE(stopped.result.ms, 0);
        const Outcome going = Run(scenario, true);
        QCOMPARE(going.failures.size(), 3);
        QVERIFY(going.failures[1].startsWith("t.scn:2: press go: the button reads Stop"));
        QCOMPARE(going.passes, QStringList{"tick@1000"}); // the failed press pressed nothing
    }

    void theBatteryArrowsAndTypingActAsInTheWindow_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("passes");
        // The handler reads the box before the step: the input stays one step behind it.
        QTest::newRow("up") << "press up\nexpect battery=96\npress up\nexpect battery=97"
                            << QStringList{"press1@0", "press3@0"};
        QTest::newRow("typed, then down")
            << "type \"50\"\nexpect battery=96\npress down\nexpect battery=50" << QStringList{"press3@0"};
        QTest::newRow("at the top of the range")
            << "type \"120\"\npress up\npress up\nexpect battery=120" << QStringList{"press2@0", "press3@0"};
        QTest::newRow("letters in the box") << "type \"abc\"\npress down\nexpect battery=96" << QStringList{"press2@0"};
    }

    void theBatteryArrowsAndTypingActAsInTheWindow()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, passes);
        const Outcome outcome = Run(scenario);
        QCOMPARE(outcome.failures, QStringList());
        QCOMPARE(outcome.passes, passes);
    }

    // A rule is checked when its line is reached and after every pass and press from then on,
    // whatever caused the pass; the message says what broke it.
    void aRuleIsCheckedAtEveryPassAndPress_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("failure");
        QTest::newRow("broken as it is reached")
            << "set ir=50\nalways motor=Forward"
            << "t.scn:2: always motor=Forward broken as its line is reached (t=0 s; ir=50 bumper=off battery=96 "
               "time=0; behaviour Collision Avoid, motor Left)";
        QTest::newRow("by a set")
            << "always ir<90 => motor=Left\nset ir=95\nset bumper=on ir=89"
            << "t.scn:1: always ir<90 => motor=Left broken by line 3 (t=0 s; ir=89 bumper=on battery=96 time=0; "
               "behaviour Retreat, motor Reverse)";
        QTest::newRow("by a tick")
            << "never time>=3\nwait 10s"
            << "t.scn:1: never time>=3 broken by the tick at t=3 s (t=3 s; ir=100 bumper=off battery=96 time=3; "
               "behaviour Wander, motor Forward)";
        QTest::newRow("by a press")
            << "never button=Go\nwait 1500ms\npress stop"
            << "t.scn:1: never button=Go broken by line 3 (t=1.5 s; ir=100 bumper=off battery=96 time=1; "
               "behaviour Wander, motor Forward)";
        QTest::newRow("by an arrow") << "always battery<=96\npress up\npress up"
                                     << "t.scn:1: always battery<=96 broken by line 3 (t=0 s; ir=100 bumper=off "
                                        "battery=97 time=0; behaviour Wander, motor Forward)";
        QTest::newRow("by a replayed row")
            << "never ir=7\nreplay rows.csv"
            << "t.scn:1: never ir=7 broken by line 2, replayed row 3 (t=2 s; ir=7 bumper=off battery=96 time=2; "
               "behaviour Collision Avoid, motor Left)";
        QTest::newRow("only from its line on") << "set ir=5\nset ir=100\nnever ir=5\nwait 2s"
                                               << "";
    }

    void aRuleIsCheckedAtEveryPassAndPress()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, failure);
        QTemporaryDir folder;
        QFile log(folder.filePath("rows.csv"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("t_s,ir\n1,8\n2,7\n3,6\n");
        log.close();
        const Outcome outcome = Run(scenario, false, folder.filePath("t.scn"));
        QStringList failures;
        for (const QString& message : outcome.failures)
            failures << message.mid(folder.path().size() + 1);
        QCOMPARE(failures, failure.isEmpty() ? QStringList() : QStringList{failure});
    }

    // A broken rule ends the run at that very moment, unless it keeps going; each rule is
    // reported once.
    void aBrokenRuleStopsTheRunThere()
    {
        const QString scenario = "never time=2\nalways time<3\nwait 5s";
        const Outcome stopped = Run(scenario);
        QCOMPARE(stopped.failures.size(), 1);
        QCOMPARE(stopped.result.ms, 2000);
        const Outcome going = Run(scenario, true);
        QCOMPARE(going.failures.size(), 2);
        QCOMPARE(going.result.ms, 5000);
        QCOMPARE(going.result.rules.size(), size_t(2));
        QVERIFY(going.result.rules[0].broken && going.result.rules[1].broken);
    }

    // Every check counts, whatever caused it: the rule's line reached, a pass, a press. A never
    // rule of several conditions counts each on its own; the keys' values at the checks are kept.
    void aRuleCountsTheChecksItsConditionsHeld_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<long long>("checks");
        QTest::addColumn<long long>("held");
        QTest::addColumn<int>("firstLine");
        QTest::addColumn<QList<long long>>("conditions");
        QTest::addColumn<QString>("reached");
        QTest::newRow("a set and three ticks") << "always ir<90 => motor=Left\nset ir=89\nwait 3s\nset ir=95\nwait 2s"
                                               << 8LL << 4LL << 2 << QList<long long>{4} << "ir reached 89..100";
        QTest::newRow("as its line is reached") << "wait 3s\npress stop\nalways button=Go => time<3" << 1LL << 1LL << 3
                                                << QList<long long>{1} << "time reached 3..3";
        QTest::newRow("at a press") << "always button=Go => time>=0\npress stop\npress go" << 3LL << 1LL << 2
                                    << QList<long long>{1} << "button reached Stop, Go";
        QTest::newRow("each condition of a never rule")
            << "never bumper=on time>=5 ir<90\nset bumper=on\nwait 2s\nset ir=89" << 5LL << 0LL << 0
            << QList<long long>{4, 0, 1} << "bumper reached off, on";
        QTest::newRow("none for a rule of one condition")
            << "never ir=5\nwait 1s" << 2LL << 0LL << 0 << QList<long long>{} << "behaviour reached Wander only";
    }

    void aRuleCountsTheChecksItsConditionsHeld()
    {
        QFETCH(QString, scenario);
        QFETCH(long long, checks);
        QFETCH(long long, held);
        QFETCH(int, firstLine);
        QFETCH(QList<long long>, conditions);
        QFETCH(QString, reached);
        const Outcome outcome = Run(scenario);
        QCOMPARE(outcome.result.rules.size(), size_t(1));
        const TRuleTally& tally = outcome.result.rules[0];
        QCOMPARE(tally.checks, checks);
        QCOMPARE(tally.held, held);
        if (held > 0)
            QCOMPARE(tally.firstHeld.line, firstLine);
        QCOMPARE(QList<long long>(tally.conditionHeld.begin(), tally.conditionHeld.end()), conditions);
        const QString key = reached.section(' ', 0, 0);
        QCOMPARE(QString::fromStdString(outcome.result.reached.Text(*FindKey(key.toStdString()))), reached);
    }

    // Each step, each tick and each replayed row is work, and so is the window's opening; a run
    // given a limit stops where it reaches it.
    void aRunCountsItsWorkAndStopsAtItsLimit()
    {
        const TScenario scenario = ParseScenario("set ir=5\nwait 10s\nexpect time=10", "t.scn");
        const TRunResult whole = RunScenario(scenario, {});
        QCOMPARE(whole.work, OpeningWork + 3 + 10);
        QCOMPARE(whole.end, TRunEnd::Completed);
        TRunOptions options;
        options.workLimit = OpeningWork + 2 + 4;
        const TRunResult cut = RunScenario(scenario, options);
        QCOMPARE(cut.end, TRunEnd::OutOfWork);
        QCOMPARE(cut.ms, 4000);
        QVERIFY(cut.failures.empty());
    }

    // Shown on the screen, a window closed during a wait ends the run where it was closed.
    void aWindowClosedMidWaitEndsTheRunThere()
    {
        TRunOptions options;
        options.shown = true;
        options.speed = 10; // a virtual second every 100 ms: the whole wait takes 6 s
        const TScenario scenario = ParseScenario("wait 60s\nexpect time=60", "t.scn");
        QTimer::singleShot(100, [] {
            if (Form1)
                Form1->Close();
        });
        int ticks = 0;
        const TRunResult result =
            RunScenario(scenario, options, [&](const TPass& pass) { ticks += pass.cause == TPassCause::Tick ? 1 : 0; });
        QCOMPARE(result.end, TRunEnd::Closed);
        QCOMPARE(result.failures.size(), size_t(1));
        QVERIFY2(result.ms < 60'000, qPrintable(QString::number(result.ms)));
        QCOMPARE(ticks, int(result.ms / 1000)); // the ticks reached, and no more
        QVERIFY(QString::fromStdString(FailureText(result.failures[0]))
                    .startsWith(QStringLiteral("t.scn:1: the window was closed (t=%1")
                                    .arg(QString::fromStdString(SecondsText(result.ms)))));
    }

    // The tick count is a 32-bit integer: a tick that would carry it past its limit is refused.
    void theTickCountStopsAtItsLimit()
    {
        TTestBench bench(false, 1);
        int ticks = 0;
        bench.OnPass = [&](TPassCause cause) { ticks += cause == TPassCause::Tick ? 1 : 0; };
        bench.Open();
        TimerTicks = std::numeric_limits<std::int32_t>::max() - 2;
        QCOMPARE(bench.AdvanceTo(10'000), THalt::TickLimit);
        QCOMPARE(ticks, 2);
        QCOMPARE(TimerTicks, std::numeric_limits<std::int32_t>::max());
        QCOMPARE(bench.State().ms, 2'000);
    }

    // Coverage read from the passes: who was in charge, who was asked and declined, the changes,
    // the commands, the readings either side of the threshold, where each was first reached.
    void coverageCountsWhatThePassesReached_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QStringList>("reached"); // "item count place", in the items' order
        QTest::newRow("the window at rest")
            << "wait 2s"
            << QStringList{"Wander in charge 3 t.scn at start", "Retreat declined 3 t.scn at start",
                           "Collision Avoid declined 3 t.scn at start", "motor Forward 3 t.scn at start"};
        QTest::newRow("across the threshold and the bumper") << "set ir=90\nset ir=89\nset bumper=on\nwait 1s"
                                                             << QStringList{"Retreat in charge 2 t.scn:3",
                                                                            "Collision Avoid in charge 1 t.scn:2",
                                                                            "Wander in charge 2 t.scn at start",
                                                                            "Retreat declined 3 t.scn at start",
                                                                            "Collision Avoid declined 2 t.scn at start",
                                                                            "Collision Avoid -> Retreat 1 t.scn:3",
                                                                            "Wander -> Collision Avoid 1 t.scn:2",
                                                                            "motor Reverse 2 t.scn:3",
                                                                            "motor Forward 2 t.scn at start",
                                                                            "motor Left 1 t.scn:2",
                                                                            "IR at 89 3 t.scn:2",
                                                                            "IR at 90 1 t.scn:1"};
        QTest::newRow("a guarded rule's left side")
            << "always ir<90 => motor=Left\nset ir=50\nwait 1s\nset ir=100"
            << QStringList{"Collision Avoid in charge 2 t.scn:2",
                           "Wander in charge 2 t.scn at start",
                           "Retreat declined 4 t.scn at start",
                           "Collision Avoid declined 2 t.scn at start",
                           "Collision Avoid -> Wander 1 t.scn:4",
                           "Wander -> Collision Avoid 1 t.scn:2",
                           "motor Forward 2 t.scn at start",
                           "motor Left 2 t.scn:2",
                           "t.scn:1 always ir<90 => motor=Left: left side held 2 t.scn:2"};
    }

    void coverageCountsWhatThePassesReached()
    {
        QFETCH(QString, scenario);
        QFETCH(QStringList, reached);
        TCoverage coverage;
        coverage.Begin("t.scn");
        RunScenario(ParseScenario(scenario.toStdString(), "t.scn"), {}, &coverage);
        QStringList items;
        for (const TCoverage::TGrouped& grouped : coverage.Items())
            if (grouped.item.Reached())
                items << QStringLiteral("%1 %2 %3")
                             .arg(QString::fromStdString(grouped.item.name))
                             .arg(grouped.item.count)
                             .arg(QString::fromStdString(grouped.item.first));
        QCOMPARE(items, reached);
        QCOMPARE(coverage.Reached(), int(reached.size()));
    }

    void anInterruptedRunStopsWhereItStands()
    {
        TRunOptions options;
        int passes = 0;
        options.interrupted = [&passes] { return passes >= 5; };
        const TScenario scenario = ParseScenario("wait 100s\nexpect time=100", "t.scn");
        const TRunResult result = RunScenario(scenario, options, [&](const TPass&) { ++passes; });
        QCOMPARE(result.end, TRunEnd::Interrupted);
        QCOMPARE(result.ms, 4'000);
        QCOMPARE(result.failures.size(), size_t(1));
        QCOMPARE(QString::fromStdString(FailureText(result.failures[0])),
                 QString("t.scn:1: interrupted at t=4 s (t=4 s; ir=100 bumper=off battery=96 time=4)"));
    }
};

QTEST_MAIN(TestRunner)
#include "tst_runner.moc"
