// tavrelo-run as CI runs it: what it prints, the exit status that means each outcome, outputs
// checked before anything runs and never written over an input, each output whole or absent
// (a full disk, two runs at once, a signal), and the trace and JUnit report it writes.
#include <doctest/doctest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "tests/eventually.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/runnerfolder.h"
#include "tests/subprocess.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"
#include "tests/xmlread.h"

namespace {

using Strings = std::vector<std::string>;

// The attributes of the report's suite and cases, and each case's failure, error or skip.
struct TReport {
    std::string error;
    Strings suites; // "tests failures errors skipped"
    Strings cases;  // "name|classname|file|line", then "|failure: message" and the like
};

TReport ReadReport(const std::string& path)
{
    TReport report;
    const xmlread::TDocument document = xmlread::ReadFile(path);
    report.error = document.error;
    for (std::size_t at = 0; at < document.tokens.size(); ++at) {
        const xmlread::TToken& a = document.tokens[at];
        if (a.kind != xmlread::TToken::TKind::Start)
            continue;
        if (a.name == "testsuite")
            report.suites.push_back(a.Value("tests") + " " + a.Value("failures") + " " + a.Value("errors") + " " +
                                    a.Value("skipped"));
        else if (a.name == "testcase")
            report.cases.push_back(a.Value("name") + "|" + a.Value("classname") + "|" + a.Value("file") + "|" +
                                   a.Value("line"));
        else if (report.cases.empty())
            continue;
        else if (a.name == "error")
            report.cases.back() += "|error(" + a.Value("type") + "): " + a.Value("message");
        else if (a.name == "failure" || a.name == "skipped")
            report.cases.back() += "|" + a.name + ": " + a.Value("message");
        else if (a.name == "system-out")
            report.cases.back() += "|out: " + Trimmed(xmlread::TextOf(document.tokens, at));
    }
    return report;
}

// How a report attaches a picture the run wrote, at its path as the system writes it.
std::string Attachment(const std::string& path)
{
    return "[[ATTACHMENT|" + Native(path) + "]]";
}

// The case's failure, error or skip, and what it printed: the entry for the case at `at`, or
// "(none)".
std::string CaseAt(const TReport& report, std::size_t at)
{
    return at < report.cases.size() ? report.cases[at] : "(none)";
}

#ifndef _WIN32
// Waits until the program has spent that much more processor time than it had: it is then well
// into what it was doing, however busy the machine is.
bool WorkedFor(const TProcess& program, long long milliseconds)
{
    const long long start = program.CpuMilliseconds();
    return start >= 0 && Eventually([&] { return program.CpuMilliseconds() >= start + milliseconds; });
}
#endif

// The test's folder with the scenario files every case may run.
struct Folder : TRunnerFolder {
    Folder()
    {
        Write("pass.scn", "scenario \"Wander at rest\"\nexpect behaviour=Wander\nwait 2s\n");
        Write("fail.scn", "set ir=60\nexpect behaviour=Wander\n");
        Write("twice.scn", "set ir=60\nexpect behaviour=Wander\nexpect motor=Forward\nwait 1s\n");
        Write("bad.scn", "expect behaviour=Wander\nsett ir=5\n");
        Write("other/pass.scn", "wait 1s\nexpect time=1\n");
        Write("other/elsewhere.scn", "wait 1s\nexpect time=1\n");
        Write("nothing.scn", "set ir=5\n");
        Write("long.scn", "scenario long\nwait 1000000000s\nexpect time=0\n");
        Write("replays.scn", "replay log.csv\nexpect ir=5\n");
        Write("log.csv", "t_s,ir\n0,5\n");
        Write("bell.scn", "scenario \"bell\x07 \x01\x1b[31m\"\nexpect motor=Left\n");
        Write("props.scn", "scenario props\nalways ir<90 => motor=Left\nalways behaviour=none => motor=Off\n");
        Write("kept.scn", "always bumper=on => behaviour=Retreat\nalways behaviour=none => motor=Off\n");
    }
};

} // namespace

TEST_CASE_FIXTURE(Folder, "the status says what happened")
{
    const struct {
        std::string what;
        Strings arguments;
        int status;
        std::string out;
        std::string err; // what standard error starts with
    } cases[] = {
        {"passed", {"pass.scn"}, 0, "PASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 0 failed\n", ""},
        {"one pass",
         {"nothing.scn"},
         0,
         "PASS nothing (2 passes, 0 s virtual)\n1 passed, 0 failed\n",
         "nothing.scn: checks nothing"},
        {"a step failed",
         {"fail.scn"},
         1,
         "FAIL fail\n0 passed, 1 failed\n",
         "fail.scn:2: expected behaviour=Wander, got Collision Avoid (t=0 s;"},
        {"a file that does not load",
         {"bad.scn"},
         2,
         "FAIL bad\n0 passed, 1 failed\n",
         "bad.scn:2: unknown step 'sett'"},
        {"a missing file",
         {"missing.scn"},
         2,
         "FAIL missing\n0 passed, 1 failed\n",
         "missing.scn: cannot read: " + MissingFileReason()},
#ifndef _WIN32 // a device in the file system
        {"a device", {"/dev/zero"}, 2, "FAIL zero\n0 passed, 1 failed\n", "/dev/zero: cannot read: not a regular file"},
#endif
        {"the others still run, the highest status wins",
         {"bad.scn", "fail.scn", "pass.scn"},
         2,
         "FAIL bad\nFAIL fail\nPASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 2 failed\n",
         "bad.scn:2:"},
        {"a name that would play tricks on a terminal",
         {"bell.scn"},
         1,
         "FAIL bell\\x07 \\x01\\x1b[31m\n0 passed, 1 failed\n",
         "bell.scn:2: expected motor=Left"},
        {"help", {"--help"}, 0, "Usage: tavrelo-run [OPTION]... SCENARIO...\n", ""},
        {"version", {"--version"}, 0, "tavrelo-run " TAVRELO_VERSION "\n", ""},
        {"no file", {}, 2, "", "tavrelo-run: no scenario file given\nTry 'tavrelo-run --help'."},
        {"unknown option", {"--fast", "pass.scn"}, 2, "", "tavrelo-run: unknown option '--fast'"},
        {"speed without show", {"--speed", "2", "pass.scn"}, 2, "", "tavrelo-run: --speed is for --show"},
        {"hold without show", {"--hold", "pass.scn"}, 2, "", "tavrelo-run: --hold is for --show"},
        {"a speed of nothing",
         {"--show", "--speed=0", "pass.scn"},
         2,
         "",
         "tavrelo-run: --speed takes a number from 0.01 to 1000"},
        {"a speed too small to pace",
         {"--show", "--speed=1e-300", "pass.scn"},
         2,
         "",
         "tavrelo-run: --speed takes a number from 0.01 to 1000"},
        {"an option without its value", {"pass.scn", "--junit"}, 2, "", "tavrelo-run: --junit needs a value"},
        {"a report over a trace",
         {"--out", "o", "--junit", "o/pass.csv", "pass.scn"},
         2,
         "",
         "tavrelo-run: the JUnit report would write o/pass.csv, and pass.scn would write it too"},
        {"a trace over a replayed log",
         {"--out", ".", "replays.scn", "log.scn"},
         2,
         "",
         "tavrelo-run: log.scn would write " + Native("./log.csv") + " over " + Path("log.csv") +
             ", which the run reads"},
        {"a report over a scenario",
         {"--junit", "other/../pass.scn", "pass.scn"},
         2,
         "",
         "tavrelo-run: the JUnit report would write other/../pass.scn over " + Path("pass.scn") +
             ", which the run reads"},
        {"a page over the JUnit report",
         {"--junit", "run.xml", "--report", "./run.xml", "pass.scn"},
         2,
         "",
         "tavrelo-run: the JUnit report would write run.xml, and the HTML report would write it too"},
        {"an output folder that is a file",
         {"--out", "pass.scn", "fail.scn"},
         2,
         "",
         "tavrelo-run: --out names a folder, and pass.scn is a file"},
        {"a report that cannot be written",
         {"--junit", "other", "pass.scn"},
         2,
         "",
         "tavrelo-run: cannot write other: it is a folder"},
        {"walks without exploring", {"--walks", "5", "props.scn"}, 2, "", "tavrelo-run: --walks is for --explore"},
        {"a seed without exploring", {"--seed=5", "props.scn"}, 2, "", "tavrelo-run: --seed is for --explore"},
        {"exploring on the screen",
         {"--explore", "--show", "props.scn"},
         2,
         "",
         "tavrelo-run: --explore runs offscreen; it cannot --show"},
        {"no walks",
         {"--explore", "--walks", "0", "props.scn"},
         2,
         "",
         "tavrelo-run: --walks takes a whole number from 1 to 1000000000, not '0'"},
        {"a seed that is no number",
         {"--explore", "--seed", "-1", "props.scn"},
         2,
         "",
         "tavrelo-run: --seed takes a whole number from 0 to"},
        {"no file with a rule to explore",
         {"--explore", "pass.scn", "nothing.scn"},
         2,
         "SKIP Wander at rest: no rule to explore\nSKIP nothing: no rule to explore\n0 passed, 0 failed, 2 skipped\n",
         "tavrelo-run: no file given has a rule to explore: write an always or never rule\n"},
        {"keep going while exploring",
         {"--explore", "--keep-going", "props.scn"},
         2,
         "",
         "tavrelo-run: --keep-going is for plain runs: exploring already goes on past a broken rule"},
#ifndef _WIN32 // /proc, line feeds in names, an X display
        {"a report where nothing can be written",
         {"--out", "unmade/o", "--junit", "/proc/x.xml", "pass.scn"},
         2,
         "",
         "tavrelo-run: cannot write /proc/x.xml: "},
        {"a page where nothing can be written",
         {"--report", "/proc/self/x/y.html", "pass.scn"},
         2,
         "",
         "tavrelo-run: cannot "},
        {"a name that would split a message",
         {"new\nline.scn"},
         2,
         "FAIL new\\x0aline\n0 passed, 1 failed\n",
         "new\\x0aline.scn: cannot read: No such file or directory\n"},
#endif
        {"one file named twice runs once",
         {"pass.scn", "./pass.scn", "other/../pass.scn"},
         0,
         "PASS Wander at rest (3 passes, 2 s virtual)\n1 passed, 0 failed\n",
         ""},
        {"a coverage of more than all",
         {"--min-coverage", "101", "pass.scn"},
         2,
         "",
         "tavrelo-run: --min-coverage takes a percentage from 0 to 100"},
#ifndef _WIN32
        {"a display that cannot be opened", {"--show", "pass.scn"}, 2, "", "tavrelo-run: cannot open display :97"},
#endif
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TStart start;
        if (std::find(c.arguments.begin(), c.arguments.end(), "--show") != c.arguments.end())
            start.environment = {
                {"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
        const TFinished finished = RunIn(c.arguments, start);
        CHECK(finished.status == c.status);
        if (c.arguments == Strings{"--help"})
            CHECK(finished.out.starts_with(c.out));
        else
            CHECK(finished.out == c.out);
        if (c.err.empty()) {
            CHECK(finished.err == "");
        } else {
            CAPTURE(finished.err);
            CHECK(finished.err.starts_with(c.err));
        }
        CHECK_FALSE(Exists(Path("unmade"))); // a refused run leaves no folder it made
    }
}

TEST_CASE_FIXTURE(Folder, "the JUnit report holds every scenario")
{
    const TFinished finished = RunIn({"--keep-going", "--out", "o", "--junit", "reports/run.xml", "pass.scn",
                                      "twice.scn", "bad.scn", "other/elsewhere.scn", "bell.scn"});
    CHECK(finished.status == 2);
    const TReport report = ReadReport(Path("reports/run.xml")); // its folder made where missing
    CHECK(report.error == "");
    // A scenario with two failed steps is one failed test.
    CHECK(report.suites == Strings{"5 2 1 0"});
    CHECK(report.cases ==
          Strings{"Wander at rest|pass.scn|pass.scn||out: " + Attachment("o/pass.png"),
                  "twice|twice.scn|twice.scn|2|failure: twice.scn:2: expected behaviour=Wander, got Collision Avoid "
                  "(t=0 s; ir=60 bumper=off battery=96 time=0)|out: " +
                      Attachment("o/twice.png"),
                  "bad|bad.scn|bad.scn||error(load): bad.scn:2: unknown step 'sett': a step is scenario, set, press, "
                  "type, wait, expect, wait-until, replay, always or never",
                  "elsewhere|other|other/elsewhere.scn||out: " + Attachment("o/elsewhere.png"),
                  "bell\uFFFD \uFFFD\uFFFD[31m|bell.scn|bell.scn|2|failure: bell.scn:2: expected motor=Left, got "
                  "Forward (t=0 s; ir=100 bumper=off battery=96 time=0)|out: " +
                      Attachment("o/bell.png")});
    // The failure's text holds every failed step.
    CHECK(Contains(ReadText(Path("reports/run.xml")), "twice.scn:3: expected motor=Forward, got Left"));
}

// A name that would open an element, or end the file's text, stays text in every XML output.
TEST_CASE_FIXTURE(Folder, "a name stays text in every picture")
{
    Write("tags.scn", "scenario \"<svg onload=x> & </title>\x07\"\nexpect motor=Left\n");
    CHECK(RunIn({"--out", "tags", "--junit", "tags/run.xml", "tags.scn"}).status == 1);
    for (const std::string written : {"tags/tags.svg", "tags/run.xml"}) {
        CAPTURE(written);
        const xmlread::TDocument document = xmlread::ReadFile(Path(written));
        CHECK(document.error == "");
        int svgs = 0;
        for (const xmlread::TToken& token : document.tokens)
            svgs += token.IsStart("svg") ? 1 : 0;
        CHECK(svgs <= 1);
    }
}

TEST_CASE_FIXTURE(Folder, "the trace has a row for every pass")
{
    const TFinished finished = RunIn({"--out", "traces", "pass.scn", "fail.scn"});
    CHECK(finished.status == 1);
    CHECK(ReadText(Path("traces/pass.csv")) ==
          "pass,t_s,cause,line,ir,bumper,battery,time,behaviour,motor,retreat,collision_avoid,call_for_help,wander\n"
          "0,0,start,,100,0,96,0,Wander,Forward,0,0,0,1\n"
          "1,1,tick,,100,0,96,1,Wander,Forward,0,0,0,1\n"
          "2,2,tick,,100,0,96,2,Wander,Forward,0,0,0,1\n");
    const Strings fail = Split(ReadText(Path("traces/fail.csv")), '\n');
    REQUIRE(fail.size() > 2);
    CHECK(fail[2] == "1,0,set,1,60,0,96,0,Collision Avoid,Left,0,1,0,1");
    for (const std::string picture : {"traces/pass.svg", "traces/pass.png", "traces/fail.svg", "traces/fail.png"}) {
        CAPTURE(picture);
        CHECK(Exists(Path(picture)));
    }
    CHECK(FilesIn(Path("traces")).size() == 6); // nothing else
}

#ifndef _WIN32 // the limit `ulimit -f` sets, /dev/full
// A file beyond what the system lets the program write stands for a full disk: the report that
// stood there before stays as it was, and the status says an output failed.
TEST_CASE_FIXTURE(Folder, "a full disk leaves earlier outputs as they were")
{
    Write("full/run.xml", "earlier report");
    Write("full/pass.svg", "earlier picture");
    TStart start;
    start.fileSizeLimit = 512; // ulimit -f 1
    const TFinished finished =
        RunIn({"--keep-going", "--out", "full", "--junit", "full/run.xml", "pass.scn", "twice.scn"}, start);
    CHECK(finished.status == 2);
    CAPTURE(finished.err);
    CHECK(Contains(finished.err, "tavrelo-run: cannot write full/pass.png: File too large"));
    CHECK(Contains(finished.err, "tavrelo-run: cannot write full/run.xml: File too large"));
    CHECK(ReadText(Path("full/run.xml")) == "earlier report");
    CHECK(ReadText(Path("full/pass.svg")) == "earlier picture");
    CHECK_FALSE(Exists(Path("full/pass.png")));
    CHECK(FilesIn(Path("full")).size() == 4); // no leftovers
}

TEST_CASE_FIXTURE(Folder, "a standard output that cannot be written fails")
{
    TStart start;
    start.standardOutput = "/dev/full";
    const TFinished finished = RunIn({"pass.scn"}, start);
    CHECK(finished.status == 2);
    CAPTURE(finished.err);
    CHECK(finished.err.starts_with("tavrelo-run: cannot write standard output: No space left on device"));
}
#endif

TEST_CASE_FIXTURE(Folder, "two runs at once each write a whole trace")
{
    Write("ticks.scn", "wait 30000s\n");
    TProcess first(TAVRELO_RUN, {"--out", "both", "ticks.scn"}, In());
    TProcess second(TAVRELO_RUN, {"--out", "both", "ticks.scn"}, In());
    CHECK(first.Finish().status == 0);
    CHECK(second.Finish().status == 0);
    const Strings rows = Split(ReadText(Path("both/ticks.csv")), '\n', TEmptyParts::Skip);
    REQUIRE(rows.size() == 1 + 30001);
    CHECK(std::count(rows.begin(), rows.end(), rows.front()) == 1); // one header
}

#ifndef _WIN32 // signals
// Interrupted, the run stops where it stands, writes whole outputs for what ran, lists what did
// not run, and ends with 128 plus the signal's number.
TEST_CASE_FIXTURE(Folder, "a signal stops the run and keeps its outputs")
{
    const struct {
        std::string what;
        int signal;
    } cases[] = {
        {"SIGINT", SIGINT},
        {"SIGTERM", SIGTERM},
        {"SIGHUP", SIGHUP},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        std::error_code error;
        std::filesystem::remove_all(Path("cut"), error);
        TProcess program(TAVRELO_RUN, {"--out", "cut", "--junit", "cut/run.xml", "pass.scn", "long.scn", "fail.scn"},
                         In());
        // Once the first file's result is out, the second runs for a long while.
        REQUIRE(Eventually([&] { return !program.Out().empty(); }));
        REQUIRE(WorkedFor(program, 100));
        REQUIRE(program.Signal(c.signal));
        const TFinished finished = program.Finish();
        CHECK(finished.status == 128 + c.signal);
        CHECK(finished.out ==
              "PASS Wander at rest (3 passes, 2 s virtual)\nFAIL long (interrupted)\nNOT RUN fail\n1 passed, 1 failed, "
              "1 not run\n");
        CAPTURE(finished.err);
        CHECK(finished.err.starts_with("long.scn:2: interrupted at t="));
        const TReport report = ReadReport(Path("cut/run.xml"));
        CHECK(report.error == "");
        CHECK(report.suites == Strings{"3 0 1 1"});
        CHECK(CaseAt(report, 1).starts_with("long|long.scn|long.scn|2|error(run): long.scn:2: interrupted at t="));
        CHECK(CaseAt(report, 2) == "fail|fail.scn|fail.scn||skipped: not run: the run was interrupted");
        // The trace is whole: every row complete, the last one the moment it stopped.
        const Strings rows = Split(ReadText(Path("cut/long.csv")), '\n');
        REQUIRE(rows.size() > 100);
        CHECK(rows.back() == ""); // ends with a whole row
        CHECK(rows[rows.size() - 2].ends_with(",Wander,Forward,0,0,0,1"));
        CHECK(Exists(Path("cut/long.png")));
        CHECK(FilesIn(Path("cut")).size() == 7); // no leftovers
    }
}
#endif

// A broken rule found and shrunk: the failure names the file's rule, the counterexample follows
// it, and with --out it is written beside the walk as found, with its trace and timeline; run on
// its own, it fails at the rule. A rule that tested nothing is named.
TEST_CASE_FIXTURE(Folder, "exploring finds and shrinks a broken rule")
{
    Write("found/props.9.counterexample.scn", "from a run when line 9 was a rule\n");
    const Strings arguments{"--explore", "--seed", "8127", "--out", "found", "--junit", "found/run.xml", "props.scn"};
    const TFinished finished = RunIn(arguments);
    CHECK(finished.status == 1);
    CAPTURE(finished.out);
    CHECK(finished.out.starts_with("FAIL props (1 of 2 rules broken; 1000 walks, "));
    CHECK(Contains(finished.out, " steps, seed 8127)\n    in charge (passes): "));
    CHECK(Contains(finished.out, "\n    props.scn:3 always behaviour=none => motor=Off: left side held at 0 checks\n"));
    CHECK(finished.out.ends_with("\n0 passed, 1 failed\n"));
    const std::string counterexample = "# Counterexample to props.scn:2, found by tavrelo-run --explore --seed 8127, "
                                       "walk 2, shrunk from 11 steps\n"
                                       "scenario \"props: counterexample to line 2\"\n"
                                       "always ir<90 => motor=Left\n"
                                       "set ir=89\n"
                                       "set bumper=on\n";
    const std::string steps = Between(finished.out, " walks, ", " steps");
    CHECK(finished.err ==
          "props.scn:2: always ir<90 => motor=Left broken by line 5 of the counterexample below (t=0 s; ir=89 "
          "bumper=on battery=96 time=0; behaviour Retreat, motor Reverse)\n" +
              counterexample +
              "props.scn:3: always behaviour=none => motor=Off: never tested: behaviour=none never "
              "held in " +
              steps + " steps; behaviour reached Retreat, Collision Avoid, Wander\n");
    CHECK(ReadText(Path("found/props.2.counterexample.scn")) == counterexample);
    CHECK(ReadText(Path("found/props.2.found.scn")).starts_with("# Walk 2 of tavrelo-run --explore --seed 8127"));
    for (const std::string written : {"found/props.2.counterexample.csv", "found/props.2.counterexample.png"}) {
        CAPTURE(written);
        CHECK(Exists(Path(written)));
    }
    CHECK_FALSE(Exists(Path("found/props.9.counterexample.scn"))); // stale, removed
    const TReport report = ReadReport(Path("found/run.xml"));
    CHECK(report.suites == Strings{"1 1 0 0"});
    CAPTURE(CaseAt(report, 0));
    CHECK(CaseAt(report, 0).starts_with("props|props.scn|props.scn|2|failure: props.scn:2: always ir<90"));
    CHECK(CaseAt(report, 0).ends_with("|out: " + Attachment("found/props.2.counterexample.png") +
                                      "\nprops.scn:3: always "
                                      "behaviour=none => motor=Off: never tested: behaviour=none never held in " +
                                      steps + " steps; behaviour reached Retreat, Collision Avoid, Wander"));
    CHECK(Contains(ReadText(Path("found/run.xml")), "set bumper=on"));

    const TFinished alone = RunIn({"found/props.2.counterexample.scn"});
    CHECK(alone.status == 1);
    CAPTURE(alone.err);
    CHECK(alone.err.starts_with("found/props.2.counterexample.scn:3: always ir<90 => motor=Left broken by line 5"));

    // The same seed gives the same output, byte for byte.
    const TFinished again = RunIn(arguments);
    CHECK(again.out == finished.out);
    CHECK(again.err == finished.err);
}

#ifndef _WIN32 // a symbolic link, which Windows lets few make
// A counterexample names a replayed log from where it stands, also when --out leads there through
// a symbolic link, so that it loads and fails on its own.
TEST_CASE_FIXTURE(Folder, "a counterexample replays its log from where it stands")
{
    Write("rep/log.csv", "t_s,ir\n0,50\n");
    Write("rep/r.scn", "replay log.csv\nnever ir=7\n");
    std::error_code error;
    REQUIRE(std::filesystem::create_directories(Path("deep/real/out"), error));
    std::filesystem::create_directory_symlink(Path("deep/real/out"), Path("linked"), error);
    REQUIRE_FALSE(error);
    const TFinished finished = RunIn({"--explore", "--seed", "1", "--out", "linked", "rep/r.scn"});
    CHECK(finished.status == 1);
    const std::string counterexample = ReadText(Path("linked/r.2.counterexample.scn"));
    CAPTURE(counterexample);
    CHECK(Contains(counterexample, "\nreplay ../../../rep/log.csv\n"));
    const TFinished alone = RunIn({"linked/r.2.counterexample.scn"});
    CHECK(alone.status == 1);
    CAPTURE(alone.err);
    CHECK(alone.err.starts_with("linked/r.2.counterexample.scn:"));
}
#endif

// Every rule of a file: each broken one has its counterexample, in the order of their lines, in
// every output.
TEST_CASE_FIXTURE(Folder, "exploring goes on past a broken rule")
{
    Write("two.scn", "scenario two\nnever time>=200\nalways ir<90 => motor=Left\nnever behaviour=none\n");
    const TFinished finished =
        RunIn({"--explore", "--seed", "8127", "--out", "two", "--junit", "two/run.xml", "two.scn"});
    CHECK(finished.status == 1);
    CAPTURE(finished.out);
    CHECK(finished.out.starts_with("FAIL two (2 of 3 rules broken; 1000 walks, "));
    const Strings failures = Starting(Split(finished.err, '\n'), "two.scn:");
    REQUIRE(failures.size() == 2);
    CHECK(failures[0].starts_with("two.scn:2: never time>=200 broken by the tick at t=200 s, in the counterexample "
                                  "below"));
    CHECK(
        failures[1].starts_with("two.scn:3: always ir<90 => motor=Left broken by line 5 of the counterexample below"));
    CHECK(Contains(finished.err, "\nnever time>=200\nwait 200s\n"));
    for (const std::string written : {"two/two.2.counterexample.scn", "two/two.2.found.scn",
                                      "two/two.3.counterexample.scn", "two/two.3.found.scn"}) {
        CAPTURE(written);
        CHECK(Exists(Path(written)));
    }
    const std::string junit = ReadText(Path("two/run.xml"));
    CHECK(Contains(junit, "scenario &quot;two: counterexample to line 2&quot;"));
    CHECK(Contains(junit, "scenario &quot;two: counterexample to line 3&quot;"));
    CHECK(ReadReport(Path("two/run.xml")).suites == Strings{"1 1 0 0"});
}

// A folder of scenarios: the files with a rule are explored, the others skipped, and the run
// passes when the explored ones do.
TEST_CASE_FIXTURE(Folder, "exploring a folder skips files without a rule")
{
    const TFinished finished = RunIn(
        {"--explore", "--walks", "20", "--seed", "3", "--junit", "folder.xml", "pass.scn", "kept.scn", "nothing.scn"});
    CHECK(finished.status == 0);
    CAPTURE(finished.out);
    CHECK(finished.out.starts_with("SKIP Wander at rest: no rule to explore\nPASS kept (20 walks, 1000 steps, seed "
                                   "3)\n"));
    CHECK(finished.out.ends_with("\nSKIP nothing: no rule to explore\n1 passed, 0 failed, 2 skipped\n"));
    const TReport report = ReadReport(Path("folder.xml"));
    CHECK(report.suites == Strings{"3 0 0 2"});
    CHECK(CaseAt(report, 0) == "Wander at rest|pass.scn|pass.scn||skipped: no rule to explore");
}

// A rule whose left side never held tested nothing: a note, not a failure.
TEST_CASE_FIXTURE(Folder, "a rule never tested is named")
{
    const TFinished finished = RunIn({"--explore", "--walks", "20", "--seed", "3", "kept.scn"});
    CHECK(finished.status == 0);
    CHECK(finished.out.starts_with("PASS kept (20 walks, 1000 steps, seed 3)\n"));
    CHECK(finished.err ==
          "kept.scn:2: always behaviour=none => motor=Off: never tested: behaviour=none never held in "
          "1000 steps; behaviour reached Retreat, Collision Avoid, Wander\n");
    // Without a seed, one is drawn and printed, so that the walks can be run again.
    const TFinished drawn = RunIn({"--explore", "--walks", "2", "kept.scn"});
    CAPTURE(drawn.out);
    CHECK(std::regex_search(drawn.out, std::regex("^PASS kept \\(2 walks, 100 steps, seed [0-9]+\\)\n")));
}

#ifndef _WIN32 // signals
// Interrupted, exploring stops where it stands: the file is an error of the run, not of its
// loading.
TEST_CASE_FIXTURE(Folder, "an interrupted explore is an error of the run")
{
    TProcess program(TAVRELO_RUN, {"--explore", "--walks", "100000000", "--junit", "cut.xml", "kept.scn"}, In());
    // Well into its walks: it catches the signal, and has walked for a while.
    REQUIRE(Eventually([&] { return program.Catches(SIGINT); }));
    REQUIRE(WorkedFor(program, 500));
    REQUIRE(program.Signal(SIGINT));
    const TFinished finished = program.Finish();
    CHECK(finished.status == 128 + SIGINT);
    CAPTURE(finished.out);
    CHECK(finished.out.starts_with("FAIL kept (interrupted at walk "));
    const TReport report = ReadReport(Path("cut.xml"));
    CAPTURE(CaseAt(report, 0));
    CHECK(CaseAt(report, 0).starts_with("kept|kept.scn|kept.scn||error(run): kept.scn: interrupted at walk "));
}
#endif

// Coverage over the run's passes; with a least share asked for, the gate is one more test, passed
// or failed, counted in the closing line and in the JUnit report.
TEST_CASE_FIXTURE(Folder, "coverage is counted over the run")
{
    const struct {
        std::string what;
        std::string least;
        int status;
        std::string gate;
        std::string closing;
    } cases[] = {
        // pass.scn and reach.scn reach 10 of the 19 items: 52.63 percent.
        {"at the share reached", "52.6", 0, "PASS coverage: 10 of 19 items reached (52.6%), at least 52.6%",
         "3 passed, 0 failed"},
        {"just above it", "52.7", 1, "FAIL coverage: 10 of 19 items reached (52.6%), below 52.7%",
         "2 passed, 1 failed"},
    };
    Write("reach.scn", "set ir=60\nexpect behaviour=\"Collision Avoid\"\nset ir=89\nset ir=90\n");
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TFinished finished =
            RunIn({"--coverage", "--min-coverage", c.least, "--junit", "gate.xml", "pass.scn", "reach.scn"});
        CHECK(finished.status == c.status);
        CAPTURE(finished.out);
        CHECK(Contains(finished.out, "\nnot reached  Retreat in charge\n"));
        CHECK(Contains(finished.out, "\nreached      Collision Avoid in charge   2 passes, first at reach.scn:1\n"));
        CHECK(finished.out.ends_with("\ncoverage: 10 of 19 items reached\n" + c.gate + "\n" + c.closing + "\n"));
        CHECK(finished.err.empty() == (c.status == 0));
        const TReport report = ReadReport(Path("gate.xml"));
        CHECK(report.suites == Strings{c.status ? "3 1 0 0" : "3 0 0 0"});
        const std::string failure = "|failure: coverage: " + c.gate.substr(c.gate.find(": ") + 2);
        REQUIRE_FALSE(report.cases.empty());
        CHECK(report.cases.back() == "coverage|tavrelo-run||" + (c.status ? failure : std::string()));
    }
}

// What exploring's walks reached counts in the run's coverage, every item: the walks lean toward
// the IR readings either side of the threshold a rule names, and reach them.
TEST_CASE_FIXTURE(Folder, "exploring's coverage counts the readings either side of the threshold")
{
    Write("edge.scn", "always ir<90 bumper=off => motor=Left\n");
    const TFinished finished = RunIn({"--explore", "--seed", "5", "--walks", "30", "--coverage", "edge.scn"});
    CHECK(finished.status == 0);
    CAPTURE(finished.out);
    for (const char* item : {"IR at 89", "IR at 90"}) {
        CAPTURE(item);
        CHECK(Contains(finished.out, std::string("\nreached      ") + item + " "));
        CHECK_FALSE(Contains(finished.out, std::string("\nnot reached  ") + item + "\n"));
    }
}

// Files of one name in different folders are all run, their outputs in subfolders named by the
// part of their folders that tells them apart; other files keep their places.
TEST_CASE_FIXTURE(Folder, "files of one name go to folders of their own")
{
    Write("ci/a/x.scn", "expect time=0\n");
    Write("ci/b/x.scn", "set ir=60\nexpect motor=Left\n");
    const TFinished finished =
        RunIn({"--out", "apart", "--junit", "apart/run.xml", "ci/a/x.scn", "ci/b/x.scn", "pass.scn"});
    CHECK(finished.status == 0);
    CHECK(finished.out ==
          "PASS x (1 pass, 0 s virtual)\nPASS x (2 passes, 0 s virtual)\n"
          "PASS Wander at rest (3 passes, 2 s virtual)\n3 passed, 0 failed\n");
    const std::string a = ReadText(Path("apart/a/x.csv"));
    const std::string b = ReadText(Path("apart/b/x.csv"));
    CHECK(std::count(a.begin(), a.end(), '\n') == 2);
    CHECK(std::count(b.begin(), b.end(), '\n') == 3);
    CHECK(Exists(Path("apart/pass.csv")));
    CHECK(Contains(ReadText(Path("apart/run.xml")), Attachment("apart/b/x.png")));
    CHECK(RunIn({"ci/a/x.scn", "ci/b/x.scn"}).status == 0);
    CHECK_FALSE(Exists(Path("a"))); // without --out, no folder at all

    // Explored, each counterexample stands in its file's folder, with its trace and timeline.
    Write("ci/c/r.scn", "never ir=5\n");
    Write("ci/d/r.scn", "never bumper=on\n");
    CHECK(RunIn({"--explore", "--seed", "1", "--out", "explored", "ci/c/r.scn", "ci/d/r.scn"}).status == 1);
    for (const std::string written : {"explored/c/r.1.counterexample.scn", "explored/c/r.1.counterexample.csv",
                                      "explored/d/r.1.counterexample.png", "explored/d/r.1.found.scn"}) {
        CAPTURE(written);
        CHECK(Exists(Path(written)));
    }
}

// Columns of a robot's log that are no inputs are ignored, and named once.
TEST_CASE_FIXTURE(Folder, "a log's other columns are named once")
{
    Write("robot.csv", "t_s,speed,ir,heading\n0,3,50,N\n1,4,95,E\n");
    Write("robot.scn", "replay robot.csv\nexpect ir=95\nreplay robot.csv\n");
    Write("robot2.scn", "replay robot.csv\n");
    const TFinished finished = RunIn({"robot.scn", "robot2.scn"});
    CHECK(finished.status == 0);
    CHECK(finished.err == "robot.csv: columns speed, heading are not inputs; ignored\nrobot2.scn: checks nothing\n");
}

// A file that no longer loads leaves none of an earlier run's outputs beside this run's.
TEST_CASE_FIXTURE(Folder, "a file that does not load leaves no earlier outputs")
{
    Write("stale/bad.csv", "earlier trace");
    Write("stale/bad.png", "earlier picture");
    const TFinished finished = RunIn({"--out", "stale", "bad.scn"});
    CHECK(finished.status == 2);
    CHECK_FALSE(Exists(Path("stale/bad.csv")));
    CHECK_FALSE(Exists(Path("stale/bad.png")));
}
