// tavrelo-run as CI runs it: what it prints, the exit status that means each outcome, outputs
// checked before anything runs, and the trace and JUnit report it writes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

class TestRunnerCli : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& text)
    {
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Runs the program in the test folder.
    Finished run(const QStringList& arguments)
    {
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.start(TAVRELO_RUN, arguments);
        program.waitForFinished(60000);
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        write("pass.scn", "scenario \"Wander at rest\"\nexpect behaviour=Wander\nwait 2s\n");
        write("fail.scn", "set ir=60\nexpect behaviour=Wander\n");
        write("bad.scn", "expect behaviour=Wander\nsett ir=5\n");
        write("other/pass.scn", "wait 1s\n");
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
        QTest::newRow("a step failed") << QStringList{"fail.scn"} << 1 << "FAIL fail\n0 passed, 1 failed\n"
                                       << "fail.scn:2: expected behaviour=Wander, got Collision Avoid (t=0 s;";
        QTest::newRow("a file that does not load") << QStringList{"bad.scn"} << 2 << "FAIL bad\n0 passed, 1 failed\n"
                                                   << "bad.scn:2: unknown step 'sett'";
        QTest::newRow("a missing file") << QStringList{"missing.scn"} << 2 << "FAIL missing\n0 passed, 1 failed\n"
                                        << "missing.scn: cannot read: No such file or directory";
        QTest::newRow("the others still run, the highest status wins")
            << QStringList{"bad.scn", "fail.scn", "pass.scn"} << 2
            << "FAIL bad\nFAIL fail\nPASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 2 failed\n"
            << "bad.scn:2:";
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
        QTest::newRow("a speed of nothing") << QStringList{"--show", "--speed=0", "pass.scn"} << 2 << ""
                                            << "tavrelo-run: --speed takes a number above 0";
        QTest::newRow("an option without its value") << QStringList{"pass.scn", "--junit"} << 2 << ""
                                                     << "tavrelo-run: --junit needs a value";
        QTest::newRow("two stems would collide")
            << QStringList{"--out", "o", "pass.scn", "other/pass.scn"} << 2 << ""
            << "tavrelo-run: pass.scn and other/pass.scn would both write o/pass.csv";
        QTest::newRow("an output folder that is a file") << QStringList{"--out", "pass.scn", "fail.scn"} << 2 << ""
                                                         << "tavrelo-run: cannot make the folder pass.scn";
        QTest::newRow("a report that cannot be written") << QStringList{"--junit", "other", "pass.scn"} << 2 << ""
                                                         << "tavrelo-run: cannot write other: it is a folder";
    }

    void theStatusSaysWhatHappened()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Finished finished = run(arguments);
        QCOMPARE(finished.status, status);
        if (arguments == QStringList{"--help"})
            QVERIFY2(finished.out.startsWith(out), qPrintable(finished.out));
        else
            QCOMPARE(finished.out, out);
        if (err.isEmpty())
            QCOMPARE(finished.err, QString());
        else
            QVERIFY2(finished.err.startsWith(err), qPrintable(finished.err));
    }

    void theJUnitReportHoldsEveryScenario()
    {
        const Finished finished =
            run({"--keep-going", "--junit", "reports/run.xml", "pass.scn", "fail.scn", "bad.scn", "other/pass.scn"});
        QCOMPARE(finished.status, 2);
        QFile file(folder.filePath("reports/run.xml")); // its folder made where missing
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList suites;
        QStringList cases;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == u"testsuite")
                suites << QStringLiteral("%1 %2 %3").arg(a.value("tests"), a.value("failures"), a.value("errors"));
            else if (xml.name() == u"testcase")
                cases << QStringLiteral("%1|%2|%3").arg(a.value("name"), a.value("classname"), a.value("file"));
            else if (xml.name() == u"failure" || xml.name() == u"error")
                cases.last() += QStringLiteral("|%1: %2").arg(xml.name(), a.value("message"));
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(suites, QStringList{"4 1 1"});
        QCOMPARE(cases,
                 (QStringList{"Wander at rest|.|pass.scn",
                              "fail|.|fail.scn|failure: fail.scn:2: expected behaviour=Wander, got Collision Avoid "
                              "(t=0 s; ir=60 bumper=off battery=96 time=0)",
                              "bad|.|bad.scn|error: bad.scn:2: unknown step 'sett': a step is scenario, set, press, "
                              "wait, expect, wait-until or replay",
                              "pass|other|other/pass.scn"}));
    }

    void theTraceHasARowForEveryPass()
    {
        const Finished finished = run({"--out", "traces", "pass.scn", "fail.scn"});
        QCOMPARE(finished.status, 1);
        QFile pass(folder.filePath("traces/pass.csv"));
        QVERIFY(pass.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(pass.readAll()),
                 QStringLiteral("pass,t_s,cause,line,ir,bumper,battery,time,behaviour,motor,retreat,collision_avoid,"
                                "call_for_help,wander\n"
                                "0,0,start,,100,0,96,0,Wander,Forward,0,0,0,1\n"
                                "1,1,tick,,100,0,96,1,Wander,Forward,0,0,0,1\n"
                                "2,2,tick,,100,0,96,2,Wander,Forward,0,0,0,1\n"));
        QFile fail(folder.filePath("traces/fail.csv"));
        QVERIFY(fail.open(QIODevice::ReadOnly));
        QCOMPARE(fail.readAll().split('\n').at(2), QByteArray("1,0,set,1,60,0,96,0,Collision Avoid,Left,0,1,0,1"));
        for (const char* picture : {"traces/pass.svg", "traces/pass.png", "traces/fail.svg", "traces/fail.png"})
            QVERIFY2(QFile::exists(folder.filePath(picture)), picture);
    }
};

QTEST_GUILESS_MAIN(TestRunnerCli)
#include "tst_runner_cli.moc"
