// tavrelo-run --report: the page is well-formed, holds a section for every file whatever became of
// it, refers to nothing outside itself but the --out files, and shows the names it is given as
// text.
#include <doctest/doctest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "tests/files.h"
#include "tests/printed.h"
#include "tests/runnerfolder.h"
#include "tests/subprocess.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"
#include "tests/xmlread.h"

namespace {

using Strings = std::vector<std::string>;

struct TSection {
    std::string status; // the word in its heading
    std::string file;   // the first code in it
    std::string text;   // all its text
    int timelines = 0;
    Strings marked; // the lines marked failed
};

// The page as a reader walks it.
struct TPage {
    std::string error;
    std::string verdict;
    std::map<std::string, std::string> facts; // the header's, by name
    std::map<std::string, TSection> sections; // by id
    Strings rows;                             // where the scenarios' rows link
    Strings ids;
    Strings references; // every href and src, and whatever url() and @import name
    Strings elements;
};

bool Holds(const Strings& strings, const std::string& string)
{
    return std::find(strings.begin(), strings.end(), string) != strings.end();
}

TPage ReadPage(const std::string& path)
{
    TPage page;
    const xmlread::TDocument document = xmlread::ReadFile(path);
    page.error = document.error;
    Strings open;   // the elements around, innermost last
    Strings opened; // their classes
    std::string section;
    std::string fact;
    const auto urls = [&page](const std::string& text) {
        for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1))
            page.references.push_back(text.substr(at + 4, text.find(')', at + 4) - at - 4));
        if (Contains(text, "@import"))
            page.references.push_back("@import");
    };
    for (const xmlread::TToken& token : document.tokens) {
        if (token.kind == xmlread::TToken::TKind::Start) {
            const std::string& name = token.name;
            page.elements.push_back(name);
            for (const auto& [attribute, value] : token.attributes) {
                if (attribute == "id")
                    page.ids.push_back(value);
                if (attribute == "href" || attribute == "src")
                    page.references.push_back(value);
                urls(value);
            }
            if (name == "section" && token.Has("id"))
                section = token.Value("id");
            if (name == "svg" && !section.empty())
                ++page.sections[section].timelines;
            if (name == "a" && Holds(opened, "scenarios"))
                page.rows.push_back(token.Value("href"));
            open.push_back(name);
            opened.push_back(token.Value("class"));
        } else if (token.kind == xmlread::TToken::TKind::End) {
            if (open.back() == "section")
                section.clear();
            open.pop_back();
            opened.pop_back();
        } else if (!open.empty()) {
            const std::string& text = token.text;
            if (open.back() == "style")
                urls(text);
            if (opened.back().starts_with("verdict"))
                page.verdict += text;
            if (open.back() == "dt")
                fact = text;
            if (Holds(open, "dd"))
                page.facts[fact] += text;
            if (section.empty())
                continue;
            TSection& current = page.sections[section];
            current.text += text;
            if (open.back() == "span" && Holds(open, "h2"))
                current.status = text;
            if (open.back() == "code" && current.file.empty())
                current.file = text;
            if (open.back() == "th" && opened.size() >= 2 && opened[opened.size() - 2] == "failed")
                current.marked.push_back(text);
        }
    }
    return page;
}

// A link's path as the file system holds it: each %XX the byte it stands for.
std::string PercentDecoded(const std::string& text)
{
    const auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'  ? c - 'a' + 10
            : c >= 'A' && c <= 'F'  ? c - 'A' + 10
                                    : -1;
    };
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size() && hex(text[at + 1]) >= 0 && hex(text[at + 2]) >= 0) {
            bytes += static_cast<char>(hex(text[at + 1]) * 16 + hex(text[at + 2]));
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

// Whether the path lies in the folder, both whole and real.
bool Inside(const std::filesystem::path& folder, const std::filesystem::path& path)
{
    const std::filesystem::path relative = path.lexically_relative(folder);
    return !folder.empty() && !relative.empty() && *relative.begin() != "..";
}

// The pages every case reads, written once for the whole program by the runs below.
class TPages {
public:
    static const TPages& Get()
    {
        static const TPages pages;
        return pages;
    }

    std::string Path(const std::string& name) const { return runs_.Path(name); }
    const TTempFolder& Folder() const { return runs_.folder; }

    // "what ran: status" for each run, and what each must end with.
    Strings statuses;
    Strings expected;

private:
    TPages()
    {
        Write("pass.scn", "scenario \"Wander at rest\"\nexpect behaviour=Wander\nwait 2s\n");
        Write("fail.scn", "set ir=60\nexpect behaviour=Wander\n");
        Write("bad.scn", "expect behaviour=Wander\nsett ir=5\n");
        Write("hostile.scn", "scenario \"<script>alert(1)</script> <b>bold</b> & co\"\nexpect motor=Left\n");
        Write("props.scn", "scenario props\nalways ir<90 => motor=Left\nalways behaviour=none => motor=Off\n");
        Write("day.scn", "wait 86400s\nexpect time=86400\n");
        Ran("run",
            {"--coverage", "--out", "o", "--report", "pages/run.html", "pass.scn", "fail.scn", "bad.scn",
             "hostile.scn"},
            2);
        Ran("explored",
            {"--explore", "--seed", "8127", "--out", "found", "--report", "explored.html", "props.scn", "pass.scn"}, 1);
        Ran("day", {"--report", "day.html", "day.scn"}, 0);
        Ran("gate", {"--min-coverage", "90", "--report", "gate.html", "pass.scn"}, 1);
#ifndef _WIN32
        // A name that is no UTF-8: bytes a Windows name cannot hold.
        Write("\xff\xfe.scn", "expect time=0\n");
        Ran("bytes", {"--out", "bytes", "--report", "bytes.html", "\xff\xfe.scn"}, 0);
#endif
    }

    void Write(const std::string& name, const std::string& text)
    {
        runs_.Write(name, text);
    }

    void Ran(const std::string& what, const Strings& arguments, int status)
    {
        statuses.push_back(what + ": " + std::to_string(runs_.RunIn(arguments).status));
        expected.push_back(what + ": " + std::to_string(status));
    }

    TRunnerFolder runs_;
};

const TPages& Pages()
{
    const TPages& pages = TPages::Get();
    REQUIRE(!pages.Folder().Path().empty());
    REQUIRE(pages.statuses == pages.expected);
    return pages;
}

} // namespace

TEST_CASE("the header says what ran")
{
    const struct {
        std::string what;
        std::string page;
        std::string verdict;
        std::string fact;
        std::string value;
    } cases[] = {
        {"run", "pages/run.html", "FAILED: 1 passed, 3 failed", "Command",
         "tavrelo-run --coverage --out o --report pages/run.html pass.scn fail.scn bad.scn hostile.scn"},
        {"explored", "explored.html", "FAILED: 0 passed, 1 failed, 1 skipped", "Seed", "8127"},
        {"a coverage gate that failed", "gate.html", "FAILED: 1 passed, 1 failed", "Coverage",
         "4 of 19 items reached (21.1%)"},
        {"a day of ticks", "day.html", "PASSED: 1 passed, 0 failed", "Version", "tavrelo-run " TAVRELO_VERSION},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TPage read = ReadPage(Pages().Path(c.page));
        CHECK(read.error == "");
        CHECK(read.verdict == c.verdict);
        const auto fact = read.facts.find(c.fact);
        CHECK((fact == read.facts.end() ? "(none)" : fact->second) == c.value);
    }
}

// A section for each file, linked from its row: its status in words, its failures, its timeline,
// and its lines with the failed ones marked.
TEST_CASE("each file has its section")
{
    const struct {
        std::string what;
        std::string page;
        std::string file;
        std::string status;
        std::string says;
        int timelines;
        Strings marked;
    } cases[] = {
        {"passed", "pages/run.html", "pass.scn", "PASSED", "3 passes, 2 s virtual", 1, {}},
        {"failed",
         "pages/run.html",
         "fail.scn",
         "FAILED",
         "fail.scn:2: expected behaviour=Wander, got Collision AvoidState: t=0 s; ir=60",
         1,
         {"2"}},
        {"not loaded", "pages/run.html", "bad.scn", "ERROR", "bad.scn:2: unknown step 'sett'", 0, {"2"}},
        {"explored, with its counterexample",
         "explored.html",
         "props.scn",
         "FAILED",
         "Counterexample to line 2\n# Counterexample to props.scn:2, found by tavrelo-run --explore --seed 8127, walk "
         "2, shrunk from 11 steps\nscenario \"props: counterexample to line 2\"\nalways ir<90 => motor=Left\nset "
         "ir=89\nset bumper=on\n",
         1,
         {"2"}},
        {"explored, with the walks and what was never tested",
         "explored.html",
         "props.scn",
         "FAILED",
         "props.scn: 1000 walks, 49961 steps, virtual time reached ",
         1,
         {"2"}},
        {"explored, a rule never tested",
         "explored.html",
         "props.scn",
         "FAILED",
         "Never tested\nprops.scn:3: always behaviour=none => motor=Off: never tested: behaviour=none never held in "
         "49961 steps; behaviour reached Retreat, Collision Avoid, Wander",
         1,
         {"2"}},
        {"explored, no rule to explore", "explored.html", "pass.scn", "SKIPPED", "no rule to explore", 0, {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TPage read = ReadPage(Pages().Path(c.page));
        CHECK(read.error == "");
        std::string id;
        for (const auto& [key, section] : read.sections)
            if (section.file == c.file)
                id = key;
        REQUIRE(!id.empty());
        CHECK(Holds(read.rows, "#" + id));
        const TSection& section = read.sections.at(id);
        CHECK(section.status == c.status);
        CAPTURE(section.text);
        CHECK(Contains(section.text, c.says));
        CHECK(section.timelines == c.timelines);
        CHECK(section.marked == c.marked);
    }
}

// Nothing fetched and nothing run: the only references are to places on the page and to the files
// --out wrote.
TEST_CASE("the page refers to nothing else")
{
    namespace fs = std::filesystem;
    const struct {
        std::string what;
        std::string page;
        std::string out;
        int files; // references to --out files
    } cases[] = {
        {"run", "pages/run.html", "o", 6},
        {"explored", "explored.html", "found", 2},
#ifndef _WIN32
        {"a name that is no UTF-8", "bytes.html", "bytes", 2},
#endif
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TPage read = ReadPage(Pages().Path(c.page));
        CHECK(read.error == "");
        std::error_code error;
        const fs::path pageFolder = FsPath(Pages().Path(c.page)).parent_path();
        const fs::path outFolder = fs::canonical(FsPath(Pages().Path(c.out)), error);
        int toFiles = 0;
        for (const std::string& reference : read.references) {
            CAPTURE(reference);
            if (reference.starts_with('#')) {
                CHECK(Holds(read.ids, reference.substr(1)));
                continue;
            }
            // A link is percent-encoded bytes: the file's name as the system holds it.
            const fs::path target = fs::canonical(pageFolder / FsPath(PercentDecoded(reference)), error);
            CHECK(Inside(outFolder, error ? fs::path() : target));
            ++toFiles;
        }
        CHECK(toFiles == c.files);
        Strings ids = read.ids;
        std::sort(ids.begin(), ids.end());
        CHECK(std::adjacent_find(ids.begin(), ids.end()) ==
              ids.end()); // each picture's ids kept apart from the others'
        for (const std::string element : {"script", "iframe", "object", "embed", "link", "img", "foreignObject"}) {
            CAPTURE(element);
            CHECK_FALSE(Holds(read.elements, element));
        }
    }
}

TEST_CASE("a hostile name stays text")
{
    const TPage read = ReadPage(Pages().Path("pages/run.html"));
    CHECK(read.error == "");
    CHECK_FALSE(Holds(read.elements, "script"));
    CHECK_FALSE(Holds(read.elements, "b"));
    bool shown = false;
    for (const auto& [id, section] : read.sections)
        shown = shown || section.text.starts_with("FAILED <script>alert(1)</script> <b>bold</b> & co");
    CHECK(shown);
}

// A failed coverage gate fails the page: its head says why, its row says so, and the coverage
// section marks the gate.
TEST_CASE("a failed coverage gate fails the page")
{
    TPage read = ReadPage(Pages().Path("gate.html"));
    CHECK(read.error == "");
    CHECK(Holds(read.rows, "#coverage"));
    CAPTURE(read.sections["coverage"].text);
    CHECK(Contains(read.sections["coverage"].text,
                   "FAILED The coverage gate (--min-coverage): 4 of 19 items reached (21.1%), below 90%."));
    INFO("the head says why");
    CHECK(Contains(ReadText(Pages().Path("gate.html")),
                   "The coverage gate failed: 4 of 19 items reached (21.1%), below 90%."));
}

TEST_CASE("coverage shows what was not reached")
{
    TPage run = ReadPage(Pages().Path("pages/run.html"));
    CAPTURE(run.sections["coverage"].text);
    CHECK(Contains(run.sections["coverage"].text, "Not reached: Retreat in charge, Wander declined"));
    CHECK(ReadPage(Pages().Path("explored.html")).sections.count("coverage") == 0); // not asked for
}

// The timeline keeps only what changes, and the page only the timeline.
TEST_CASE("a day of ticks makes a small page")
{
    const long long size = FileSize(Pages().Path("day.html"));
    CHECK(size > 0);
    CHECK(size < 256 * 1024);
}
