// tavrelo-run as CI runs it: what it prints, the exit status that means each outcome, outputs
// checked before anything runs and never written over an input, each output whole or absent
// (a full disk, two runs at once, a signal), and the trace and JUnit report it writes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <csignal>

#include "program.h"

namespace {

// The attributes of the report's suite and cases, and each case's failure, error or skip.
struct TReport {
    QString error;
    QStringList suites; // "tests failures errors skipped"
    QStringList cases;  // "name|classname|file|line", then "|failure: message" and the like
};

TReport ReadReport(const QString& path)
{
    TReport report;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.error = "missing";
        return report;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"testsuite")
            report.suites << QStringLiteral("%1 %2 %3 %4")
                                 .arg(a.value("tests"), a.value("failures"), a.value("errors"), a.value("skipped"));
        else if (xml.name() == u"testcase")
            report.cases << QStringLiteral("%1|%2|%3|%4")
                                .arg(a.value("name"), a.value("classname"), a.value("file"), a.value("line"));
        else if (xml.name() == u"error")
            report.cases.last() += QStringLiteral("|error(%1): %2").arg(a.value("type"), a.value("message"));
        else if (xml.name() == u"failure" || xml.name() == u"skipped")
            report.cases.last() += QStringLiteral("|%1: %2").arg(xml.name(), a.value("message"));
        else if (xml.name() == u"system-out")
            report.cases.last() += "|out: " + xml.readElementText().trimmed();
    }
    if (xml.hasError())
        report.error = xml.errorString();
    return report;
}

} // namespace

class TestRunnerCli : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& text) { QVERIFY(WriteIn(folder.path(), name, text)); }

    QProcess* start(const QStringList& arguments, const QString& shellPrefix = {})
    {
        return StartIn(this, folder.path(), arguments, shellPrefix);
    }

    static TFinished finish(QProcess* program) { return Finish(program); }

    // Runs the program in the test folder; a shell command before it sets limits.
    TFinished run(const QStringList& arguments, const QString& shellPrefix = {})
    {
        return finish(start(arguments, shellPrefix));
    }

private slots:
    void initTestCase()
    {
        write("pass.scn", "scenario \"Wander at rest\"\nexpect behaviour=Wander\nwait 2s\n");
        write("fail.scn", "set ir=60\nexpect behaviour=Wander\n");
        write("twice.scn", "set ir=60\nexpect behaviour=Wander\nexpect motor=Forward\nwait 1s\n");
        write("bad.scn", "expect behaviour=Wander\nsett ir=5\n");
        write("other/pass.scn", "wait 1s\nexpect time=1\n");
        write("other/elsewhere.scn", "wait 1s\nexpect time=1\n");
        write("nothing.scn", "set ir=5\n");
        write("long.scn", "scenario long\nwait 1000000000s\nexpect time=0\n");
        write("replays.scn", "replay log.csv\nexpect ir=5\n");
        write("log.csv", "t_s,ir\n0,5\n");
        write("bell.scn", "scenario \"bell\x07 \x01\x1b[31m\"\nexpect motor=Left\n");
        write("props.scn", "scenario props\nalways ir<90 => motor=Left\nalways behaviour=none => motor=Off\n");
        write("kept.scn", "always bumper=on => behaviour=Retreat\nalways behaviour=none => motor=Off\n");
    }

    void theStatusSaysWhatHappened_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // what standard error starts with
        QTest::newRow("passed") << QStringList{"pass.scn"} << 0
                                << "PASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 0 failed\n"
                                << "";
        QTest::newRow("one pass") << QStringList{"nothing.scn"} << 0
                                  << "PASS nothing (2 passes, 0 s virtual)\n1 passed, 0 failed\n"
                                  << "nothing.scn: checks nothing";
        QTest::newRow("a step failed") << QStringList{"fail.scn"} << 1 << "FAIL fail\n0 passed, 1 failed\n"
                                       << "fail.scn:2: expected behaviour=Wander, got Collision Avoid (t=0 s;";
        QTest::newRow("a file that does not load") << QStringList{"bad.scn"} << 2 << "FAIL bad\n0 passed, 1 failed\n"
                                                   << "bad.scn:2: unknown step 'sett'";
        QTest::newRow("a missing file") << QStringList{"missing.scn"} << 2 << "FAIL missing\n0 passed, 1 failed\n"
                                        << "missing.scn: cannot read: No such file or directory";
        QTest::newRow("a device") << QStringList{"/dev/zero"} << 2 << "FAIL zero\n0 passed, 1 failed\n"
                                  << "/dev/zero: cannot read: not a regular file";
        QTest::newRow("the others still run, the highest status wins")
            << QStringList{"bad.scn", "fail.scn", "pass.scn"} << 2
            << "FAIL bad\nFAIL fail\nPASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 2 failed\n"
            << "bad.scn:2:";
        QTest::newRow("a name that would play tricks on a terminal")
            << QStringList{"bell.scn"} << 1 << "FAIL bell\\x07 \\x01\\x1b[31m\n0 passed, 1 failed\n"
            << "bell.scn:2: expected motor=Left";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: tavrelo-run [OPTION]... SCENARIO...\n"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "tavrelo-run " TAVRELO_VERSION "\n"
                                 << "";
        QTest::newRow("no file") << QStringList{} << 2 << ""
                                 << "tavrelo-run: no scenario file given\nTry 'tavrelo-run --help'.";
        QTest::newRow("unknown option") << QStringList{"--fast", "pass.scn"} << 2 << ""
                                        << "tavrelo-run: unknown option '--fast'";
        QTest::newRow("speed without show") << QStringList{"--speed", "2", "pass.scn"} << 2 << ""
                                            << "tavrelo-run: --speed is for --show";
        QTest::newRow("hold without show") << QStringList{"--hold", "pass.scn"} << 2 << ""
                                           << "tavrelo-run: --hold is for --show";
        QTest::newRow("a speed of nothing") << QStringList{"--show", "--speed=0", "pass.scn"} << 2 << ""
                                            << "tavrelo-run: --speed takes a number from 0.01 to 1000";
        QTest::newRow("a speed too small to pace") << QStringList{"--show", "--speed=1e-300", "pass.scn"} << 2 << ""
                                                   << "tavrelo-run: --speed takes a number from 0.01 to 1000";
        QTest::newRow("an option without its value") << QStringList{"pass.scn", "--junit"} << 2 << ""
                                                     << "tavrelo-run: --junit needs a value";
        QTest::newRow("a report over a trace")
            << QStringList{"--out", "o", "--junit", "o/pass.csv", "pass.scn"} << 2 << ""
            << "tavrelo-run: the report would write o/pass.csv, and pass.scn would write it too";
        QTest::newRow("a trace over a replayed log") << QStringList{"--out", ".", "replays.scn", "log.scn"} << 2 << ""
                                                     << "tavrelo-run: log.scn would write ./log.csv over " +
                folder.filePath("log.csv") + ", which the run reads";
        QTest::newRow("a report over a scenario") << QStringList{"--junit", "other/../pass.scn", "pass.scn"} << 2 << ""
                                                  << "tavrelo-run: the report would write other/../pass.scn over " +
                folder.filePath("pass.scn") + ", which the run reads";
        QTest::newRow("a page over the JUnit report")
            << QStringList{"--junit", "run.xml", "--report", "./run.xml", "pass.scn"} << 2 << ""
            << "tavrelo-run: the report would write run.xml, and the HTML report would write it too";
        QTest::newRow("an output folder that is a file") << QStringList{"--out", "pass.scn", "fail.scn"} << 2 << ""
                                                         << "tavrelo-run: --out names a folder, and pass.scn is a file";
        QTest::newRow("a report that cannot be written") << QStringList{"--junit", "other", "pass.scn"} << 2 << ""
                                                         << "tavrelo-run: cannot write other: it is a folder";
        QTest::newRow("walks without exploring") << QStringList{"--walks", "5", "props.scn"} << 2 << ""
                                                 << "tavrelo-run: --walks is for --explore";
        QTest::newRow("a seed without exploring") << QStringList{"--seed=5", "props.scn"} << 2 << ""
                                                  << "tavrelo-run: --seed is for --explore";
        QTest::newRow("exploring on the screen") << QStringList{"--explore", "--show", "props.scn"} << 2 << ""
                                                 << "tavrelo-run: --explore runs offscreen; it cannot --show";
        QTest::newRow("no walks") << QStringList{"--explore", "--walks", "0", "props.scn"} << 2 << ""
                                  << "tavrelo-run: --walks takes a whole number from 1 to 1000000000, not '0'";
        QTest::newRow("a seed that is no number") << QStringList{"--explore", "--seed", "-1", "props.scn"} << 2 << ""
                                                  << "tavrelo-run: --seed takes a whole number from 0 to";
        QTest::newRow("no file with a rule to explore")
            << QStringList{"--explore", "pass.scn", "nothing.scn"} << 2
            << "SKIP Wander at rest: no rule to explore\nSKIP nothing: no rule to explore\n"
               "0 passed, 0 failed, 2 skipped\n"
            << "tavrelo-run: no file given has a rule to explore: write an always or never rule\n";
        QTest::newRow("keep going while exploring")
            << QStringList{"--explore", "--keep-going", "props.scn"} << 2 << ""
            << "tavrelo-run: --keep-going is for plain runs: exploring already goes on past a broken rule";
        QTest::newRow("a report where nothing can be written")
            << QStringList{"--out", "unmade/o", "--junit", "/proc/x.xml", "pass.scn"} << 2 << ""
            << "tavrelo-run: cannot write /proc/x.xml: ";
        QTest::newRow("a page where nothing can be written")
            << QStringList{"--report", "/proc/self/x/y.html", "pass.scn"} << 2 << ""
            << "tavrelo-run: cannot ";
        QTest::newRow("a name that would split a message")
            << QStringList{"new\nline.scn"} << 2 << "FAIL new\\x0aline\n0 passed, 1 failed\n"
            << "new\\x0aline.scn: cannot read: No such file or directory\n";
        QTest::newRow("one file named twice runs once")
            << QStringList{"pass.scn", "./pass.scn", "other/../pass.scn"} << 0
            << "PASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 0 failed\n"
            << "";
        QTest::newRow("a coverage of more than all") << QStringList{"--min-coverage", "101", "pass.scn"} << 2 << ""
                                                     << "tavrelo-run: --min-coverage takes a percentage from 0 to 100";
        QTest::newRow("a display that cannot be opened") << QStringList{"--show", "pass.scn"} << 2 << ""
                                                         << "tavrelo-run: cannot open display :97";
    }

    void theStatusSaysWhatHappened()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const TFinished finished =
            run(arguments, arguments.contains("--show") ? "export DISPLAY=:97; unset QT_QPA_PLATFORM;" : "");
        QCOMPARE(finished.status, status);
        if (arguments == QStringList{"--help"})
            QVERIFY2(finished.out.startsWith(out), qPrintable(finished.out));
        else
            QCOMPARE(finished.out, out);
        if (err.isEmpty())
            QCOMPARE(finished.err, QString());
        else
            QVERIFY2(finished.err.startsWith(err), qPrintable(finished.err));
        QVERIFY(!QFile::exists(folder.filePath("unmade"))); // a refused run leaves no folder it made
    }

    void theJUnitReportHoldsEveryScenario()
    {
        const TFinished finished = run({"--keep-going", "--out", "o", "--junit", "reports/run.xml", "pass.scn",
                                        "twice.scn", "bad.scn", "other/elsewhere.scn", "bell.scn"});
        QCOMPARE(finished.status, 2);
        const TReport report = ReadReport(folder.filePath("reports/run.xml")); // its folder made where missing
        QCOMPARE(report.error, QString());
        // A scenario with two failed steps is one failed test.
        QCOMPARE(report.suites, QStringList{"5 2 1 0"});
        QCOMPARE(
            report.cases,
            (QStringList{"Wander at rest|pass.scn|pass.scn||out: [[ATTACHMENT|o/pass.png]]",
                         "twice|twice.scn|twice.scn|2|failure: twice.scn:2: expected behaviour=Wander, got Collision "
                         "Avoid (t=0 s; ir=60 bumper=off battery=96 time=0)|out: [[ATTACHMENT|o/twice.png]]",
                         "bad|bad.scn|bad.scn||error(load): bad.scn:2: unknown step 'sett': a step is scenario, "
                         "set, press, type, wait, expect, wait-until, replay, always or never",
                         "elsewhere|other|other/elsewhere.scn||out: [[ATTACHMENT|o/elsewhere.png]]",
                         "bell\uFFFD \uFFFD\uFFFD[31m|bell.scn|bell.scn|2|failure: bell.scn:2: expected motor=Left, "
                         "got Forward (t=0 s; ir=100 bumper=off battery=96 time=0)|out: [[ATTACHMENT|o/bell.png]]"}));
        // The failure's text holds every failed step.
        QVERIFY(ReadText(folder.filePath("reports/run.xml")).contains("twice.scn:3: expected motor=Forward, got Left"));
    }

    // A name that would open an element, or end the file's text, stays text in every XML output.
    void aNameStaysTextInEveryPicture()
    {
        write("tags.scn", "scenario \"<svg onload=x> & </title>\x07\"\nexpect motor=Left\n");
        QCOMPARE(run({"--out", "tags", "--junit", "tags/run.xml", "tags.scn"}).status, 1);
        for (const char* written : {"tags/tags.svg", "tags/run.xml"}) {
            QFile file(folder.filePath(written));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&file);
            QStringList elements;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    elements << xml.name().toString();
            QVERIFY2(!xml.hasError(), qPrintable(QString(written) + ": " + xml.errorString()));
            QVERIFY2(!elements.contains("svg") || elements.count("svg") == 1, written);
        }
    }

    void theTraceHasARowForEveryPass()
    {
        const TFinished finished = run({"--out", "traces", "pass.scn", "fail.scn"});
        QCOMPARE(finished.status, 1);
        QCOMPARE(ReadText(folder.filePath("traces/pass.csv")),
                 QStringLiteral("pass,t_s,cause,line,ir,bumper,battery,time,behaviour,motor,retreat,collision_avoid,"
                                "call_for_help,wander\n"
                                "0,0,start,,100,0,96,0,Wander,Forward,0,0,0,1\n"
                                "1,1,tick,,100,0,96,1,Wander,Forward,0,0,0,1\n"
                                "2,2,tick,,100,0,96,2,Wander,Forward,0,0,0,1\n"));
        QCOMPARE(ReadText(folder.filePath("traces/fail.csv")).split('\n').at(2),
                 QString("1,0,set,1,60,0,96,0,Collision Avoid,Left,0,1,0,1"));
        for (const char* picture : {"traces/pass.svg", "traces/pass.png", "traces/fail.svg", "traces/fail.png"})
            QVERIFY2(QFile::exists(folder.filePath(picture)), picture);
        QCOMPARE(QDir(folder.filePath("traces")).entryList(QDir::Files | QDir::Hidden).size(), 6); // nothing else
    }

    // A file beyond what the system lets the program write stands for a full disk: the report
    // that stood there before stays as it was, and the status says an output failed.
    void aFullDiskLeavesEarlierOutputsAsTheyWere()
    {
        write("full/run.xml", "earlier report");
        write("full/pass.svg", "earlier picture");
        const TFinished finished =
            run({"--keep-going", "--out", "full", "--junit", "full/run.xml", "pass.scn", "twice.scn"}, "ulimit -f 1;");
        QCOMPARE(finished.status, 2);
        QVERIFY2(finished.err.contains("tavrelo-run: cannot write full/pass.png: File too large"),
                 qPrintable(finished.err));
        QVERIFY2(finished.err.contains("tavrelo-run: cannot write full/run.xml: File too large"),
                 qPrintable(finished.err));
        QCOMPARE(ReadText(folder.filePath("full/run.xml")), QString("earlier report"));
        QCOMPARE(ReadText(folder.filePath("full/pass.svg")), QString("earlier picture"));
        QVERIFY(!QFile::exists(folder.filePath("full/pass.png")));
        QCOMPARE(QDir(folder.filePath("full")).entryList(QDir::Files | QDir::Hidden).size(), 4); // no leftovers
    }

    void aStandardOutputThatCannotBeWrittenFails()
    {
        const TFinished finished = run({"pass.scn"}, "exec >/dev/full;");
        QCOMPARE(finished.status, 2);
        QVERIFY2(finished.err.startsWith("tavrelo-run: cannot write standard output: No space left on device"),
                 qPrintable(finished.err));
    }

    void twoRunsAtOnceEachWriteAWholeTrace()
    {
        write("ticks.scn", "wait 30000s\n");
        QProcess* first = start({"--out", "both", "ticks.scn"});
        QProcess* second = start({"--out", "both", "ticks.scn"});
        QCOMPARE(finish(first).status, 0);
        QCOMPARE(finish(second).status, 0);
        const QStringList rows = ReadText(folder.filePath("both/ticks.csv")).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 1 + 30001);
        QCOMPARE(rows.count(rows.front()), 1); // one header
    }

    // Interrupted, the run stops where it stands, writes whole outputs for what ran, lists what
    // did not run, and ends with 128 plus the signal's number.
    void aSignalStopsTheRunAndKeepsItsOutputs_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aSignalStopsTheRunAndKeepsItsOutputs()
    {
        QFETCH(int, signal);
        QProcess* program = start({"--out", "cut", "--junit", "cut/run.xml", "pass.scn", "long.scn", "fail.scn"});
        // Once the first file's result is out, the second runs for a long while.
        QTRY_VERIFY_WITH_TIMEOUT(program->bytesAvailable() > 0 || program->waitForReadyRead(50), 20000);
        QTest::qWait(300);
        ::kill(static_cast<pid_t>(program->processId()), signal);
        const TFinished finished = finish(program);
        QCOMPARE(finished.status, 128 + signal);
        QCOMPARE(finished.out,
                 QString("PASS Wander at rest (3 passes, 2 s virtual)\nFAIL long (interrupted)\n"
                         "NOT RUN fail\n1 passed, 1 failed, 1 not run\n"));
        QVERIFY2(finished.err.startsWith("long.scn:2: interrupted at t="), qPrintable(finished.err));
        const TReport report = ReadReport(folder.filePath("cut/run.xml"));
        QCOMPARE(report.error, QString());
        QCOMPARE(report.suites, QStringList{"3 0 1 1"});
        QVERIFY2(report.cases[1].startsWith("long|long.scn|long.scn|2|error(run): long.scn:2: interrupted at t="),
                 qPrintable(report.cases[1]));
        QCOMPARE(report.cases[2], QString("fail|fail.scn|fail.scn||skipped: not run: the run was interrupted"));
        // The trace is whole: every row complete, the last one the moment it stopped.
        const QStringList rows = ReadText(folder.filePath("cut/long.csv")).split('\n');
        QVERIFY(rows.size() > 100);
        QCOMPARE(rows.last(), QString()); // ends with a whole row
        QVERIFY(rows[rows.size() - 2].endsWith(",Wander,Forward,0,0,0,1"));
        QVERIFY(QFile::exists(folder.filePath("cut/long.png")));
        QCOMPARE(QDir(folder.filePath("cut")).entryList(QDir::Files | QDir::Hidden).size(), 7); // no leftovers
    }

    // A broken rule found and shrunk: the failure names the file's rule, the counterexample
    // follows it, and with --out it is written beside the walk as found, with its trace and
    // timeline; run on its own, it fails at the rule. A rule that tested nothing is named.
    void exploringFindsAndShrinksABrokenRule()
    {
        write("found/props.9.counterexample.scn", "from a run when line 9 was a rule\n");
        const QStringList arguments{"--explore", "--seed",  "8127",          "--out",
                                    "found",     "--junit", "found/run.xml", "props.scn"};
        const TFinished finished = run(arguments);
        QCOMPARE(finished.status, 1);
        QVERIFY2(finished.out.startsWith("FAIL props (1 of 2 rules broken; 1000 walks, "), qPrintable(finished.out));
        QVERIFY2(finished.out.contains(" steps, seed 8127)\n    in charge (passes): "), qPrintable(finished.out));
        QVERIFY2(
            finished.out.contains("\n    props.scn:3 always behaviour=none => motor=Off: left side held at 0 checks\n"),
            qPrintable(finished.out));
        QVERIFY(finished.out.endsWith("\n0 passed, 1 failed\n"));
        const QString counterexample = "# Counterexample to props.scn:2, found by tavrelo-run --explore --seed 8127, "
                                       "walk 2, shrunk from 11 steps\n"
                                       "scenario \"props: counterexample to line 2\"\n"
                                       "always ir<90 => motor=Left\n"
                                       "set ir=89\n"
                                       "set bumper=on\n";
        const QString steps = finished.out.section(" walks, ", 1).section(" steps", 0, 0);
        QCOMPARE(finished.err,
                 "props.scn:2: always ir<90 => motor=Left broken by line 5 of the counterexample below "
                 "(t=0 s; ir=89 bumper=on battery=96 time=0; behaviour Retreat, motor Reverse)\n" +
                     counterexample +
                     "props.scn:3: always behaviour=none => motor=Off: never tested: behaviour=none never held in " +
                     steps + " steps; behaviour reached Retreat, Collision Avoid, Wander\n");
        QCOMPARE(ReadText(folder.filePath("found/props.2.counterexample.scn")), counterexample);
        QVERIFY(ReadText(folder.filePath("found/props.2.found.scn"))
                    .startsWith("# Walk 2 of tavrelo-run --explore --seed 8127"));
        for (const char* written : {"found/props.2.counterexample.csv", "found/props.2.counterexample.png"})
            QVERIFY2(QFile::exists(folder.filePath(written)), written);
        QVERIFY(!QFile::exists(folder.filePath("found/props.9.counterexample.scn"))); // stale, removed
        const TReport report = ReadReport(folder.filePath("found/run.xml"));
        QCOMPARE(report.suites, QStringList{"1 1 0 0"});
        QVERIFY2(report.cases[0].startsWith("props|props.scn|props.scn|2|failure: props.scn:2: always ir<90"),
                 qPrintable(report.cases[0]));
        QVERIFY2(report.cases[0].endsWith("|out: [[ATTACHMENT|found/props.2.counterexample.png]]\nprops.scn:3: always "
                                          "behaviour=none => motor=Off: never tested: behaviour=none never held in " +
                                          steps + " steps; behaviour reached Retreat, Collision Avoid, Wander"),
                 qPrintable(report.cases[0]));
        QVERIFY(ReadText(folder.filePath("found/run.xml")).contains("set bumper=on"));

        const TFinished alone = run({"found/props.2.counterexample.scn"});
        QCOMPARE(alone.status, 1);
        QVERIFY2(
            alone.err.startsWith("found/props.2.counterexample.scn:3: always ir<90 => motor=Left broken by line 5"),
            qPrintable(alone.err));

        // The same seed gives the same output, byte for byte.
        const TFinished again = run(arguments);
        QCOMPARE(again.out, finished.out);
        QCOMPARE(again.err, finished.err);
    }

    // A counterexample names a replayed log from where it stands, also when --out leads there
    // through a symbolic link, so that it loads and fails on its own.
    void aCounterexampleReplaysItsLogFromWhereItStands()
    {
        write("rep/log.csv", "t_s,ir\n0,50\n");
        write("rep/r.scn", "replay log.csv\nnever ir=7\n");
        QVERIFY(QDir(folder.path()).mkpath("deep/real/out"));
        QVERIFY(QFile::link(folder.filePath("deep/real/out"), folder.filePath("linked")));
        const TFinished finished = run({"--explore", "--seed", "1", "--out", "linked", "rep/r.scn"});
        QCOMPARE(finished.status, 1);
        const QString counterexample = ReadText(folder.filePath("linked/r.2.counterexample.scn"));
        QVERIFY2(counterexample.contains("\nreplay ../../../rep/log.csv\n"), qPrintable(counterexample));
        const TFinished alone = run({"linked/r.2.counterexample.scn"});
        QCOMPARE(alone.status, 1);
        QVERIFY2(alone.err.startsWith("linked/r.2.counterexample.scn:"), qPrintable(alone.err));
    }

    // Every rule of a file: each broken one has its counterexample, in the order of their lines, in
    // every output.
    void exploringGoesOnPastABrokenRule()
    {
        write("two.scn", "scenario two\nnever time>=200\nalways ir<90 => motor=Left\nnever behaviour=none\n");
        const TFinished finished =
            run({"--explore", "--seed", "8127", "--out", "two", "--junit", "two/run.xml", "two.scn"});
        QCOMPARE(finished.status, 1);
        QVERIFY2(finished.out.startsWith("FAIL two (2 of 3 rules broken; 1000 walks, "), qPrintable(finished.out));
        const QStringList failures = finished.err.split('\n').filter(QRegularExpression("^two\\.scn:"));
        QCOMPARE(failures.size(), 2);
        QVERIFY2(failures[0].startsWith("two.scn:2: never time>=200 broken by the tick at t=200 s, in the "
                                        "counterexample below"),
                 qPrintable(failures[0]));
        QVERIFY2(failures[1].startsWith("two.scn:3: always ir<90 => motor=Left broken by line 5 of the "
                                        "counterexample below"),
                 qPrintable(failures[1]));
        QVERIFY(finished.err.contains("\nnever time>=200\nwait 200s\n"));
        for (const char* written : {"two/two.2.counterexample.scn", "two/two.2.found.scn",
                                    "two/two.3.counterexample.scn", "two/two.3.found.scn"})
            QVERIFY2(QFile::exists(folder.filePath(written)), written);
        const QString junit = ReadText(folder.filePath("two/run.xml"));
        QVERIFY(junit.contains("scenario &quot;two: counterexample to line 2&quot;"));
        QVERIFY(junit.contains("scenario &quot;two: counterexample to line 3&quot;"));
        QCOMPARE(ReadReport(folder.filePath("two/run.xml")).suites, QStringList{"1 1 0 0"});
    }

    // A folder of scenarios: the files with a rule are explored, the others skipped, and the run
    // passes when the explored ones do.
    void exploringAFolderSkipsFilesWithoutARule()
    {
        const TFinished finished = run({"--explore", "--walks", "20", "--seed", "3", "--junit", "folder.xml",
                                        "pass.scn", "kept.scn", "nothing.scn"});
        QCOMPARE(finished.status, 0);
        QVERIFY2(finished.out.startsWith("SKIP Wander at rest: no rule to explore\nPASS kept (20 walks, 1000 steps, "
                                         "seed 3)\n"),
                 qPrintable(finished.out));
        QVERIFY2(finished.out.endsWith("\nSKIP nothing: no rule to explore\n1 passed, 0 failed, 2 skipped\n"),
                 qPrintable(finished.out));
        const TReport report = ReadReport(folder.filePath("folder.xml"));
        QCOMPARE(report.suites, QStringList{"3 0 0 2"});
        QCOMPARE(report.cases[0], QString("Wander at rest|pass.scn|pass.scn||skipped: no rule to explore"));
    }

    // A rule whose left side never held tested nothing: a note, not a failure.
    void aRuleNeverTestedIsNamed()
    {
        const TFinished finished = run({"--explore", "--walks", "20", "--seed", "3", "kept.scn"});
        QCOMPARE(finished.status, 0);
        QVERIFY2(finished.out.startsWith("PASS kept (20 walks, 1000 steps, seed 3)\n"), qPrintable(finished.out));
        QCOMPARE(finished.err,
                 QString("kept.scn:2: always behaviour=none => motor=Off: never tested: behaviour=none "
                         "never held in 1000 steps; behaviour reached Retreat, Collision Avoid, "
                         "Wander\n"));
        // Without a seed, one is drawn and printed, so that the walks can be run again.
        const TFinished drawn = run({"--explore", "--walks", "2", "kept.scn"});
        QVERIFY2(QRegularExpression("^PASS kept \\(2 walks, 100 steps, seed [0-9]+\\)\n").match(drawn.out).hasMatch(),
                 qPrintable(drawn.out));
    }

    // Interrupted, exploring stops where it stands: the file is an error of the run, not of its
    // loading.
    void anInterruptedExploreIsAnErrorOfTheRun()
    {
        QProcess* program = start({"--explore", "--walks", "100000000", "--junit", "cut.xml", "kept.scn"});
        QTest::qWait(1500);
        ::kill(static_cast<pid_t>(program->processId()), SIGINT);
        const TFinished finished = finish(program);
        QCOMPARE(finished.status, 128 + SIGINT);
        QVERIFY2(finished.out.startsWith("FAIL kept (interrupted at walk "), qPrintable(finished.out));
        const TReport report = ReadReport(folder.filePath("cut.xml"));
        QVERIFY2(report.cases.value(0).startsWith("kept|kept.scn|kept.scn||error(run): kept.scn: interrupted at walk "),
                 qPrintable(report.cases.value(0)));
    }

    // Coverage over the run's passes; with a least share asked for, the gate is one more test,
    // passed or failed, counted in the closing line and in the JUnit report.
    void coverageIsCountedOverTheRun_data()
    {
        QTest::addColumn<QString>("least");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QString>("closing");
        // pass.scn and reach.scn reach 10 of the 19 items: 52.63 percent.
        QTest::newRow("at the share reached")
            << "52.6" << 0 << "PASS coverage: 10 of 19 items reached (52.6%), at least 52.6%"
            << "3 passed, 0 failed";
        QTest::newRow("just above it") << "52.7" << 1 << "FAIL coverage: 10 of 19 items reached (52.6%), below 52.7%"
                                       << "2 passed, 1 failed";
    }

    void coverageIsCountedOverTheRun()
    {
        QFETCH(QString, least);
        QFETCH(int, status);
        QFETCH(QString, gate);
        QFETCH(QString, closing);
        write("reach.scn", "set ir=60\nexpect behaviour=\"Collision Avoid\"\nset ir=89\nset ir=90\n");
        const TFinished finished =
            run({"--coverage", "--min-coverage", least, "--junit", "gate.xml", "pass.scn", "reach.scn"});
        QCOMPARE(finished.status, status);
        QVERIFY2(finished.out.contains("\nnot reached  Retreat in charge\n"), qPrintable(finished.out));
        QVERIFY2(finished.out.contains("\nreached      Collision Avoid in charge   2 passes, first at reach.scn:1\n"),
                 qPrintable(finished.out));
        QVERIFY2(finished.out.endsWith("\ncoverage: 10 of 19 items reached\n" + gate + "\n" + closing + "\n"),
                 qPrintable(finished.out));
        QCOMPARE(finished.err.isEmpty(), status == 0);
        const TReport report = ReadReport(folder.filePath("gate.xml"));
        QCOMPARE(report.suites, QStringList{status ? "3 1 0 0" : "3 0 0 0"});
        const QString failure = "|failure: coverage: " + gate.section(": ", 1);
        QCOMPARE(report.cases.last(), "coverage|tavrelo-run||" + (status ? failure : QString()));
    }

    // Files of one name in different folders are all run, their outputs in subfolders named by
    // the part of their folders that tells them apart; other files keep their places.
    void filesOfOneNameGoToFoldersOfTheirOwn()
    {
        write("ci/a/x.scn", "expect time=0\n");
        write("ci/b/x.scn", "set ir=60\nexpect motor=Left\n");
        const TFinished finished =
            run({"--out", "apart", "--junit", "apart/run.xml", "ci/a/x.scn", "ci/b/x.scn", "pass.scn"});
        QCOMPARE(finished.status, 0);
        QCOMPARE(finished.out,
                 QString("PASS x (1 pass, 0 s virtual)\nPASS x (2 passes, 0 s virtual)\n"
                         "PASS Wander at rest (3 passes, 2 s virtual)\n3 passed, 0 failed\n"));
        QCOMPARE(ReadText(folder.filePath("apart/a/x.csv")).count('\n'), 2);
        QCOMPARE(ReadText(folder.filePath("apart/b/x.csv")).count('\n'), 3);
        QVERIFY(QFile::exists(folder.filePath("apart/pass.csv")));
        QVERIFY(ReadText(folder.filePath("apart/run.xml")).contains("[[ATTACHMENT|apart/b/x.png]]"));
        QCOMPARE(run({"ci/a/x.scn", "ci/b/x.scn"}).status, 0);
        QVERIFY(!QFile::exists(folder.filePath("a"))); // without --out, no folder at all

        // Explored, each counterexample stands in its file's folder, with its trace and timeline.
        write("ci/c/r.scn", "never ir=5\n");
        write("ci/d/r.scn", "never bumper=on\n");
        QCOMPARE(run({"--explore", "--seed", "1", "--out", "explored", "ci/c/r.scn", "ci/d/r.scn"}).status, 1);
        for (const char* written : {"explored/c/r.1.counterexample.scn", "explored/c/r.1.counterexample.csv",
                                    "explored/d/r.1.counterexample.png", "explored/d/r.1.found.scn"})
            QVERIFY2(QFile::exists(folder.filePath(written)), written);
    }

    // Columns of a robot's log that are no inputs are ignored, and named once.
    void aLogsOtherColumnsAreNamedOnce()
    {
        write("robot.csv", "t_s,speed,ir,heading\n0,3,50,N\n1,4,95,E\n");
        write("robot.scn", "replay robot.csv\nexpect ir=95\nreplay robot.csv\n");
        write("robot2.scn", "replay robot.csv\n");
        const TFinished finished = run({"robot.scn", "robot2.scn"});
        QCOMPARE(finished.status, 0);
        QCOMPARE(finished.err,
                 QString("robot.csv: columns speed, heading are not inputs; ignored\n"
                         "robot2.scn: checks nothing\n"));
    }

    // A file that no longer loads leaves none of an earlier run's outputs beside this run's.
    void aFileThatDoesNotLoadLeavesNoEarlierOutputs()
    {
        write("stale/bad.csv", "earlier trace");
        write("stale/bad.png", "earlier picture");
        const TFinished finished = run({"--out", "stale", "bad.scn"});
        QCOMPARE(finished.status, 2);
        QVERIFY(!QFile::exists(folder.filePath("stale/bad.csv")));
        QVERIFY(!QFile::exists(folder.filePath("stale/bad.png")));
    }
};

QTEST_GUILESS_MAIN(TestRunnerCli)
#include "tst_runner_cli.moc"
