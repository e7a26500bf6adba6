#include "runner/trace.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>

#include "runner/keys.h"
#include "vcl/sysutils.h"
#include "window/indicators.h"

namespace {

// Rows gather in memory and go to the file in pieces of about this size.
constexpr size_t flushAt = 1 << 16;

// "Call For Help" as a column: call_for_help.
std::string ColumnName(const char* caption)
{
    std::string column = LowerCase(caption);
    std::replace(column.begin(), column.end(), ' ', '_');
    return column;
}

void AppendNumber(std::string& out, std::int64_t value)
{
    // Room for any 64-bit value, which takes at most 20 characters with its sign.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

TTrace::~TTrace()
{
    Close();
}

std::string TTrace::Open(const std::string& path)
{
    path_ = path;
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_)
        return "cannot write " + path + ": " + std::strerror(errno);
    buffer_ = "pass,t_s,cause,line,ir,bumper,battery,time,behaviour,motor";
    for (const TActionBox& box : ActionBoxes)
        buffer_ += "," + ColumnName(box.caption);
    buffer_ += '\n';
    return {};
}

void TTrace::Add(const TPass& pass)
{
    if (!file_)
        return;
    const TBenchState& state = pass.state;
    std::string& row = buffer_;
    AppendNumber(row, pass.number);
    row += ',';
    row += SecondsText(state.ms);
    row += ',';
    row += pass.cause;
    row += ',';
    if (pass.line > 0)
        AppendNumber(row, pass.line);
    for (const int input : {state.ir, state.bumper, state.battery, state.time}) {
        row += ',';
        AppendNumber(row, input);
    }
    row += ',';
    row += ValueText(TKey::Behaviour, state.behaviour);
    row += ',';
    row += ValueText(TKey::Motor, state.motor);
    for (size_t i = 0; i < std::size(ActionBoxes); ++i)
        row += state.checked & (1 << i) ? ",1" : ",0";
    row += '\n';
    if (buffer_.size() >= flushAt)
        Flush();
}

void TTrace::Flush()
{
    if (file_ && !buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
        failed_ = true;
    buffer_.clear();
}

std::string TTrace::Close()
{
    if (!file_)
        return {};
    Flush();
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (failed_ || !closed)
        return "cannot write " + path_ + ": " + std::strerror(errno);
    return {};
}
