// Scenario files and the sensor logs they replay, as loaded: what each line means, and for each
// kind of mistake the message, placed at its file and line, that stops the file from running.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

#include "runner/scenario/scenario.h"
#include "runner/base/textfile.h"

namespace {

// The step as loaded, written back as a scenario writes it; a replay with its rows.
QString Describe(const TStep& step)
{
    QString text = QString::fromStdString(StepText(step));
    if (step.kind == TStepKind::Replay)
        text += QStringLiteral(" (%1 rows)").arg(step.log->rows.size());
    return text;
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

    // A file beside the scenario files of the tests.
    void writeFile(const char* name, const QByteArray& text)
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
        QTest::newRow("press an arrow") << "press UP"
                                        << "press up";
        QTest::newRow("type") << "type \"5 0\""
                              << "type \"5 0\"";
        QTest::newRow("type a quote") << "type \"a\"\"b\""
                                      << "type \"a\"\"b\"";
        QTest::newRow("type nothing") << "type \"\""
                                      << "type \"\"";
        QTest::newRow("seconds") << "wait 3s"
                                 << "wait 3s";
        QTest::newRow("seconds apart") << "wait 3 S"
                                       << "wait 3s";
        QTest::newRow("milliseconds") << "wait 500ms"
                                      << "wait 500ms";
        QTest::newRow("milliseconds apart") << "wait 2000 ms"
                                            << "wait 2s";
        QTest::newRow("no time at all") << "wait 0s"
                                        << "wait 0s";
        QTest::newRow("leading zeros") << "wait 00000000001s"
                                       << "wait 1s";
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
        QTest::newRow("comparisons") << "expect ir>=80 ir<90 battery!=0 time>2 time<=9 motor!=left"
                                     << "expect ir>=80 ir<90 battery!=0 time>2 time<=9 motor!=Left";
        QTest::newRow("the ends of a range") << "expect ir<=255 ir>=255 battery>=0 time<=0"
                                             << "expect ir<=255 ir>=255 battery>=0 time<=0";
        QTest::newRow("a comment after it") << "expect motor=Left # turning away"
                                            << "expect motor=Left";
        QTest::newRow("a comment right after a quote") << "expect behaviour=\"Wander\"# a comment"
                                                       << "expect behaviour=Wander";
        QTest::newRow("wait-until") << "wait-until time=4 motor=Forward within 2s"
                                    << "wait-until time=4 motor=Forward within 2s";
        QTest::newRow("wait-until, unit apart") << "wait-until time>=4 WITHIN 250 ms"
                                                << "wait-until time>=4 within 250ms";
        QTest::newRow("a rule with a condition") << "always ir<90 bumper=off => motor=Left"
                                                 << "always ir<90 bumper=off => motor=Left";
        QTest::newRow("a rule without") << "ALWAYS behaviour!=none"
                                        << "always behaviour!=none";
        QTest::newRow("a rule against") << "never behaviour=Wander ir<90"
                                        << "never behaviour=Wander ir<90";
    }

    void eachLineIsOneStep()
    {
        QFETCH(QString, line);
        QFETCH(QString, step);
        try {
            const TScenario scenario = ParseScenario(("\n  " + line).toStdString(), "t.scn");
            QCOMPARE(scenario.steps.size(), size_t(1));
            QCOMPARE(scenario.steps.front().line, 2);
            QCOMPARE(Describe(scenario.steps.front()), step);
        } catch (const ELoadError& e) {
            QFAIL(e.what());
        }
    }

    // A replayed log's name is written so that it reads back as the same name: in quotes where
    // the reader would split it (any blank, vertical tab and form feed among them) or cut it.
    void aLogsNameIsWrittenAsItReadsBack_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << QByteArray("log.csv") << QByteArray("replay log.csv");
        QTest::newRow("a blank") << QByteArray("my log.csv") << QByteArray("replay \"my log.csv\"");
        QTest::newRow("a vertical tab") << QByteArray("a\vb.csv") << QByteArray("replay \"a\vb.csv\"");
        QTest::newRow("a form feed") << QByteArray("a\fb.csv") << QByteArray("replay \"a\fb.csv\"");
        QTest::newRow("a comment's sign") << QByteArray("a#b.csv") << QByteArray("replay \"a#b.csv\"");
        QTest::newRow("a quote") << QByteArray("a\"b.csv") << QByteArray("replay \"a\"\"b.csv\"");
    }

    void aLogsNameIsWrittenAsItReadsBack()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, written);
        writeFile(name.constData(), "t_s,ir\n0,5\n");
        TStep step;
        step.kind = TStepKind::Replay;
        step.text = name.toStdString();
        QCOMPARE(QByteArray::fromStdString(StepText(step)), written);
        try {
            const TScenario read = ParseScenario(written.toStdString(), scenarioPath().toStdString());
            QCOMPARE(QByteArray::fromStdString(read.steps.front().text), name);
        } catch (const ELoadError& e) {
            QFAIL(e.what());
        }
    }

    void theNameComesFromTheFirstStepOrTheStem()
    {
        QCOMPARE(ParseScenario("# about it\nscenario \"Two words\"\nwait 1s", "dir/x.scn").name,
                 std::string("Two words"));
        QCOMPARE(ParseScenario("scenario \"Bumper #1\" # the first", "x.scn").name, std::string("Bumper #1"));
        QCOMPARE(ParseScenario("wait 1s", "examples/bumper.scn").name, std::string("bumper"));
        QCOMPARE(ParseScenario("", "examples/empty.scn").steps.size(), size_t(0));
    }

    // Files as editors and spreadsheets write them: a byte order mark, and any line ends.
    void linesEndAsAnyEditorEndsThem_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("LF") << QByteArray("scenario x\nwait 1s\n\nexpect time=1\n");
        QTest::newRow("CR LF") << QByteArray("scenario x\r\nwait 1s\r\n\r\nexpect time=1\r\n");
        QTest::newRow("CR alone") << QByteArray("scenario x\rwait 1s\r\rexpect time=1\r");
        QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBFscenario x\nwait 1s\n\nexpect time=1");
    }

    void linesEndAsAnyEditorEndsThem()
    {
        QFETCH(QByteArray, text);
        const TScenario scenario = ParseScenario(text.toStdString(), "t.scn");
        QCOMPARE(scenario.name, std::string("x"));
        QCOMPARE(scenario.steps.size(), size_t(2));
        QCOMPARE(scenario.steps.back().line, 4);
    }

    void aFileWithAMistakeDoesNotLoad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown step") << "wait 1s\nsett ir=5"
                                      << "t.scn:2: unknown step 'sett': a step is scenario, set, press, type, "
                                         "wait, expect, wait-until, replay, always or never";
        QTest::newRow("unclosed quote") << "expect behaviour=\"Wander"
                                        << "t.scn:1: unclosed quote";
        QTest::newRow("a word without a comparison") << "expect Wander"
                                                     << "t.scn:1: 'Wander' is not a condition such as ir=89 or ir<90";
        QTest::newRow("a value with a blank and no quotes")
            << "expect behaviour=Collision Avoid"
            << "t.scn:1: behaviour=Collision: expected Retreat, Collision Avoid, Wander or none; a value with "
               "blanks goes in double quotes: behaviour=\"Collision Avoid\"";
        QTest::newRow("a caption with blanks and no quotes")
            << "expect checked=Call For Help"
            << "t.scn:1: checked=Call: expected Retreat, Collision Avoid, Call For Help or Wander; a value with "
               "blanks goes in double quotes: checked=\"Call For Help\"";
        QTest::newRow("a word after a whole value") << "expect motor=Left Wander"
                                                    << "t.scn:1: 'Wander' is not a condition such as ir=89 or ir<90";
        QTest::newRow("nothing to expect") << "expect # later"
                                           << "t.scn:1: expect takes conditions after it, such as ir=89 or ir<90";
        QTest::newRow("unknown key") << "expect speed=3"
                                     << "t.scn:1: unknown key 'speed': the keys are ir, bumper, battery, time, "
                                        "behaviour, motor, checked and button";
        QTest::newRow("an order on a name key") << "expect motor<Left"
                                                << "t.scn:1: motor<Left: motor takes = and != only";
        QTest::newRow("an order on the bumper") << "expect bumper>=on"
                                                << "t.scn:1: bumper>=on: bumper takes = and != only";
        QTest::newRow("no comparison at all") << "expect ir=>5"
                                              << "t.scn:1: ir=>5: a whole number from 0 to 255 expected";
        QTest::newRow("an order with nothing after") << "expect ir<"
                                                     << "t.scn:1: ir<: a whole number from 0 to 255 expected";
        QTest::newRow("a key set cannot set") << "set time=3"
                                              << "t.scn:1: set takes ir, bumper and battery, not time";
        QTest::newRow("set with a comparison") << "set ir<3"
                                               << "t.scn:1: set gives a value: write ir=3";
        QTest::newRow("a key twice") << "set ir=3 IR=4"
                                     << "t.scn:1: ir= given twice on one line";
        QTest::newRow("a comparison twice") << "expect ir<9 time=0 ir<5"
                                            << "t.scn:1: ir< given twice on one line";
        QTest::newRow("IR out of range") << "set ir=256"
                                         << "t.scn:1: ir=256: out of range 0..255";
        QTest::newRow("IR below range") << "set ir=-1"
                                        << "t.scn:1: ir=-1: out of range 0..255";
        QTest::newRow("IR far out of range") << "set ir=99999999999999999999"
                                             << "t.scn:1: ir=99999999999999999999: out of range 0..255";
        QTest::newRow("IR not a number") << "set ir=5x"
                                         << "t.scn:1: ir=5x: a whole number from 0 to 255 expected";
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
        QTest::newRow("time out of range") << "expect time=2147483648"
                                           << "t.scn:1: time=2147483648: out of range 0..2147483647";
        QTest::newRow("press what") << "press pause"
                                    << "t.scn:1: press takes stop or go (the button) or up or down (the battery's "
                                       "arrows)";
        QTest::newRow("type two words") << "type 5 0"
                                        << "t.scn:1: type takes one text in double quotes: type \"50\"";
        QTest::newRow("a wait without a unit") << "wait 3"
                                               << "t.scn:1: a unit is required: 3s or 3ms";
        QTest::newRow("a wait in minutes") << "wait 3 min"
                                           << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("a wait of a fraction") << "wait 1.5s"
                                              << "t.scn:1: durations are whole seconds or milliseconds: write 1500ms";
        QTest::newRow("a wait of a small fraction")
            << "wait 0.25 s"
            << "t.scn:1: durations are whole seconds or milliseconds: write 250ms";
        QTest::newRow("a wait of a fraction of a millisecond") << "wait 2.5ms"
                                                               << "t.scn:1: durations are whole seconds or "
                                                                  "milliseconds";
        QTest::newRow("a wait of nothing") << "wait"
                                           << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("a wait too long") << "wait 1000000001s"
                                         << "t.scn:1: a duration of at most 1000000000 s or ms";
        QTest::newRow("a wait far too long") << "wait 99999999999999999999999ms"
                                             << "t.scn:1: a duration of at most 1000000000 s or ms";
        QTest::newRow("wait-until without within")
            << "wait-until time=3 2s"
            << "t.scn:1: wait-until needs 'within' and a duration after its conditions";
        QTest::newRow("wait-until without a duration") << "wait-until time=3 within"
                                                       << "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms";
        QTest::newRow("wait-until without conditions")
            << "wait-until within 2s"
            << "t.scn:1: wait-until takes conditions after it, such as ir=89 or ir<90";
        QTest::newRow("a rule with nothing") << "always"
                                             << "t.scn:1: always takes conditions after it, such as ir=89 or ir<90";
        QTest::newRow("a rule with nothing before =>") << "always => motor=Left"
                                                       << "t.scn:1: always takes conditions before =>";
        QTest::newRow("a rule with nothing after =>") << "always ir<90 =>"
                                                      << "t.scn:1: always takes conditions after =>";
        QTest::newRow("a rule with two =>") << "always ir<90 => motor=Left => bumper=off"
                                            << "t.scn:1: always takes one =>";
        QTest::newRow("no IR above its range") << "expect ir>255"
                                               << "t.scn:1: ir>255: never holds, as ir is 0..255";
        QTest::newRow("no IR below its range") << "always ir<0 => motor=Left"
                                               << "t.scn:1: ir<0: never holds, as ir is 0..255";
        QTest::newRow("no battery above its range") << "never battery>120"
                                                    << "t.scn:1: battery>120: never holds, as battery is 0..120";
        QTest::newRow("no battery below its range") << "wait-until battery<=-1 within 1s"
                                                    << "t.scn:1: battery<=-1: never holds, as battery is 0..120";
        QTest::newRow("no time below nothing") << "expect time<0"
                                               << "t.scn:1: time<0: never holds, as time is 0 or more";
        QTest::newRow("an order beyond the range that always holds") << "expect ir<300"
                                                                     << "t.scn:1: ir<300: out of range 0..255";
        QTest::newRow("no blank after =>")
            << "always ir<90 =>motor=Left"
            << "t.scn:1: '=>motor=Left': => stands apart from the conditions; write a blank before and after it";
        QTest::newRow("no blank before =>")
            << "always ir<90=> motor=Left"
            << "t.scn:1: 'ir<90=>': => stands apart from the conditions; write a blank before and after it";
        QTest::newRow("no blank either side")
            << "always ir<90=>motor=Left"
            << "t.scn:1: 'ir<90=>motor=Left': => stands apart from the conditions; write a blank before and after it";
        QTest::newRow("never with =>")
            << "never ir<90 => motor=Left"
            << "t.scn:1: never takes no =>: write always ... => ... for a rule that applies only sometimes";
        QTest::newRow("a rule with a bad condition") << "never motor<Left"
                                                     << "t.scn:1: motor<Left: motor takes = and != only";
        QTest::newRow("a name after the first step") << "wait 1s\nscenario late"
                                                     << "t.scn:2: scenario names the scenario only as its first step";
        QTest::newRow("a name in two words")
            << "scenario Two words"
            << "t.scn:1: scenario takes one name; write a name with blanks in double quotes";
        QTest::newRow("a missing log") << "\nreplay nowhere.csv"
                                       << "t.scn:2: cannot read nowhere.csv: No such file or directory";
        QTest::newRow("a control character in a word") << "sett\x07 ir=5"
                                                       << "t.scn:1: unknown step 'sett\\x07': a step is scenario, "
                                                          "set, press, type, wait, expect, wait-until, replay, "
                                                          "always or never";
        QTest::newRow("a long word") << "expect " + QString(5000, 'x')
                                     << "t.scn:1: '" + QString(48, 'x') +
                "\u2026' is not a condition such as ir=89 or ir<90";
    }

    void aFileWithAMistakeDoesNotLoad()
    {
        QFETCH(QString, text);
        QFETCH(QString, error);
        QCOMPARE(LoadErrorOf(text), error);
    }

    void aLogIsReadRowByRow_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QStringList>("rows");
        const QStringList rows{"2@0: ir=120 bumper=off", "4@1500: ir=89", "5@1500: bumper=on",
                               "6@4250: ir=0 bumper=on"};
        QTest::newRow("as written by hand")
            << QByteArray("t_s, ir ,bumper\r\n0,120,off\r\n\r\n1.5,89,\n1.500,,ON\n4.25,0,1\n") << rows;
        QTest::newRow("names in any case")
            << QByteArray("T_S,IR,Bumper\n0,120,off\n\n1.5,89,\n1.500,,ON\n4.25,0,1\n") << rows;
        QTest::newRow("as a spreadsheet exports it")
            << QByteArray(
                   "\xEF\xBB\xBF\"t_s\",\"ir\",\"bumper\"\r\n\"0\",\"120\",\"off\"\r\n\r\n\"1.5\",\"89\",\"\"\r\n"
                   "\"1.500\",,\"ON\"\r\n\"4.25\",\"0\",\"1\"\r\n")
            << rows;
        QTest::newRow("column order") << QByteArray("bumper,t_s,battery\noff,0,\"5\"\n\"\",2,\n")
                                      << QStringList{"2@0: bumper=off battery=5", "3@2000: "};
        QTest::newRow("columns that are no inputs")
            << QByteArray("speed,t_s,heading,ir,time\nfast,0,N,5,x\n,1,,,\n") << QStringList{"2@0: ir=5", "3@1000: "};
    }

    void aLogIsReadRowByRow()
    {
        QFETCH(QByteArray, log);
        QFETCH(QStringList, rows);
        writeFile("log.csv", log);
        try {
            const TScenario scenario = ParseScenario("replay log.csv", scenarioPath().toStdString());
            const TSensorLog& read = *scenario.steps.front().log;
            QStringList described;
            for (const TSensorLog::TRow& row : read.rows) {
                QStringList cells;
                for (const TSetting& cell : read.Settings(row))
                    cells << QString::fromStdString(SettingText(cell));
                described << QStringLiteral("%1@%2: %3").arg(row.line).arg(row.ms).arg(cells.join(' '));
            }
            QCOMPARE(described, rows);
            const QString note = QString::fromStdString(IgnoredColumnsNote(read));
            if (QTest::currentDataTag() == QLatin1String("columns that are no inputs"))
                QCOMPARE(note, folder.filePath("log.csv") + ": columns speed, heading, time are not inputs; ignored");
            else
                QCOMPARE(note, QString());
        } catch (const ELoadError& e) {
            QFAIL(e.what());
        }
    }

    void aLogNamedTwiceIsReadOnce()
    {
        writeFile("once.csv", "t_s,ir\n0,5\n");
        const TScenario scenario =
            ParseScenario("replay once.csv\nreplay ./once.csv\nreplay once.csv", scenarioPath().toStdString());
        QCOMPARE(scenario.steps[0].log.get(), scenario.steps[1].log.get());
        QCOMPARE(scenario.steps[0].log.get(), scenario.steps[2].log.get());
        QCOMPARE(scenario.inputs.size(), size_t(2)); // the scenario and its one log
    }

    void aLogWithAMistakeDoesNotLoad_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("error"); // after the log's path
        QTest::newRow("empty") << QByteArray("") << ":1: empty: a header line naming t_s and the sensors expected";
        QTest::newRow("a column that is no input, twice")
            << QByteArray("t_s,speed,ir,Speed\n") << ":1: column Speed twice";
        QTest::newRow("no time column") << QByteArray("ir,bumper\n1,0\n") << ":1: no t_s column";
        QTest::newRow("a column twice") << QByteArray("t_s,ir,ir\n") << ":1: column ir twice";
        QTest::newRow("a column twice in two cases") << QByteArray("t_s,ir,IR\n") << ":1: column ir twice";
        QTest::newRow("the time twice") << QByteArray("t_s,ir,T_S\n") << ":1: column t_s twice";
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
        QTest::newRow("a comma in quotes is no cell")
            << QByteArray("t_s,ir\n0,\"5,6\"\n") << ":2: ir=5,6: a whole number from 0 to 255 expected";
        QTest::newRow("a quote left open") << QByteArray("t_s,ir\n0,\"5\n") << ":2: a quote left open";
        QTest::newRow("CR alone ends a row") << QByteArray("t_s,ir\r0,5\r1,x\r")
                                             << ":3: ir=x: a whole number from 0 "
                                                "to 255 expected";
        QTest::newRow("a control character")
            << QByteArray("t_s,ir\n0,\x1b[31m\n") << ":2: ir=\\x1b[31m: a whole number from 0 to 255 expected";
    }

    void aLogWithAMistakeDoesNotLoad()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, error);
        writeFile("bad.csv", log);
        QCOMPARE(LoadErrorOf("wait 1s\nreplay bad.csv", scenarioPath()), folder.filePath("bad.csv") + error);
    }

    // Only regular files are read: a folder, a pipe or a device cannot hang or swamp the run.
    void aFileThatCannotBeReadDoesNotLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << folder.filePath("missing.scn")
                                 << folder.filePath("missing.scn") + ": cannot read: No such file or directory";
        QTest::newRow("a folder") << folder.path() << folder.path() + ": cannot read: it is a folder";
        QTest::newRow("a device") << "/dev/zero"
                                  << "/dev/zero: cannot read: not a regular file";
        const QString fifo = folder.filePath("fifo.scn");
        ::mkfifo(fifo.toLocal8Bit().constData(), 0600);
        QTest::newRow("a pipe with no writer") << fifo << fifo + ": cannot read: not a regular file";
    }

    void aFileThatCannotBeReadDoesNotLoad()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        try {
            LoadScenario(path.toStdString());
            QFAIL("loaded");
        } catch (const ELoadError& e) {
            QCOMPARE(QString::fromStdString(e.Message()), error);
        }
    }

    void aLogThatIsNoFileDoesNotLoad()
    {
        QCOMPARE(LoadErrorOf("replay /dev/zero", scenarioPath()),
                 scenarioPath() + ":1: cannot read /dev/zero: not a regular file");
    }

    void aFileAboveTheLimitDoesNotLoad()
    {
        QFile big(folder.filePath("big.scn"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(qint64(ScenarioFileLimit) + 1));
        big.close();
        try {
            LoadScenario(big.fileName().toStdString());
            QFAIL("loaded");
        } catch (const ELoadError& e) {
            QCOMPARE(QString::fromStdString(e.Message()),
                     big.fileName() + ": cannot read: larger than 4 MiB, the most a run reads");
        }
    }
};

QTEST_GUILESS_MAIN(TestScenario)
#include "tst_scenario.moc"
