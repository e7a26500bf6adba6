// tavrelo-run --record as a program, on the offscreen platform: what it refuses before the window
// opens, a file it never writes over, and a session ended by a signal, saved whole and replayed
// to the same trace.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "program.h"

namespace {

// The trace's rows without t_s and line.
QStringList Rows(const QString& path)
{
    QStringList rows;
    for (const QString& row : ReadText(path).split('\n', Qt::SkipEmptyParts)) {
        QStringList cells = row.split(',');
        cells.removeAt(3);
        cells.removeAt(1);
        rows << cells.join(',');
    }
    return rows;
}

} // namespace

class TestRecordCli : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& text) { QVERIFY(WriteIn(folder.path(), name, text)); }

    QProcess* start(const QStringList& arguments, const QString& shellPrefix = {})
    {
        return StartIn(this, folder.path(), arguments, shellPrefix);
    }

    static TFinished finish(QProcess* program) { return Finish(program); }

    // Whether the recording's file has begun.
    bool begun(const QString& part)
    {
        return QTest::qWaitFor([&] { return QFile(folder.filePath(part)).size() > 0; }, 20000);
    }

private slots:
    void initTestCase()
    {
        write("pass.scn", "wait 1s\n");
        write("there.scn", "someone's scenario\n");
        write("left.scn.part", "a session that died\n");
    }

    void refusedBeforeTheWindowOpens_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("scenario files") << QStringList{"--record", "new.scn", "pass.scn"}
                                        << "tavrelo-run: --record takes no scenario files\n"
                                           "Try 'tavrelo-run --help'.\n";
        QTest::newRow("--show") << QStringList{"--show", "--record", "new.scn"}
                                << "tavrelo-run: --show is for running scenarios, not for --record\n"
                                   "Try 'tavrelo-run --help'.\n";
        QTest::newRow("--keep-going") << QStringList{"--record=new.scn", "--keep-going"}
                                      << "tavrelo-run: --keep-going is for running scenarios, not for --record\n"
                                         "Try 'tavrelo-run --help'.\n";
        QTest::newRow("a file that exists")
            << QStringList{"--record", "there.scn"}
            << "tavrelo-run: there.scn exists, and a recording never writes over a file\n";
        QTest::newRow("a recording that did not end")
            << QStringList{"--record", "left.scn"}
            << "tavrelo-run: left.scn.part exists: an earlier recording that did not end; look at it, then move "
               "it away\n";
        QTest::newRow("a trace over the recording") << QStringList{"--record", "o/new.csv", "--out", "o"}
                                                    << "tavrelo-run: --out would write o/new.csv, where the "
                                                       "recording goes\n";
        QTest::newRow("no display") << QStringList{"--record", "new.scn", "--out", "made/o"}
                                    << "tavrelo-run: cannot open display :97\n";
        QTest::newRow("a folder that is not there")
            << QStringList{"--record", "missing/new.scn", "--out", "made/o"}
            << "tavrelo-run: cannot write missing/new.scn.part: No such file or directory\n";
    }

    void refusedBeforeTheWindowOpens()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        const bool display = QTest::currentDataTag() == QLatin1String("no display");
        const TFinished finished =
            finish(start(arguments, display ? "export DISPLAY=:97; unset QT_QPA_PLATFORM;" : ""));
        QCOMPARE(finished.status, 2);
        QCOMPARE(finished.err, err);
        QCOMPARE(finished.out, QString());
        QCOMPARE(ReadText(folder.filePath("there.scn")), QString("someone's scenario\n"));
        QCOMPARE(ReadText(folder.filePath("left.scn.part")), QString("a session that died\n"));
        for (const char* made : {"new.scn", "new.scn.part", "left.scn", "o/new.csv.part", "made"})
            QVERIFY2(!QFile::exists(folder.filePath(made)), made); // not even an empty --out folder
    }

    // Ended by a polite kill, the session is saved whole: FILE replays to the live trace.
    void aSessionEndedBySigtermIsSavedWhole()
    {
        QProcess* program = start({"--record", "rec.scn", "--out", "live"});
        QVERIFY(begun("rec.scn.part"));
        QTest::qWait(1200); // a tick of the platform's timer
        ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
        const TFinished finished = finish(program);
        QCOMPARE(finished.status, 0);
        QVERIFY2(finished.out.startsWith("Recorded 0 actions and "), qPrintable(finished.out));
        QVERIFY(!QFile::exists(folder.filePath("rec.scn.part")));
        const QString recorded = ReadText(folder.filePath("rec.scn"));
        QVERIFY2(recorded.contains(QRegularExpression("\nwait \\d+m?s\nexpect time=[1-9]\n$")), qPrintable(recorded));
        QVERIFY2(recorded.contains(
                     QRegularExpression("\nscenario \"Recorded \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\"\n")),
                 qPrintable(recorded));

        const TFinished replayed = finish(start({"--out", "replay", "rec.scn"}));
        QCOMPARE(replayed.status, 0);
        QCOMPARE(Rows(folder.filePath("replay/rec.csv")), Rows(folder.filePath("live/rec.csv")));
        QVERIFY(QFile::exists(folder.filePath("live/rec.png")));
    }

    void aFileThatAppearsMeanwhileIsNotWrittenOver()
    {
        QProcess* program = start({"--record", "late.scn"});
        QVERIFY(begun("late.scn.part"));
        write("late.scn", "written meanwhile\n");
        ::kill(static_cast<pid_t>(program->processId()), SIGINT);
        const TFinished finished = finish(program);
        QCOMPARE(finished.status, 2);
        QCOMPARE(finished.err,
                 "tavrelo-run: late.scn appeared while recording; the recording stays in late.scn.part\n");
        QCOMPARE(ReadText(folder.filePath("late.scn")), QString("written meanwhile\n"));
        const QString recorded = ReadText(folder.filePath("late.scn.part"));
        QVERIFY2(recorded.contains(QRegularExpression("\nexpect time=\\d+\n$")), qPrintable(recorded));
    }

    // The recording's folder removed during the session: said at the next step, and the whole
    // recording saved in the working folder at the end, with status 2.
    void aRecordingWhoseFolderGoesIsSavedElsewhere()
    {
        QDir(folder.path()).mkpath("gone");
        QProcess* program = start({"--record", "gone/s.scn"});
        QVERIFY(begun("gone/s.scn.part"));
        QVERIFY(QDir(folder.filePath("gone")).removeRecursively());
        ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
        const TFinished finished = finish(program);
        QCOMPARE(finished.status, 2);
        QCOMPARE(finished.err,
                 QString("tavrelo-run: gone/s.scn.part was removed; the recording goes on in memory and "
                         "is saved when it ends\n"
                         "tavrelo-run: gone/s.scn.part was removed during the session; the whole "
                         "recording is saved in s.recovered.scn\n"));
        const QString recovered = ReadText(folder.filePath("s.recovered.scn"));
        QVERIFY2(recovered.startsWith("# Recorded by tavrelo-run --record on "), qPrintable(recovered));
        QVERIFY2(recovered.contains(QRegularExpression("\nexpect time=\\d+\n$")), qPrintable(recovered));
    }
};

QTEST_GUILESS_MAIN(TestRecordCli)
#include "tst_record_cli.moc"
