#include "runner/report/pagecoverage.h"

#include <cstdio>
#include <map>

#include "runner/base/text.h"
#include "runner/report/coveragetext.h"
#include "runner/scenario/keys.h"

namespace {

using TItem = TCoverage::TItem;

std::map<std::string, TItem> ByName(const TCoverage& coverage)
{
    std::map<std::string, TItem> items;
    for (const TCoverage::TGrouped& grouped : coverage.Items())
        items.emplace(grouped.item.name, grouped.item);
    return items;
}

// An item's cell: its passes (a rule's: its checks), and where it was first reached or that it
// never was.
void ItemCell(THtml& page, const TItem& item, bool checks = false)
{
    page.Open("td", {{"class", item.Reached() ? "item" : "item missed"}});
    page.Text(checks ? Counted(item.count, "check", "checks") : Counted(item.count, "pass", "passes"));
    page.Element("small", item.Reached() ? "first at " + item.first : "not reached");
    page.Close();
}

void Head(THtml& page, const char* caption, std::initializer_list<std::string> columns)
{
    page.Open("table");
    page.Element("caption", caption);
    page.Open("thead");
    page.Open("tr");
    for (const std::string& column : columns)
        page.Element("th", column, {{"scope", "col"}});
    page.Close();
    page.Close();
    page.Open("tbody");
}

void End(THtml& page)
{
    page.Close();
    page.Close();
}

void Behaviours(THtml& page, const std::map<std::string, TItem>& items)
{
    Head(page, "Behaviours", {"Behaviour", "In charge", "Asked and declined"});
    for (const std::string& behaviour : BehaviourNames()) {
        page.Open("tr");
        page.Element("th", behaviour, {{"scope", "row"}});
        ItemCell(page, items.at(behaviour + " in charge"));
        ItemCell(page, items.at(behaviour + " declined"));
        page.Close();
    }
    End(page);
}

// Every ordered pair of behaviours as a table: from in the rows, to in the columns.
void Changes(THtml& page, const std::map<std::string, TItem>& items)
{
    const std::vector<std::string>& behaviours = BehaviourNames();
    page.Open("table");
    page.Element("caption", "Changes of the behaviour in charge");
    page.Open("thead");
    page.Open("tr");
    page.Element("td", "");
    for (const std::string& to : behaviours)
        page.Element("th", "to " + to, {{"scope", "col"}});
    page.Close();
    page.Close();
    page.Open("tbody");
    for (const std::string& from : behaviours) {
        page.Open("tr");
        page.Element("th", "from " + from, {{"scope", "row"}});
        const std::string change = from + " -> ";
        for (const std::string& to : behaviours)
            if (from == to)
                page.Element("td", EmptyCell, {{"class", "same"}});
            else
                ItemCell(page, items.at(change + to));
        page.Close();
    }
    End(page);
}

// The items of one group, each a row named without the group's word.
void Items(THtml& page, const char* caption, const char* column, const char* reached, TCoverage::TGroup group,
           const TCoverage& coverage, const std::string& drop)
{
    Head(page, caption, {column, reached});
    for (const TCoverage::TGrouped& grouped : coverage.Items()) {
        if (grouped.group != group)
            continue;
        std::string name = grouped.item.name;
        if (name.rfind(drop, 0) == 0)
            name.erase(0, drop.size());
        page.Open("tr");
        page.Element("th", name, {{"scope", "row"}});
        ItemCell(page, grouped.item);
        page.Close();
    }
    End(page);
}

void Rules(THtml& page, const TCoverage& coverage)
{
    if (coverage.Rules().empty())
        return;
    Head(page, "Rules with =>", {"Rule", "Where", "Left side held"});
    for (const TCoverage::TRuleItem& rule : coverage.Rules()) {
        page.Open("tr");
        page.Open("th", {{"scope", "row"}});
        page.Element("code", rule.text);
        page.Close();
        page.Element("td", rule.place);
        ItemCell(page, rule.item, true);
        page.Close();
    }
    End(page);
}

void Ranges(THtml& page, const TCoverage& coverage)
{
    Head(page, "Inputs held", {"Input", "Lowest", "Highest"});
    for (const TCoverage::TRange& range : coverage.Ranges()) {
        page.Open("tr");
        page.Element("th", range.input, {{"scope", "row"}});
        page.Element("td", range.held ? std::to_string(range.lowest) : EmptyCell, {{"class", "n"}});
        page.Element("td", range.held ? std::to_string(range.highest) : EmptyCell, {{"class", "n"}});
        page.Close();
    }
    End(page);
}

} // namespace

std::string CoverageLine(const TCoverage& coverage)
{
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f%%", CoveragePercent(coverage));
    return std::to_string(coverage.Reached()) + " of " + std::to_string(coverage.Total()) + " items reached (" +
        percent + ")";
}

void WriteCoverage(THtml& page, const TCoverage& coverage, const TOutcome* gate)
{
    const std::map<std::string, TItem> items = ByName(coverage);
    page.Open("section", {{"id", "coverage"}, {"aria-labelledby", "coverage-h"}});
    page.Element("h2", "Coverage", {{"id", "coverage-h"}});
    page.Element("p", CoverageLine(coverage) + " over " + Counted(coverage.Passes(), "pass", "passes") + ".");
    if (gate) {
        const bool passed = gate->status == TStatus::Passed;
        page.Open("p", {{"class", "gate"}});
        page.Element("span", passed ? "PASSED" : "FAILED", {{"class", passed ? "status passed" : "status failed"}});
        page.Text(" The coverage gate (--min-coverage): " + gate->verdict + ".");
        page.Close();
    }
    std::string missed;
    for (const TCoverage::TGrouped& grouped : coverage.Items())
        if (!grouped.item.Reached())
            missed += (missed.empty() ? "" : ", ") + grouped.item.name;
    if (!missed.empty())
        page.Element("p", "Not reached: " + missed + ".");
    page.Open("div", {{"class", "tables"}});
    Behaviours(page, items);
    Changes(page, items);
    page.Close();
    page.Open("div", {{"class", "tables"}});
    Items(page, "Motor commands", "Command", "Issued", TCoverage::TGroup::Motor, coverage, "motor ");
    Items(page, "IR either side of the threshold", "Reading", "Held", TCoverage::TGroup::Threshold, coverage, "");
    Ranges(page, coverage);
    page.Close();
    Rules(page, coverage);
    page.Close();
}
