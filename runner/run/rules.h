#pragma once
// A run's rules, checked by a checker of their own. A rule holds from its line to the end of the
// scenario: it is checked as its line is reached, after every arbiter pass and after every press
// of the button; each check is counted, with whether its left side and each condition it may leave
// untested held; it breaks once, and the break is told with what caused it.
#include <functional>
#include <string>
#include <vector>

#include "runner/run/events.h"
#include "runner/run/reached.h"
#include "runner/scenario/scenario.h"

// What a rule met in a run.
struct TRuleTally {
    int line = 0;
    std::string text;
    bool guarded = false; // has a left side
    long long checks = 0; // the checks made
    long long held = 0;   // guarded: the checks at which its left side held
    TPass firstHeld;      // the first of them, as a pass: where it happened and the state
    // For each condition a rule can leave untested (a guarded rule's left side, a never rule's
    // conditions), the checks at which it held on its own.
    std::vector<long long> conditionHeld;
    bool broken = false;
};

// A rule broken: which, what broke it ("by line 9", "as its line is reached") and the state then.
struct TRuleBreak {
    const TRuleTally& tally;
    std::string cause;
    int causeLine; // the line the cause names alone; 0 for a tick, a replayed row, its own line
    const TBenchState& state;
};

class TRuleChecker {
public:
    // Told each rule as it breaks.
    std::function<void(const TRuleBreak&)> OnBroken;

    // The rule's line is reached at `here`, the step under way told as a pass: it applies from now
    // on, and is checked at once.
    void Reach(const TRule& rule, int line, const TPass& here);
    // Every rule reached so far, after the pass `at`, or after a press, told as a pass at the press.
    void Check(const TPass& at);

    // Each rule reached, in the order their lines were.
    std::vector<TRuleTally> Tallies() const;
    // The values the keys held at the checks.
    const TReached& Reached() const { return reached_; }

private:
    struct TActive {
        const TRule* rule;
        TRuleTally tally;
    };
    void CheckOne(TActive& active, const TPass& at, bool atItsLine);

    std::vector<TActive> rules_;
    TReached reached_;
};
