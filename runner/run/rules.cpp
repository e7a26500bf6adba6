#include "runner/run/rules.h"

void TRuleChecker::Reach(const TRule& rule, int line, const TPass& here)
{
    TActive& active = rules_.emplace_back(TActive{&rule, {}});
    active.tally.line = line;
    active.tally.text = rule.text;
    active.tally.guarded = rule.Guarded();
    active.tally.conditionHeld.assign(rule.Tested().size(), 0);
    reached_.Add(here.state);
    CheckOne(active, here, true);
}

void TRuleChecker::Check(const TPass& at)
{
    if (rules_.empty())
        return;
    reached_.Add(at.state);
    for (TActive& active : rules_)
        CheckOne(active, at, false);
}

std::vector<TRuleTally> TRuleChecker::Tallies() const
{
    std::vector<TRuleTally> tallies;
    tallies.reserve(rules_.size());
    for (const TActive& active : rules_)
        tallies.push_back(active.tally);
    return tallies;
}

// A check of one rule: counted, whatever caused it, then the rule broken or not.
void TRuleChecker::CheckOne(TActive& active, const TPass& at, bool atItsLine)
{
    TRuleTally& tally = active.tally;
    const TRule& rule = *active.rule;
    const TBenchState& state = at.state;
    ++tally.checks;
    const std::vector<TCondition>& tested = rule.Tested();
    for (std::size_t i = 0; i < tested.size(); ++i)
        if (Holds(tested[i], state))
            ++tally.conditionHeld[i];
    if (rule.Guarded() && HoldAll(rule.when, state) && tally.held++ == 0)
        tally.firstHeld = at;
    if (tally.broken || !rule.BrokenBy(state))
        return;
    tally.broken = true;
    const bool byLine = !atItsLine && (at.cause == TPassCause::Set || at.cause == TPassCause::Press) && at.line > 0;
    if (OnBroken)
        OnBroken(
            {tally, atItsLine ? "as its line is reached" : "by " + PassCauseText(at), byLine ? at.line : 0, state});
}
