// Scenario files and the sensor logs they replay, as loaded: what each line means, and for each
// kind of mistake the message, placed at its file and line, that stops the file from running.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "runner/scenario.h"

namespace {

// The step as one line of text: kind, line, then what it holds.
QString Describe(const TStep& step)
{
    QStringList parts;
    for (const TSetting& setting : step.kind == TStepKind::Set ? step.settings : step.conditions)
        parts << QString::fromStdString(SettingText(setting));
    switch (step.kind) {
    case TStepKind::Set:
        return "set " + parts.join(' ');
    case TStepKind::Press:
        return step.go ? "press go" : "press stop";
    case TStepKind::Wait:
        return QStringLiteral("wait %1 ms").arg(step.ms);
    case TStepKind::Expect:
        return "expect " + parts.join(' ');
    case TStepKind::WaitUntil:
        return QStringLiteral("wait-until %1 within %2 ms").arg(parts.join(' ')).arg(step.ms);
    case TStepKind::Replay:
        return QStringLiteral("replay %1 rows").arg(step.rows.size());
    }
    return {};
}

QString LoadErrorOf(const QString& text, const QString& path = QStringLiteral("t.scn"))
{
    try {
        ParseScenario(text.toStdString(), path.toStdString());
    } catch (const ELoadError& e) {
        return QString::fromStdString(e.Message());
    }
    return QStringLiteral("no error");
}

} // namespace

class TestScenario : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // A log beside the scenario files of the tests.
    void writeLog(const char* name, const QByteArray& text)
    {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString scenarioPath() const { return folder.filePath("t.scn"); }

private slots:
    void eachLineIsOneStep_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("step");
        QTest::newRow("set, left to right") << "set ir=89 bumper=on battery=0"
                                            << "set ir=89 bumper=on battery=0";
        QTest::newRow("bumper as a number") << "set bumper=1"
                                            << "set bumper=on";
        QTest::newRow("any case") << "SET IR=5 Bumper=Off"
                                  << "set ir=5 bumper=off";
        QTest::newRow("press") << "press Go"
                               << "press go";
        QTest::newRow("seconds") << "wait 3s"
                                 << "wait 3000 ms";
        QTest::newRow("seconds apart") << "wait 3 S"
                                       << "wait 3000 ms";
        QTest::newRow("milliseconds") << "wait 500ms"
                                      << "wait 500 ms";
        QTest::newRow("milliseconds apart") << "wait 500 ms"
                                            << "wait 500 ms";
        QTest::newRow("no time at all") << "wait 0s"
                                        << "wait 0 ms";
        QTest::newRow("a quoted value") << "expect behaviour=\"collision avoid\""
                                        << "expect behaviour=\"Collision Avoid\"";
        QTest::newRow("quotes round the whole word") << "expect \"behaviour=Collision Avoid\""
                                                     << "expect behaviour=\"Collision Avoid\"";
        QTest::newRow("American spelling") << "expect behavior=none"
                                           << "expect behaviour=none";
        QTest::newRow("checked, any order") << "expect checked=\"wander,retreat , Call For Help\""
                                            << "expect checked=\"Retreat, Call For Help, Wander\"";
        QTest::newRow("checked, none") << "expect checked=NONE"
                                       << "expect checked=none";
        QTest::newRow("every key") << "expect ir=0 bumper=off battery=120 time=2147483647 motor=off button=go"
                                   << "expect ir=0 bumper=off battery=120 time=2147483647 motor=Off button=Go";
        QTest::newRow("a comment after it") << "expect motor=Left # turning away"
                                            << "expect motor=Left";
        QTest::newRow("a comment right after a quote") << "expect behaviour=\"Wander\"# a comment"
                                                       << "expect behaviour=Wander";
        QTest::newRow("wait-until") << "wait-until time=4 motor=Forward within 2s"
                                    << "wait-until time=4 motor=Forward within 2000 ms";
        QTest::newRow("wait-until, unit apart") << "wait-until time=4 WITHIN 250 ms"
                                                << "wait-until time=4 within 250 ms";
    }

    void eachLineIsOneStep()
    {
        QFETCH(QString, line);
        QFETCH(QString, step);
        const TScenario scenario = ParseScenario(("\n  " + line).toStdString(), "t.scn");
        QCOMPARE(scenario.steps.size(), size_t(1));
        QCOMPARE(scenario.steps.front().line, 2);
        QCOMPARE(Describe(scenario.steps.front()), step);
    }

    void theNameComesFromTheFirstStepOrTheStem()
    {
        QCOMPARE(ParseScenario("# about it\nscenario \"Two words\"\nwait 1s", "dir/x.scn").name,
                 std::string("Two words"));
        QCOMPARE(ParseScenario("scenario \"Bumper #1\" # the first", "x.scn").name, std::string("Bumper #1"));
        QCOMPARE(ParseScenario("wait 1s", "examples/bumper.scn").name, std::string("bumper"));
        QCOMPARE(ParseScenario("", "examples/empty.scn").steps.size(), size_t(0));
    }

    void aFileWithAMistakeDoesNotLoad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown step")
            << "wait 1s\nsett ir=5"
            << "t.scn:2: unknown step 'sett': a step is scenario, set, press, wait, expect, wait-until or replay";
        QTest::newRow("unclosed quote") << "expect behaviour=\"Wander"
                                        << "t.scn:1: unclosed quote";
        QTest::newRow("a word without =") << "expect Wander"
                                          << "t.scn:1: 'Wander' is not KEY=VALUE";
        QTest::newRow("nothing to expect") << "expect # later"
                                           << "t.scn:1: expect takes KEY=VALUE after it";
        QTest::newRow("unknown key") << "expect speed=3"
                                     << "t.scn:1: unknown key 'speed': the keys are ir, bumper, battery, time, "
                                        "behaviour, motor, checked and button";
        QTest::newRow("a key set cannot set") << "set time=3"
                                              << "t.scn:1: set takes ir, bumper and battery, not time";
        QTest::newRow("a key twice") << "set ir=3 IR=4"
                                     << "t.scn:1: ir given twice on one line";
        QTest::newRow("IR out of range") << "set ir=256"
                                         << "t.scn:1: ir=256: out of range 0..255";
        QTest::newRow("IR below range") << "set ir=-1"
                                        << "t.scn:1: ir=-1: out of range 0..255";
        QTest::newRow("IR far out of range") << "set ir=99999999999999999999"
                                             << "t.scn:1: ir=99999999999999999999: out of range 0..255";
        QTest::newRow("IR not a number") << "set ir=5x"
                                         << "t.scn:1: ir=5x: a whole number from 0 to 255 expected";
        QTest::newRow("IR empty") << "set ir="
                                  << "t.scn:1: ir=: a whole number from 0 to 255 expected";
        QTest::newRow("battery out of range") << "set battery=121"
                                              << "t.scn:1: battery=121: out of range 0..120";
        QTest::newRow("bumper") << "set bumper=yes"
                                << "t.scn:1: bumper=yes: expected on, off, 1 or 0";
        QTest::newRow("behaviour")
            << "expect behaviour=\"Call For Help\""
            << "t.scn:1: behaviour=Call For Help: expected Retreat, Collision Avoid, Wander or none";
        QTest::newRow("motor") << "expect motor=Up"
                               << "t.scn:1: motor=Up: expected Reverse, Forward, Left, Right or Off";
        QTest::newRow("button") << "expect button=Pause"
                                << "t.scn:1: button=Pause: expected Stop or Go";
        QTest::newRow("a box twice") << "expect checked=\"Wander, wander\""
                                     << "t.scn:1: checked=Wander, wander: wander named twice";
        QTest::newRow("an empty box") << "expect checked=\"Wander,,Retreat\""
                                      << "t.scn:1: checked=Wander,,Retreat: a caption expected between commas";
        QTest::newRow("no such box")
            << "expect checked=Beep"
            << "t.scn:1: checked=Beep: expected Retreat, Collision Avoid, Call For Help or Wander";
        QTest::newRow("time out of range") << "expect time=2147483648"
                                           << "t.scn:1: time=2147483648: out of range 0..2147483647";
        QTest::newRow("press what") << "press pause"
                                    << "t.scn:1: press takes stop or go";
        QTest::newRow("a wait without a unit") << "wait 3"
                                               << "t.scn:1: a unit is required: 3s or 3ms";
        QTest::newRow("a wait in minutes") << "wait 3 min"
                                           << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("a wait of a fraction") << "wait 1.5s"
                                              << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("a wait of nothing") << "wait"
                                           << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("a wait too long") << "wait 1000000001s"
                                         << "t.scn:1: a duration of at most 1000000000 s or ms";
        QTest::newRow("wait-until without within")
            << "wait-until time=3 2s"
            << "t.scn:1: wait-until needs 'within' and a duration after its conditions";
        QTest::newRow("wait-until without a duration") << "wait-until time=3 within"
                                                       << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("wait-until without conditions") << "wait-until within 2s"
                                                       << "t.scn:1: wait-until takes KEY=VALUE after it";
        QTest::newRow("a name after the first step") << "wait 1s\nscenario late"
                                                     << "t.scn:2: scenario names the scenario only as its first step";
        QTest::newRow("a name in two words")
            << "scenario Two words"
            << "t.scn:1: scenario takes one name; write a name with blanks in double quotes";
        QTest::newRow("a missing log") << "\nreplay nowhere.csv"
                                       << "t.scn:2: cannot read nowhere.csv: No such file or directory";
    }

    void aFileWithAMistakeDoesNotLoad()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(LoadErrorOf(text), error);
    }

    void aLogIsReadRowByRow()
    {
        writeLog("log.csv", "t_s, ir ,bumper\r\n0,120,off\r\n\r\n1.5,89,\n1.500,,ON\n4.25,0,1\n");
        const TScenario scenario = ParseScenario("replay log.csv", scenarioPath().toStdString());
        const std::vector<TReplayRow>& rows = scenario.steps.front().rows;
        QStringList read;
        for (const TReplayRow& row : rows) {
            QStringList cells;
            for (const TSetting& cell : row.cells)
                cells << QString::fromStdString(SettingText(cell));
            read << QStringLiteral("%1@%2: %3").arg(row.line).arg(row.ms).arg(cells.join(' '));
        }
        QCOMPARE(
            read,
            (QStringList{"2@0: ir=120 bumper=off", "4@1500: ir=89", "5@1500: bumper=on", "6@4250: ir=0 bumper=on"}));
    }

    void aLogWithAMistakeDoesNotLoad_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("error"); // after the log's path
        QTest::newRow("empty") << QByteArray("") << ":1: empty: a header line naming t_s and the sensors expected";
        QTest::newRow("unknown column") << QByteArray("t_s,ir,speed\n0,1,2\n")
                                        << ":1: unknown column 'speed': a log has t_s, ir, bumper and battery";
        QTest::newRow("a column a log cannot set")
            << QByteArray("t_s,time\n") << ":1: unknown column 'time': a log has t_s, ir, bumper and battery";
        QTest::newRow("no time column") << QByteArray("ir,bumper\n1,0\n") << ":1: no t_s column";
        QTest::newRow("a column twice") << QByteArray("t_s,ir,ir\n") << ":1: column ir twice";
        QTest::newRow("back in time") << QByteArray("t_s,ir\n1,5\n2,6\n1.999,7\n") << ":4: t_s=1.999 goes back in time";
        QTest::newRow("a time of four decimals")
            << QByteArray("t_s,ir\n0.0005,5\n")
            << ":2: t_s=0.0005: seconds expected, 0 or more, at most three decimals";
        QTest::newRow("a negative time") << QByteArray("t_s,ir\n-1,5\n")
                                         << ":2: t_s=-1: seconds expected, 0 or more, at most three decimals";
        QTest::newRow("no time") << QByteArray("t_s,ir\n,5\n")
                                 << ":2: t_s=: seconds expected, 0 or more, at most three decimals";
        QTest::newRow("a bad cell") << QByteArray("t_s,ir,bumper\n0,5,off\n1,5,maybe\n")
                                    << ":3: bumper=maybe: expected on, off, 1 or 0";
        QTest::newRow("a cell out of range")
            << QByteArray("t_s,battery\n0,500\n") << ":2: battery=500: out of range 0..120";
        QTest::newRow("a cell too many") << QByteArray("t_s,ir\n0,5,6\n") << ":2: 3 cells where the header names 2";
    }

    void aLogWithAMistakeDoesNotLoad()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, error);
        writeLog("bad.csv", log);
        QCOMPARE(LoadErrorOf("wait 1s\nreplay bad.csv", scenarioPath()), folder.filePath("bad.csv") + error);
    }

    void aFileThatCannotBeReadDoesNotLoad()
    {
        try {
            LoadScenario(folder.filePath("missing.scn").toStdString());
            QFAIL("loaded");
        } catch (const ELoadError& e) {
            QCOMPARE(QString::fromStdString(e.Message()),
                     folder.filePath("missing.scn") + ": cannot read: No such file or directory");
        }
    }
};

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
