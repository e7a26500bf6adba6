// The page's links to the files a run wrote with --out, the suite of files run as tavrelo-run runs
// them: each trace link leads to a trace and each timeline link to a picture, each of the run it
// stands under (the file's, or a counterexample's), and every file written is linked once.
#include <doctest/doctest.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runner/cli/outputs.h"
#include "runner/cli/suite.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own, removed with what it holds.
class TFolder {
public:
    TFolder() : path_(fs::temp_directory_path() / ("tavrelo-links-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(path_);
    }
    ~TFolder()
    {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    TFolder(const TFolder&) = delete;
    TFolder& operator=(const TFolder&) = delete;

    std::string Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return (path_ / name).string();
    }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::string Read(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the files as tavrelo-run --out OUT --report PAGE runs them (exploring, with a fixed seed,
// when asked); the page's text.
std::string RunWithPage(const TFolder& folder, const std::vector<std::string>& files, bool explore)
{
    const std::string out = (folder / "out").string();
    const std::string page = (folder / "page.html").string();
    fs::create_directories(out);
    TOutputPlan plan{out, {}, false, false, explore, page};
    TOutputs outputs(plan);
    std::vector<TLoaded> loaded;
    for (const std::string& file : files) {
        TLoaded& entry = loaded.emplace_back();
        entry.file = file;
        entry.scenario = LoadScenario(file);
    }
    outputs.Place(files);
    REQUIRE(outputs.MakeFolders().empty());
    TSuiteOptions options;
    options.explore = explore;
    options.exploring.seed = 8127;
    options.exploring.walks = 20;
    TSuite(options, outputs).Run(loaded);
    REQUIRE(outputs.TakeProblems().empty());
    return Read(page);
}

struct TLink {
    std::string text;
    std::string href;
};

std::vector<TLink> FileLinks(const std::string& page)
{
    static const std::regex link(R"re(<a href="([^"]*)">(trace \(CSV\)|timeline \(PNG\))</a>)re");
    std::vector<TLink> links;
    for (auto match = std::sregex_iterator(page.begin(), page.end(), link); match != std::sregex_iterator(); ++match)
        links.push_back({(*match)[2], (*match)[1]});
    return links;
}

// Each link leads to a file of its kind; every trace and picture in the folder is linked once.
// The stems linked, in the page's order.
std::vector<std::string> CheckLinks(const TFolder& folder, const std::string& page)
{
    std::map<std::string, int> linked;
    std::vector<std::string> stems;
    for (const TLink& link : FileLinks(page)) {
        CAPTURE(link.href);
        const fs::path file = folder / link.href;
        const bool trace = link.text == "trace (CSV)";
        CHECK(file.extension() == (trace ? ".csv" : ".png"));
        REQUIRE(fs::is_regular_file(file));
        const std::string bytes = Read(file);
        if (trace)
            CHECK(bytes.rfind("pass,t_s,cause,line,", 0) == 0);
        else
            CHECK(bytes.rfind("\x89PNG\r\n", 0) == 0);
        ++linked[fs::relative(file, folder.Path()).generic_string()];
        if (trace)
            stems.push_back(file.stem().string());
        else
            CHECK(file.stem().string() == stems.back()); // the picture of the run whose trace stands before it
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "out")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".csv" && extension != ".png")
            continue;
        const std::string name = fs::relative(entry.path(), folder.Path()).generic_string();
        CAPTURE(name);
        CHECK(linked[name] == 1);
    }
    return stems;
}

} // namespace

TEST_CASE("each of the page's links to a run's files leads to that run's trace and picture")
{
    TFolder folder;
    const std::vector<std::string> files{
        folder.Write("rest.scn", "expect behaviour=Wander\nwait 2s\n"),
        folder.Write("wrong.scn", "set ir=60\nexpect behaviour=Wander\n"),
        folder.Write("near.scn", "set ir=89\nwait 1s\nexpect motor=Left\n"),
    };
    const std::string page = RunWithPage(folder, files, false);
    CHECK(CheckLinks(folder, page) == std::vector<std::string>{"rest", "wrong", "near"});
}

TEST_CASE("a counterexample's links lead to its own trace and picture")
{
    TFolder folder;
    const std::vector<std::string> files{
        folder.Write("props.scn", "always ir<90 => motor=Left\nalways time<3\n"),
        folder.Write("kept.scn", "set ir=120\nalways bumper=on => behaviour=Retreat\n"),
    };
    const std::string page = RunWithPage(folder, files, true);
    CHECK(CheckLinks(folder, page) == std::vector<std::string>{"props.1.counterexample", "props.2.counterexample"});
}
