#include "runner/report/page.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "runner/base/outputfile.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/base/timetext.h"
#include "runner/report/html.h"
#include "runner/report/pagecoverage.h"
#include "runner/report/pagestyle.h"

namespace {

const char* StatusWord(TStatus status)
{
    return StatusRow(status).word;
}

const char* StatusClass(TStatus status)
{
    return StatusRow(status).cssClass;
}

std::string WallText(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

// An argument as a shell would need it written.
std::string ShellWord(const std::string& word)
{
    const bool plain = !word.empty() &&
        word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789_-+=./,:@%") == std::string::npos;
    if (plain)
        return word;
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string CommandLine(const std::vector<std::string>& arguments)
{
    std::string line = "tavrelo-run";
    for (const std::string& argument : arguments)
        line += " " + ShellWord(argument);
    return line;
}

// A file the run wrote, as a link from the page's folder; the page moves with its outputs.
std::string LinkTo(const std::filesystem::path& pageFolder, const std::string& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target = fs::weakly_canonical(fs::absolute(SystemPath(file), error), error);
    const fs::path relative = target.lexically_relative(pageFolder);
    return relative.empty() ? FileLink(target) : PercentEncoded(GenericPathString(relative));
}

// What went wrong with a file, each at its line of the file where it has one.
struct TProblem {
    int line = 0;
    std::string where; // "bumper.scn:5"; empty when it has no line
    std::string what;
    std::string state;
};

// A failure at a line of the file itself is linked to that line; any other (a fault in a log it
// replays, a failure at no line) is said whole.
TProblem Problem(const TOutcome& outcome, const TFailure& failure)
{
    TProblem problem;
    problem.state = failure.state;
    if (failure.line > 0 && failure.file == outcome.file) {
        problem.line = failure.line;
        problem.where = PathText(failure.file) + ":" + std::to_string(failure.line);
        problem.what = FailureWhat(failure);
    } else {
        problem.what =
            failure.file.empty() ? FailureWhat(failure) : PlacedText(failure.file, failure.line, FailureWhat(failure));
    }
    return problem;
}

// The failures, or why the file did not load.
std::vector<TProblem> Problems(const TOutcome& outcome)
{
    std::vector<TProblem> problems;
    for (const TFailure& failure : outcome.failures)
        problems.push_back(Problem(outcome, failure));
    if (outcome.status == TStatus::Error && outcome.failures.empty())
        problems.push_back(Problem(outcome, outcome.error));
    return problems;
}

class TPage {
public:
    TPage(const std::string& path, const std::vector<TOutcome>& outcomes, const TReportRun& run)
        : outcomes_(outcomes),
          run_(run),
          page_("en")
    {
        namespace fs = std::filesystem;
        std::error_code error;
        folder_ = fs::weakly_canonical(fs::absolute(SystemPath(path), error).parent_path(), error);
        for (const TOutcome& outcome : outcomes) {
            counts_.Add(outcome.status);
            if (outcome.gate)
                gate_ = &outcome;
        }
    }

    std::string Write()
    {
        Head();
        page_.Open("body");
        Header();
        page_.Open("main");
        Table();
        for (std::size_t i = 0; i < outcomes_.size(); ++i)
            if (!outcomes_[i].gate)
                Section(outcomes_[i], Id(i));
        if (run_.coverage)
            WriteCoverage(page_, *run_.coverage, gate_);
        page_.Close();
        page_.Close();
        return page_.Finish();
    }

private:
    static std::string Id(std::size_t index) { return "s" + std::to_string(index + 1); }

    void Head()
    {
        page_.Open("head");
        page_.Void("meta", {{"charset", "utf-8"}});
        page_.Void("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
        page_.Element("title", "tavrelo-run: " + counts_.Text());
        page_.Element("style", ReportStyle);
        page_.Close();
    }

    void Header()
    {
        const bool allPassed = counts_.AllPassed();
        page_.Open("header");
        page_.Element("h1", "Scenario run");
        page_.Element("p", std::string(allPassed ? "PASSED: " : "FAILED: ") + counts_.Text(),
                      {{"class", allPassed ? "verdict" : "verdict failed"}});
        if (gate_ && gate_->status == TStatus::Failed) {
            page_.Open("p", {{"class", "why"}});
            page_.Text("The coverage gate failed: " + gate_->verdict + ". ");
            page_.Element("a", "Coverage", {{"href", "#coverage"}});
            page_.Close();
        }
        page_.Open("dl", {{"class", "facts"}});
        const TDateText date = LocalDateText(run_.started);
        page_.Element("dt", "Date");
        page_.Open("dd");
        page_.Element("time", date.shown, {{"datetime", date.machine}});
        page_.Close();
        page_.Element("dt", "Version");
        page_.Element("dd", "tavrelo-run " + run_.version);
        page_.Element("dt", "Command");
        page_.Open("dd");
        page_.Element("code", CommandLine(run_.arguments));
        page_.Close();
        if (run_.explore) {
            page_.Element("dt", "Seed");
            page_.Element("dd", std::to_string(run_.seed));
        }
        if (run_.coverage) {
            page_.Element("dt", "Coverage");
            page_.Open("dd");
            page_.Element("a", CoverageLine(*run_.coverage), {{"href", "#coverage"}});
            page_.Close();
        }
        page_.Close();
        page_.Close();
    }

    void Table()
    {
        page_.Open("section", {{"aria-labelledby", "scenarios"}});
        page_.Element("h2", "Scenarios", {{"id", "scenarios"}});
        page_.Open("table", {{"class", "scenarios"}});
        page_.Open("thead");
        page_.Open("tr");
        for (const char* column : {"Status", "Scenario", "File"})
            page_.Element("th", column, {{"scope", "col"}});
        const std::vector<const char*> numbers = run_.explore
            ? std::vector<const char*>{"Walks", "Steps", "Virtual time reached", "Wall time"}
            : std::vector<const char*>{"Passes", "Virtual time", "Wall time"};
        for (const char* column : numbers)
            page_.Element("th", column, {{"scope", "col"}, {"class", "n"}});
        page_.Close();
        page_.Close();
        page_.Open("tbody");
        for (std::size_t i = 0; i < outcomes_.size(); ++i)
            Row(outcomes_[i], i);
        page_.Close();
        page_.Close();
        page_.Close();
    }

    // A file's row, or the coverage gate's, which links to the coverage.
    void Row(const TOutcome& outcome, std::size_t i)
    {
        const bool ran = !outcome.gate && outcome.status != TStatus::NotRun && outcome.status != TStatus::Skipped &&
            (outcome.status != TStatus::Error || outcome.error.kind != TFailureKind::Load);
        page_.Open("tr");
        page_.Open("td");
        page_.Element("span", StatusWord(outcome.status), {{"class", StatusClass(outcome.status)}});
        page_.Close();
        page_.Open("th", {{"scope", "row"}});
        page_.Element("a", outcome.name, {{"href", outcome.gate ? std::string("#coverage") : "#" + Id(i)}});
        page_.Close();
        page_.Open("td");
        if (outcome.gate)
            page_.Text(outcome.verdict);
        else
            page_.Element("code", outcome.file);
        page_.Close();
        const auto number = [&](bool shown, const std::string& text) {
            page_.Element("td", shown ? text : EmptyCell, {{"class", "n"}});
        };
        if (run_.explore) {
            number(ran && outcome.explored, std::to_string(outcome.walks));
            number(ran && outcome.explored, std::to_string(outcome.steps));
            number(ran && outcome.explored, SecondsText(outcome.ms) + " s");
        } else {
            number(ran, std::to_string(outcome.passes));
            number(ran, SecondsText(outcome.ms) + " s");
        }
        number(outcome.seconds > 0, WallText(outcome.seconds));
        page_.Close();
    }

    void Section(const TOutcome& outcome, const std::string& id)
    {
        page_.Open("section", {{"id", id}, {"aria-labelledby", id + "-h"}});
        page_.Open("h2", {{"id", id + "-h"}});
        page_.Element("span", StatusWord(outcome.status), {{"class", StatusClass(outcome.status)}});
        page_.Text(" " + outcome.name);
        page_.Close();
        About(outcome);
        const std::set<int> marked = Failures(outcome, id);
        for (const TShownCounterexample& counterexample : outcome.counterexamples) {
            const std::string to = "to line " + std::to_string(counterexample.line);
            page_.Element("h3", "Counterexample " + to);
            page_.Open("pre");
            page_.Element("code", counterexample.text);
            page_.Close();
            Timeline(counterexample.files.timeline, "Timeline of the counterexample " + to,
                     id + "-c" + std::to_string(counterexample.line) + "-t-", outcome.name);
            Files(counterexample.files);
        }
        Timeline(outcome.files.timeline, "Timeline", id + "-t-", outcome.name);
        Files(outcome.files);
        Steps(outcome, id, marked);
        page_.Close();
    }

    // The file, what its run or its walks came to, and the rules its walks never tested.
    void About(const TOutcome& outcome)
    {
        page_.Open("p", {{"class", "about"}});
        page_.Element("code", outcome.file);
        if (!run_.explore && outcome.passes > 0)
            page_.Text(": " + Counted(outcome.passes, "pass", "passes") + ", " + SecondsText(outcome.ms) +
                       " s virtual, " + WallText(outcome.seconds) + " wall");
        if (outcome.explored && outcome.walks > 0)
            page_.Text(": " + Counted(outcome.walks, "walk", "walks") + ", " + Counted(outcome.steps, "step", "steps") +
                       ", virtual time reached " + SecondsText(outcome.ms) + " s, " + WallText(outcome.seconds) +
                       " wall");
        page_.Close();
        if (outcome.notes.empty())
            return;
        page_.Element("h3", "Never tested");
        page_.Open("ul", {{"class", "notes"}});
        for (const std::string& note : outcome.notes)
            page_.Element("li", note);
        page_.Close();
    }

    // Why the file failed, was not run or was skipped; the lines of its failures, to be marked.
    std::set<int> Failures(const TOutcome& outcome, const std::string& id)
    {
        std::set<int> marked;
        const std::vector<TProblem> problems = Problems(outcome);
        if (outcome.status == TStatus::NotRun) {
            page_.Element("p", outcome.reason.empty() ? "Not run." : outcome.reason);
            return marked;
        }
        if (outcome.status == TStatus::Skipped) {
            page_.Element("p", "Skipped: " + outcome.reason + ".");
            return marked;
        }
        if (problems.empty())
            return marked;
        page_.Element("h3", outcome.failures.empty() ? "Error" : "Failures");
        page_.Open("ul", {{"class", "failures"}});
        for (const TProblem& problem : problems) {
            page_.Open("li");
            if (problem.line > 0) {
                marked.insert(problem.line);
                page_.Open("a", {{"href", "#" + id + "-l" + std::to_string(problem.line)}});
                page_.Element("code", problem.where);
                page_.Close();
                page_.Text(": ");
            }
            page_.Text(problem.what);
            if (!problem.state.empty())
                page_.Element("span", "State: " + problem.state, {{"class", "state"}});
            page_.Close();
        }
        page_.Close();
        return marked;
    }

    void Timeline(const std::string& svg, const std::string& heading, const std::string& idPrefix,
                  const std::string& name)
    {
        if (svg.empty())
            return;
        page_.Element("h3", heading);
        if (!page_.Svg(svg, idPrefix,
                       {{"class", "timeline"}, {"role", "img"}, {"aria-label", heading + " of " + name}}))
            page_.Element("p", "The timeline could not be shown: its SVG is not well-formed.");
    }

    // With --out, the trace and the picture beside the page.
    void Files(const TRunFiles& files)
    {
        if (files.trace.empty() && files.picture.empty())
            return;
        page_.Open("p", {{"class", "files"}});
        page_.Text("Files: ");
        if (!files.trace.empty())
            page_.Element("a", "trace (CSV)", {{"href", LinkTo(folder_, files.trace)}});
        if (!files.trace.empty() && !files.picture.empty())
            page_.Text(" ");
        if (!files.picture.empty())
            page_.Element("a", "timeline (PNG)", {{"href", LinkTo(folder_, files.picture)}});
        page_.Close();
    }

    // The file's lines as written, those that failed marked in words.
    void Steps(const TOutcome& outcome, const std::string& id, const std::set<int>& marked)
    {
        if (outcome.text.empty())
            return;
        page_.Element("h3", "Steps", {{"id", id + "-steps"}});
        page_.Open("table", {{"class", "steps"}, {"aria-labelledby", id + "-steps"}});
        page_.Open("thead");
        page_.Open("tr");
        page_.Element("th", "Line", {{"scope", "col"}});
        page_.Element("th", "As written", {{"scope", "col"}});
        if (!marked.empty())
            page_.Element("th", "Result", {{"scope", "col"}});
        page_.Close();
        page_.Close();
        page_.Open("tbody");
        ForEachLine(outcome.text, [&](int number, std::string_view line) {
            const bool failed = marked.count(number) > 0;
            THtml::TAttributes row{{"id", id + "-l" + std::to_string(number)}};
            if (failed)
                row.emplace_back("class", "failed");
            page_.Open("tr", row);
            page_.Element("th", std::to_string(number), {{"scope", "row"}});
            page_.Element("td", line);
            if (!marked.empty())
                page_.Element("td", failed ? "failed" : "", {{"class", "mark"}});
            page_.Close();
        });
        page_.Close();
        page_.Close();
    }

    const std::vector<TOutcome>& outcomes_;
    const TReportRun& run_;
    THtml page_;
    std::filesystem::path folder_;
    TStatusCounts counts_;
    const TOutcome* gate_ = nullptr;
};

} // namespace

std::string ReportPage(const std::string& path, const std::vector<TOutcome>& outcomes, const TReportRun& run)
{
    return TPage(path, outcomes, run).Write();
}

std::string WriteReport(const std::string& path, const std::vector<TOutcome>& outcomes, const TReportRun& run)
{
    return WriteWholeFile(path, ReportPage(path, outcomes, run));
}
