#include "runner/observe/coverage.h"

#include <algorithm>

#include "controller/arbiter.h"
#include "runner/scenario/keys.h"

TCoverage::TCoverage()
{
    const std::vector<std::string>& behaviours = BehaviourNames();
    for (const std::string& name : behaviours) {
        inCharge_.emplace_back(name + " in charge");
        declined_.emplace_back(name + " declined");
    }
    for (const std::string& from : behaviours)
        for (const std::string& to : behaviours)
            changes_.emplace_back(std::string(from).append(" -> ").append(to));
    for (const std::string& name : MotorNames())
        motors_.emplace_back("motor " + name);
    for (int reading : {IR_COLLISION_BELOW - 1, IR_COLLISION_BELOW}) {
        threshold_.emplace_back("IR at " + IntToStr(reading));
        thresholdReadings_.push_back(reading);
    }
    for (const TKeyRow& row : Keys())
        if (row.input)
            ranges_.push_back({row.key, row.name});
}

void TCoverage::Begin(const std::string& file, int walk)
{
    file_ = file;
    walk_ = walk;
    previous_ = -1;
}

std::string TCoverage::Place(const TPass& pass) const
{
    if (walk_ > 0)
        return file_ + " walk " + IntToStr(walk_);
    const int line = pass.line > 0 ? pass.line : pass.step;
    return line > 0 ? file_ + ":" + IntToStr(line) : file_ + " at start";
}

void TCoverage::Reach(TItem& item, const TPass& pass)
{
    if (item.count++ == 0)
        item.first = Place(pass);
}

void TCoverage::Pass(const TPass& pass)
{
    ++passes_;
    const TBenchState& state = pass.state;
    const int behaviours = static_cast<int>(inCharge_.size());
    if (state.behaviour >= 0 && state.behaviour < behaviours) {
        Reach(inCharge_[state.behaviour], pass);
        for (int above = 0; above < state.behaviour; ++above)
            Reach(declined_[above], pass);
        if (previous_ >= 0 && previous_ != state.behaviour)
            Reach(changes_[previous_ * behaviours + state.behaviour], pass);
        previous_ = state.behaviour;
    }
    if (state.motor >= 0 && state.motor < static_cast<int>(motors_.size()))
        Reach(motors_[state.motor], pass);
    for (std::size_t i = 0; i < threshold_.size(); ++i)
        if (state.ir == thresholdReadings_[i])
            Reach(threshold_[i], pass);
    for (TRange& range : ranges_) {
        const int value = Read(range.key, state);
        range.lowest = range.held ? std::min(range.lowest, value) : value;
        range.highest = range.held ? std::max(range.highest, value) : value;
        range.held = true;
    }
}

void TCoverage::End(const TRunResult& result)
{
    for (const TRuleTally& tally : result.rules) {
        if (!tally.guarded)
            continue;
        const std::string place = file_ + ":" + IntToStr(tally.line);
        auto rule =
            std::find_if(rules_.begin(), rules_.end(), [&place](const TRuleItem& item) { return item.place == place; });
        if (rule == rules_.end())
            rule =
                rules_.insert(rules_.end(), {place, tally.text, TItem(place + " " + tally.text + ": left side held")});
        if (tally.held > 0 && rule->item.count == 0)
            rule->item.first = Place(tally.firstHeld);
        rule->item.count += tally.held;
    }
}

std::vector<TCoverage::TGrouped> TCoverage::Items() const
{
    std::vector<TGrouped> items;
    const auto add = [&items](TGroup group, const std::vector<TItem>& list) {
        for (const TItem& item : list)
            items.push_back({group, item});
    };
    add(TGroup::InCharge, inCharge_);
    add(TGroup::Declined, declined_);
    const int behaviours = static_cast<int>(inCharge_.size());
    for (int from = 0; from < behaviours; ++from)
        for (int to = 0; to < behaviours; ++to)
            if (from != to)
                items.push_back({TGroup::Change, changes_[from * behaviours + to]});
    add(TGroup::Motor, motors_);
    add(TGroup::Threshold, threshold_);
    for (const TRuleItem& rule : rules_)
        items.push_back({TGroup::Rule, rule.item});
    return items;
}

int TCoverage::Reached() const
{
    const std::vector<TGrouped> items = Items();
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const TGrouped& grouped) { return grouped.item.Reached(); }));
}

int TCoverage::Total() const
{
    return static_cast<int>(Items().size());
}

std::vector<TCoverage::TRange> TCoverage::Ranges() const
{
    return ranges_;
}

std::vector<TCoverage::TItem> TCoverage::Changes() const
{
    std::vector<TItem> changes;
    for (const TItem& change : changes_)
        if (change.Reached())
            changes.push_back(change);
    std::stable_sort(changes.begin(), changes.end(), [](const TItem& a, const TItem& b) { return a.count > b.count; });
    return changes;
}

namespace {

void MergeItems(std::vector<TCoverage::TItem>& into, const std::vector<TCoverage::TItem>& from)
{
    for (std::size_t i = 0; i < into.size() && i < from.size(); ++i) {
        if (into[i].count == 0)
            into[i].first = from[i].first;
        into[i].count += from[i].count;
    }
}

} // namespace

void TCoverage::Merge(const TCoverage& other)
{
    passes_ += other.passes_;
    MergeItems(inCharge_, other.inCharge_);
    MergeItems(declined_, other.declined_);
    MergeItems(changes_, other.changes_);
    MergeItems(motors_, other.motors_);
    MergeItems(threshold_, other.threshold_);
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const TRange& theirs = other.ranges_[i];
        TRange& ours = ranges_[i];
        if (!theirs.held)
            continue;
        ours.lowest = ours.held ? std::min(ours.lowest, theirs.lowest) : theirs.lowest;
        ours.highest = ours.held ? std::max(ours.highest, theirs.highest) : theirs.highest;
        ours.held = true;
    }
    for (const TRuleItem& rule : other.rules_) {
        auto ours = std::find_if(rules_.begin(), rules_.end(),
                                 [&rule](const TRuleItem& item) { return item.place == rule.place; });
        if (ours == rules_.end()) {
            rules_.push_back(rule);
            continue;
        }
        if (ours->item.count == 0)
            ours->item.first = rule.item.first;
        ours->item.count += rule.item.count;
    }
}
