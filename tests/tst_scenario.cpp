// Scenario files and the sensor logs they replay, as loaded: what each line means, and for each
// kind of mistake the message, placed at its file and line, that stops the file from running.
#include <doctest/doctest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "runner/base/textfile.h"
#include "runner/scenario/scenario.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/tempfolder.h"

namespace {

// The step as loaded, written back as a scenario writes it; a replay with its rows.
std::string Describe(const TStep& step)
{
    std::string text = StepText(step);
    if (step.kind == TStepKind::Replay)
        text += " (" + std::to_string(step.log->rows.size()) + " rows)";
    return text;
}

std::string LoadErrorOf(const std::string& text, const std::string& path = "t.scn")
{
    try {
        ParseScenario(text, path);
    } catch (const ELoadError& e) {
        return e.Message();
    }
    return "no error";
}

// A folder for the files beside the scenario files of the tests.
struct Folder {
    TTempFolder folder;

    void WriteFile(const std::string& name, const std::string& text) { REQUIRE(WriteIn(folder.Path(), name, text)); }
    std::string ScenarioPath() const { return folder.FilePath("t.scn"); }
};

} // namespace

TEST_CASE("each line is one step")
{
    const struct {
        std::string what;
        std::string line;
        std::string step;
    } cases[] = {
        {"set, left to right", "set ir=89 bumper=on battery=0", "set ir=89 bumper=on battery=0"},
        {"bumper as a number", "set bumper=1", "set bumper=on"},
        {"any case", "SET IR=5 Bumper=Off", "set ir=5 bumper=off"},
        {"press", "press Go", "press go"},
        {"press an arrow", "press UP", "press up"},
        {"type", "type \"5 0\"", "type \"5 0\""},
        {"type a quote", "type \"a\"\"b\"", "type \"a\"\"b\""},
        {"type nothing", "type \"\"", "type \"\""},
        {"seconds", "wait 3s", "wait 3s"},
        {"seconds apart", "wait 3 S", "wait 3s"},
        {"milliseconds", "wait 500ms", "wait 500ms"},
        {"milliseconds apart", "wait 2000 ms", "wait 2s"},
        {"no time at all", "wait 0s", "wait 0s"},
        {"leading zeros", "wait 00000000001s", "wait 1s"},
        {"a quoted value", "expect behaviour=\"collision avoid\"", "expect behaviour=\"Collision Avoid\""},
        {"quotes round the whole word", "expect \"behaviour=Collision Avoid\"", "expect behaviour=\"Collision Avoid\""},
        {"American spelling", "expect behavior=none", "expect behaviour=none"},
        {"checked, any order", "expect checked=\"wander,retreat , Call For Help\"",
         "expect checked=\"Retreat, Call For Help, Wander\""},
        {"checked, none", "expect checked=NONE", "expect checked=none"},
        {"every key", "expect ir=0 bumper=off battery=120 time=2147483647 motor=off button=go",
         "expect ir=0 bumper=off battery=120 time=2147483647 motor=Off button=Go"},
        {"comparisons", "expect ir>=80 ir<90 battery!=0 time>2 time<=9 motor!=left",
         "expect ir>=80 ir<90 battery!=0 time>2 time<=9 motor!=Left"},
        {"the ends of a range", "expect ir<=255 ir>=255 battery>=0 time<=0",
         "expect ir<=255 ir>=255 battery>=0 time<=0"},
        {"a comment after it", "expect motor=Left # turning away", "expect motor=Left"},
        {"a comment right after a quote", "expect behaviour=\"Wander\"# a comment", "expect behaviour=Wander"},
        {"wait-until", "wait-until time=4 motor=Forward within 2s", "wait-until time=4 motor=Forward within 2s"},
        {"wait-until, unit apart", "wait-until time>=4 WITHIN 250 ms", "wait-until time>=4 within 250ms"},
        {"a rule with a condition", "always ir<90 bumper=off => motor=Left", "always ir<90 bumper=off => motor=Left"},
        {"a rule without", "ALWAYS behaviour!=none", "always behaviour!=none"},
        {"a rule against", "never behaviour=Wander ir<90", "never behaviour=Wander ir<90"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        try {
            const TScenario scenario = ParseScenario("\n  " + c.line, "t.scn");
            REQUIRE(scenario.steps.size() == 1);
            CHECK(scenario.steps.front().line == 2);
            CHECK(Describe(scenario.steps.front()) == c.step);
        } catch (const ELoadError& e) {
            FAIL_CHECK(e.what());
        }
    }
}

// A replayed log's name is written so that it reads back as the same name: in quotes where the
// reader would split it (any blank, vertical tab and form feed among them) or cut it.
TEST_CASE_FIXTURE(Folder, "a log's name is written as it reads back")
{
    const struct {
        std::string what;
        std::string name;
        std::string written;
    } cases[] = {
        {"plain", "log.csv", "replay log.csv"},
        {"a blank", "my log.csv", "replay \"my log.csv\""},
#ifndef _WIN32 // characters Windows keeps out of names
        {"a vertical tab", "a\vb.csv", "replay \"a\vb.csv\""},
        {"a form feed", "a\fb.csv", "replay \"a\fb.csv\""},
#endif
        {"a comment's sign", "a#b.csv", "replay \"a#b.csv\""},
#ifndef _WIN32
        {"a quote", "a\"b.csv", "replay \"a\"\"b.csv\""},
#endif
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        WriteFile(c.name, "t_s,ir\n0,5\n");
        TStep step;
        step.kind = TStepKind::Replay;
        step.text = c.name;
        CHECK(StepText(step) == c.written);
        try {
            const TScenario read = ParseScenario(c.written, ScenarioPath());
            CHECK(read.steps.front().text == c.name);
        } catch (const ELoadError& e) {
            FAIL_CHECK(e.what());
        }
    }
}

TEST_CASE("the name comes from the first step or the stem")
{
    CHECK(ParseScenario("# about it\nscenario \"Two words\"\nwait 1s", "dir/x.scn").name == "Two words");
    CHECK(ParseScenario("scenario \"Bumper #1\" # the first", "x.scn").name == "Bumper #1");
    CHECK(ParseScenario("wait 1s", "examples/bumper.scn").name == "bumper");
    CHECK(ParseScenario("", "examples/empty.scn").steps.empty());
}

// Files as editors and spreadsheets write them: a byte order mark, and any line ends.
TEST_CASE("lines end as any editor ends them")
{
    const struct {
        std::string what;
        std::string text;
    } cases[] = {
        {"LF", "scenario x\nwait 1s\n\nexpect time=1\n"},
        {"CR LF", "scenario x\r\nwait 1s\r\n\r\nexpect time=1\r\n"},
        {"CR alone", "scenario x\rwait 1s\r\rexpect time=1\r"},
        {"a byte order mark", "\xEF\xBB\xBFscenario x\nwait 1s\n\nexpect time=1"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TScenario scenario = ParseScenario(c.text, "t.scn");
        CHECK(scenario.name == "x");
        REQUIRE(scenario.steps.size() == 2);
        CHECK(scenario.steps.back().line == 4);
    }
}

TEST_CASE("a file with a mistake does not load")
{
    const struct {
        std::string what;
        std::string text;
        std::string error;
    } cases[] = {
        {"unknown step", "wait 1s\nsett ir=5",
         "t.scn:2: unknown step 'sett': a step is scenario, set, press, type, wait, expect, wait-until, replay, "
         "always or never"},
        {"unclosed quote", "expect behaviour=\"Wander", "t.scn:1: unclosed quote"},
        {"a word without a comparison", "expect Wander", "t.scn:1: 'Wander' is not a condition such as ir=89 or ir<90"},
        {"a value with a blank and no quotes", "expect behaviour=Collision Avoid",
         "t.scn:1: behaviour=Collision: expected Retreat, Collision Avoid, Wander or none; a value with blanks goes "
         "in double quotes: behaviour=\"Collision Avoid\""},
        {"a caption with blanks and no quotes", "expect checked=Call For Help",
         "t.scn:1: checked=Call: expected Retreat, Collision Avoid, Call For Help or Wander; a value with blanks "
         "goes in double quotes: checked=\"Call For Help\""},
        {"a word after a whole value", "expect motor=Left Wander",
         "t.scn:1: 'Wander' is not a condition such as ir=89 or ir<90"},
        {"nothing to expect", "expect # later", "t.scn:1: expect takes conditions after it, such as ir=89 or ir<90"},
        {"unknown key", "expect speed=3",
         "t.scn:1: unknown key 'speed': the keys are ir, bumper, battery, time, behaviour, motor, checked and "
         "button"},
        {"an order on a name key", "expect motor<Left", "t.scn:1: motor<Left: motor takes = and != only"},
        {"an order on the bumper", "expect bumper>=on", "t.scn:1: bumper>=on: bumper takes = and != only"},
        {"no comparison at all", "expect ir=>5", "t.scn:1: ir=>5: a whole number from 0 to 255 expected"},
        {"an order with nothing after", "expect ir<", "t.scn:1: ir<: a whole number from 0 to 255 expected"},
        {"a key set cannot set", "set time=3", "t.scn:1: set takes ir, bumper and battery, not time"},
        {"set with a comparison", "set ir<3", "t.scn:1: set gives a value: write ir=3"},
        {"a key twice", "set ir=3 IR=4", "t.scn:1: ir= given twice on one line"},
        {"a comparison twice", "expect ir<9 time=0 ir<5", "t.scn:1: ir< given twice on one line"},
        {"IR out of range", "set ir=256", "t.scn:1: ir=256: out of range 0..255"},
        {"IR below range", "set ir=-1", "t.scn:1: ir=-1: out of range 0..255"},
        {"IR far out of range", "set ir=99999999999999999999", "t.scn:1: ir=99999999999999999999: out of range 0..255"},
        {"IR not a number", "set ir=5x", "t.scn:1: ir=5x: a whole number from 0 to 255 expected"},
        {"battery out of range", "set battery=121", "t.scn:1: battery=121: out of range 0..120"},
        {"bumper", "set bumper=yes", "t.scn:1: bumper=yes: expected on, off, 1 or 0"},
        {"behaviour", "expect behaviour=\"Call For Help\"",
         "t.scn:1: behaviour=Call For Help: expected Retreat, Collision Avoid, Wander or none"},
        {"motor", "expect motor=Up", "t.scn:1: motor=Up: expected Reverse, Forward, Left, Right or Off"},
        {"button", "expect button=Pause", "t.scn:1: button=Pause: expected Stop or Go"},
        {"a box twice", "expect checked=\"Wander, wander\"", "t.scn:1: checked=Wander, wander: wander named twice"},
        {"an empty box", "expect checked=\"Wander,,Retreat\"",
         "t.scn:1: checked=Wander,,Retreat: a caption expected between commas"},
        {"time out of range", "expect time=2147483648", "t.scn:1: time=2147483648: out of range 0..2147483647"},
        {"press what", "press pause",
         "t.scn:1: press takes stop or go (the button) or up or down (the battery's arrows)"},
        {"type two words", "type 5 0", "t.scn:1: type takes one text in double quotes: type \"50\""},
        {"a wait without a unit", "wait 3", "t.scn:1: a unit is required: 3s or 3ms"},
        {"a wait in minutes", "wait 3 min", "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms"},
        {"a wait of a fraction", "wait 1.5s", "t.scn:1: durations are whole seconds or milliseconds: write 1500ms"},
        {"a wait of a small fraction", "wait 0.25 s",
         "t.scn:1: durations are whole seconds or milliseconds: write 250ms"},
        {"a wait of a fraction of a millisecond", "wait 2.5ms", "t.scn:1: durations are whole seconds or milliseconds"},
        {"a wait of nothing", "wait", "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms"},
        {"a wait too long", "wait 1000000001s", "t.scn:1: a duration of at most 1000000000 s or ms"},
        {"a wait far too long", "wait 99999999999999999999999ms", "t.scn:1: a duration of at most 1000000000 s or ms"},
        {"wait-until without within", "wait-until time=3 2s",
         "t.scn:1: wait-until needs 'within' and a duration after its conditions"},
        {"wait-until without a duration", "wait-until time=3 within",
         "t.scn:1: a duration expected: 3s, 3 s, 500ms or 500 ms"},
        {"wait-until without conditions", "wait-until within 2s",
         "t.scn:1: wait-until takes conditions after it, such as ir=89 or ir<90"},
        {"a rule with nothing", "always", "t.scn:1: always takes conditions after it, such as ir=89 or ir<90"},
        {"a rule with nothing before =>", "always => motor=Left", "t.scn:1: always takes conditions before =>"},
        {"a rule with nothing after =>", "always ir<90 =>", "t.scn:1: always takes conditions after =>"},
        {"a rule with two =>", "always ir<90 => motor=Left => bumper=off", "t.scn:1: always takes one =>"},
        {"no IR above its range", "expect ir>255", "t.scn:1: ir>255: never holds, as ir is 0..255"},
        {"no IR below its range", "always ir<0 => motor=Left", "t.scn:1: ir<0: never holds, as ir is 0..255"},
        {"no battery above its range", "never battery>120", "t.scn:1: battery>120: never holds, as battery is 0..120"},
        {"no battery below its range", "wait-until battery<=-1 within 1s",
         "t.scn:1: battery<=-1: never holds, as battery is 0..120"},
        {"no time below nothing", "expect time<0", "t.scn:1: time<0: never holds, as time is 0 or more"},
        {"an order beyond the range that always holds", "expect ir<300", "t.scn:1: ir<300: out of range 0..255"},
        {"no blank after =>", "always ir<90 =>motor=Left",
         "t.scn:1: '=>motor=Left': => stands apart from the conditions; write a blank before and after it"},
        {"no blank before =>", "always ir<90=> motor=Left",
         "t.scn:1: 'ir<90=>': => stands apart from the conditions; write a blank before and after it"},
        {"no blank either side", "always ir<90=>motor=Left",
         "t.scn:1: 'ir<90=>motor=Left': => stands apart from the conditions; write a blank before and after it"},
        {"never with =>", "never ir<90 => motor=Left",
         "t.scn:1: never takes no =>: write always ... => ... for a rule that applies only sometimes"},
        {"a rule with a bad condition", "never motor<Left", "t.scn:1: motor<Left: motor takes = and != only"},
        {"a name after the first step", "wait 1s\nscenario late",
         "t.scn:2: scenario names the scenario only as its first step"},
        {"a name in two words", "scenario Two words",
         "t.scn:1: scenario takes one name; write a name with blanks in double quotes"},
        {"a missing log", "\nreplay nowhere.csv", "t.scn:2: cannot read nowhere.csv: " + MissingFileReason()},
        {"a control character in a word", "sett\x07 ir=5",
         "t.scn:1: unknown step 'sett\\x07': a step is scenario, set, press, type, wait, expect, wait-until, "
         "replay, always or never"},
        {"a long word", "expect " + std::string(5000, 'x'),
         "t.scn:1: '" + std::string(48, 'x') + "\u2026' is not a condition such as ir=89 or ir<90"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(LoadErrorOf(c.text) == c.error);
    }
}

TEST_CASE_FIXTURE(Folder, "a log is read row by row")
{
    const std::vector<std::string> rows{"2@0: ir=120 bumper=off", "4@1500: ir=89", "5@1500: bumper=on",
                                        "6@4250: ir=0 bumper=on"};
    const struct {
        std::string what;
        std::string log;
        std::vector<std::string> rows;
        std::string note; // after the log's path
    } cases[] = {
        {"as written by hand", "t_s, ir ,bumper\r\n0,120,off\r\n\r\n1.5,89,\n1.500,,ON\n4.25,0,1\n", rows, ""},
        {"names in any case", "T_S,IR,Bumper\n0,120,off\n\n1.5,89,\n1.500,,ON\n4.25,0,1\n", rows, ""},
        {"as a spreadsheet exports it",
         "\xEF\xBB\xBF\"t_s\",\"ir\",\"bumper\"\r\n\"0\",\"120\",\"off\"\r\n\r\n\"1.5\",\"89\",\"\"\r\n"
         "\"1.500\",,\"ON\"\r\n\"4.25\",\"0\",\"1\"\r\n",
         rows, ""},
        {"column order", "bumper,t_s,battery\noff,0,\"5\"\n\"\",2,\n", {"2@0: bumper=off battery=5", "3@2000: "}, ""},
        {"columns that are no inputs",
         "speed,t_s,heading,ir,time\nfast,0,N,5,x\n,1,,,\n",
         {"2@0: ir=5", "3@1000: "},
         ": columns speed, heading, time are not inputs; ignored"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        WriteFile("log.csv", c.log);
        try {
            const TScenario scenario = ParseScenario("replay log.csv", ScenarioPath());
            const TSensorLog& read = *scenario.steps.front().log;
            std::vector<std::string> described;
            for (const TSensorLog::TRow& row : read.rows) {
                std::string cells;
                for (const TSetting& cell : read.Settings(row))
                    cells += (cells.empty() ? "" : " ") + SettingText(cell);
                described.push_back(std::to_string(row.line) + "@" + std::to_string(row.ms) + ": " + cells);
            }
            CHECK(described == c.rows);
            CHECK(IgnoredColumnsNote(read) == (c.note.empty() ? "" : folder.FilePath("log.csv") + c.note));
        } catch (const ELoadError& e) {
            FAIL_CHECK(e.what());
        }
    }
}

TEST_CASE_FIXTURE(Folder, "a log named twice is read once")
{
    WriteFile("once.csv", "t_s,ir\n0,5\n");
    const TScenario scenario = ParseScenario("replay once.csv\nreplay ./once.csv\nreplay once.csv", ScenarioPath());
    CHECK(scenario.steps[0].log.get() == scenario.steps[1].log.get());
    CHECK(scenario.steps[0].log.get() == scenario.steps[2].log.get());
    CHECK(scenario.inputs.size() == 2); // the scenario and its one log
}

TEST_CASE_FIXTURE(Folder, "a log with a mistake does not load")
{
    const struct {
        std::string what;
        std::string log;
        std::string error; // after the log's path
    } cases[] = {
        {"empty", "", ":1: empty: a header line naming t_s and the sensors expected"},
        {"a column that is no input, twice", "t_s,speed,ir,Speed\n", ":1: column Speed twice"},
        {"no time column", "ir,bumper\n1,0\n", ":1: no t_s column"},
        {"a column twice", "t_s,ir,ir\n", ":1: column ir twice"},
        {"a column twice in two cases", "t_s,ir,IR\n", ":1: column ir twice"},
        {"the time twice", "t_s,ir,T_S\n", ":1: column t_s twice"},
        {"back in time", "t_s,ir\n1,5\n2,6\n1.999,7\n", ":4: t_s=1.999 goes back in time"},
        {"a time of four decimals", "t_s,ir\n0.0005,5\n",
         ":2: t_s=0.0005: seconds expected, 0 or more, at most three decimals"},
        {"a negative time", "t_s,ir\n-1,5\n", ":2: t_s=-1: seconds expected, 0 or more, at most three decimals"},
        {"no time", "t_s,ir\n,5\n", ":2: t_s=: seconds expected, 0 or more, at most three decimals"},
        {"a bad cell", "t_s,ir,bumper\n0,5,off\n1,5,maybe\n", ":3: bumper=maybe: expected on, off, 1 or 0"},
        {"a cell out of range", "t_s,battery\n0,500\n", ":2: battery=500: out of range 0..120"},
        {"a cell too many", "t_s,ir\n0,5,6\n", ":2: 3 cells where the header names 2"},
        {"a comma in quotes is no cell", "t_s,ir\n0,\"5,6\"\n", ":2: ir=5,6: a whole number from 0 to 255 expected"},
        {"a quote left open", "t_s,ir\n0,\"5\n", ":2: a quote left open"},
        {"CR alone ends a row", "t_s,ir\r0,5\r1,x\r", ":3: ir=x: a whole number from 0 to 255 expected"},
        {"a control character", "t_s,ir\n0,\x1b[31m\n", ":2: ir=\\x1b[31m: a whole number from 0 to 255 expected"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        WriteFile("bad.csv", c.log);
        CHECK(LoadErrorOf("wait 1s\nreplay bad.csv", ScenarioPath()) == folder.FilePath("bad.csv") + c.error);
    }
}

// Only regular files are read: a folder, a pipe or a device cannot hang or swamp the run.
TEST_CASE_FIXTURE(Folder, "a file that cannot be read does not load")
{
#ifndef _WIN32
    const std::string fifo = folder.FilePath("fifo.scn");
    REQUIRE(::mkfifo(fifo.c_str(), 0600) == 0);
#endif
    const struct {
        std::string what;
        std::string path;
        std::string error;
    } cases[] = {
        {"missing", folder.FilePath("missing.scn"),
         folder.FilePath("missing.scn") + ": cannot read: " + MissingFileReason()},
        {"a folder", folder.Path(), folder.Path() + ": cannot read: it is a folder"},
#ifndef _WIN32 // devices and pipes in the file system
        {"a device", "/dev/zero", "/dev/zero: cannot read: not a regular file"},
        {"a pipe with no writer", fifo, fifo + ": cannot read: not a regular file"},
#endif
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        try {
            LoadScenario(c.path);
            FAIL_CHECK("loaded");
        } catch (const ELoadError& e) {
            CHECK(e.Message() == c.error);
        }
    }
}

#ifndef _WIN32 // a device in the file system
TEST_CASE_FIXTURE(Folder, "a log that is no file does not load")
{
    CHECK(LoadErrorOf("replay /dev/zero", ScenarioPath()) ==
          ScenarioPath() + ":1: cannot read /dev/zero: not a regular file");
}
#endif

TEST_CASE_FIXTURE(Folder, "a file above the limit does not load")
{
    const std::string big = folder.FilePath("big.scn");
    WriteFile("big.scn", "");
    std::error_code error;
    std::filesystem::resize_file(FsPath(big), ScenarioFileLimit + 1, error);
    REQUIRE_FALSE(error);
    try {
        LoadScenario(big);
        FAIL_CHECK("loaded");
    } catch (const ELoadError& e) {
        CHECK(e.Message() == big + ": cannot read: larger than 4 MiB, the most a run reads");
    }
}
