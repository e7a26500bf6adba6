// The recorder without a window: a session told as events with their live times becomes a
// scenario whose waits put every tick between the same two actions in the replay, however the live
// ticks drifted; what becomes a step, a comment or nothing; and the expectations after a box was
// clicked by hand. Each recorded session is replayed to check that it passes and keeps the order.
// The file it goes to loses nothing when its .part file or its folder goes during the session.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "runner/record/recordfile.h"
#include "runner/record/scenariowriter.h"
#include "runner/run/run.h"
#include "vcl/application.h"

namespace {

constexpr int wander = 2;  // the behaviour's place in priority order
constexpr int forward = 1; // the lamp's place among the window's lamps
constexpr int wanderBox = 8;

// What the window shows while the IR reading stays at 90 or above and the bumper off.
TBenchState Wandering(bool ticking, int ir = 100, int checked = wanderBox)
{
    TBenchState state;
    state.ir = ir;
    state.behaviour = wander;
    state.motor = forward;
    state.checked = checked;
    state.ticking = ticking;
    return state;
}

struct Recorded {
    QString text;
    QStringList order; // the live session's ticks and actions: "tick", "ir=95", "stop", "up"
};

// Records a session told as "EVENT@MS" words: tick, ir=N, stop, go, up, down, end.
Recorded Record(const QString& session)
{
    Recorded recorded;
    TRecorder recorder([&](std::string_view text) { recorded.text += QString::fromUtf8(text.data(), text.size()); });
    bool ticking = true;
    recorder.Open(0, 1000, Wandering(ticking), "96", "2026-12-15 17:42:08");
    for (const QString& word : session.split(' ', Qt::SkipEmptyParts)) {
        const QString event = word.section('@', 0, 0);
        const std::int64_t ms = word.section('@', 1).toLongLong();
        if (event != "end")
            recorded.order << event;
        if (event == "tick") {
            recorder.Tick(ms);
        } else if (event.startsWith("ir=")) {
            TStep step;
            step.kind = TStepKind::Set;
            step.settings = {{TKey::Ir, event.mid(3).toInt()}};
            recorder.Act(ms, step, Wandering(ticking, event.mid(3).toInt()));
        } else if (event == "stop" || event == "go") {
            ticking = event == "go";
            TStep step;
            step.kind = TStepKind::Press;
            step.pressed = ticking ? TPressed::Go : TPressed::Stop;
            recorder.Act(ms, step, Wandering(ticking));
        } else if (event == "up" || event == "down") {
            recorder.StepBattery(ms, event == "up" ? TPressed::Up : TPressed::Down, "96", "96", Wandering(ticking));
        } else if (event == "end") {
            recorder.End(ms);
        }
    }
    return recorded;
}

// The replay's ticks and actions in the order they came, and its failures.
class TOrder final : public TRunObserver {
public:
    QStringList order;
    QStringList failures;

    void Pass(const TPass& pass) override
    {
        if (pass.cause == TPassCause::Tick)
            order << "tick";
        else if (pass.cause == TPassCause::Set)
            order << QStringLiteral("ir=%1").arg(pass.state.ir);
        else if (pass.cause == TPassCause::Press)
            order << "press";
    }
    void Press(const TButtonPress& press) override { order << (press.state.ticking ? "go" : "stop"); }
    void Failure(const TFailure& failure) override { failures << QString::fromStdString(FailureText(failure)); }
};

TOrder Replay(const QString& text)
{
    TOrder observer;
    RunScenario(ParseScenario(text.toStdString(), "rec.scn"), TRunOptions(), &observer);
    return observer;
}

QStringList Waits(const QString& text)
{
    QStringList waits;
    for (const QString& line : text.split('\n'))
        if (line.startsWith("wait "))
            waits << line.mid(5);
    return waits;
}

} // namespace

class TestRecorder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void theWaitsKeepEveryTickBetweenTheSameActions_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QStringList>("waits");
        QTest::newRow("an action just before a tick")
            << "ir=95@999 tick@1000 end@1200" << QStringList{"999ms", "201ms"};
        QTest::newRow("an action just after a tick") << "tick@1000 ir=95@1000 end@1000" << QStringList{"1s"};
        QTest::newRow("a late tick after an action past the second")
            << "ir=95@1003 tick@1004 ir=96@1005 end@1005" << QStringList{"999ms", "2ms"};
        QTest::newRow("drifting ticks") << "tick@1004 tick@2009 ir=95@3010 tick@3013 ir=96@3014 tick@4018 end@4500"
                                        << QStringList{"2999ms", "2ms", "1481ms"};
        QTest::newRow("ticks while stopped") << "tick@1001 stop@1500 go@4700 tick@5702 ir=95@5703 end@6000"
                                             << QStringList{"1499ms", "3200ms", "1001ms", "297ms"};
        QTest::newRow("a Go in the middle of a second") << "stop@300 go@450 ir=95@1449 tick@1451 ir=96@1452 end@1452"
                                                        << QStringList{"300ms", "150ms", "999ms", "2ms"};
        QTest::newRow("Stop and Go within a second, no tick between")
            << "tick@1000 stop@1800 go@1900 tick@2902 end@2950" << QStringList{"1800ms", "100ms", "1048ms"};
        QTest::newRow("a period the busy program let lapse")
            << "tick@1000 tick@3500 ir=95@3600 end@3600" << QStringList{"2100ms"};
        QTest::newRow("battery steps") << "up@200 tick@1001 down@1001 end@1001" << QStringList{"200ms", "800ms"};
        QTest::newRow("a drag in one millisecond") << "ir=99@10 ir=98@10 ir=97@10 end@10" << QStringList{"10ms"};
    }

    void theWaitsKeepEveryTickBetweenTheSameActions()
    {
        QFETCH(QString, session);
        QFETCH(QStringList, waits);
        const Recorded recorded = Record(session);
        QCOMPARE(Waits(recorded.text), waits);
        const TOrder replayed = Replay(recorded.text);
        QCOMPARE(replayed.failures, QStringList());
        QStringList order = recorded.order;
        order.replaceInStrings("up", "press").replaceInStrings("down", "press");
        QCOMPARE(replayed.order, order);
    }

    // The whole file for a short session: its header, the expectations after each action, a
    // failed action and a box clicked by hand as comments, typing before the step that reads it.
    void aSessionAsItsFileHoldsIt()
    {
        QString text;
        TRecorder recorder([&](std::string_view piece) { text += QString::fromUtf8(piece.data(), piece.size()); });
        recorder.Open(0, 1000, Wandering(true), "96", "2026-12-15 17:42:08");
        TStep set;
        set.kind = TStepKind::Set;
        set.settings = {{TKey::Ir, 95}};
        QCOMPARE(recorder.Act(340, set, Wandering(true, 95)), 5);
        recorder.Failed(400, "set ir=94", "bad\nthing");
        recorder.StepBattery(500, TPressed::Up, "96", "97", Wandering(true, 95));     // no typing
        recorder.StepBattery(600, TPressed::Up, "97", "98", Wandering(true, 95));     // none again
        recorder.StepBattery(700, TPressed::Down, "5\n0", "49", Wandering(true, 95)); // typed
        recorder.HandClick(800, "Retreat", true);
        TStep stop;
        stop.kind = TStepKind::Press;
        stop.pressed = TPressed::Stop;
        QCOMPARE(recorder.Act(900, stop, Wandering(false, 95, 9)), 20);
        QCOMPARE(recorder.Act(3000, set, Wandering(false, 95, 9)), 23);
        recorder.End(3500);
        QCOMPARE(text,
                 "# Recorded by tavrelo-run --record on 2026-12-15 17:42:08\n"
                 "scenario \"Recorded 2026-12-15 17:42:08\"\n"
                 "expect behaviour=Wander motor=Forward checked=Wander\n"
                 "wait 340ms\n"
                 "set ir=95\n"
                 "expect behaviour=Wander motor=Forward checked=Wander\n"
                 "# t=0.4 s: set ir=94 failed in the window and is left out: bad\\x0athing\n"
                 "wait 160ms\n"
                 "press up\n"
                 "expect behaviour=Wander motor=Forward checked=Wander\n"
                 "wait 100ms\n"
                 "press up\n"
                 "expect behaviour=Wander motor=Forward checked=Wander\n"
                 "wait 100ms\n"
                 "type \"5 0\"\n"
                 "press down\n"
                 "expect behaviour=Wander motor=Forward checked=Wander\n"
                 "# t=0.8 s: Retreat ticked by hand, which the replay cannot do: the boxes are not expected from "
                 "here on\n"
                 "wait 200ms\n"
                 "press stop\n"
                 "expect motor=Forward\n" // no pass since the click: the box shows it
                 "wait 2100ms\n"
                 "set ir=95\n"
                 "expect behaviour=Wander motor=Forward\n"
                 "wait 500ms\n"
                 "expect time=0\n");
        QCOMPARE(recorder.Actions(), 6);
    }

    // FILE.part gone during the session (alone, or with its folder) is noticed at the next piece
    // and said; the whole recording is saved at the end where it can be: FILE when its folder is
    // there, else NAME.recovered.scn in the working folder.
    void theRecordingFileLosesNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("savedIn"); // relative to the test's folder
        QTest::newRow("FILE.part removed") << "part"
                                           << "d/s.scn";
        QTest::newRow("its folder removed") << "folder"
                                            << "work/s.recovered.scn";
        QTest::newRow("its folder removed and back") << "folder back"
                                                     << "d/s.scn";
        QTest::newRow("a file in FILE's place meanwhile") << "folder back, file there"
                                                          << "work/s.recovered.scn";
    }

    void theRecordingFileLosesNothing()
    {
        QFETCH(QString, what);
        QFETCH(QString, savedIn);
        QTemporaryDir folder;
        QDir(folder.path()).mkpath("d");
        QDir(folder.path()).mkpath("work");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder.filePath("work"));
        const std::string path = folder.filePath("d/s.scn").toStdString();
        {
            TRecordFile file(path);
            QVERIFY(file.Create());
            QCOMPARE(file.Append("a\n"), std::string());
            if (what == "part")
                QFile::remove(folder.filePath("d/s.scn.part"));
            else
                QDir(folder.filePath("d")).removeRecursively();
            const std::string said = file.Append("b\n");
            QVERIFY2(said.find(what == "part" ? "s.scn.part was removed; the recording goes on in memory and is saved "
                                                "when it ends"
                                              : "s.scn.part") != std::string::npos,
                     said.c_str());
            QCOMPARE(file.Append("c\n"), std::string()); // said once
            if (what.contains("back"))
                QDir(folder.path()).mkpath("d");
            if (what.contains("file there"))
                QVERIFY(WriteNewFile(path, "someone else's\n"));
            QVERIFY(!file.Save());
            QVERIFY2(file.Problem().find("the whole recording is saved in ") != std::string::npos,
                     file.Problem().c_str());
        }
        QDir::setCurrent(previous);
        QFile saved(folder.filePath(savedIn));
        QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(savedIn));
        QCOMPARE(saved.readAll(), QByteArray("a\nb\nc\n"));
        QVERIFY(!QFile::exists(folder.filePath("d/s.scn.part")));
    }
};

QTEST_MAIN(TestRecorder)
#include "tst_recorder.moc"
