// The runner's platform layer, on every system it runs on: files read whole and refused at once
// when they are no regular file, outputs written whole or not at all, new files that never
// replace one, a file removed while open noticed, names in any script, and local time.
#include <doctest/doctest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "runner/base/console.h"
#include "runner/base/localtime.h"
#include "runner/base/outputfile.h"
#include "runner/base/systemfile.h"
#include "runner/base/systempath.h"
#include "runner/base/textfile.h"
#include "tests/system.h"
#include "vcl/sysutils.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed with all it holds.
class TScratch {
public:
    TScratch()
    {
        static int made = 0;
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        folder_ = fs::temp_directory_path() / ("tst_system-" + std::to_string(stamp) + "-" + std::to_string(++made));
        fs::create_directories(folder_);
    }
    ~TScratch()
    {
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    TScratch(const TScratch&) = delete;
    TScratch& operator=(const TScratch&) = delete;

    // The path of `name` in the folder, as the runner holds paths: UTF-8 text.
    std::string Path(const std::string& name) const { return PathString(folder_ / SystemPath(name)); }
    // The names in the folder, as UTF-8 text.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
            names.push_back(PathString(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path folder_;
};

void Write(const std::string& path, const std::string& bytes)
{
    REQUIRE(WriteWholeFile(path, bytes).empty());
}

std::string Read(const std::string& path)
{
    return ReadTextFile(path, ScenarioFileLimit);
}

// What reading the file throws; empty when it reads.
std::string ReadProblem(const std::string& path, std::size_t limit = ScenarioFileLimit)
{
    try {
        ReadTextFile(path, limit);
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST_CASE("a regular file is read whole, every byte as it is")
{
    TScratch scratch;
    const std::string bytes("line 1\r\nline 2\rline 3\n\0\xff\xc3\xa9", 26);
    Write(scratch.Path("bytes.scn"), bytes);
    CHECK(Read(scratch.Path("bytes.scn")) == bytes);
    Write(scratch.Path("empty.scn"), "");
    CHECK(Read(scratch.Path("empty.scn")).empty());
}

TEST_CASE("what is no regular file is refused with the reason, without waiting")
{
    TScratch scratch;
    fs::create_directory(SystemPath(scratch.Path("folder.scn")));
    Write(scratch.Path("big.scn"), std::string(std::size_t(1) << 20 | 1, 'x'));
    const TSpecialFiles special(scratch.Path("pipe"));
    const struct {
        const char* what;
        std::string path;
        std::string problem;
    } cases[] = {
        {"a folder", scratch.Path("folder.scn"), "it is a folder"},
        {"a file larger than the limit", scratch.Path("big.scn"), "larger than 1 MiB, the most a run reads"},
        {"a pipe with nobody writing", special.pipe, "not a regular file"},
        {"a device", special.device, "not a regular file"},
        {"a missing file", scratch.Path("missing.scn"), special.missingReason},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        CHECK(ReadProblem(c.path, std::size_t(1) << 20) == c.problem);
    }
}

TEST_CASE("an output is written whole or not at all, and leaves nothing beside it")
{
    TScratch scratch;
    const std::string path = scratch.Path("trace.csv");
    Write(path, "old\n");

    SUBCASE("committed, it replaces the file that was there")
    {
        TOutputFile file(path);
        REQUIRE(file.Open());
        std::string rows;
        for (int i = 0; i < 20000; ++i) {
            const std::string row = "row " + std::to_string(i) + "\n";
            file.Write(row); // more than one piece, in all
            rows += row;
        }
        CHECK(Read(path) == "old\n"); // nothing of it shows before the commit
        REQUIRE(file.Commit());
        CHECK(Read(path) == rows);
    }
    SUBCASE("thrown away, the file that was there stays")
    {
        TOutputFile file(path);
        REQUIRE(file.Open());
        file.Write("new\n");
        file.Discard();
        CHECK(Read(path) == "old\n");
    }
    SUBCASE("never committed, it goes with the object")
    {
        {
            TOutputFile file(path);
            REQUIRE(file.Open());
            file.Write("new\n");
        }
        CHECK(Read(path) == "old\n");
    }
    CHECK(scratch.Names() == std::vector<std::string>{"trace.csv"});
}

TEST_CASE("an output that cannot be written says which and why, and writes nothing")
{
    TScratch scratch;
    const std::string path = scratch.Path("missing/trace.csv");
    const std::string problem = WriteWholeFile(path, "x");
    CHECK(problem.rfind("cannot write " + path + ": ", 0) == 0);
    CHECK(problem.size() > ("cannot write " + path + ": ").size());
    CHECK(scratch.Names().empty());
}

TEST_CASE("a new file never replaces one, and a rename to a new name never lands on one")
{
    TScratch scratch;
    const std::string taken = scratch.Path("taken.scn");
    const std::string part = scratch.Path("taken.scn.part");
    Write(taken, "kept\n");

    TSystemFile file;
    CHECK_FALSE(file.CreateNew(taken));
    CHECK_FALSE(file.Reason().empty());
    CHECK(Read(taken) == "kept\n");

    REQUIRE(file.CreateNew(part));
    REQUIRE(file.WriteAll("recorded\n"));
    REQUIRE(file.Sync());
    REQUIRE(file.Close());
    CHECK(NameTaken(part));

    std::string reason;
    CHECK(RenameNew(part, taken, reason) == TRenamed::NameTaken);
    CHECK(Read(taken) == "kept\n");
    CHECK(Read(part) == "recorded\n");

    REQUIRE(RemoveFile(taken));
    CHECK_FALSE(NameTaken(taken));
    CHECK(RenameNew(part, taken, reason) == TRenamed::Done);
    CHECK(Read(taken) == "recorded\n");
    CHECK_FALSE(NameTaken(part));

    CHECK(RenameOver(scratch.Path("gone.scn"), taken) != "");
    CHECK(Read(taken) == "recorded\n");
}

TEST_CASE("a file removed while it is written is noticed, where the system lets it be removed")
{
    TScratch scratch;
    const std::string path = scratch.Path("session.scn.part");
    TSystemFile file;
    REQUIRE(file.CreateNew(path));
    REQUIRE(file.WriteAll("wait 1 s\n"));
    CHECK_FALSE(file.Unlinked());
    const bool removed = RemoveFile(path);
    CHECK(removed == !OnWindows());
    CHECK(file.Unlinked() == removed);
    CHECK(NameTaken(path) != removed);
    REQUIRE(file.Close());
    if (!removed)
        CHECK(Read(path) == "wait 1 s\n");
}

TEST_CASE("names in any script reach the system as the characters they are")
{
    TScratch scratch;
    // "Café ✓ Ωμέγα.scn" and a name in a script outside the first 65536 characters.
    const std::string names[] = {"Caf\xc3\xa9 \xe2\x9c\x93 \xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1.scn",
                                 "\xf0\x9f\x98\x80.csv"};
    for (const std::string& name : names) {
        CAPTURE(name);
        // The system's own form of the name is that text's, converted by what the language fixes.
        CHECK(SystemPath(name).u8string() == std::u8string(name.begin(), name.end()));
        Write(scratch.Path(name), name);
        CHECK(Read(scratch.Path(name)) == name);
    }
    std::vector<std::string> sorted(std::begin(names), std::end(names));
    std::sort(sorted.begin(), sorted.end());
    CHECK(scratch.Names() == sorted);
}

TEST_CASE("a path as text and back is the same text, and its parts are the system's")
{
    for (const TPathCase& c : PathCases()) {
        CAPTURE(c.path);
        const fs::path path = SystemPath(c.path);
        CHECK(PathString(path) == c.back);
        CHECK(PathString(path.parent_path()) == c.parent);
        CHECK(PathString(path.stem()) == c.stem);
        CHECK(GenericPathString(path) == c.generic);
    }
}

TEST_CASE("a name joined to a folder takes the folder's separator, and an absolute path leads a link to it")
{
    for (const TJoinCase& c : JoinCases()) {
        CAPTURE(c.folder);
        CHECK(JoinedPath(c.folder, c.name) == c.joined);
    }
    for (const TLinkCase& c : LinkCases()) {
        CAPTURE(c.path);
        CHECK(FileLink(SystemPath(c.path)) == c.link);
    }
}

TEST_CASE("names that differ only in case are one file's where the system says so")
{
    TScratch scratch;
    fs::create_directory(SystemPath(scratch.Path("Runs")));
    Write(scratch.Path("Runs/Bumper.scn"), "");
    const bool one = OnWindows();
    // The real path of a file that exists has the file system's spelling; of one that does not,
    // the spelling given after the part that exists.
    CHECK((RealPath(scratch.Path("RUNS/bumper.SCN")) == RealPath(scratch.Path("Runs/Bumper.scn"))) == one);
    CHECK((RealPath(scratch.Path("runs/new.csv")) == RealPath(scratch.Path("Runs/new.csv"))) == one);
    CHECK((SameFileKey(scratch.Path("Out/R\xc3\xa9sum\xc3\xa9.xml")) ==
           SameFileKey(scratch.Path("out/R\xc3\x89SUM\xc3\x89.XML"))) == one);
    CHECK(SameFileKey("a.xml") != SameFileKey("b.xml"));
}

TEST_CASE("a real path names one file by one text, however it was reached")
{
    TScratch scratch;
    fs::create_directory(SystemPath(scratch.Path("a")));
    Write(scratch.Path("a/x.scn"), "");
    const std::string real = RealPath(scratch.Path("a/x.scn"));
    std::vector<std::string> ways{"a/../a/x.scn", "a/./x.scn"};
    for (const std::string& way : OtherWaysToX())
        ways.push_back(way);
    for (const std::string& way : ways) {
        CAPTURE(way);
        CHECK(RealPath(scratch.Path(way)) == real);
    }
    CHECK(RealPath(scratch.Path("a/new.csv")) == PathString(SystemPath(real).parent_path() / "new.csv"));
}

TEST_CASE("local time is the zone's, with its offset from UTC")
{
    const std::time_t moment = 1798761600; // 2027-01-01 00:00:00 UTC
    const struct {
        const char* zone;
        int offset;
        int hour;
        int minute;
    } cases[] = {{"UTC0", 0, 0, 0}, {"IST-5:30", 330, 5, 30}, {"EST5", -300, 19, 0}};
    for (const auto& c : cases) {
        CAPTURE(c.zone);
        const TZoneForTest zone(c.zone);
        const TLocalTime local = LocalTimeAt(moment);
        CHECK(local.offsetMinutes == c.offset);
        CHECK(local.fields.tm_hour == c.hour);
        CHECK(local.fields.tm_min == c.minute);
    }
}

TEST_CASE("a file is no terminal")
{
    TScratch scratch;
    std::FILE* file = std::fopen(scratch.Path("out.txt").c_str(), "w");
    REQUIRE(file);
    CHECK_FALSE(IsTerminal(file));
    std::fclose(file);
    CHECK_FALSE(IsTerminal(nullptr));
}
