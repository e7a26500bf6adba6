#include "runner/observe/trace.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "runner/base/timetext.h"
#include "runner/scenario/keys.h"
#include "vcl/sysutils.h"
#include "window/indicators.h"

namespace {

// "Call For Help" as a column: call_for_help.
std::string ColumnName(const char* caption)
{
    std::string column = LowerCase(caption);
    std::replace(column.begin(), column.end(), ' ', '_');
    return column;
}

void AppendNumber(std::string& out, std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

TTrace::TTrace(const std::string& path) : file_(path) {}

bool TTrace::Open()
{
    if (!file_.Open())
        return false;
    std::string header = "pass,t_s,cause,line";
    for (const TKeyRow& key : Keys())
        if (key.column)
            header += std::string(",") + key.column;
    for (const TActionBox& box : ActionBoxes)
        header += "," + ColumnName(box.caption);
    file_.Write(header + "\n");
    return true;
}

void TTrace::Pass(const TPass& pass)
{
    const TBenchState& state = pass.state;
    std::string& row = row_;
    row.clear();
    AppendNumber(row, pass.number);
    row += ',';
    row += SecondsText(state.ms);
    row += ',';
    row += CauseName(pass.cause);
    row += ',';
    if (pass.line > 0)
        AppendNumber(row, pass.line);
    for (const TKeyRow& key : Keys()) {
        if (!key.column)
            continue;
        row += ',';
        if (key.values == TValues::Number || key.values == TValues::OnOff)
            AppendNumber(row, state.*key.field);
        else
            row += ValueText(key.key, state.*key.field);
    }
    for (std::size_t i = 0; i < std::size(ActionBoxes); ++i)
        row += state.checked & (1 << i) ? ",1" : ",0";
    row += '\n';
    file_.Write(row);
}

std::string TTrace::Commit()
{
    file_.Commit();
    return file_.Problem();
}

void TTrace::Write(const std::string&, TRunFiles& files, std::vector<std::string>& problems)
{
    if (const std::string problem = Commit(); !problem.empty())
        problems.push_back(problem);
    else
        files.trace = file_.Path();
}
