// The scenario runner's timeline picture: what a short run's picture says and where, a moment of
// several passes opened into slots, the IR reading beside its threshold, the marks of checks and
// failures (crowded ones sharing a label), the names a real run hands it, the Ticks row, the
// title of every stretch and slot, the axis's units, both files written, long runs drawn in a
// bounded number of shapes, and an honest answer when a file cannot be written.
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "runner/cli/outputs.h"
#include "runner/run/run.h"
#include "runner/scenario/scenario.h"
#include "runner/timeline/timeline.h"
#include "vcl/application.h"

namespace {

const std::vector<std::string> behaviours{"Retreat", "Collision Avoid", "Wander"};
const std::vector<std::string> motors{"Reverse", "Forward", "Left", "Right", "Off"};
enum { Retreat, CollisionAvoid, Wander };
enum { Reverse, Forward, Left };
constexpr TIrScale irScale{90, 255};

struct TSvgText {
    QString text;
    double x; // where it begins
    double y; // its baseline
    double pixels;
    bool bold;
    QColor fill;
};

// A group's title, and the span of the picture its area covers.
struct TSvgArea {
    QString title;
    double x0;
    double x1;
};

// The text elements of an SVG file, the areas that carry a title, and how many elements draw
// something.
struct TSvgContent {
    bool read = false;
    double width = 0; // of the view box
    QList<TSvgText> texts;
    QList<TSvgArea> areas; // left to right
    int shapes = 0;

    QStringList Strings() const
    {
        QStringList strings;
        for (const TSvgText& text : texts)
            strings << text.text;
        return strings;
    }
    const TSvgText* Find(const QString& text) const
    {
        for (const TSvgText& candidate : texts)
            if (candidate.text == text)
                return &candidate;
        return nullptr;
    }
    // The texts written along the row of that name, left to right, the name itself left out:
    // those whose baseline is within `reach` of the name's.
    QStringList Row(const QString& name, double reach = 4) const
    {
        const TSvgText* row = Find(name);
        if (!row)
            return {};
        QList<TSvgText> along;
        for (const TSvgText& text : texts)
            if (text.x > row->x && std::abs(text.y - row->y) < reach)
                along << text;
        std::sort(along.begin(), along.end(), [](const TSvgText& a, const TSvgText& b) { return a.x < b.x; });
        QStringList strings;
        for (const TSvgText& text : along)
            strings << text.text;
        return strings;
    }
    // The title over that x; empty where none is.
    QString TitleAt(double x) const
    {
        for (const TSvgArea& area : areas)
            if (area.x0 <= x && x < area.x1)
                return area.title;
        return {};
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (const TSvgArea& area : areas)
            titles << area.title;
        return titles;
    }
};

// The SVG text a timeline gives for a page.
TSvgContent ReadSvgText(const std::string& text)
{
    static const QStringList shapeNames{"path",   "rect",    "polyline", "polygon", "line",
                                        "circle", "ellipse", "image",    "text"};
    TSvgContent content;
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QStringList groups; // the titles of the groups open, empty for one without
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g"))
            groups.removeLast();
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("svg"))
            content.width = attributes.value("viewBox").toString().split(' ').value(2).toDouble();
        if (name == QLatin1String("g"))
            groups << QString();
        if (name == QLatin1String("title") && !groups.isEmpty())
            groups.last() = xml.readElementText();
        if (name == QLatin1String("rect") && !groups.isEmpty() && !groups.last().isEmpty()) {
            const double x = attributes.value("x").toDouble();
            content.areas << TSvgArea{groups.last(), x, x + attributes.value("width").toDouble()};
        }
        if (shapeNames.contains(name))
            ++content.shapes;
        if (name == QLatin1String("text"))
            content.texts << TSvgText{xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed(),
                                      attributes.value("x").toDouble(),
                                      attributes.value("y").toDouble(),
                                      attributes.value("font-size").toDouble(),
                                      attributes.value("font-weight").toInt() >= 600,
                                      QColor(attributes.value("fill").toString())};
    }
    content.read = !xml.hasError();
    return content;
}

TSvgContent ReadSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadSvgText(file.readAll().toStdString());
}

// The middle of a text as the picture wrote it, in the face the picture writes in.
double Middle(const TSvgText& text)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(text.pixels));
    font.setBold(text.bold);
    return text.x + QFontMetricsF(font).horizontalAdvance(text.text) / 2;
}

bool IsRed(const QColor& colour)
{
    return colour.red() > 150 && colour.green() < 80 && colour.blue() < 80;
}

// The PNG read at the SVG's coordinates.
class TPngReader {
public:
    TPngReader(const QString& path, double svgWidth) : image_(path, "PNG"), scale_(image_.width() / svgWidth) {}

    bool Read() const { return !image_.isNull(); }
    QColor At(double x, double y) const { return image_.pixelColor(int(x * scale_), int(y * scale_)); }
    // The middle of the rows, from the top down to `bottom`, whose pixel in any of the columns
    // around x is of that kind; -1 if none is.
    template <class Kind>
    double MiddleOf(double x, double bottom, int around, Kind kind) const
    {
        double sum = 0;
        int rows = 0;
        for (int y = 0; y < int(bottom * scale_); ++y)
            for (int dx = -around; dx <= around; ++dx)
                if (kind(image_.pixelColor(int(x * scale_) + dx, y))) {
                    sum += y;
                    ++rows;
                    break;
                }
        return rows ? sum / rows / scale_ : -1;
    }

private:
    QImage image_;
    double scale_;
};

bool IsIrBlue(const QColor& c)
{
    return c.blue() > 120 && c.blue() - c.red() > 100;
}

bool IsThresholdOrange(const QColor& c)
{
    return c.red() > 180 && c.red() - c.blue() > 120 && c.green() < 170;
}

bool IsGrey(const QColor& c)
{
    return c.lightness() < 180 && std::abs(c.red() - c.blue()) < 20 && std::abs(c.red() - c.green()) < 20;
}

// What changes in a day-long run.
enum TDay { Quiet, IrEverySecond, EverythingEverySecond, CrowdedMoments };

enum TIrSide { Above, On, Below };

} // namespace

class TestTimeline : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    QString shortSvg_;
    QString shortPng_;
    QString runSvg_;
    QString runPng_;
    QString replaySvg_;

    QString Path(const QString& name) const { return folder_.filePath(name); }

private slots:
    // A short run. At 0 the window opens and four sets follow at the same moment: IR 91, 90, 89,
    // then the bumper; a check holds between them. Ticks come each second; Stop at 3 s, a failed
    // check and Go at 8 s; at 9 s a tick and a set, and two rules broken after them.
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        TTimeline timeline(behaviours, motors, irScale);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        timeline.Add({0, 4, 91, false, 96, Wander, Forward});
        timeline.Add({0, 5, 90, false, 96, Wander, Forward});
        timeline.Add({0, 6, 89, false, 96, CollisionAvoid, Left});
        timeline.MarkCheck(0, 7, true);
        timeline.Add({0, 8, 89, true, 96, Retreat, Reverse});
        for (std::int64_t ms : {1000, 2000, 3000})
            timeline.Add({ms, 0, 89, true, 96, Retreat, Reverse});
        timeline.Timer(3000, 11, false);
        timeline.MarkCheck(8000, 13, false);
        timeline.MarkFailure(8000, 13);
        timeline.Timer(8000, 14, true);
        timeline.Add({9000, 0, 89, true, 96, Retreat, Reverse});
        timeline.Add({9000, 16, 200, false, 96, Wander, Forward});
        timeline.MarkFailure(9000, 20);
        timeline.MarkFailure(9000, 21);
        timeline.End(9000);
        shortSvg_ = Path("short.svg");
        shortPng_ = Path("short.png");
        QCOMPARE(timeline.Write(shortSvg_.toStdString(), shortPng_.toStdString(), "Short run"),
                 std::vector<std::string>());

        // A real run, drawn by the observer the program uses.
        Application->Initialize();
        TOutputs outputs(TOutputPlan{folder_.path().toStdString(), {}, false});
        const std::string path = Path("names.scn").toStdString();
        const TScenario scenario = ParseScenario("wait 1s\nset ir=89\nwait 1s\nset bumper=on\nwait 1s", path);
        RunScenario(scenario, TRunOptions(), &outputs.Begin(path));
        outputs.End("Names");
        QCOMPARE(outputs.TakeProblems(), std::vector<std::string>());
        runSvg_ = Path("names.svg");
        runPng_ = Path("names.png");

        // A sensor log replayed: a row at the window's opening, and one half a second later.
        QFile log(Path("rows.csv"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("t_s,ir\n0,95\n0.5,80\n");
        log.close();
        const std::string replayPath = Path("replay.scn").toStdString();
        const TScenario replay = ParseScenario("replay rows.csv", replayPath);
        RunScenario(replay, TRunOptions(), &outputs.Begin(replayPath));
        outputs.End("Replay");
        QCOMPARE(outputs.TakeProblems(), std::vector<std::string>());
        replaySvg_ = Path("replay.svg");
    }

    void shortRunPictureSays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("its title") << "Short run" << true;
        QTest::newRow("the Collision Avoid threshold") << "90" << true;
        QTest::newRow("the time axis in seconds") << "9 s" << true;
        QTest::newRow("the moments opened, at their times") << "0 s" << true;
        QTest::newRow("a tick's slot") << "tick" << true;
        QTest::newRow("the slot of the window's opening") << "start" << true;
        QTest::newRow("the failures, a failed check once") << "3 failed steps" << true;
    }

    void shortRunPictureSays()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        const TSvgContent svg = ReadSvg(shortSvg_);
        QVERIFY(svg.read);
        QVERIFY2(svg.Strings().contains(text) == shown, qPrintable(svg.Strings().join(" | ")));
    }

    // Each pass of the moment at 0 has a slot of its own, labelled with its line, showing what
    // the pass left: the IR reading beside the threshold (89 clearly below it, 90 on it), and the
    // bumper off until the pass that pressed it.
    void eachPassOfAMomentHasItsSlot_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("ir");
        QTest::addColumn<bool>("bumper");
        QTest::newRow("the window's opening") << "start" << int(Above) << false;
        QTest::newRow("IR 91") << "line 4" << int(Above) << false;
        QTest::newRow("IR 90") << "line 5" << int(On) << false;
        QTest::newRow("IR 89") << "line 6" << int(Below) << false;
        QTest::newRow("the bumper pressed") << "line 8" << int(Below) << true;
    }

    void eachPassOfAMomentHasItsSlot()
    {
        QFETCH(QString, slot);
        QFETCH(int, ir);
        QFETCH(bool, bumper);
        const TSvgContent svg = ReadSvg(shortSvg_);
        const TPngReader png(shortPng_, svg.width);
        QVERIFY(svg.read && png.Read());
        const TSvgText* label = svg.Find(slot);
        const TSvgText* start = svg.Find("start");
        const TSvgText* bumperRow = svg.Find("Bumper");
        QVERIFY2(label && start && bumperRow, qPrintable(svg.Strings().join(" | ")));
        const double x = Middle(*label);

        // The threshold where the IR reads well above it, at the opening.
        const double threshold = png.MiddleOf(Middle(*start), bumperRow->y - 12, 8, IsThresholdOrange);
        const double line = png.MiddleOf(x, bumperRow->y - 12, 0, IsIrBlue);
        QVERIFY(threshold > 0 && line > 0);
        const QString where = QStringLiteral("IR at %1, threshold at %2").arg(line).arg(threshold);
        switch (ir) {
        case Above:
            QVERIFY2(line < threshold - 2, qPrintable(where));
            break;
        case On:
            QVERIFY2(std::abs(line - threshold) <= 1, qPrintable(where));
            break;
        case Below:
            QVERIFY2(line > threshold + 2, qPrintable(where));
            break;
        }
        QCOMPARE(png.At(x, bumperRow->y - 4).lightness() < 128, bumper);
    }

    void theTimerRowSaysWhenTheTimeStood()
    {
        const TSvgContent svg = ReadSvg(shortSvg_);
        QVERIFY(svg.read);
        QCOMPARE(svg.Row("Timer"), (QStringList{"running", "stopped", "running", "running"}));
    }

    // Each in red where it failed, over the slot of the pass it followed where its moment opened.
    void checksAndFailuresAreMarkedWithTheirLines_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("slot");
        QTest::newRow("a check that held") << "line 7" << false << "line 6";
        QTest::newRow("a check that failed") << "line 13" << true << "";
        QTest::newRow("two failures at one moment") << "lines 20, 21" << true << "line 16";
    }

    void checksAndFailuresAreMarkedWithTheirLines()
    {
        QFETCH(QString, label);
        QFETCH(bool, red);
        QFETCH(QString, slot);
        const TSvgContent svg = ReadSvg(shortSvg_);
        QVERIFY(svg.read);
        const TSvgText* text = svg.Find(label);
        QVERIFY2(text, qPrintable(svg.Strings().join(" | ")));
        QCOMPARE(IsRed(text->fill), red);
        if (slot.isEmpty())
            return;
        const TSvgText* under = svg.Find(slot);
        QVERIFY(under);
        QVERIFY2(std::abs(Middle(*text) - Middle(*under)) < 2,
                 qPrintable(QStringLiteral("%1 against %2").arg(Middle(*text)).arg(Middle(*under))));
    }

    // Left to right: at the start, after IR 89, after the bumper, and at the end. A behaviour
    // and a motor command of different places in their lists, so that names handed over in each
    // other's place would show.
    void namesStandInTheirOwnBands_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("the behaviour in charge")
            << "Behaviour" << QStringList{"Wander", "Collision Avoid", "Retreat", "Retreat"};
        QTest::newRow("the motor command") << "Motor" << QStringList{"Forward", "Left", "Reverse", "Reverse"};
    }

    void namesStandInTheirOwnBands()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, names);
        const TSvgContent svg = ReadSvg(runSvg_);
        QVERIFY(svg.read);
        QCOMPARE(svg.Row(row), names);
    }

    // The time input as a step line with each value written from where it starts, and a mark at
    // each tick delivered: the real run ticks at 1, 2 and 3 s, where it ends.
    void theTicksRowShowsTheTimeInputAndEachTick()
    {
        const TSvgContent svg = ReadSvg(runSvg_);
        const TPngReader png(runPng_, svg.width);
        QVERIFY(svg.read && png.Read());
        // The values along the row; the last, at the very end, in the column of the values at the end.
        QCOMPARE(svg.Row("Ticks", 10), (QStringList{"0", "1", "2", "3"}));
        const TSvgText* row = svg.Find("Ticks");
        QVERIFY(row);
        QList<double> ticks;
        for (const char* label : {"1 s", "2 s", "3 s"}) {
            const TSvgText* time = svg.Find(label);
            QVERIFY2(time, label);
            ticks << Middle(*time);
        }
        // A mark under each tick's time, none between them.
        const double marks = row->y + 8;
        for (double x : ticks)
            QVERIFY2(IsGrey(png.At(x, marks)), qPrintable(QString::number(x)));
        QVERIFY(!IsGrey(png.At((ticks[0] + ticks[1]) / 2, marks)));
        // The line steps up at each tick: each second it stands higher than the one before.
        const auto lineAt = [&](double x) {
            for (double y = row->y - 16; y < row->y + 2; y += 0.5)
                if (png.At(x, y).lightness() < 100)
                    return y;
            return -1.0;
        };
        double before = lineAt(ticks[0] - 20);
        for (double x : {ticks[1] - 20, ticks[2] - 20}) {
            const double y = lineAt(x);
            QVERIFY2(y > 0 && y < before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(y)));
            before = y;
        }
    }

    // What caused each pass, and the whole state it left, in the title over its stretch or slot.
    void everyPassIsToldInFullWhereItShows_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("title");
        QTest::newRow("the window's opening") << "short"
                                              << "start: ir=100 bumper=off battery=96 time=0; Wander, Forward";
        QTest::newRow("a step in an opened moment's slot")
            << "short"
            << "line 6: ir=89 bumper=off battery=96 time=0; Collision Avoid, Left";
        QTest::newRow("a press that stopped the timer")
            << "short"
            << "line 11: ir=89 bumper=on battery=96 time=0; Retreat, Reverse; timer stopped";
        QTest::newRow("a tick in a slot") << "short"
                                          << "tick at 9 s: ir=89 bumper=on battery=96 time=0; Retreat, Reverse";
        QTest::newRow("a real run's tick") << "run"
                                           << "tick at 1 s: ir=100 bumper=off battery=96 time=1; Wander, Forward";
        QTest::newRow("a real run's step") << "run"
                                           << "line 4: ir=89 bumper=on battery=96 time=2; Retreat, Reverse";
        QTest::newRow("a replayed row at a moment of its own")
            << "replay"
            << "line 1, replayed row 3: ir=80 bumper=off battery=96 time=0; Collision Avoid, Left";
        QTest::newRow("a replayed row in a slot")
            << "replay"
            << "line 1, replayed row 2: ir=95 bumper=off battery=96 time=0; Wander, Forward";
    }

    void everyPassIsToldInFullWhereItShows()
    {
        QFETCH(QString, picture);
        QFETCH(QString, title);
        const TSvgContent svg = ReadSvg(picture == "short" ? shortSvg_ : picture == "run" ? runSvg_ : replaySvg_);
        QVERIFY(svg.read);
        QVERIFY2(svg.Titles().contains(title), qPrintable(svg.Titles().join("\n")));
    }

    // The titled areas cover the whole run, so every stretch of every row carries one; each slot
    // carries its own pass's, and a name cut short where it is written is whole in the title.
    void titlesCoverTheRunAndSayWhatIsCutShort()
    {
        TTimeline timeline(behaviours, motors, irScale);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        for (int line = 10; line < 30; ++line)
            timeline.Add({0, line, line % 2 ? 89 : 95, false, 96, line % 2 ? CollisionAvoid : Wander,
                          line % 2 ? Left : Forward});
        timeline.End(5000);
        const TSvgContent svg = ReadSvgText(timeline.Svg("Crowded"));
        QVERIFY(svg.read && !svg.areas.isEmpty());
        const TSvgText* bumper = svg.Find("Bumper");
        QVERIFY(bumper);
        double covered = svg.areas.front().x0;
        for (const TSvgArea& area : svg.areas) {
            QCOMPARE(area.x0, covered);
            covered = area.x1;
        }
        QVERIFY2(covered > svg.width - 200, qPrintable(QString::number(covered))); // the end column's left edge

        // The slots are too narrow for "line 12": it is written "12", and its title says it whole.
        QVERIFY2(!svg.Strings().contains("line 12") && svg.Strings().contains("12"),
                 qPrintable(svg.Strings().join(" | ")));
        QVERIFY(svg.TitleAt(Middle(*svg.Find("12"))).startsWith("line 12: ir=95 "));
        // A behaviour's name cut short in its slot is whole in the title there.
        const TSvgContent shortRun = ReadSvg(shortSvg_);
        const QStringList behaviour = shortRun.Row("Behaviour");
        const auto elided = std::find_if(behaviour.begin(), behaviour.end(),
                                         [](const QString& text) { return text.endsWith(QChar(0x2026)); });
        QVERIFY2(elided != behaviour.end(), qPrintable(behaviour.join(" | ")));
        const TSvgText* cut = shortRun.Find(*elided);
        QVERIFY(shortRun.TitleAt(Middle(*cut)).endsWith("; Collision Avoid, Left"));
    }

    // Checks too close for a label each share one, so that every line stays named.
    void crowdedMarksJoinTheirLabels()
    {
        TTimeline timeline(behaviours, motors, irScale);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        for (int i = 0; i < 6; ++i)
            timeline.MarkCheck(2000 + i * 15, 30 + i, true);
        timeline.MarkCheck(2045, 40, false);
        timeline.MarkFailure(2045, 40);
        timeline.End(10'000);
        const TSvgContent svg = ReadSvgText(timeline.Svg("Marks"));
        QVERIFY(svg.read);
        QSet<int> named;
        QSet<int> red;
        for (const TSvgText& text : svg.texts) {
            if (!text.text.startsWith("line") || text.fill == QColor(0x20, 0x20, 0x20))
                continue; // the slots' labels are written in ink, the marks' in colour
            for (const QString& number : text.text.section(' ', 1).split(", "))
                (IsRed(text.fill) ? red : named) << number.toInt();
        }
        QCOMPARE(named, (QSet<int>{30, 31, 32, 33, 34, 35}));
        QCOMPARE(red, QSet<int>{40});
    }

    // A long run counts its axis in minutes, hours or days; a short one in seconds.
    void theAxisCountsInUnitsThatFitTheRun_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("notLabel");
        QTest::newRow("a minute") << 60 << "60 s"
                                  << "1 min";
        QTest::newRow("three and a half minutes") << 210 << "1 min 20 s"
                                                  << "80 s";
        QTest::newRow("ten minutes") << 600 << "10 min"
                                     << "600 s";
        QTest::newRow("two hours") << 7200 << "1 h 20 min"
                                   << "4800 s";
        QTest::newRow("a day") << 86'400 << "1 d"
                               << "86400 s";
        QTest::newRow("a day and a half") << 129'600 << "1 d 6 h"
                                          << "30 h";
    }

    void theAxisCountsInUnitsThatFitTheRun()
    {
        QFETCH(int, seconds);
        QFETCH(QString, label);
        QFETCH(QString, notLabel);
        TTimeline timeline(behaviours, motors, irScale);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        timeline.End(seconds * 1000LL);
        const TSvgContent svg = ReadSvgText(timeline.Svg("Axis"));
        QVERIFY(svg.read);
        const QStringList axis = svg.Row("Time");
        QVERIFY2(axis.contains(label) && !axis.contains(notLabel), qPrintable(axis.join(" | ")));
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
        QTest::newRow("ten thousand moments of three passes and a check") << int(CrowdedMoments) << 3000;
    }

    void aDayDrawsFewShapes()
    {
        QFETCH(int, day);
        QFETCH(int, mostShapes);
        TTimeline timeline(behaviours, motors, irScale);
        const auto pass = [](std::int64_t ms, int ir) {
            return TTimelinePass{ms, 0, ir, false, 96, ir < 90 ? CollisionAvoid : Wander, ir < 90 ? Left : Forward};
        };
        if (day == CrowdedMoments) {
            for (int moment = 0; moment < 10'000; ++moment) {
                const std::int64_t ms = moment * 8'640LL;
                for (int i = 0; i < 3; ++i) {
                    timeline.Add(pass(ms, (moment * 37 + i * 101) % 256));
                    if (i == 1)
                        timeline.MarkCheck(ms, 7, moment % 2 == 0);
                }
            }
        }
        for (int second = 0; second <= 86'400 && day != CrowdedMoments; ++second) {
            TTimelinePass next = pass(second * 1000LL, day == Quiet ? 100 : second * 37 % 256);
            if (day == EverythingEverySecond) {
                next.bumper = second % 2;
                next.battery = second % 100;
                next.ticking = second % 3 != 0;
                if (next.bumper)
                    next = {next.ms, 0, next.ir, true, next.battery, Retreat, Reverse, next.ticking};
                timeline.MarkFailure(next.ms, second);
            }
            timeline.Add(next);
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
        TTimeline timeline(behaviours, motors, irScale);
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
