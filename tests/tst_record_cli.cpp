// tavrelo-run --record as a program, its window on Qt's offscreen platform: what it refuses
// before the window opens, a file it never writes over, and a session ended by a signal, saved
// whole and replayed to the same trace.
#include <doctest/doctest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/eventually.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/runnerfolder.h"
#include "tests/subprocess.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"

namespace {

using Strings = std::vector<std::string>;

// The test's folder, and tavrelo-run started there with its window on Qt's offscreen platform.
struct Folder : TRunnerFolder {
    Folder()
    {
        environment = {{"QT_QPA_PLATFORM", "offscreen"}};
        Write("pass.scn", "wait 1s\n");
        Write("there.scn", "someone's scenario\n");
        Write("left.scn.part", "a session that died\n");
    }

    // Whether the recording's file has begun.
    bool Begun(const std::string& part) const
    {
        return Eventually([&] { return FileSize(Path(part)) > 0; });
    }
};

} // namespace

TEST_CASE_FIXTURE(Folder, "refused before the window opens")
{
    const struct {
        std::string what;
        Strings arguments;
        std::string err;
    } cases[] = {
        {"scenario files",
         {"--record", "new.scn", "pass.scn"},
         "tavrelo-run: --record takes no scenario files\nTry 'tavrelo-run --help'.\n"},
        {"--show",
         {"--show", "--record", "new.scn"},
         "tavrelo-run: --show is for running scenarios, not for --record\nTry 'tavrelo-run --help'.\n"},
        {"--keep-going",
         {"--record=new.scn", "--keep-going"},
         "tavrelo-run: --keep-going is for running scenarios, not for --record\nTry 'tavrelo-run --help'.\n"},
        {"a file that exists",
         {"--record", "there.scn"},
         "tavrelo-run: there.scn exists, and a recording never writes over a file\n"},
        {"a recording that did not end",
         {"--record", "left.scn"},
         "tavrelo-run: left.scn.part exists: an earlier recording that did not end; look at it, then move it away\n"},
        {"a trace over the recording",
         {"--record", "o/new.csv", "--out", "o"},
         "tavrelo-run: --out would write " + Native("o/new.csv") + ", where the recording goes\n"},
#ifndef _WIN32 // an X display
        {"no display", {"--record", "new.scn", "--out", "made/o"}, "tavrelo-run: cannot open display :97\n"},
#endif
        {"a folder that is not there",
         {"--record", "missing/new.scn", "--out", "made/o"},
         "tavrelo-run: cannot write missing/new.scn.part: " + MissingFolderReason() + "\n"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TStart start;
        if (c.what == "no display")
            start.environment = {
                {"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
        const TFinished finished = RunIn(c.arguments, start);
        CHECK(finished.status == 2);
        CHECK(finished.err == c.err);
        CHECK(finished.out == "");
        CHECK(ReadText(Path("there.scn")) == "someone's scenario\n");
        CHECK(ReadText(Path("left.scn.part")) == "a session that died\n");
        for (const std::string made : {"new.scn", "new.scn.part", "left.scn", "o/new.csv.part", "made"}) {
            CAPTURE(made);
            CHECK_FALSE(Exists(Path(made))); // not even an empty --out folder
        }
    }
}

#ifndef _WIN32 // signals
namespace {

// The trace's rows without t_s and line.
Strings Rows(const std::string& path)
{
    Strings rows;
    for (const std::string& row : Split(ReadText(path), '\n', TEmptyParts::Skip)) {
        Strings cells = Split(row, ',');
        if (cells.size() > 3) {
            cells.erase(cells.begin() + 3);
            cells.erase(cells.begin() + 1);
        }
        rows.push_back(Join(cells, ","));
    }
    return rows;
}

bool Matches(const std::string& text, const char* pattern)
{
    return std::regex_search(text, std::regex(pattern));
}

} // namespace

// Ended by a polite kill, the session is saved whole: FILE replays to the live trace.
TEST_CASE_FIXTURE(Folder, "a session ended by SIGTERM is saved whole")
{
    TProcess program(TAVRELO_RUN, {"--record", "rec.scn", "--out", "live"}, In());
    REQUIRE(Begun("rec.scn.part"));
    // The session lasts past a tick of the platform's timer, which only real time brings.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    REQUIRE(program.Signal(SIGTERM));
    const TFinished finished = program.Finish();
    CHECK(finished.status == 0);
    CHECK(finished.out.starts_with("Recorded 0 actions and "));
    CHECK_FALSE(Exists(Path("rec.scn.part")));
    const std::string recorded = ReadText(Path("rec.scn"));
    CAPTURE(recorded);
    CHECK(Matches(recorded, "\nwait \\d+m?s\nexpect time=[1-9]\n$"));
    CHECK(Matches(recorded, "\nscenario \"Recorded \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\"\n"));

    const TFinished replayed = RunIn({"--out", "replay", "rec.scn"});
    CHECK(replayed.status == 0);
    CHECK(Rows(Path("replay/rec.csv")) == Rows(Path("live/rec.csv")));
    CHECK(Exists(Path("live/rec.png")));
}

TEST_CASE_FIXTURE(Folder, "a file that appears meanwhile is not written over")
{
    TProcess program(TAVRELO_RUN, {"--record", "late.scn"}, In());
    REQUIRE(Begun("late.scn.part"));
    Write("late.scn", "written meanwhile\n");
    REQUIRE(program.Signal(SIGINT));
    const TFinished finished = program.Finish();
    CHECK(finished.status == 2);
    CHECK(finished.err == "tavrelo-run: late.scn appeared while recording; the recording stays in late.scn.part\n");
    CHECK(ReadText(Path("late.scn")) == "written meanwhile\n");
    const std::string recorded = ReadText(Path("late.scn.part"));
    CAPTURE(recorded);
    CHECK(Matches(recorded, "\nexpect time=\\d+\n$"));
}

// The recording's folder removed during the session: said at the next step, and the whole
// recording saved in the working folder at the end, with status 2.
TEST_CASE_FIXTURE(Folder, "a recording whose folder goes is saved elsewhere")
{
    std::error_code error;
    std::filesystem::create_directories(Path("gone"), error);
    TProcess program(TAVRELO_RUN, {"--record", "gone/s.scn"}, In());
    REQUIRE(Begun("gone/s.scn.part"));
    REQUIRE(std::filesystem::remove_all(Path("gone"), error) > 0);
    REQUIRE(program.Signal(SIGTERM));
    const TFinished finished = program.Finish();
    CHECK(finished.status == 2);
    CHECK(finished.err ==
          "tavrelo-run: gone/s.scn.part was removed; the recording goes on in memory and is saved "
          "when it ends\n"
          "tavrelo-run: gone/s.scn.part was removed during the session; the whole recording is "
          "saved in s.recovered.scn\n");
    const std::string recovered = ReadText(Path("s.recovered.scn"));
    CAPTURE(recovered);
    CHECK(recovered.starts_with("# Recorded by tavrelo-run --record on "));
    CHECK(Matches(recovered, "\nexpect time=\\d+\n$"));
}
#endif
