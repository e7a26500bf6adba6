// The scenario runner's timeline picture: what a short run's picture says and where, a moment of
// several passes opened into slots, the IR reading beside its threshold, the marks of checks and
// failures (crowded ones sharing a label), the names a real run hands it, the Ticks row, the
// title of every stretch and slot, the axis's units, both files written, long runs drawn in a
// bounded number of shapes, and an honest answer when a file cannot be written.
#include <doctest/doctest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "runner/cli/outputs.h"
#include "runner/draw/font.h"
#include "runner/run/run.h"
#include "runner/scenario/scenario.h"
#include "runner/timeline/timeline.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"
#include "tests/xmlread.h"

namespace {

using Strings = std::vector<std::string>;

const std::vector<std::string> behaviours{"Retreat", "Collision Avoid", "Wander"};
const std::vector<std::string> motors{"Reverse", "Forward", "Left", "Right", "Off"};
enum { Retreat, CollisionAvoid, Wander };
enum { Reverse, Forward, Left };
constexpr TIrScale irScale{90, 255};

// A colour as the picture names it, "#rrggbb"; black for anything else.
struct TRgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    // The lightness of its hue, saturation and lightness: halfway between its brightest and its
    // darkest channel.
    int Lightness() const { return (std::max({red, green, blue}) + std::min({red, green, blue})) / 2; }
    bool operator==(const TRgb&) const = default;
};

TRgb ColourOf(const std::string& name)
{
    unsigned value = 0;
    if (name.size() != 7 || name[0] != '#' ||
        std::from_chars(name.data() + 1, name.data() + 7, value, 16).ptr != name.data() + 7)
        return {};
    return {int(value >> 16), int((value >> 8) & 0xFF), int(value & 0xFF)};
}

double Number(const std::string& text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

struct TSvgText {
    std::string text;
    double x; // where it begins
    double y; // its baseline
    double pixels;
    bool bold;
    TRgb fill;
};

// A group's title, and the span of the picture its area covers.
struct TSvgArea {
    std::string title;
    double x0;
    double x1;
};

// The text elements of an SVG file, the areas that carry a title, and how many elements draw
// something.
struct TSvgContent {
    bool read = false;
    double width = 0; // of the view box
    std::vector<TSvgText> texts;
    std::vector<TSvgArea> areas; // left to right
    int shapes = 0;

    Strings Texts() const
    {
        Strings strings;
        for (const TSvgText& text : texts)
            strings.push_back(text.text);
        return strings;
    }
    bool Says(const std::string& text) const
    {
        const Strings strings = Texts();
        return std::find(strings.begin(), strings.end(), text) != strings.end();
    }
    const TSvgText* Find(const std::string& text) const
    {
        for (const TSvgText& candidate : texts)
            if (candidate.text == text)
                return &candidate;
        return nullptr;
    }
    // The texts written along the row of that name, left to right, the name itself left out:
    // those whose baseline is within `reach` of the name's.
    Strings Row(const std::string& name, double reach = 4) const
    {
        const TSvgText* row = Find(name);
        if (!row)
            return {};
        std::vector<TSvgText> along;
        for (const TSvgText& text : texts)
            if (text.x > row->x && std::abs(text.y - row->y) < reach)
                along.push_back(text);
        std::stable_sort(along.begin(), along.end(), [](const TSvgText& a, const TSvgText& b) { return a.x < b.x; });
        Strings strings;
        for (const TSvgText& text : along)
            strings.push_back(text.text);
        return strings;
    }
    // The title over that x; empty where none is.
    std::string TitleAt(double x) const
    {
        for (const TSvgArea& area : areas)
            if (area.x0 <= x && x < area.x1)
                return area.title;
        return {};
    }
    Strings Titles() const
    {
        Strings titles;
        for (const TSvgArea& area : areas)
            titles.push_back(area.title);
        return titles;
    }
};

// The SVG text a timeline gives for a page.
TSvgContent ReadSvgText(const std::string& text)
{
    static const std::set<std::string> shapeNames{"path",   "rect",    "polyline", "polygon", "line",
                                                  "circle", "ellipse", "image",    "text"};
    TSvgContent content;
    const xmlread::TDocument document = xmlread::Read(text);
    const std::vector<xmlread::TToken>& tokens = document.tokens;
    Strings groups; // the titles of the groups open, empty for one without
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const xmlread::TToken& token = tokens[at];
        if (token.IsEnd("g") && !groups.empty())
            groups.pop_back();
        if (token.kind != xmlread::TToken::TKind::Start)
            continue;
        const std::string& name = token.name;
        if (name == "svg") {
            const Strings box = Split(token.Value("viewBox"), ' ');
            content.width = box.size() > 2 ? Number(box[2]) : 0;
        }
        if (name == "g")
            groups.emplace_back();
        if (name == "title" && !groups.empty()) {
            groups.back() = xmlread::TextOf(tokens, at);
            at = xmlread::EndOf(tokens, at);
        }
        if (name == "rect" && !groups.empty() && !groups.back().empty()) {
            const double x = Number(token.Value("x"));
            content.areas.push_back({groups.back(), x, x + Number(token.Value("width"))});
        }
        if (shapeNames.count(name))
            ++content.shapes;
        if (name == "text") {
            content.texts.push_back({Trimmed(xmlread::TextOf(tokens, at)), Number(token.Value("x")),
                                     Number(token.Value("y")), Number(token.Value("font-size")),
                                     Number(token.Value("font-weight")) >= 600, ColourOf(token.Value("fill"))});
            at = xmlread::EndOf(tokens, at);
        }
    }
    content.read = document.error.empty();
    return content;
}

TSvgContent ReadSvg(const std::string& path)
{
    if (!Exists(path))
        return {};
    return ReadSvgText(ReadText(path));
}

// The middle of a text as the picture wrote it, in the face the picture writes in.
double Middle(const TSvgText& text)
{
    return text.x + draw::TextWidth(text.text, draw::TFont{draw::BuiltInFamily, text.pixels, text.bold}) / 2;
}

bool IsRed(const TRgb& colour)
{
    return colour.red > 150 && colour.green < 80 && colour.blue < 80;
}

// The PNG read at the SVG's coordinates.
class TPngReader {
public:
    TPngReader(const std::string& path, double svgWidth)
    {
        const std::string bytes = ReadText(path);
        int channels = 0;
        pixels_.reset(stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                            &width_, &height_, &channels, 3));
        scale_ = width_ / svgWidth;
    }

    bool Read() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    TRgb At(double x, double y) const { return Pixel(int(x * scale_), int(y * scale_)); }
    // The middle of the rows, from the top down to `bottom`, whose pixel in any of the columns
    // around x is of that kind; -1 if none is.
    template <class Kind>
    double MiddleOf(double x, double bottom, int around, Kind kind) const
    {
        double sum = 0;
        int rows = 0;
        for (int y = 0; y < int(bottom * scale_); ++y)
            for (int dx = -around; dx <= around; ++dx)
                if (kind(Pixel(int(x * scale_) + dx, y))) {
                    sum += y;
                    ++rows;
                    break;
                }
        return rows ? sum / rows / scale_ : -1;
    }

private:
    struct TFree {
        void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
    };

    // Black outside the image.
    TRgb Pixel(int x, int y) const
    {
        if (!pixels_ || x < 0 || y < 0 || x >= width_ || y >= height_)
            return {};
        const unsigned char* rgb = pixels_.get() + (std::size_t(y) * width_ + x) * 3;
        return {rgb[0], rgb[1], rgb[2]};
    }

    std::unique_ptr<unsigned char, TFree> pixels_;
    int width_ = 0;
    int height_ = 0;
    double scale_ = 1;
};

bool IsIrBlue(const TRgb& c)
{
    return c.blue > 120 && c.blue - c.red > 100;
}

bool IsThresholdOrange(const TRgb& c)
{
    return c.red > 180 && c.red - c.blue > 120 && c.green < 170;
}

bool IsGrey(const TRgb& c)
{
    return c.Lightness() < 180 && std::abs(c.red - c.blue) < 20 && std::abs(c.red - c.green) < 20;
}

// What changes in a day-long run.
enum TDay { Quiet, IrEverySecond, EverythingEverySecond, CrowdedMoments };

enum TIrSide { Above, On, Below };

// The pictures most cases read, drawn once for the whole program.
class TPictures {
public:
    static const TPictures& Get()
    {
        static const TPictures pictures;
        return pictures;
    }

    std::string Path(const std::string& name) const { return folder_.FilePath(name); }
    const TTempFolder& Folder() const { return folder_; }

    std::string shortSvg;
    std::string shortPng;
    std::string runSvg;
    std::string runPng;
    std::string replaySvg;
    Strings problems; // of drawing them

private:
    // A short run. At 0 the window opens and four sets follow at the same moment: IR 91, 90, 89,
    // then the bumper; a check holds between them. Ticks come each second; Stop at 3 s, a failed
    // check and Go at 8 s; at 9 s a tick and a set, and two rules broken after them.
    TPictures()
    {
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
        shortSvg = Path("short.svg");
        shortPng = Path("short.png");
        for (const std::string& problem : timeline.Write(shortSvg, shortPng, "Short run"))
            problems.push_back(problem);

        // A real run, drawn by the observer the program uses.
        TOutputs outputs(TOutputPlan{folder_.Path(), {}, false});
        const std::string path = Path("names.scn");
        const TScenario scenario = ParseScenario("wait 1s\nset ir=89\nwait 1s\nset bumper=on\nwait 1s", path);
        RunScenario(scenario, TRunOptions(), &outputs.Begin(path));
        outputs.End("Names");
        for (const std::string& problem : outputs.TakeProblems())
            problems.push_back(problem);
        runSvg = Path("names.svg");
        runPng = Path("names.png");

        // A sensor log replayed: a row at the window's opening, and one half a second later.
        if (!WriteIn(folder_.Path(), "rows.csv", "t_s,ir\n0,95\n0.5,80\n"))
            problems.push_back("cannot write rows.csv");
        const std::string replayPath = Path("replay.scn");
        const TScenario replay = ParseScenario("replay rows.csv", replayPath);
        RunScenario(replay, TRunOptions(), &outputs.Begin(replayPath));
        outputs.End("Replay");
        for (const std::string& problem : outputs.TakeProblems())
            problems.push_back(problem);
        replaySvg = Path("replay.svg");
    }

    TTempFolder folder_;
};

const TPictures& Pictures()
{
    const TPictures& pictures = TPictures::Get();
    REQUIRE(!pictures.Folder().Path().empty());
    REQUIRE(pictures.problems == Strings());
    return pictures;
}

} // namespace

TEST_CASE("the short run's picture says")
{
    const TSvgContent svg = ReadSvg(Pictures().shortSvg);
    REQUIRE(svg.read);
    const struct {
        std::string what;
        std::string text;
    } cases[] = {
        {"its title", "Short run"},
        {"the Collision Avoid threshold", "90"},
        {"the time axis in seconds", "9 s"},
        {"the moments opened, at their times", "0 s"},
        {"a tick's slot", "tick"},
        {"the slot of the window's opening", "start"},
        {"the failures, a failed check once", "3 failed steps"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        INFO(Join(svg.Texts(), " | "));
        CHECK(svg.Says(c.text));
    }
}

// Each pass of the moment at 0 has a slot of its own, labelled with its line, showing what the
// pass left: the IR reading beside the threshold (89 clearly below it, 90 on it), and the bumper
// off until the pass that pressed it.
TEST_CASE("each pass of a moment has its slot")
{
    const TSvgContent svg = ReadSvg(Pictures().shortSvg);
    const TPngReader png(Pictures().shortPng, svg.width);
    REQUIRE(svg.read);
    REQUIRE(png.Read());
    const TSvgText* start = svg.Find("start");
    const TSvgText* bumperRow = svg.Find("Bumper");
    INFO(Join(svg.Texts(), " | "));
    REQUIRE(start);
    REQUIRE(bumperRow);
    const struct {
        std::string what;
        std::string slot;
        TIrSide ir;
        bool bumper;
    } cases[] = {
        {"the window's opening", "start", Above, false},
        {"IR 91", "line 4", Above, false},
        {"IR 90", "line 5", On, false},
        {"IR 89", "line 6", Below, false},
        {"the bumper pressed", "line 8", Below, true},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TSvgText* label = svg.Find(c.slot);
        REQUIRE(label);
        const double x = Middle(*label);

        // The threshold where the IR reads well above it, at the opening.
        const double threshold = png.MiddleOf(Middle(*start), bumperRow->y - 12, 8, IsThresholdOrange);
        const double line = png.MiddleOf(x, bumperRow->y - 12, 0, IsIrBlue);
        CHECK(threshold > 0);
        CHECK(line > 0);
        CAPTURE(line);
        CAPTURE(threshold);
        switch (c.ir) {
        case Above:
            CHECK(line < threshold - 2);
            break;
        case On:
            CHECK(std::abs(line - threshold) <= 1);
            break;
        case Below:
            CHECK(line > threshold + 2);
            break;
        }
        CHECK((png.At(x, bumperRow->y - 4).Lightness() < 128) == c.bumper);
    }
}

TEST_CASE("the timer row says when the time stood")
{
    const TSvgContent svg = ReadSvg(Pictures().shortSvg);
    REQUIRE(svg.read);
    CHECK(svg.Row("Timer") == Strings{"running", "stopped", "running", "running"});
}

// Each in red where it failed, over the slot of the pass it followed where its moment opened.
TEST_CASE("checks and failures are marked with their lines")
{
    const TSvgContent svg = ReadSvg(Pictures().shortSvg);
    REQUIRE(svg.read);
    const struct {
        std::string what;
        std::string label;
        bool red;
        std::string slot;
    } cases[] = {
        {"a check that held", "line 7", false, "line 6"},
        {"a check that failed", "line 13", true, ""},
        {"two failures at one moment", "lines 20, 21", true, "line 16"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        INFO(Join(svg.Texts(), " | "));
        const TSvgText* text = svg.Find(c.label);
        REQUIRE(text);
        CHECK(IsRed(text->fill) == c.red);
        if (c.slot.empty())
            continue;
        const TSvgText* under = svg.Find(c.slot);
        REQUIRE(under);
        CAPTURE(Middle(*text));
        CAPTURE(Middle(*under));
        CHECK(std::abs(Middle(*text) - Middle(*under)) < 2);
    }
}

// Left to right: at the start, after IR 89, after the bumper, and at the end. A behaviour and a
// motor command of different places in their lists, so that names handed over in each other's
// place would show.
TEST_CASE("names stand in their own bands")
{
    const TSvgContent svg = ReadSvg(Pictures().runSvg);
    REQUIRE(svg.read);
    const struct {
        std::string what;
        std::string row;
        Strings names;
    } cases[] = {
        {"the behaviour in charge", "Behaviour", {"Wander", "Collision Avoid", "Retreat", "Retreat"}},
        {"the motor command", "Motor", {"Forward", "Left", "Reverse", "Reverse"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(svg.Row(c.row) == c.names);
    }
}

// The time input as a step line with each value written from where it starts, and a mark at each
// tick delivered: the real run ticks at 1, 2 and 3 s, where it ends.
TEST_CASE("the Ticks row shows the time input and each tick")
{
    const TSvgContent svg = ReadSvg(Pictures().runSvg);
    const TPngReader png(Pictures().runPng, svg.width);
    REQUIRE(svg.read);
    REQUIRE(png.Read());
    // The values along the row; the last, at the very end, in the column of the values at the end.
    CHECK(svg.Row("Ticks", 10) == Strings{"0", "1", "2", "3"});
    const TSvgText* row = svg.Find("Ticks");
    REQUIRE(row);
    std::vector<double> ticks;
    for (const std::string label : {"1 s", "2 s", "3 s"}) {
        CAPTURE(label);
        const TSvgText* time = svg.Find(label);
        REQUIRE(time);
        ticks.push_back(Middle(*time));
    }
    // A mark under each tick's time, none between them.
    const double marks = row->y + 8;
    for (double x : ticks) {
        CAPTURE(x);
        CHECK(IsGrey(png.At(x, marks)));
    }
    CHECK_FALSE(IsGrey(png.At((ticks[0] + ticks[1]) / 2, marks)));
    // The line steps up at each tick: each second it stands higher than the one before.
    const auto lineAt = [&](double x) {
        for (double y = row->y - 16; y < row->y + 2; y += 0.5)
            if (png.At(x, y).Lightness() < 100)
                return y;
        return -1.0;
    };
    double before = lineAt(ticks[0] - 20);
    for (double x : {ticks[1] - 20, ticks[2] - 20}) {
        const double y = lineAt(x);
        CAPTURE(before);
        CAPTURE(y);
        CHECK(y > 0);
        CHECK(y < before);
        before = y;
    }
}

// What caused each pass, and the whole state it left, in the title over its stretch or slot.
TEST_CASE("every pass is told in full where it shows")
{
    const struct {
        std::string what;
        std::string picture;
        std::string title;
    } cases[] = {
        {"the window's opening", "short", "start: ir=100 bumper=off battery=96 time=0; Wander, Forward"},
        {"a step in an opened moment's slot", "short",
         "line 6: ir=89 bumper=off battery=96 time=0; Collision Avoid, Left"},
        {"a press that stopped the timer", "short",
         "line 11: ir=89 bumper=on battery=96 time=0; Retreat, Reverse; timer stopped"},
        {"a tick in a slot", "short", "tick at 9 s: ir=89 bumper=on battery=96 time=0; Retreat, Reverse"},
        {"a real run's tick", "run", "tick at 1 s: ir=100 bumper=off battery=96 time=1; Wander, Forward"},
        {"a real run's step", "run", "line 4: ir=89 bumper=on battery=96 time=2; Retreat, Reverse"},
        {"a replayed row at a moment of its own", "replay",
         "line 1, replayed row 3: ir=80 bumper=off battery=96 time=0; Collision Avoid, Left"},
        {"a replayed row in a slot", "replay",
         "line 1, replayed row 2: ir=95 bumper=off battery=96 time=0; Wander, Forward"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TPictures& pictures = Pictures();
        const TSvgContent svg = ReadSvg(c.picture == "short"     ? pictures.shortSvg
                                            : c.picture == "run" ? pictures.runSvg
                                                                 : pictures.replaySvg);
        REQUIRE(svg.read);
        const Strings titles = svg.Titles();
        INFO(Join(titles, "\n"));
        CHECK(std::find(titles.begin(), titles.end(), c.title) != titles.end());
    }
}

// The titled areas cover the whole run, so every stretch of every row carries one; each slot
// carries its own pass's, and a name cut short where it is written is whole in the title.
TEST_CASE("titles cover the run and say what is cut short")
{
    TTimeline timeline(behaviours, motors, irScale);
    timeline.Add({0, 0, 100, false, 96, Wander, Forward});
    for (int line = 10; line < 30; ++line)
        timeline.Add(
            {0, line, line % 2 ? 89 : 95, false, 96, line % 2 ? CollisionAvoid : Wander, line % 2 ? Left : Forward});
    timeline.End(5000);
    const TSvgContent svg = ReadSvgText(timeline.Svg("Crowded"));
    REQUIRE(svg.read);
    REQUIRE_FALSE(svg.areas.empty());
    REQUIRE(svg.Find("Bumper"));
    double covered = svg.areas.front().x0;
    for (const TSvgArea& area : svg.areas) {
        CHECK(area.x0 == covered);
        covered = area.x1;
    }
    CAPTURE(covered);
    CHECK(covered > svg.width - 200); // the end column's left edge

    // The slots are too narrow for "line 12": it is written "12", and its title says it whole.
    {
        INFO(Join(svg.Texts(), " | "));
        CHECK_FALSE(svg.Says("line 12"));
        REQUIRE(svg.Says("12"));
    }
    CHECK(svg.TitleAt(Middle(*svg.Find("12"))).starts_with("line 12: ir=95 "));
    // A behaviour's name cut short in its slot is whole in the title there.
    const TSvgContent shortRun = ReadSvg(Pictures().shortSvg);
    const Strings behaviour = shortRun.Row("Behaviour");
    const auto elided = std::find_if(behaviour.begin(), behaviour.end(),
                                     [](const std::string& text) { return text.ends_with("\u2026"); });
    INFO(Join(behaviour, " | "));
    REQUIRE(elided != behaviour.end());
    const TSvgText* cut = shortRun.Find(*elided);
    REQUIRE(cut);
    CHECK(shortRun.TitleAt(Middle(*cut)).ends_with("; Collision Avoid, Left"));
}

// Checks too close for a label each share one, so that every line stays named.
TEST_CASE("crowded marks join their labels")
{
    TTimeline timeline(behaviours, motors, irScale);
    timeline.Add({0, 0, 100, false, 96, Wander, Forward});
    for (int i = 0; i < 6; ++i)
        timeline.MarkCheck(2000 + i * 15, 30 + i, true);
    timeline.MarkCheck(2045, 40, false);
    timeline.MarkFailure(2045, 40);
    timeline.End(10'000);
    const TSvgContent svg = ReadSvgText(timeline.Svg("Marks"));
    REQUIRE(svg.read);
    std::set<int> named;
    std::set<int> red;
    for (const TSvgText& text : svg.texts) {
        if (!text.text.starts_with("line") || text.fill == TRgb{0x20, 0x20, 0x20})
            continue; // the slots' labels are written in ink, the marks' in colour
        const std::size_t blank = text.text.find(' ');
        for (const std::string& number : Split(blank == std::string::npos ? "" : text.text.substr(blank + 1), ','))
            (IsRed(text.fill) ? red : named).insert(int(Number(Trimmed(number))));
    }
    CHECK(named == std::set<int>{30, 31, 32, 33, 34, 35});
    CHECK(red == std::set<int>{40});
}

// A long run counts its axis in minutes, hours or days; a short one in seconds.
TEST_CASE("the axis counts in units that fit the run")
{
    const struct {
        std::string what;
        int seconds;
        std::string label;
        std::string notLabel;
    } cases[] = {
        {"a minute", 60, "60 s", "1 min"},       {"three and a half minutes", 210, "1 min 20 s", "80 s"},
        {"ten minutes", 600, "10 min", "600 s"}, {"two hours", 7200, "1 h 20 min", "4800 s"},
        {"a day", 86'400, "1 d", "86400 s"},     {"a day and a half", 129'600, "1 d 6 h", "30 h"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TTimeline timeline(behaviours, motors, irScale);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        timeline.End(c.seconds * 1000LL);
        const TSvgContent svg = ReadSvgText(timeline.Svg("Axis"));
        REQUIRE(svg.read);
        const Strings axis = svg.Row("Time");
        INFO(Join(axis, " | "));
        CHECK(std::find(axis.begin(), axis.end(), c.label) != axis.end());
        CHECK(std::find(axis.begin(), axis.end(), c.notLabel) == axis.end());
    }
}

TEST_CASE("the PNG decodes at least 800 pixels wide")
{
    const TPngReader png(Pictures().shortPng, 1);
    REQUIRE(png.Read());
    CHECK(png.Width() >= 800);
}

TEST_CASE("a day draws few shapes")
{
    const struct {
        std::string what;
        TDay day;
        int mostShapes;
    } cases[] = {
        {"ticks changing nothing", Quiet, 100},
        {"the IR changing every second", IrEverySecond, 3000},
        {"every value changing and a step failing every second", EverythingEverySecond, 3000},
        {"ten thousand moments of three passes and a check", CrowdedMoments, 3000},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TDay day = c.day;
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
        const std::string svgPath = folder.FilePath("day.svg");
        CHECK(timeline.Write(svgPath, folder.FilePath("day.png"), "A day") == Strings());
        const TSvgContent svg = ReadSvg(svgPath);
        REQUIRE(svg.read);
        CAPTURE(svg.shapes);
        CHECK(svg.shapes <= c.mostShapes);
    }
}

TEST_CASE("a file that cannot be written is named")
{
    const struct {
        std::string what;
        bool svgMissing;
    } cases[] = {
        {"the SVG's folder missing", true},
        {"the PNG's folder missing", false},
    };
    TTempFolder folder;
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const std::string missing = folder.FilePath(c.svgMissing ? "missing/x.svg" : "missing/x.png");
        const std::string written = folder.FilePath(c.svgMissing ? "written.png" : "written.svg");
        TTimeline timeline(behaviours, motors, irScale);
        timeline.Add({0, 0, 100, false, 96, Wander, Forward});
        const Strings problems =
            c.svgMissing ? timeline.Write(missing, written, "x") : timeline.Write(written, missing, "x");
        REQUIRE(problems.size() == 1);
        CAPTURE(problems.front());
        CHECK(problems.front().starts_with("cannot write " + missing + ": "));
        CHECK(Exists(written)); // the other file is still written
    }
}
