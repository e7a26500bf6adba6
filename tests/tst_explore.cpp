// Exploring: random walks find a rule the controller breaks, and the walk shrinks to the
// smallest that still breaks it, written as a scenario that fails the same way on its own.
// Seeds repeat; the shrinker removes runs of steps and moves values toward where they started.
#include <QTest>

#include "runner/explore.h"
#include "runner/run.h"
#include "runner/shrink.h"
#include "vcl/application.h"

namespace {

QStringList Lines(const std::vector<TStep>& steps)
{
    QStringList lines;
    for (const TStep& step : steps)
        lines << QString::fromStdString(StepText(step));
    return lines;
}

TStep Step(const std::string& line)
{
    return ParseScenario(line, "walk.scn").steps.front();
}

} // namespace

class TestExplore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    // Rules the controller breaks, each with the smallest walk that breaks it.
    void aBrokenRuleShrinksToItsSmallestCounterexample_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("counterexample");
        QTest::newRow("the bumper outranks the IR ranger")
            << "always ir<90 => motor=Left" << QStringList{"set bumper=on", "set ir=89"};
        QTest::newRow("time passes") << "never time>=3" << QStringList{"wait 3s"};
        QTest::newRow("the button") << "always button=Stop" << QStringList{"press button"};
        QTest::newRow("a value just off where it started") << "always battery>=96" << QStringList{"set battery=95"};
    }

    void aBrokenRuleShrinksToItsSmallestCounterexample()
    {
        QFETCH(QString, rule);
        QFETCH(QStringList, counterexample);
        const TScenario scenario = ParseScenario(rule.toStdString(), "props.scn");
        TExploreOptions options;
        options.seed = 8127;
        const TExploration explored = Explore(scenario, options);
        QVERIFY(explored.walk > 0);
        QCOMPARE(explored.ruleLine, 1);
        QVERIFY(explored.shrunkWhole);
        QStringList shrunk = Lines(explored.shrunk);
        if (shrunk.size() == 2 && counterexample.size() == 2 && shrunk != counterexample)
            std::swap(shrunk[0], shrunk[1]); // two sets break it in either order
        QCOMPARE(shrunk, counterexample);

        // Written out, it runs on its own and fails at the rule, as a file does.
        const std::string text =
            WalkFile(scenario, explored.shrunk, explored.ruleLine, {"why"}, "props: counterexample", "");
        const TScenario file = ParseScenario(text, "props.counterexample.scn");
        QCOMPARE(file.name, std::string("props: counterexample"));
        const TRunResult result = RunScenario(file, {});
        QCOMPARE(result.failures.size(), size_t(1));
        QCOMPARE(result.failures.front().kind, TFailureKind::Rule);
        QCOMPARE(result.failures.front().line, 3); // the comment and the name come first
    }

    // A rule the controller keeps survives every walk, and the walks reach every behaviour.
    void aKeptRuleSurvivesEveryWalk()
    {
        const TScenario scenario =
            ParseScenario("always bumper=on => behaviour=Retreat\nnever behaviour=none", "r.scn");
        TExploreOptions options;
        options.walks = 200;
        options.seed = 1;
        const TExploration explored = Explore(scenario, options);
        QCOMPARE(explored.walk, 0);
        QCOMPARE(explored.walks, 200);
        QCOMPARE(explored.steps, 200LL * 50);
        for (const TCoverage::TItem& item : explored.coverage.InCharge())
            QVERIFY2(item.Reached(), item.name.c_str());
    }

    // Walks depend on the seed alone.
    void aSeedRepeatsItsWalks()
    {
        const TScenario scenario = ParseScenario("always ir>=0 => behaviour=Wander", "w.scn");
        TExploreOptions options;
        options.seed = 42;
        const TExploration first = Explore(scenario, options);
        const TExploration second = Explore(scenario, options);
        QCOMPARE(Lines(first.found), Lines(second.found));
        QCOMPARE(first.walk, second.walk);
        options.seed = 43;
        QVERIFY(Lines(Explore(scenario, options).found) != Lines(first.found));
    }

    // The set-up fails in every walk: the file fails as a plain run fails, without exploring.
    void aFailingSetUpFailsTheFile()
    {
        const TScenario scenario = ParseScenario("always ir>=0\nexpect motor=Left", "s.scn");
        const TExploration explored = Explore(scenario, {});
        QVERIFY(explored.setupFailed);
        QCOMPARE(explored.walks, 1);
        QCOMPARE(explored.setup.failures.front().line, 2);
    }

    // Runs of steps go together: a pair of presses, each needed by the other, is removed at
    // once; a value moves toward where the input started as far as the rule still breaks.
    void theShrinkerRemovesRunsAndMovesValues()
    {
        const std::vector<TStep> found{Step("press go"),  Step("press stop"),    Step("wait 500ms"),
                                       Step("set ir=12"), Step("set battery=7"), Step("press go")};
        int runs = 0;
        // Breaks when IR is set below 90 after an even number of presses.
        const TBreaks breaks = [&runs](const std::vector<TStep>& walk) -> std::optional<std::size_t> {
            ++runs;
            int presses = 0;
            for (std::size_t i = 0; i < walk.size(); ++i) {
                if (walk[i].kind == TStepKind::Press)
                    ++presses;
                else if (walk[i].kind == TStepKind::Set && walk[i].settings.front().key == TKey::Ir &&
                         walk[i].settings.front().value < 90 && presses % 2 == 0)
                    return i + 1;
            }
            return std::nullopt;
        };
        TBenchState opening;
        opening.ir = 100;
        const TShrunk shrunk = Shrink(found, breaks, opening, std::chrono::seconds(10));
        QVERIFY(shrunk.whole);
        QCOMPARE(Lines(shrunk.walk), QStringList{"set ir=89"});
        QVERIFY2(runs < 60, qPrintable(QString::number(runs)));
    }

    void theShrinkerStopsAtItsTimeLimit()
    {
        const std::vector<TStep> found{Step("set ir=12"), Step("set ir=13")};
        const TBreaks always = [](const std::vector<TStep>& walk) { return std::optional<std::size_t>(walk.size()); };
        const TShrunk shrunk = Shrink(found, always, {}, std::chrono::milliseconds(0));
        QVERIFY(!shrunk.whole);
        QCOMPARE(shrunk.walk.size(), size_t(2));
    }
};

QTEST_MAIN(TestExplore)
#include "tst_explore.moc"
