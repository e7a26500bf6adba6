#pragma once
// What the arbiter's passes reached, read from the passes themselves. Every pass asks the
// behaviours from the top, in the order of the window's action boxes, until one fires: those above
// the one in charge were asked and declined, the one in charge fired, those below were not asked.
//
// The items, each reached or not: each behaviour in charge, and asked and declined; each change
// of the behaviour in charge from one pass to the next (every ordered pair of behaviours); each
// motor command issued; the IR readings on either side of the Collision Avoid threshold; and the
// left side of each rule with =>, counted at each of the rule's checks (its line reached, every pass
// and every press). Each item reached keeps its count and where it was first reached
// ("bumper.scn:5", or "rules.scn walk 12" when exploring). Beside the items: the lowest and
// highest value each input held.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runner/run/observer.h"

class TCoverage final : public TRunObserver {
public:
    TCoverage();

    // Where the passes of the next run come from: a file, and the walk when exploring (from 1).
    void Begin(const std::string& file, int walk = 0);
    // Adds what another coverage reached; its first places count where this one has none.
    void Merge(const TCoverage& other);
    void Pass(const TPass& pass) override;
    void End(const TRunResult& result) override;

    struct TItem {
        TItem() = default;
        explicit TItem(std::string named) : name(std::move(named)) {}
        std::string name;    // "Retreat in charge", "Wander -> Retreat", "IR at 89", "motor Left"
        long long count = 0; // passes; for a rule's left side, checks
        std::string first;   // where it was first reached; empty while it is not
        bool Reached() const { return count > 0; }
    };
    enum class TGroup { InCharge, Declined, Change, Motor, Threshold, Rule }; // Rule last
    struct TGrouped {
        TGroup group;
        TItem item;
    };
    // Every item, in a fixed order: behaviours in charge, declined, changes, motors, threshold,
    // rules.
    std::vector<TGrouped> Items() const;
    int Reached() const;
    int Total() const;

    struct TRange {
        TKey key;
        const char* input;
        bool held = false;
        int lowest = 0;
        int highest = 0;
    };
    // The controller's inputs, in the order the keys list them.
    std::vector<TRange> Ranges() const;

    long long Passes() const { return passes_; }
    // Each guarded rule, by the place of its line ("rules.scn:3"), with its text and count.
    struct TRuleItem {
        std::string place;
        std::string text;
        TItem item;
    };
    const std::vector<TRuleItem>& Rules() const { return rules_; }

    // The items of one group, in the items' order; for a few lines of summary.
    std::vector<TItem> Group(TGroup group) const;
    std::vector<TItem> InCharge() const { return Group(TGroup::InCharge); }
    std::vector<TItem> Motors() const { return Group(TGroup::Motor); }
    // The changes that occurred, most frequent first.
    std::vector<TItem> Changes() const;

private:
    // An item of the passes, in the one list every group's items stand in.
    struct TPassItem {
        TGroup group;
        TItem item;
        bool listed = true; // false for a change from a behaviour to itself, which holds the place of none
    };
    // The first of the group's items in the list.
    std::size_t First(TGroup group) const;
    void Reach(std::size_t item, const TPass& pass);
    std::string Place(const TPass& pass) const;
    // The rule's item, made where there is none for its place yet.
    TRuleItem& RuleAt(const std::string& place, const std::string& text);

    std::string file_;
    int walk_ = 0;
    int previous_ = -1; // the behaviour in charge at the run's previous pass
    long long passes_ = 0;
    int behaviours_ = 0;
    std::array<std::size_t, static_cast<std::size_t>(TGroup::Rule)> first_{}; // by group: where its items begin
    std::vector<TPassItem> items_;       // by group, in Items' order; the changes from * behaviours + to
    std::vector<int> thresholdReadings_; // the reading just below the threshold, then the threshold
    std::vector<TRange> ranges_;
    std::vector<TRuleItem> rules_;
};
