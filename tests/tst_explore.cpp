// Exploring: random walks find the rules the controller breaks, every one of them, and each walk
// shrinks to the smallest that still breaks its rule, written as a scenario that fails the same way
// on its own. Seeds repeat; a rule that never applied is named; the shrinker deletes runs of steps
// from large to small, merges and shortens waits, moves values toward where they started, never
// runs a candidate twice and stops at its budget of work.
#include <doctest/doctest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runner/explore/counterexample.h"
#include "runner/explore/explore.h"
#include "runner/explore/shrink.h"
#include "runner/explore/walk.h"
#include "runner/run/run.h"
#include "tests/files.h"
#include "tests/printed.h"
#include "tests/tempfolder.h"
#include "tests/textparts.h"

namespace {

using Strings = std::vector<std::string>;

Strings Lines(const std::vector<TStep>& steps)
{
    Strings lines;
    for (const TStep& step : steps)
        lines.push_back(StepText(step));
    return lines;
}

TStep Step(const std::string& line)
{
    return ParseScenario(line, "walk.scn").steps.front();
}

std::vector<TStep> Steps(const Strings& lines)
{
    std::vector<TStep> steps;
    for (const std::string& line : lines)
        steps.push_back(Step(line));
    return steps;
}

// The text as a whole number, as a person reads one: blanks around it, a sign, digits.
std::optional<int> Number(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A trier that breaks the rule at the first step for which `breaks` holds, counting each run.
struct TFakeRuns {
    std::function<bool(const std::vector<TStep>& walk, std::size_t i)> breaks;
    std::int64_t workPerRun = 1;
    int runs = 0;
    std::set<std::string> seen;
    bool twice = false;

    TTrier Trier()
    {
        return [this](const std::vector<TStep>& walk, std::int64_t workLeft) {
            ++runs;
            twice = !seen.insert(Join(Lines(walk), "|")).second || twice;
            TTrial trial;
            trial.work = std::min(workPerRun, workLeft);
            if (workLeft < workPerRun) {
                trial.verdict = TTrial::TVerdict::OutOfWork;
                return trial;
            }
            for (std::size_t i = 0; i < walk.size(); ++i)
                if (breaks(walk, i)) {
                    trial.verdict = TTrial::TVerdict::Breaks;
                    trial.used = i + 1;
                    return trial;
                }
            return trial;
        };
    }
};

TBenchState Opening()
{
    TBenchState opening;
    opening.ir = 100;
    opening.battery = 96;
    return opening;
}

} // namespace

// Rules the controller breaks, each with the smallest walk that breaks it, as its file writes it.
TEST_CASE("a broken rule shrinks to its smallest counterexample")
{
    const struct {
        std::string what;
        std::string rule;
        int steps;
        Strings counterexample;
    } cases[] = {
        {"the bumper outranks the IR ranger", "always ir<90 => motor=Left", 50, {"set ir=89", "set bumper=on"}},
        {"time passes", "never time>=3", 50, {"wait 3s"}},
        {"a tick, in one wait", "always time<=5", 50, {"wait 6s"}},
        {"time the walks wait for", "never time>=200", 50, {"wait 200s"}},
        {"a wait, then a set", "never bumper=on time>=3", 50, {"wait 3s", "set bumper=on"}},
        {"a wait, then the button", "never time>=30 button=Go", 50, {"wait 30s", "press stop"}},
        {"a long walk", "never time>=300 ir<5 bumper=on", 1500, {"wait 300s", "set ir=4", "set bumper=on"}},
        {"the button", "always button=Stop", 50, {"press stop"}},
        {"a value just off where it started", "always battery>=96", 50, {"set battery=95"}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        const TScenario scenario = ParseScenario(c.rule, "props.scn");
        TExploreOptions options;
        options.seed = 8127;
        options.steps = c.steps;
        const TExploration explored = Explore(scenario, options);
        REQUIRE(explored.broken.size() == 1);
        const TBrokenRule& broken = explored.broken.front();
        CHECK(broken.line == 1);
        CHECK(broken.shrunk.end == TShrinkEnd::Smallest);

        // Written out, it runs on its own and fails at the rule, as a file does.
        const std::string text =
            WalkFile(scenario, broken.shrunk.walk, broken.shrunk.captions, {{"why"}, "props: counterexample", "", {}});
        const Strings lines = Split(text, '\n', TEmptyParts::Skip);
        REQUIRE(lines.size() >= 3);
        CHECK(Strings(lines.begin() + 3, lines.end()) == c.counterexample); // after the comment, the name and the rule
        const TScenario file = ParseScenario(text, "props.counterexample.scn");
        CHECK(file.name == "props: counterexample");
        const TRunResult result = RunScenario(file, {});
        REQUIRE(result.failures.size() == 1);
        CHECK(result.failures.front().kind == TFailureKind::Rule);
        CHECK(result.failures.front().line == 3);
    }
}

// Each pass of a run as its trace would hold it, with the time: "set,4,5000,ir=89 ...".
class TPassRows final : public TRunObserver {
public:
    void Pass(const TPass& pass) override
    {
        const TBenchState& s = pass.state;
        rows.push_back(std::string(CauseName(pass.cause)) + "," + std::to_string(pass.line) + "," +
                       std::to_string(pass.row) + "," + std::to_string(s.ms) + "," + std::to_string(s.ir) + " " +
                       std::to_string(s.bumper) + " " + std::to_string(s.battery) + " " + std::to_string(s.time) + " " +
                       std::to_string(s.behaviour) + " " + std::to_string(s.motor) + " " + std::to_string(s.checked));
    }
    void Press(const TButtonPress& press) override { rows.push_back("button," + std::to_string(press.line)); }
    Strings rows;
};

// A counterexample's failure, trace and timeline come from the run of the scenario it is written
// from, not from its text read back: that scenario holds the steps the file holds, on the lines
// the file holds them, and runs as the file does, pass for pass.
TEST_CASE("a counterexample runs as the file it is written as")
{
    TTempFolder folder;
    REQUIRE(WriteIn(folder.Path(), "logs/near.csv", "t_s,ir,speed\n0,120,1\n0.5,89,2\n1.25,95,3\n"));
    REQUIRE(WriteIn(folder.Path(), "rules.scn",
                    "scenario \"rules, \"\"quoted\"\"\"\n"
                    "set ir=120  # its own steps come first\n"
                    "replay logs/near.csv\n"
                    "always ir<90 => motor=Left\n"
                    "never time>=4 battery<90\n"
                    "never button=Go time>=2\n"
                    "never ir>200 bumper=on\n"));
    const std::string path = folder.FilePath("rules.scn");
    const TScenario scenario = LoadScenario(path);
    TExploreOptions options;
    options.seed = 31;
    options.walks = 400;
    const TExploration explored = Explore(scenario, options);
    REQUIRE(explored.broken.size() >= 3);
    for (const TBrokenRule& broken : explored.broken) {
        CAPTURE(broken.line);
        const std::string written = folder.FilePath("out/rules." + std::to_string(broken.line) + ".counterexample.scn");
        const TCounterexampleFiles files = CounterexampleFiles(scenario, broken, options.seed, written, {});
        REQUIRE(WriteIn(folder.Path(), "out/rules." + std::to_string(broken.line) + ".counterexample.scn",
                        files.counterexample.text));
        CAPTURE(files.counterexample.text);
        const TScenario& run = files.counterexample.scenario;
        const TScenario read = LoadScenario(written);
        CHECK(run.name == read.name);
        REQUIRE(run.steps.size() == read.steps.size());
        for (std::size_t i = 0; i < run.steps.size(); ++i) {
            CHECK(run.steps[i].line == read.steps[i].line);
            CHECK(StepText(run.steps[i]) == StepText(read.steps[i]));
        }
        TPassRows fromSteps;
        TPassRows fromText;
        const TRunResult ran = RunScenario(run, {}, &fromSteps);
        const TRunResult reread = RunScenario(read, {}, &fromText);
        CHECK(fromSteps.rows == fromText.rows);
        REQUIRE(ran.failures.size() == 1);
        REQUIRE(reread.failures.size() == 1);
        CHECK(ran.failures.front().kind == TFailureKind::Rule);
        CHECK(FailureText(ran.failures.front()) == FailureText(reread.failures.front()));
    }
}

// Exploring goes on past a broken rule: each broken rule is shrunk, then left out of the later
// walks, which go on for the others.
TEST_CASE("every broken rule gets its own counterexample")
{
    const TScenario scenario = ParseScenario("always ir<90 => motor=Left\n"
                                             "always bumper=on => behaviour=Retreat\n"
                                             "never time>=20 battery=0\n",
                                             "two.scn");
    TExploreOptions options;
    options.seed = 5;
    options.walks = 300;
    const TExploration explored = Explore(scenario, options);
    CHECK(explored.walks == 300);
    CHECK(explored.rules == 3);
    REQUIRE(explored.broken.size() == 2);
    std::set<int> lines;
    for (const TBrokenRule& broken : explored.broken) {
        lines.insert(broken.line);
        CHECK_FALSE(broken.shrunk.walk.empty());
    }
    CHECK(lines == std::set<int>{1, 3});
    // The later walk did not check the rule broken first.
    CHECK(explored.broken[1].leftOut == std::vector<int>{explored.broken[0].line});
    CHECK(explored.broken[1].walk > explored.broken[0].walk);
}

// A rule whose left side never held, or a never rule one of whose conditions never held on its
// own, tested nothing: its note says what did not hold and what the walks reached.
TEST_CASE("a rule that tested nothing is named")
{
    const struct {
        std::string what;
        std::string rules;
        Strings notes;
    } cases[] = {
        {"a time beyond the walks",
         "never time>=5000 bumper=on",
         {"1: never tested: time>=5000 never held in 2500 steps; time reached 0..1"}},
        {"a left side never at once",
         "always ir>250 ir<5 => motor=Off",
         {"1: never tested: ir>250 ir<5 never held at once in 2500 steps"}},
        {"a left side on a name",
         "always behaviour=none => motor=Off\nalways bumper=on => motor=Reverse",
         {"1: never tested: behaviour=none never held in 2500 steps; behaviour reached Retreat, Collision Avoid, "
          "Wander"}},
        {"a never rule of one condition holds, and tests", "never behaviour=none", {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TExploreOptions options;
        options.seed = 3;
        options.walks = 50;
        const TExploration explored = Explore(ParseScenario(c.rules, "kept.scn"), options);
        CHECK(explored.broken.empty());
        Strings said;
        for (const TUntested& untested : explored.untested)
            said.push_back(std::to_string(untested.line) + ": " + untested.note);
        const std::string reached = "time reached 0..";
        if (!said.empty() && c.notes.size() == 1 && Contains(c.notes[0], reached))
            said[0] = said[0].substr(0, said[0].find(reached)) + reached + "1"; // the most, whatever it is
        CHECK(said == c.notes);
    }
}

// A rule the controller keeps survives every walk, and the walks reach every behaviour.
TEST_CASE("a kept rule survives every walk")
{
    const TScenario scenario = ParseScenario("always bumper=on => behaviour=Retreat\nnever behaviour=none", "r.scn");
    TExploreOptions options;
    options.walks = 200;
    options.seed = 1;
    const TExploration explored = Explore(scenario, options);
    CHECK(explored.broken.empty());
    CHECK(explored.walks == 200);
    CHECK(explored.steps == 200LL * 50);
    CHECK(explored.untested.empty());
    CHECK(explored.longest > 0);
    for (const TCoverage::TItem& item : explored.coverage.InCharge()) {
        CAPTURE(item.name);
        CHECK(item.Reached());
    }
}

// Walks depend on the seed alone, and so does what shrinking makes of them.
TEST_CASE("a seed repeats its walks")
{
    const TScenario scenario = ParseScenario("always ir>=0 => behaviour=Wander", "w.scn");
    TExploreOptions options;
    options.seed = 42;
    const TExploration first = Explore(scenario, options);
    const TExploration second = Explore(scenario, options);
    REQUIRE_FALSE(first.broken.empty());
    REQUIRE_FALSE(second.broken.empty());
    CHECK(Lines(first.broken.at(0).found) == Lines(second.broken.at(0).found));
    CHECK(Lines(first.broken.at(0).shrunk.walk) == Lines(second.broken.at(0).shrunk.walk));
    CHECK(first.broken.at(0).shrunk.work == second.broken.at(0).shrunk.work);
    options.seed = 43;
    const TExploration other = Explore(scenario, options);
    REQUIRE_FALSE(other.broken.empty());
    CHECK(Lines(other.broken.at(0).found) != Lines(first.broken.at(0).found));
}

// Walks press the battery's arrows and type into its box too: numbers in and out of range, and
// the odd non-number.
TEST_CASE("walks use every control")
{
    TRandom random(7);
    const TScenario scenario = ParseScenario("never time>=40", "t.scn");
    const std::vector<TStep> walk = RandomWalk(random, 2000, WalkValues(scenario));
    std::set<std::string> kinds;
    bool beyond = false;
    bool odd = false;
    bool reaches = false;
    std::int64_t ms = 0;
    for (const TStep& step : walk) {
        const Strings words = Split(StepText(step), ' ');
        kinds.insert(words[0] + (step.kind == TStepKind::Press ? words.at(1) : ""));
        if (step.kind == TStepKind::Type) {
            const std::optional<int> value = Number(step.text);
            beyond = beyond || (value && (*value < 0 || *value > 120));
            odd = odd || !value;
        }
        if (step.kind == TStepKind::Wait) {
            reaches = reaches || (ms < 39000 && ms + step.ms >= 40000 && step.ms > 3000);
            ms += step.ms;
        }
    }
    CHECK(kinds == std::set<std::string>{"set", "pressbutton", "pressup", "pressdown", "type", "wait"});
    CHECK(beyond);
    CHECK(odd);
    CHECK(reaches); // a long wait brings the tick count to a time the file names
}

// The set-up fails in every walk: the file fails as a plain run fails, without a walk.
TEST_CASE("a failing set-up fails the file")
{
    const TScenario scenario = ParseScenario("always ir>=0\nexpect motor=Left", "s.scn");
    const TExploration explored = Explore(scenario, {});
    CHECK(explored.setupFailed);
    CHECK(explored.walks == 0);
    REQUIRE_FALSE(explored.setup.failures.empty());
    CHECK(explored.setup.failures.front().line == 2);
}

// Runs of steps go together, from large to small: a pair of presses, each needed by the other,
// is removed at once; a value moves toward where the input started as far as the rule still
// breaks; no candidate is run twice.
TEST_CASE("the shrinker removes runs and moves values")
{
    TFakeRuns fake;
    // Breaks when IR is set below 90 after an even number of presses.
    fake.breaks = [](const std::vector<TStep>& walk, std::size_t i) {
        const auto presses = std::count_if(walk.begin(), walk.begin() + static_cast<std::ptrdiff_t>(i),
                                           [](const TStep& step) { return step.kind == TStepKind::Press; });
        return walk[i].kind == TStepKind::Set && walk[i].settings.front().key == TKey::Ir &&
            walk[i].settings.front().value < 90 && presses % 2 == 0;
    };
    const std::vector<TStep> found =
        Steps({"press go", "press stop", "wait 500ms", "set ir=12", "set battery=7", "press go"});
    const TShrunk shrunk = Shrink(found, {}, fake.Trier(), Opening());
    CHECK(shrunk.end == TShrinkEnd::Smallest);
    CHECK(Lines(shrunk.walk) == Strings{"set ir=89"});
    CHECK_FALSE(fake.twice);
    CHECK(shrunk.runs == fake.runs);
    CHECK(fake.runs < 40);
}

// A long walk loses most of itself in a handful of runs: halves first, then quarters...
TEST_CASE("a long walk shrinks in a few runs")
{
    std::vector<TStep> found(100'000, Step("wait 1ms"));
    found[95'907] = Step("set ir=5");
    TFakeRuns fake;
    fake.breaks = [](const std::vector<TStep>& walk, std::size_t i) { return walk[i].kind == TStepKind::Set; };
    const TShrunk shrunk = Shrink(found, {}, fake.Trier(), Opening());
    CHECK(Lines(shrunk.walk) == Strings{"set ir=100"});
    CHECK(fake.runs < 80);
}

// Adjacent waits merge, and the wait shrinks to the least that still breaks.
TEST_CASE("waits merge and shorten")
{
    TFakeRuns fake;
    // Breaks once 6 s have passed.
    fake.breaks = [](const std::vector<TStep>& walk, std::size_t i) {
        std::int64_t ms = 0;
        for (std::size_t step = 0; step <= i; ++step)
            ms += walk[step].kind == TStepKind::Wait ? walk[step].ms : 0;
        return ms >= 6000;
    };
    const TShrunk shrunk = Shrink(Steps({"wait 1776ms", "set ir=5", "wait 2000ms", "wait 2224ms", "wait 9s"}), {},
                                  fake.Trier(), Opening());
    CHECK(Lines(shrunk.walk) == Strings{"wait 6s"});
}

// Typed text: a number moves toward the box's opening value, other text loses characters.
TEST_CASE("typing shrinks")
{
    const struct {
        std::string what;
        std::string typed;
        std::string shrunk;
    } cases[] = {
        {"a number out of range", "type \"500\"", "type \"121\""},
        {"a number with zeros before it", "type \"00500\"", "type \"121\""},
        {"letters", "type \"5ax0b\"", "type \"a\""},
    };
    for (const auto& c : cases) {
        CAPTURE(c.what);
        TFakeRuns fake;
        // Breaks at text holding a letter, or at a number above 120.
        fake.breaks = [](const std::vector<TStep>& walk, std::size_t i) {
            const std::string& text = walk[i].text;
            const std::optional<int> value = Number(text);
            return walk[i].kind == TStepKind::Type &&
                (value ? *value > 120
                       : std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
        };
        CHECK(Lines(Shrink(Steps({c.typed}), {}, fake.Trier(), Opening()).walk) == Strings{c.shrunk});
    }
}

// Work is counted in every run, the last one included: the budget bounds it the same on every
// machine, and what is left says so.
TEST_CASE("the shrinker stops at its budget")
{
    TFakeRuns fake;
    fake.workPerRun = 100;
    fake.breaks = [](const std::vector<TStep>&, std::size_t) { return true; };
    const TShrunk shrunk = Shrink(Steps({"set ir=12", "set ir=13", "set ir=14"}), {}, fake.Trier(), {}, 250);
    CHECK(shrunk.end == TShrinkEnd::Budget);
    CHECK(shrunk.work <= 250);
    CHECK(fake.runs == 3);
    CHECK(ShrinkNote(shrunk) == "shrinking stopped after its budget at 1 step; it may not be the smallest");
}

TEST_CASE("an interrupt ends shrinking at once")
{
    int runs = 0;
    const TTrier interrupted = [&runs](const std::vector<TStep>&, std::int64_t) {
        ++runs;
        TTrial trial;
        trial.verdict = TTrial::TVerdict::Interrupted;
        return trial;
    };
    const TShrunk shrunk = Shrink(Steps({"set ir=12", "set ir=13"}), {}, interrupted, {});
    CHECK(shrunk.end == TShrinkEnd::Interrupted);
    CHECK(runs == 1);
    CHECK(ShrinkNote(shrunk) == "shrinking interrupted at 2 steps; it may not be the smallest");
}
