// The page's links to the files tavrelo-run --out wrote: each trace link leads to a trace and each
// timeline link to a picture, each of the run it stands under (the file's, or a counterexample's),
// and every trace and picture written is linked once.
#include <doctest/doctest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/runnerfolder.h"

namespace {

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

// The name without its folders and last ending: "out/near.csv" is "near".
std::string Stem(const std::string& path)
{
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find_last_of('.'));
}

// Runs tavrelo-run --out out --report page.html with the options and files; checks that each of
// the page's links leads to a file of its kind, every trace and picture in out/ linked once, and
// answers the stems linked, in the page's order.
std::vector<std::string> LinkedStems(TRunnerFolder& folder, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"--out", "out", "--report", "page.html"});
    const TFinished finished = folder.RunIn(arguments);
    CAPTURE(finished.err);
    REQUIRE((finished.status == 0 || finished.status == 1));
    std::map<std::string, int> linked;
    std::vector<std::string> stems;
    for (const TLink& link : FileLinks(ReadText(folder.Path("page.html")))) {
        CAPTURE(link.href);
        const bool trace = link.text == "trace (CSV)";
        const std::string ending = trace ? ".csv" : ".png";
        REQUIRE(link.href.size() > ending.size());
        CHECK(link.href.substr(link.href.size() - ending.size()) == ending);
        const std::string bytes = ReadText(folder.Path(link.href));
        if (trace)
            CHECK(bytes.rfind("pass,t_s,cause,line,", 0) == 0);
        else
            CHECK(bytes.rfind("\x89PNG\r\n", 0) == 0);
        ++linked[link.href];
        if (trace)
            stems.push_back(Stem(link.href));
        else
            CHECK((!stems.empty() && Stem(link.href) == stems.back())); // the picture of the trace's run
    }
    for (const std::string& name : FilesIn(folder.Path("out"))) {
        const std::string ending = name.substr(name.find_last_of('.'));
        CAPTURE(name);
        if (ending == ".csv" || ending == ".png")
            CHECK(linked["out/" + name] == 1);
    }
    return stems;
}

} // namespace

TEST_CASE("each of the page's links to a run's files leads to that run's trace and picture")
{
    TRunnerFolder folder;
    folder.Write("rest.scn", "expect behaviour=Wander\nwait 2s\n");
    folder.Write("wrong.scn", "set ir=60\nexpect behaviour=Wander\n");
    folder.Write("near.scn", "set ir=89\nwait 1s\nexpect motor=Left\n");
    CHECK(LinkedStems(folder, {"rest.scn", "wrong.scn", "near.scn"}) ==
          std::vector<std::string>{"rest", "wrong", "near"});
}

TEST_CASE("a counterexample's links lead to its own trace and picture")
{
    TRunnerFolder folder;
    folder.Write("props.scn", "always ir<90 => motor=Left\nalways time<3\n");
    folder.Write("kept.scn", "set ir=120\nalways bumper=on => behaviour=Retreat\n");
    CHECK(LinkedStems(folder, {"--explore", "--seed", "8127", "--walks", "20", "props.scn", "kept.scn"}) ==
          std::vector<std::string>{"props.1.counterexample", "props.2.counterexample"});
}
