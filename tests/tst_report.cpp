// tavrelo-run --report: the page is well-formed, holds a section for every file whatever became of
// it, refers to nothing outside itself but the --out files, and shows the names it is given as
// text.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "program.h"

namespace {

struct TSection {
    QString status; // the word in its heading
    QString file;   // the first code in it
    QString text;   // all its text
    int timelines = 0;
    QStringList marked; // the lines marked failed
};

// The page as a reader walks it.
struct TPage {
    QString error;
    QString verdict;
    QMap<QString, QString> facts;     // the header's, by name
    QMap<QString, TSection> sections; // by id
    QStringList rows;                 // where the scenarios' rows link
    QStringList ids;
    QStringList references; // every href and src, and whatever url() and @import name
    QStringList elements;
};

TPage ReadPage(const QString& path)
{
    TPage page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        page.error = "missing";
        return page;
    }
    QXmlStreamReader xml(&file);
    QStringList open;   // the elements around, innermost last
    QStringList opened; // their classes
    QString section;
    QString fact;
    const auto urls = [&page](const QString& text) {
        for (qsizetype at = text.indexOf("url("); at >= 0; at = text.indexOf("url(", at + 1))
            page.references << text.mid(at + 4).section(')', 0, 0);
        if (text.contains("@import"))
            page.references << "@import";
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            page.elements << name;
            for (const QXmlStreamAttribute& attribute : attributes) {
                if (attribute.name() == u"id")
                    page.ids << attribute.value().toString();
                if (attribute.name() == u"href" || attribute.name() == u"src")
                    page.references << attribute.value().toString();
                urls(attribute.value().toString());
            }
            if (name == u"section" && attributes.hasAttribute("id"))
                section = attributes.value("id").toString();
            if (name == u"svg" && !section.isEmpty())
                ++page.sections[section].timelines;
            if (name == u"a" && opened.contains("scenarios"))
                page.rows << attributes.value("href").toString();
            open << name;
            opened << attributes.value("class").toString();
        } else if (token == QXmlStreamReader::EndElement) {
            if (open.takeLast() == u"section")
                section.clear();
            opened.removeLast();
        } else if (token == QXmlStreamReader::Characters && !open.isEmpty()) {
            const QString text = xml.text().toString();
            if (open.last() == u"style")
                urls(text);
            if (opened.last().startsWith("verdict"))
                page.verdict += text;
            if (open.last() == u"dt")
                fact = text;
            if (open.contains("dd"))
                page.facts[fact] += text;
            if (section.isEmpty())
                continue;
            TSection& current = page.sections[section];
            current.text += text;
            if (open.last() == u"span" && open.contains("h2"))
                current.status = text;
            if (open.last() == u"code" && current.file.isEmpty())
                current.file = text;
            if (open.last() == u"th" && opened[opened.size() - 2] == u"failed")
                current.marked << text;
        }
    }
    if (xml.hasError())
        page.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return page;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    void write(const QString& name, const QByteArray& text) { QVERIFY(WriteIn(folder.path(), name, text)); }

    int run(const QStringList& arguments) { return Finish(StartIn(this, folder.path(), arguments)).status; }

private slots:
    void initTestCase()
    {
        write("pass.scn", "scenario \"Wander at rest\"\nexpect behaviour=Wander\nwait 2s\n");
        write("fail.scn", "set ir=60\nexpect behaviour=Wander\n");
        write("bad.scn", "expect behaviour=Wander\nsett ir=5\n");
        write("hostile.scn", "scenario \"<script>alert(1)</script> <b>bold</b> & co\"\nexpect motor=Left\n");
        write("props.scn", "scenario props\nalways ir<90 => motor=Left\nalways behaviour=none => motor=Off\n");
        write("day.scn", "wait 86400s\nexpect time=86400\n");
        // A name that is no UTF-8: bytes a QString cannot hold, so written and named through the system.
        const QByteArray bytesName = QFile::encodeName(folder.path()) + "/\xff\xfe.scn";
        std::FILE* bytes = std::fopen(bytesName.constData(), "w");
        QVERIFY(bytes && std::fputs("expect time=0\n", bytes) >= 0 && std::fclose(bytes) == 0);
        QCOMPARE(run({"--coverage", "--out", "o", "--report", "pages/run.html", "pass.scn", "fail.scn", "bad.scn",
                      "hostile.scn"}),
                 2);
        QCOMPARE(run({"--explore", "--seed", "8127", "--out", "found", "--report", "explored.html", "props.scn",
                      "pass.scn"}),
                 1);
        QCOMPARE(run({"--report", "day.html", "day.scn"}), 0);
        QCOMPARE(run({"--min-coverage", "90", "--report", "gate.html", "pass.scn"}), 1);
        QCOMPARE(Finish(StartIn(this, folder.path(), {},
                                "exec \"$0\" --out bytes --report bytes.html \"$(printf '\\377\\376.scn')\";"))
                     .status,
                 0);
    }

    void theHeaderSaysWhatRan_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("fact");
        QTest::addColumn<QString>("value");
        QTest::newRow("run") << "pages/run.html"
                             << "FAILED: 1 passed, 3 failed"
                             << "Command"
                             << "tavrelo-run --coverage --out o --report pages/run.html pass.scn fail.scn bad.scn "
                                "hostile.scn";
        QTest::newRow("explored") << "explored.html"
                                  << "FAILED: 0 passed, 1 failed, 1 skipped"
                                  << "Seed"
                                  << "8127";
        QTest::newRow("a coverage gate that failed") << "gate.html"
                                                     << "FAILED: 1 passed, 1 failed"
                                                     << "Coverage"
                                                     << "4 of 19 items reached (21.1%)";
        QTest::newRow("a day of ticks") << "day.html"
                                        << "PASSED: 1 passed, 0 failed"
                                        << "Version"
                                        << "tavrelo-run " TAVRELO_VERSION;
    }

    void theHeaderSaysWhatRan()
    {
        QFETCH(QString, page);
        QFETCH(QString, verdict);
        QFETCH(QString, fact);
        QFETCH(QString, value);
        const TPage read = ReadPage(folder.filePath(page));
        QCOMPARE(read.error, QString());
        QCOMPARE(read.verdict, verdict);
        QCOMPARE(read.facts.value(fact), value);
    }

    // A section for each file, linked from its row: its status in words, its failures, its
    // timeline, and its lines with the failed ones marked.
    void eachFileHasItsSection_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("timelines");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("passed") << "pages/run.html"
                                << "pass.scn"
                                << "PASSED"
                                << "3 passes, 2 s virtual" << 1 << QStringList{};
        QTest::newRow("failed") << "pages/run.html"
                                << "fail.scn"
                                << "FAILED"
                                << "fail.scn:2: expected behaviour=Wander, got Collision AvoidState: t=0 s; ir=60" << 1
                                << QStringList{"2"};
        QTest::newRow("not loaded") << "pages/run.html"
                                    << "bad.scn"
                                    << "ERROR"
                                    << "bad.scn:2: unknown step 'sett'" << 0 << QStringList{"2"};
        QTest::newRow("explored, with its counterexample")
            << "explored.html"
            << "props.scn"
            << "FAILED"
            << "Counterexample to line 2\n# Counterexample to props.scn:2, found by tavrelo-run --explore --seed 8127, "
               "walk 2, shrunk from 11 steps\nscenario \"props: counterexample to line 2\"\nalways ir<90 => "
               "motor=Left\nset ir=89\nset bumper=on\n"
            << 1 << QStringList{"2"};
        QTest::newRow("explored, with the walks and what was never tested")
            << "explored.html"
            << "props.scn"
            << "FAILED"
            << "props.scn: 1000 walks, 49961 steps, virtual time reached " << 1 << QStringList{"2"};
        QTest::newRow("explored, a rule never tested") << "explored.html"
                                                       << "props.scn"
                                                       << "FAILED"
                                                       << "Never tested\nprops.scn:3: always behaviour=none => "
                                                          "motor=Off: never tested: behaviour=none never held in 49961 "
                                                          "steps; behaviour reached Retreat, Collision Avoid, Wander"
                                                       << 1 << QStringList{"2"};
        QTest::newRow("explored, no rule to explore") << "explored.html"
                                                      << "pass.scn"
                                                      << "SKIPPED"
                                                      << "no rule to explore" << 0 << QStringList{};
    }

    void eachFileHasItsSection()
    {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QFETCH(QString, status);
        QFETCH(QString, says);
        QFETCH(int, timelines);
        QFETCH(QStringList, marked);
        const TPage read = ReadPage(folder.filePath(page));
        QCOMPARE(read.error, QString());
        QString id;
        for (auto section = read.sections.begin(); section != read.sections.end(); ++section)
            if (section->file == file)
                id = section.key();
        QVERIFY2(!id.isEmpty(), qPrintable(file));
        QVERIFY(read.rows.contains("#" + id));
        const TSection& section = read.sections[id];
        QCOMPARE(section.status, status);
        QVERIFY2(section.text.contains(says), qPrintable(section.text));
        QCOMPARE(section.timelines, timelines);
        QCOMPARE(section.marked, marked);
    }

    // Nothing fetched and nothing run: the only references are to places on the page and to the
    // files --out wrote.
    void thePageRefersToNothingElse_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("files"); // references to --out files
        QTest::newRow("run") << "pages/run.html"
                             << "o" << 6;
        QTest::newRow("explored") << "explored.html"
                                  << "found" << 2;
        QTest::newRow("a name that is no UTF-8") << "bytes.html"
                                                 << "bytes" << 2;
    }

    void thePageRefersToNothingElse()
    {
        QFETCH(QString, page);
        QFETCH(QString, out);
        QFETCH(int, files);
        const TPage read = ReadPage(folder.filePath(page));
        QCOMPARE(read.error, QString());
        const QDir pageFolder = QFileInfo(folder.filePath(page)).dir();
        const QString outFolder = QDir(folder.filePath(out)).canonicalPath() + "/";
        int toFiles = 0;
        for (const QString& reference : read.references) {
            if (reference.startsWith('#')) {
                QVERIFY2(read.ids.contains(reference.mid(1)), qPrintable(reference));
                continue;
            }
            // A link is percent-encoded bytes: the file's name as the system holds it.
            const QByteArray name =
                QFile::encodeName(pageFolder.path()) + "/" + QByteArray::fromPercentEncoding(reference.toUtf8());
            char real[PATH_MAX];
            const QString target = ::realpath(name.constData(), real) ? QFile::decodeName(real) : QString();
            QVERIFY2(target.startsWith(outFolder), qPrintable(reference));
            ++toFiles;
        }
        QCOMPARE(toFiles, files);
        QStringList ids = read.ids;
        QCOMPARE(ids.removeDuplicates(), 0); // each picture's ids kept apart from the others'
        for (const char* element : {"script", "iframe", "object", "embed", "link", "img", "foreignObject"})
            QVERIFY2(!read.elements.contains(element), element);
    }

    void aHostileNameStaysText()
    {
        const TPage read = ReadPage(folder.filePath("pages/run.html"));
        QCOMPARE(read.error, QString());
        QVERIFY(!read.elements.contains("script"));
        QVERIFY(!read.elements.contains("b"));
        bool shown = false;
        for (const TSection& section : read.sections)
            shown = shown || section.text.startsWith("FAILED <script>alert(1)</script> <b>bold</b> & co");
        QVERIFY(shown);
    }

    // A failed coverage gate fails the page: its head says why, its row says so, and the coverage
    // section marks the gate.
    void aFailedCoverageGateFailsThePage()
    {
        const TPage read = ReadPage(folder.filePath("gate.html"));
        QCOMPARE(read.error, QString());
        QVERIFY(read.rows.contains("#coverage"));
        QVERIFY2(read.sections["coverage"].text.contains(
                     "FAILED The coverage gate (--min-coverage): 4 of 19 items reached (21.1%), below 90%."),
                 qPrintable(read.sections["coverage"].text));
        QVERIFY2(ReadText(folder.filePath("gate.html"))
                     .contains("The coverage gate failed: 4 of 19 items reached (21.1%), below 90%."),
                 "the head says why");
    }

    void coverageShowsWhatWasNotReached()
    {
        const TPage run = ReadPage(folder.filePath("pages/run.html"));
        QVERIFY2(run.sections["coverage"].text.contains("Not reached: Retreat in charge, Wander declined"),
                 qPrintable(run.sections["coverage"].text));
        QVERIFY(!ReadPage(folder.filePath("explored.html")).sections.contains("coverage")); // not asked for
    }

    // Names that are no UTF-8 are beyond what QTemporaryDir removes.
    void cleanupTestCase()
    {
        std::error_code error;
        std::filesystem::remove_all(QFile::encodeName(folder.path()).toStdString(), error);
    }

    // The timeline keeps only what changes, and the page only the timeline.
    void aDayOfTicksMakesASmallPage() { QVERIFY(QFileInfo(folder.filePath("day.html")).size() < 256 * 1024); }
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
