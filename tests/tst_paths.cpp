// Where the runner's own logic takes paths apart: a file's stem, its JUnit class, the folders its
// outputs are placed in. The same relative paths give the same results on every system; on
// Windows a path written its own way (backslashes, a drive, names in another case) gives the
// results it means there, and on POSIX such a path means what it says there.
#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "runner/cli/outputs.h"
#include "runner/report/junit.h"
#include "runner/scenario/scenario.h"
#include "tests/system.h"

TEST_CASE("a file's stem and its JUnit class are its name and its folder as written")
{
    const struct {
        std::string path;
        std::string stem, className;               // on POSIX
        std::string windowsStem, windowsClassName; // on Windows
    } cases[] = {
        {"examples/bumper.scn", "bumper", "examples", "bumper", "examples"},
        {"bumper.scn", "bumper", "bumper.scn", "bumper", "bumper.scn"},
        {"./bumper.scn", "bumper", "bumper.scn", "bumper", "bumper.scn"},
        {"tests/a/x.y.scn", "x.y", "tests/a", "x.y", "tests/a"},
        {"examples//bumper.scn", "bumper", "examples", "bumper", "examples"},
        {"/x.scn", "x", "/", "x", "/"},
        {"examples\\bumper.scn", "examples\\bumper", "examples\\bumper.scn", "bumper", "examples"},
        {"tests\\a/x.scn", "x", "tests\\a", "x", "tests\\a"},
        {"C:\\runs\\x.scn", "C:\\runs\\x", "C:\\runs\\x.scn", "x", "C:\\runs"},
        {"\\x.scn", "\\x", "\\x.scn", "x", "\\"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.path);
        CHECK(StemOf(c.path) == (OnWindows() ? c.windowsStem : c.stem));
        CHECK(ClassNameOf(c.path) == (OnWindows() ? c.windowsClassName : c.className));
    }
}

TEST_CASE("files of one name have their outputs in folders that tell them apart")
{
    const struct {
        const char* what;
        std::vector<std::string> paths;
        std::vector<std::string> traces;        // on POSIX
        std::vector<std::string> windowsTraces; // on Windows
    } cases[] = {
        {"one name in two folders",
         {"a/x.scn", "b/x.scn", "y.scn"},
         {"runs/out/a/x.csv", "runs/out/b/x.csv", "runs/out/y.csv"},
         {"runs/out/a/x.csv", "runs/out/b/x.csv", "runs/out/y.csv"}},
        {"the folders' shared part left out",
         {"tests/a/x.scn", "tests/b/c/x.scn"},
         {"runs/out/a/x.csv", "runs/out/b/c/x.csv"},
         {"runs/out/a/x.csv", "runs/out/b/c/x.csv"}},
        {"written with backslashes",
         {"a\\x.scn", "b\\x.scn"},
         {"runs/out/a\\x.csv", "runs/out/b\\x.csv"},
         {"runs/out/a/x.csv", "runs/out/b/x.csv"}},
        {"names that differ in case",
         {"a/X.scn", "b/x.scn"},
         {"runs/out/X.csv", "runs/out/x.csv"},
         {"runs/out/a/X.csv", "runs/out/b/x.csv"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TOutputPlan plan;
        plan.out = "runs/out";
        TOutputs outputs(plan);
        outputs.Place(c.paths);
        const std::vector<std::string>& expected = OnWindows() ? c.windowsTraces : c.traces;
        for (std::size_t i = 0; i < c.paths.size(); ++i) {
            CAPTURE(c.paths[i]);
            const std::vector<std::string> files = outputs.FilesFor(c.paths[i]);
            REQUIRE_FALSE(files.empty());
            CHECK(files.front() == expected[i]);
        }
    }
}
