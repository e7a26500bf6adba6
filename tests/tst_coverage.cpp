// Coverage over more than one run: a change of the behaviour in charge is counted from one pass
// to the next of the same run, never from the end of one file or walk to the start of the next;
// coverages merged add every item of every group; exploring's coverage, merged into the run's as
// the program merges it, keeps the IR readings either side of the threshold.
#include <doctest/doctest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runner/explore/explore.h"
#include "runner/observe/coverage.h"
#include "runner/run/run.h"

namespace {

void RunInto(TCoverage& coverage, const std::string& file, const std::string& text, int walk = 0)
{
    coverage.Begin(file, walk);
    RunScenario(ParseScenario(text, file), TRunOptions(), &coverage);
}

TCoverage::TItem Item(const TCoverage& coverage, const std::string& name)
{
    for (const TCoverage::TGrouped& grouped : coverage.Items())
        if (grouped.item.name == name)
            return grouped.item;
    FAIL("no item " << name);
    return {};
}

// The changes of the behaviour in charge from each pass to the next of the same run, counted
// apart from the coverage: a run's first pass is its window's opening.
class TChangeTally final : public TRunObserver {
public:
    void Pass(const TPass& pass) override
    {
        if (pass.number > 0 && pass.state.behaviour != previous_)
            ++changes[{previous_, pass.state.behaviour}];
        previous_ = pass.state.behaviour;
    }
    std::map<std::pair<int, int>, long long> changes;

private:
    int previous_ = -1;
};

} // namespace

TEST_CASE("a change of behaviour is counted inside a run, not from one run to the next")
{
    // The first run ends with Retreat in charge; the next opens its window with Wander in charge.
    const std::string retreating = "set bumper=on\n";
    const std::string resting = "wait 2s\n";
    struct Case {
        const char* name;
        std::string first;
        int firstWalk;
        std::string second;
        int secondWalk;
    };
    const Case cases[] = {
        {"two files", "a.scn", 0, "b.scn", 0},
        {"two walks of one file", "w.scn", 1, "w.scn", 2},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        TCoverage coverage;
        RunInto(coverage, c.first, retreating, c.firstWalk);
        RunInto(coverage, c.second, resting, c.secondWalk);
        CHECK(Item(coverage, "Wander -> Retreat").count == 1);
        CHECK(Item(coverage, "Retreat -> Wander").count == 0);
        CHECK(Item(coverage, "Retreat in charge").count == 1);
    }
}

TEST_CASE("exploring counts the changes of each walk and no more")
{
    // A rule that holds whatever a walk does: no walk is cut short, none is shrunk.
    const TScenario scenario = ParseScenario("always bumper=on => behaviour=Retreat\n", "held.scn");
    TExploreOptions options;
    options.walks = 40;
    options.steps = 30;
    options.seed = 11;
    TChangeTally tally;
    const TExploration explored = Explore(scenario, options, &tally);
    REQUIRE(explored.broken.empty());
    REQUIRE(explored.walks == 40);
    const std::vector<std::string>& behaviours = BehaviourNames();
    long long counted = 0;
    for (int from = 0; from < int(behaviours.size()); ++from)
        for (int to = 0; to < int(behaviours.size()); ++to) {
            if (from == to)
                continue;
            const std::string name = behaviours[from] + " -> " + behaviours[to];
            CAPTURE(name);
            CHECK(Item(explored.coverage, name).count == tally.changes[{from, to}]);
            counted += tally.changes[{from, to}];
        }
    CHECK(counted > 40); // the walks did change the behaviour in charge, many times
}

TEST_CASE("merging coverages adds every item of every group")
{
    // Two files between them reach items of every group, each some the other does not.
    TCoverage first;
    RunInto(first, "a.scn", "set ir=89\nset bumper=on\nwait 1s\nalways ir<90 => motor=Left\nset bumper=off ir=95\n");
    TCoverage second;
    RunInto(second, "b.scn", "set ir=90\nwait 3s\nset battery=40\nset ir=20\nalways ir<90 => motor=Left\n");
    RunInto(second, "c.scn", "always bumper=on => behaviour=Retreat\nset bumper=on\n");
    TCoverage merged;
    merged.Merge(first);
    merged.Merge(second);

    const std::vector<TCoverage::TGrouped> a = first.Items();
    const std::vector<TCoverage::TGrouped> b = second.Items();
    std::map<std::string, std::pair<long long, std::string>> expected; // name: count, first reached
    for (const auto* items : {&a, &b})
        for (const TCoverage::TGrouped& grouped : *items) {
            auto& [count, place] = expected[grouped.item.name];
            if (count == 0)
                place = grouped.item.first;
            count += grouped.item.count;
        }
    std::map<TCoverage::TGroup, int> reachedIn;
    for (const TCoverage::TGrouped& grouped : merged.Items()) {
        CAPTURE(grouped.item.name);
        REQUIRE(expected.count(grouped.item.name) == 1);
        CHECK(grouped.item.count == expected[grouped.item.name].first);
        CHECK(grouped.item.first == expected[grouped.item.name].second);
        reachedIn[grouped.group] += grouped.item.Reached() ? 1 : 0;
        expected.erase(grouped.item.name);
    }
    CHECK(expected.empty()); // no item of either is lost
    for (TCoverage::TGroup group : {TCoverage::TGroup::InCharge, TCoverage::TGroup::Declined, TCoverage::TGroup::Change,
                                    TCoverage::TGroup::Motor, TCoverage::TGroup::Threshold, TCoverage::TGroup::Rule})
        CHECK(reachedIn[group] > 0);
    CHECK(merged.Passes() == first.Passes() + second.Passes());
    CHECK(merged.Rules().size() == 3); // a rule's items by its place: a.scn:4, b.scn:5, c.scn:1

    const std::vector<TCoverage::TRange> ranges = merged.Ranges();
    REQUIRE(ranges.size() == 4);
    CHECK(ranges[0].lowest == 20); // ir
    CHECK(ranges[0].highest == 100);
    CHECK(ranges[2].lowest == 40); // battery
    CHECK(ranges[3].highest == 3); // time
}

TEST_CASE("the threshold readings an exploration reached are in the run's coverage")
{
    // The rule names ir<90, so the walks lean toward 89 and 90; it holds whatever they do.
    const TScenario scenario = ParseScenario("always ir<90 bumper=off => motor=Left\n", "edge.scn");
    TExploreOptions options;
    options.walks = 30;
    options.seed = 5;
    const TExploration explored = Explore(scenario, options);
    REQUIRE(Item(explored.coverage, "IR at 89").Reached());
    REQUIRE(Item(explored.coverage, "IR at 90").Reached());
    TCoverage run; // the program's, over every file
    RunInto(run, "plain.scn", "set ir=120\n");
    run.Merge(explored.coverage);
    for (const char* name : {"IR at 89", "IR at 90"}) {
        CAPTURE(name);
        CHECK(Item(run, name).count == Item(explored.coverage, name).count);
        CHECK(Item(run, name).first.rfind("edge.scn walk ", 0) == 0);
    }
}
