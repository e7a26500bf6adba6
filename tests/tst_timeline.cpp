// The scenario runner's timeline picture: what a short run's picture says, both files written,
// long runs drawn in a bounded number of shapes, and an honest answer when a file cannot be written.
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "runner/timeline.h"

namespace {

const std::vector<std::string> behaviours{"Retreat", "Collision Avoid", "Wander"};
const std::vector<std::string> motors{"Reverse", "Forward", "Left", "Right", "Off"};
enum { Retreat, CollisionAvoid, Wander };
enum { Reverse, Forward, Left };

// The text elements of an SVG file, and how many elements draw something.
struct TSvgContent {
    bool read = false;
    QStringList texts;
    int shapes = 0;
};

TSvgContent ReadSvg(const QString& path)
{
    static const QStringList shapeNames{"path",   "rect",    "polyline", "polygon", "line",
                                        "circle", "ellipse", "image",    "text"};
    TSvgContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (shapeNames.contains(name))
            ++content.shapes;
        if (name == QLatin1String("text"))
            content.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    content.read = !xml.hasError();
    return content;
}

// What changes in a day-long run.
enum TDay { Quiet, IrEverySecond, EverythingEverySecond };

} // namespace

class TestTimeline : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString shortSvg_;
    QString shortPng_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    // A short run: the window opens at 0 and two passes at the same moment overrule what it
    // showed first; ticks change nothing, the clock stands still from 3 s to 8 s, and at 9 s the
    // bumper is released and the IR clears while a step fails.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        TTimeline timeline(behaviours, motors);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        timeline.Add({0, 0, 89, false, 96, CollisionAvoid, Left});
        timeline.Add({0, 0, 89, true, 96, Retreat, Reverse});
        for (std::int64_t ms : {1000, 2000, 3000, 9000})
            timeline.Add({ms, 0, 89, true, 96, Retreat, Reverse});
        timeline.Add({9000, 0, 200, false, 96, Wander, Forward});
        timeline.MarkFailure(9000, 15);
        timeline.End(9000);
        shortSvg_ = Path("short.svg");
        shortPng_ = Path("short.png");
        QCOMPARE(timeline.Write(shortSvg_.toStdString(), shortPng_.toStdString(), "Short run"),
                 std::vector<std::string>());
    }

    void shortRunPictureSays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("its title") << "Short run" << true;
        QTest::newRow("the behaviour in charge") << "Retreat" << true;
        QTest::newRow("the motor command") << "Reverse" << true;
        QTest::newRow("the IR reading") << "89" << true;
        QTest::newRow("the Collision Avoid threshold") << "90" << true;
        QTest::newRow("the failed step's line") << "line 15" << true;
        QTest::newRow("the behaviour standing at the end") << "Wander" << true;
        QTest::newRow("the time axis in seconds") << "9 s" << true;
        QTest::newRow("not a behaviour overruled at the same moment") << "Collision Avoid" << false;
        QTest::newRow("not a motor command overruled at the same moment") << "Left" << false;
    }

    void shortRunPictureSays()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        const TSvgContent svg = ReadSvg(shortSvg_);
        QVERIFY(svg.read);
        QVERIFY2(svg.texts.contains(text) == shown, qPrintable(svg.texts.join(" | ")));
    }

    void pngDecodesAtLeast800PixelsWide()
    {
        const QImage png(shortPng_, "PNG");
        QVERIFY(!png.isNull());
        QVERIFY2(png.width() >= 800, qPrintable(QString::number(png.width())));
    }

    void aDayDrawsFewShapes_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("mostShapes");
        QTest::newRow("ticks changing nothing") << int(Quiet) << 100;
        QTest::newRow("the IR changing every second") << int(IrEverySecond) << 3000;
        QTest::newRow("every value changing and a step failing every second") << int(EverythingEverySecond) << 3000;
    }

    void aDayDrawsFewShapes()
    {
        QFETCH(int, day);
        QFETCH(int, mostShapes);
        TTimeline timeline(behaviours, motors);
        for (int second = 0; second <= 86'400; ++second) {
            TTimelinePass pass{second * 1000LL, 0, 100, false, 96, Wander, Forward};
            if (day != Quiet) {
                pass.ir = second * 37 % 256;
                pass.behaviour = pass.ir < 90 ? CollisionAvoid : Wander;
                pass.motor = pass.ir < 90 ? Left : Forward;
            }
            if (day == EverythingEverySecond) {
                pass.bumper = second % 2;
                pass.battery = second % 100;
                if (pass.bumper)
                    pass = {pass.ms, 0, pass.ir, true, pass.battery, Retreat, Reverse};
                timeline.MarkFailure(pass.ms, second);
            }
            timeline.Add(pass);
        }
        timeline.End(86'400'000);
        const QString svgPath = Path("day.svg");
        QCOMPARE(timeline.Write(svgPath.toStdString(), Path("day.png").toStdString(), "A day"),
                 std::vector<std::string>());
        const TSvgContent svg = ReadSvg(svgPath);
        QVERIFY(svg.read);
        QVERIFY2(svg.shapes <= mostShapes, qPrintable(QString::number(svg.shapes)));
    }

    void aFileThatCannotBeWrittenIsNamed_data()
    {
        QTest::addColumn<bool>("svgMissing");
        QTest::newRow("the SVG's folder missing") << true;
        QTest::newRow("the PNG's folder missing") << false;
    }

    void aFileThatCannotBeWrittenIsNamed()
    {
        QFETCH(bool, svgMissing);
        const QString missing = Path(svgMissing ? "missing/x.svg" : "missing/x.png");
        const QString written = Path(svgMissing ? "written.png" : "written.svg");
        TTimeline timeline(behaviours, motors);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        const std::vector<std::string> problems = svgMissing
            ? timeline.Write(missing.toStdString(), written.toStdString(), "x")
            : timeline.Write(written.toStdString(), missing.toStdString(), "x");
        QCOMPARE(problems.size(), size_t(1));
        const std::string answer = problems.front();
        QVERIFY2(QString::fromStdString(answer).startsWith("cannot write " + missing + ": "), answer.c_str());
        QVERIFY(QFile::exists(written)); // the other file is still written
    }
};

QTEST_MAIN(TestTimeline)
#include "tst_timeline.moc"
