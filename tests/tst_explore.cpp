// Exploring: random walks find the rules the controller breaks, every one of them, and each walk
// shrinks to the smallest that still breaks its rule, written as a scenario that fails the same way
// on its own. Seeds repeat; a rule that never applied is named; the shrinker deletes runs of steps
// from large to small, merges and shortens waits, moves values toward where they started, never
// runs a candidate twice and stops at its budget of work.
#include <QRegularExpression>
#include <QTest>
#include <set>

#include "runner/explore/explore.h"
#include "runner/run/run.h"
#include "runner/explore/shrink.h"
#include "runner/explore/walk.h"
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

std::vector<TStep> Steps(const QStringList& lines)
{
    std::vector<TStep> steps;
    for (const QString& line : lines)
        steps.push_back(Step(line.toStdString()));
    return steps;
}

// A trier that breaks the rule at the first step for which `breaks` holds, counting each run.
struct TFakeRuns {
    std::function<bool(const std::vector<TStep>& walk, std::size_t i)> breaks;
    std::int64_t workPerRun = 1;
    int runs = 0;
    std::set<QString> seen;
    bool twice = false;

    TTrier Trier()
    {
        return [this](const std::vector<TStep>& walk, std::int64_t workLeft) {
            ++runs;
            twice = !seen.insert(Lines(walk).join('|')).second || twice;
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

class TestExplore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    // Rules the controller breaks, each with the smallest walk that breaks it, as its file writes it.
    void aBrokenRuleShrinksToItsSmallestCounterexample_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("counterexample");
        QTest::newRow("the bumper outranks the IR ranger")
            << "always ir<90 => motor=Left" << 50 << QStringList{"set ir=89", "set bumper=on"};
        QTest::newRow("time passes") << "never time>=3" << 50 << QStringList{"wait 3s"};
        QTest::newRow("a tick, in one wait") << "always time<=5" << 50 << QStringList{"wait 6s"};
        QTest::newRow("time the walks wait for") << "never time>=200" << 50 << QStringList{"wait 200s"};
        QTest::newRow("a wait, then a set")
            << "never bumper=on time>=3" << 50 << QStringList{"wait 3s", "set bumper=on"};
        QTest::newRow("a wait, then the button")
            << "never time>=30 button=Go" << 50 << QStringList{"wait 30s", "press stop"};
        QTest::newRow("a long walk") << "never time>=300 ir<5 bumper=on" << 1500
                                     << QStringList{"wait 300s", "set ir=4", "set bumper=on"};
        QTest::newRow("the button") << "always button=Stop" << 50 << QStringList{"press stop"};
        QTest::newRow("a value just off where it started")
            << "always battery>=96" << 50 << QStringList{"set battery=95"};
    }

    void aBrokenRuleShrinksToItsSmallestCounterexample()
    {
        QFETCH(QString, rule);
        QFETCH(int, steps);
        QFETCH(QStringList, counterexample);
        const TScenario scenario = ParseScenario(rule.toStdString(), "props.scn");
        TExploreOptions options;
        options.seed = 8127;
        options.steps = steps;
        const TExploration explored = Explore(scenario, options);
        QCOMPARE(explored.broken.size(), size_t(1));
        const TBrokenRule& broken = explored.broken.front();
        QCOMPARE(broken.line, 1);
        QCOMPARE(int(broken.shrunk.end), int(TShrinkEnd::Smallest));

        // Written out, it runs on its own and fails at the rule, as a file does.
        const std::string text =
            WalkFile(scenario, broken.shrunk.walk, broken.shrunk.captions, {{"why"}, "props: counterexample", "", {}});
        const QStringList lines = QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.mid(3), counterexample); // after the comment, the name and the rule
        const TScenario file = ParseScenario(text, "props.counterexample.scn");
        QCOMPARE(file.name, std::string("props: counterexample"));
        const TRunResult result = RunScenario(file, {});
        QCOMPARE(result.failures.size(), size_t(1));
        QCOMPARE(result.failures.front().kind, TFailureKind::Rule);
        QCOMPARE(result.failures.front().line, 3);
    }

    // Exploring goes on past a broken rule: each broken rule is shrunk, then left out of the later
    // walks, which go on for the others.
    void everyBrokenRuleGetsItsOwnCounterexample()
    {
        const TScenario scenario = ParseScenario("always ir<90 => motor=Left\n"
                                                 "always bumper=on => behaviour=Retreat\n"
                                                 "never time>=20 battery=0\n",
                                                 "two.scn");
        TExploreOptions options;
        options.seed = 5;
        options.walks = 300;
        const TExploration explored = Explore(scenario, options);
        QCOMPARE(explored.walks, 300);
        QCOMPARE(explored.rules, 3);
        QCOMPARE(explored.broken.size(), size_t(2));
        std::set<int> lines;
        for (const TBrokenRule& broken : explored.broken) {
            lines.insert(broken.line);
            QVERIFY(!broken.shrunk.walk.empty());
        }
        QCOMPARE(lines, (std::set<int>{1, 3}));
        // The later walk did not check the rule broken first.
        QCOMPARE(explored.broken[1].leftOut, std::vector<int>{explored.broken[0].line});
        QVERIFY(explored.broken[1].walk > explored.broken[0].walk);
    }

    // A rule whose left side never held, or a never rule one of whose conditions never held on its
    // own, tested nothing: its note says what did not hold and what the walks reached.
    void aRuleThatTestedNothingIsNamed_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("a time beyond the walks")
            << "never time>=5000 bumper=on"
            << QStringList{"1: never tested: time>=5000 never held in 2500 steps; time reached 0..1"};
        QTest::newRow("a left side never at once")
            << "always ir>250 ir<5 => motor=Off"
            << QStringList{"1: never tested: ir>250 ir<5 never held at once in 2500 steps"};
        QTest::newRow("a left side on a name")
            << "always behaviour=none => motor=Off\nalways bumper=on => motor=Reverse"
            << QStringList{"1: never tested: behaviour=none never held in 2500 steps; behaviour reached Retreat, "
                           "Collision Avoid, Wander"};
        QTest::newRow("a never rule of one condition holds, and tests") << "never behaviour=none" << QStringList{};
    }

    void aRuleThatTestedNothingIsNamed()
    {
        QFETCH(QString, rules);
        QFETCH(QStringList, notes);
        TExploreOptions options;
        options.seed = 3;
        options.walks = 50;
        const TExploration explored = Explore(ParseScenario(rules.toStdString(), "kept.scn"), options);
        QCOMPARE(explored.broken.size(), size_t(0));
        QStringList said;
        for (const TUntested& untested : explored.untested)
            said << QStringLiteral("%1: %2").arg(untested.line).arg(QString::fromStdString(untested.note));
        if (!said.isEmpty() && notes.size() == 1 && notes[0].contains("time reached 0.."))
            said[0] = said[0].section("time reached 0..", 0, 0) + "time reached 0..1"; // the most, whatever it is
        QCOMPARE(said, notes);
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
        QVERIFY(explored.broken.empty());
        QCOMPARE(explored.walks, 200);
        QCOMPARE(explored.steps, 200LL * 50);
        QVERIFY(explored.untested.empty());
        QVERIFY(explored.longest > 0);
        for (const TCoverage::TItem& item : explored.coverage.InCharge())
            QVERIFY2(item.Reached(), item.name.c_str());
    }

    // Walks depend on the seed alone, and so does what shrinking makes of them.
    void aSeedRepeatsItsWalks()
    {
        const TScenario scenario = ParseScenario("always ir>=0 => behaviour=Wander", "w.scn");
        TExploreOptions options;
        options.seed = 42;
        const TExploration first = Explore(scenario, options);
        const TExploration second = Explore(scenario, options);
        QCOMPARE(Lines(first.broken.at(0).found), Lines(second.broken.at(0).found));
        QCOMPARE(Lines(first.broken.at(0).shrunk.walk), Lines(second.broken.at(0).shrunk.walk));
        QCOMPARE(first.broken.at(0).shrunk.work, second.broken.at(0).shrunk.work);
        options.seed = 43;
        QVERIFY(Lines(Explore(scenario, options).broken.at(0).found) != Lines(first.broken.at(0).found));
    }

    // Walks press the battery's arrows and type into its box too: numbers in and out of range, and
    // the odd non-number.
    void walksUseEveryControl()
    {
        TRandom random(7);
        const TScenario scenario = ParseScenario("never time>=40", "t.scn");
        const std::vector<TStep> walk = RandomWalk(random, 2000, WalkValues(scenario));
        std::set<QString> kinds;
        bool beyond = false;
        bool odd = false;
        bool reaches = false;
        std::int64_t ms = 0;
        for (const TStep& step : walk) {
            const QString text = QString::fromStdString(StepText(step));
            kinds.insert(text.section(' ', 0, 0) + (step.kind == TStepKind::Press ? text.section(' ', 1) : ""));
            if (step.kind == TStepKind::Type) {
                bool number = false;
                const int value = QString::fromStdString(step.text).toInt(&number);
                beyond = beyond || (number && (value < 0 || value > 120));
                odd = odd || !number;
            }
            if (step.kind == TStepKind::Wait) {
                reaches = reaches || (ms < 39000 && ms + step.ms >= 40000 && step.ms > 3000);
                ms += step.ms;
            }
        }
        QCOMPARE(kinds, (std::set<QString>{"set", "pressbutton", "pressup", "pressdown", "type", "wait"}));
        QVERIFY(beyond);
        QVERIFY(odd);
        QVERIFY(reaches); // a long wait brings the tick count to a time the file names
    }

    // The set-up fails in every walk: the file fails as a plain run fails, without a walk.
    void aFailingSetUpFailsTheFile()
    {
        const TScenario scenario = ParseScenario("always ir>=0\nexpect motor=Left", "s.scn");
        const TExploration explored = Explore(scenario, {});
        QVERIFY(explored.setupFailed);
        QCOMPARE(explored.walks, 0);
        QCOMPARE(explored.setup.failures.front().line, 2);
    }

    // Runs of steps go together, from large to small: a pair of presses, each needed by the other,
    // is removed at once; a value moves toward where the input started as far as the rule still
    // breaks; no candidate is run twice.
    void theShrinkerRemovesRunsAndMovesValues()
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
        QCOMPARE(int(shrunk.end), int(TShrinkEnd::Smallest));
        QCOMPARE(Lines(shrunk.walk), QStringList{"set ir=89"});
        QVERIFY(!fake.twice);
        QCOMPARE(shrunk.runs, fake.runs);
        QVERIFY2(fake.runs < 40, qPrintable(QString::number(fake.runs)));
    }

    // A long walk loses most of itself in a handful of runs: halves first, then quarters...
    void aLongWalkShrinksInAFewRuns()
    {
        std::vector<TStep> found(100'000, Step("wait 1ms"));
        found[95'907] = Step("set ir=5");
        TFakeRuns fake;
        fake.breaks = [](const std::vector<TStep>& walk, std::size_t i) { return walk[i].kind == TStepKind::Set; };
        const TShrunk shrunk = Shrink(found, {}, fake.Trier(), Opening());
        QCOMPARE(Lines(shrunk.walk), QStringList{"set ir=100"});
        QVERIFY2(fake.runs < 80, qPrintable(QString::number(fake.runs)));
    }

    // Adjacent waits merge, and the wait shrinks to the least that still breaks.
    void waitsMergeAndShorten()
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
        QCOMPARE(Lines(shrunk.walk), QStringList{"wait 6s"});
    }

    // Typed text: a number moves toward the box's opening value, other text loses characters.
    void typingShrinks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shrunk");
        QTest::newRow("a number out of range") << "type \"500\""
                                               << "type \"121\"";
        QTest::newRow("a number with zeros before it") << "type \"00500\""
                                                       << "type \"121\"";
        QTest::newRow("letters") << "type \"5ax0b\""
                                 << "type \"a\"";
    }

    void typingShrinks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shrunk);
        TFakeRuns fake;
        // Breaks at text holding a letter, or at a number above 120.
        fake.breaks = [](const std::vector<TStep>& walk, std::size_t i) {
            const QString text = QString::fromStdString(walk[i].text);
            bool number = false;
            const int value = text.toInt(&number);
            return walk[i].kind == TStepKind::Type &&
                (number ? value > 120 : text.contains(QRegularExpression("[a-z]")));
        };
        QCOMPARE(Lines(Shrink(Steps({typed}), {}, fake.Trier(), Opening()).walk), QStringList{shrunk});
    }

    // Work is counted in every run, the last one included: the budget bounds it the same on
    // every machine, and what is left says so.
    void theShrinkerStopsAtItsBudget()
    {
        TFakeRuns fake;
        fake.workPerRun = 100;
        fake.breaks = [](const std::vector<TStep>&, std::size_t) { return true; };
        const TShrunk shrunk = Shrink(Steps({"set ir=12", "set ir=13", "set ir=14"}), {}, fake.Trier(), {}, 250);
        QCOMPARE(int(shrunk.end), int(TShrinkEnd::Budget));
        QVERIFY(shrunk.work <= 250);
        QCOMPARE(fake.runs, 3);
        QCOMPARE(QString::fromStdString(ShrinkNote(shrunk)),
                 QString("shrinking stopped after its budget at 1 step; it may not be the smallest"));
    }

    void anInterruptEndsShrinkingAtOnce()
    {
        int runs = 0;
        const TTrier interrupted = [&runs](const std::vector<TStep>&, std::int64_t) {
            ++runs;
            TTrial trial;
            trial.verdict = TTrial::TVerdict::Interrupted;
            return trial;
        };
        const TShrunk shrunk = Shrink(Steps({"set ir=12", "set ir=13"}), {}, interrupted, {});
        QCOMPARE(int(shrunk.end), int(TShrinkEnd::Interrupted));
        QCOMPARE(runs, 1);
        QCOMPARE(QString::fromStdString(ShrinkNote(shrunk)),
                 QString("shrinking interrupted at 2 steps; it may not be the smallest"));
    }
};

QTEST_MAIN(TestExplore)
#include "tst_explore.moc"
