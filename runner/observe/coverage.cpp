#include "runner/observe/coverage.h"

#include <algorithm>

#include "controller/arbiter.h"
#include "runner/scenario/keys.h"

TCoverage::TCoverage()
{
    const std::vector<std::string>& behaviours = BehaviourNames();
    behaviours_ = static_cast<int>(behaviours.size());
    const auto add = [this](TGroup group, std::string name, bool listed = true) {
        items_.push_back({group, TItem(std::move(name)), listed});
    };
    for (const std::string& name : behaviours)
        add(TGroup::InCharge, name + " in charge");
    for (const std::string& name : behaviours)
        add(TGroup::Declined, name + " declined");
    for (const std::string& from : behaviours)
        for (const std::string& to : behaviours)
            add(TGroup::Change, std::string(from).append(" -> ").append(to), from != to);
    for (const std::string& name : MotorNames())
        add(TGroup::Motor, "motor " + name);
    for (int reading : {IR_COLLISION_BELOW - 1, IR_COLLISION_BELOW}) {
        add(TGroup::Threshold, "IR at " + IntToStr(reading));
        thresholdReadings_.push_back(reading);
    }
    for (const TKeyRow& row : Keys())
        if (row.input)
            ranges_.push_back({row.key, row.name});
    for (std::size_t i = items_.size(); i-- > 0;)
        first_[static_cast<std::size_t>(items_[i].group)] = i;
}

void TCoverage::Begin(const std::string& file, int walk)
{
    file_ = file;
    walk_ = walk;
    previous_ = -1;
}

std::size_t TCoverage::First(TGroup group) const
{
    return first_[static_cast<std::size_t>(group)];
}

std::string TCoverage::Place(const TPass& pass) const
{
    if (walk_ > 0)
        return file_ + " walk " + IntToStr(walk_);
    const int line = pass.line > 0 ? pass.line : pass.step;
    return line > 0 ? file_ + ":" + IntToStr(line) : file_ + " at start";
}

void TCoverage::Reach(std::size_t item, const TPass& pass)
{
    TItem& reached = items_[item].item;
    if (reached.count++ == 0)
        reached.first = Place(pass);
}

void TCoverage::Pass(const TPass& pass)
{
    ++passes_;
    const TBenchState& state = pass.state;
    if (state.behaviour >= 0 && state.behaviour < behaviours_) {
        const std::size_t behaviour = static_cast<std::size_t>(state.behaviour);
        Reach(First(TGroup::InCharge) + behaviour, pass);
        for (std::size_t above = 0; above < behaviour; ++above)
            Reach(First(TGroup::Declined) + above, pass);
        if (previous_ >= 0 && previous_ != state.behaviour)
            Reach(First(TGroup::Change) + static_cast<std::size_t>(previous_ * behaviours_) + behaviour, pass);
        previous_ = state.behaviour;
    }
    if (state.motor >= 0 && state.motor < static_cast<int>(MotorNames().size()))
        Reach(First(TGroup::Motor) + static_cast<std::size_t>(state.motor), pass);
    for (std::size_t i = 0; i < thresholdReadings_.size(); ++i)
        if (state.ir == thresholdReadings_[i])
            Reach(First(TGroup::Threshold) + i, pass);
    for (TRange& range : ranges_) {
        const int value = Read(range.key, state);
        range.lowest = range.held ? std::min(range.lowest, value) : value;
        range.highest = range.held ? std::max(range.highest, value) : value;
        range.held = true;
    }
}

TCoverage::TRuleItem& TCoverage::RuleAt(const std::string& place, const std::string& text)
{
    auto rule =
        std::find_if(rules_.begin(), rules_.end(), [&place](const TRuleItem& item) { return item.place == place; });
    if (rule == rules_.end())
        rule = rules_.insert(rules_.end(), {place, text, TItem(place + " " + text + ": left side held")});
    return *rule;
}

void TCoverage::End(const TRunResult& result)
{
    for (const TRuleTally& tally : result.rules) {
        if (!tally.guarded)
            continue;
        TItem& item = RuleAt(file_ + ":" + IntToStr(tally.line), tally.text).item;
        if (tally.held > 0 && item.count == 0)
            item.first = Place(tally.firstHeld);
        item.count += tally.held;
    }
}

std::vector<TCoverage::TGrouped> TCoverage::Items() const
{
    std::vector<TGrouped> items;
    for (const TPassItem& item : items_)
        if (item.listed)
            items.push_back({item.group, item.item});
    for (const TRuleItem& rule : rules_)
        items.push_back({TGroup::Rule, rule.item});
    return items;
}

std::vector<TCoverage::TItem> TCoverage::Group(TGroup group) const
{
    std::vector<TItem> items;
    for (const TGrouped& grouped : Items())
        if (grouped.group == group)
            items.push_back(grouped.item);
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
    for (const TItem& change : Group(TGroup::Change))
        if (change.Reached())
            changes.push_back(change);
    std::stable_sort(changes.begin(), changes.end(), [](const TItem& a, const TItem& b) { return a.count > b.count; });
    return changes;
}

namespace {

void MergeItem(TCoverage::TItem& into, const TCoverage::TItem& from)
{
    if (into.count == 0)
        into.first = from.first;
    into.count += from.count;
}

} // namespace

void TCoverage::Merge(const TCoverage& other)
{
    passes_ += other.passes_;
    for (std::size_t i = 0; i < items_.size() && i < other.items_.size(); ++i)
        MergeItem(items_[i].item, other.items_[i].item);
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        const TRange& theirs = other.ranges_[i];
        TRange& ours = ranges_[i];
        if (!theirs.held)
            continue;
        ours.lowest = ours.held ? std::min(ours.lowest, theirs.lowest) : theirs.lowest;
        ours.highest = ours.held ? std::max(ours.highest, theirs.highest) : theirs.highest;
        ours.held = true;
    }
    for (const TRuleItem& rule : other.rules_)
        MergeItem(RuleAt(rule.place, rule.text).item, rule.item);
}
