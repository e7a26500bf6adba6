#include "runner/report/coveragetext.h"

#include <algorithm>

#include "runner/base/text.h"
#include "vcl/sysutils.h"

namespace {

std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

// The parts listed, or "none".
std::string ListedOrNone(const std::vector<std::string>& parts)
{
    return parts.empty() ? "none" : Joined(parts);
}

// "Wander" from "Wander in charge"; "Forward" from "motor Forward".
std::string Without(const std::string& name, const std::string& part)
{
    const std::size_t at = name.find(part);
    return at == std::string::npos ? name : name.substr(0, at) + name.substr(at + part.size());
}

} // namespace

std::vector<std::string> ExploreSummary(const TCoverage& coverage)
{
    std::vector<std::string> charge;
    for (const TCoverage::TItem& item : coverage.InCharge())
        charge.push_back(Without(item.name, " in charge") + " " + IntToStr(item.count));
    std::vector<std::string> changes;
    for (const TCoverage::TItem& item : coverage.Changes())
        changes.push_back(item.name + " " + IntToStr(item.count));
    std::vector<std::string> motors;
    for (const TCoverage::TItem& item : coverage.Motors())
        if (item.Reached())
            motors.push_back(Without(item.name, "motor ") + " " + IntToStr(item.count));
    std::vector<std::string> lines{"in charge (passes): " + ListedOrNone(charge), "changes: " + ListedOrNone(changes),
                                   "motors issued (passes): " + ListedOrNone(motors)};
    for (const TCoverage::TRuleItem& rule : coverage.Rules())
        lines.push_back(rule.place + " " + rule.text + ": left side held at " +
                        Counted(rule.item.count, "check", "checks"));
    return lines;
}

std::vector<std::string> CoverageSummary(const TCoverage& coverage)
{
    const std::vector<TCoverage::TGrouped> items = coverage.Items();
    // Names line up in a column; a rule's long name runs past it.
    std::size_t width = 0;
    for (const TCoverage::TGrouped& grouped : items)
        if (grouped.group != TCoverage::TGroup::Rule)
            width = std::max(width, grouped.item.name.size());
    std::vector<std::string> lines;
    for (const TCoverage::TGrouped& grouped : items)
        if (!grouped.item.Reached())
            lines.push_back("not reached  " + grouped.item.name);
    for (const TCoverage::TGrouped& grouped : items)
        if (grouped.item.Reached())
            lines.push_back("reached      " + Padded(grouped.item.name, width) + "  " +
                            (grouped.group == TCoverage::TGroup::Rule ? Counted(grouped.item.count, "check", "checks")
                                                                      : Counted(grouped.item.count, "pass", "passes")) +
                            ", first at " + grouped.item.first);
    std::vector<std::string> ranges;
    for (const TCoverage::TRange& range : coverage.Ranges())
        if (range.held)
            ranges.push_back(std::string(range.input) + " " + IntToStr(range.lowest) + ".." + IntToStr(range.highest));
    lines.push_back("inputs held  " + ListedOrNone(ranges));
    lines.push_back("coverage: " + IntToStr(coverage.Reached()) + " of " + IntToStr(coverage.Total()) +
                    " items reached");
    return lines;
}

double CoveragePercent(const TCoverage& coverage)
{
    return coverage.Total() == 0 ? 100.0 : 100.0 * coverage.Reached() / coverage.Total();
}
