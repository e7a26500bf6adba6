#include "runner/scenario/sensorlog.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "runner/base/text.h"
#include "runner/base/textfile.h"
#include "runner/base/timetext.h"
#include "runner/scenario/loaderror.h"

namespace {

void SkipBlanks(std::string_view line, std::size_t& i)
{
    while (i < line.size() && IsBlank(line[i]))
        ++i;
}

// A cell in double quotes from line[i], its opening quote: it may hold commas, and two double
// quotes in it stand for one. Throws Exception on a quote left open or text after the closing one.
std::string QuotedCell(std::string_view line, std::size_t& i)
{
    std::string cell;
    for (++i;; ++i) {
        if (i == line.size())
            throw Exception("a quote left open");
        if (line[i] != '"') {
            cell += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            cell += '"';
            ++i;
        } else {
            break;
        }
    }
    ++i;
    SkipBlanks(line, i);
    if (i < line.size() && line[i] != ',')
        throw Exception("text after a quoted cell");
    return cell;
}

// The cells of a line, as CSV writes them; blanks round a cell are not part of it.
std::vector<std::string> Cells(std::string_view line)
{
    std::vector<std::string> cells;
    std::size_t i = 0;
    for (;;) {
        SkipBlanks(line, i);
        if (i < line.size() && line[i] == '"') {
            cells.push_back(QuotedCell(line, i));
        } else {
            const std::size_t comma = std::min(line.find(',', i), line.size());
            cells.emplace_back(Trim(line.substr(i, comma - i)));
            i = comma;
        }
        if (i >= line.size())
            return cells;
        ++i; // the comma
    }
}

class LogReader {
public:
    explicit LogReader(TSensorLog& log) : log_(log) {}

    void Header(std::string_view line)
    {
        std::vector<std::string> seen;
        for (const std::string& name : ReadCells(line)) {
            const bool time = SameText(name, "t_s");
            const std::optional<TKey> key = FindKey(name);
            const bool input = key && KeyRow(*key).settable;
            const std::string canonical = time ? "t_s" : input ? KeyName(*key) : LowerCase(name);
            if (std::find(seen.begin(), seen.end(), canonical) != seen.end())
                Fail("column " + (time || input ? canonical : Shown(name)) + " twice");
            seen.push_back(canonical);
            TColumn& column = columns_.emplace_back();
            if (time) {
                timeColumn_ = static_cast<int>(seen.size()) - 1;
                column.time = true;
            } else if (input) {
                column.sensor = static_cast<int>(log_.columns.size());
                log_.columns.push_back(*key);
            } else {
                log_.ignored.push_back(name);
            }
        }
        if (timeColumn_ < 0)
            Fail("no t_s column");
        width_ = seen.size();
    }

    void Row(std::string_view line)
    {
        const std::vector<std::string> cells = ReadCells(line);
        if (cells.size() != width_)
            Fail(IntToStr(static_cast<std::int64_t>(cells.size())) + " cells where the header names " +
                 IntToStr(static_cast<std::int64_t>(width_)));
        TSensorLog::TRow row;
        row.line = line_;
        row.cells.fill(-1);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const TColumn& column = columns_[i];
            if (column.time)
                row.ms = Time(cells[i]);
            else if (column.sensor >= 0 && !cells[i].empty())
                row.cells[column.sensor] = static_cast<std::int16_t>(Value(log_.columns[column.sensor], cells[i]));
        }
        log_.rows.push_back(row);
    }

    void AtLine(int line) { line_ = line; }

private:
    std::vector<std::string> ReadCells(std::string_view line) const
    {
        try {
            return Cells(line);
        } catch (const Exception& e) {
            Fail(e.Message());
        }
    }

    std::int64_t Time(const std::string& cell)
    {
        const std::optional<std::int64_t> ms = ParseSeconds(cell);
        if (!ms)
            Fail("t_s=" + Shown(cell) + ": seconds expected, 0 or more, at most three decimals");
        if (*ms < last_)
            Fail("t_s=" + Shown(cell) + " goes back in time");
        last_ = *ms;
        return *ms;
    }

    int Value(TKey key, const std::string& cell) const
    {
        try {
            return ParseValue(key, cell);
        } catch (const Exception& e) {
            Fail(std::string(KeyName(key)) + "=" + Shown(cell) + ": " + e.Message());
        }
    }

    [[noreturn]] void Fail(const std::string& what) const { throw ELoadError(log_.path, line_, what); }

    // What each of the header's columns is: the time, a sensor (its place among the log's
    // columns), or neither, and then ignored.
    struct TColumn {
        bool time = false;
        int sensor = -1;
    };

    TSensorLog& log_;
    std::vector<TColumn> columns_;
    int line_ = 0;
    int timeColumn_ = -1;
    std::size_t width_ = 0;
    std::int64_t last_ = 0;
};

} // namespace

std::vector<TSetting> TSensorLog::Settings(const TRow& row) const
{
    std::vector<TSetting> settings;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (row.cells[i] >= 0)
            settings.push_back({columns[i], row.cells[i]});
    return settings;
}

TSensorLog LoadSensorLog(const std::string& path, const std::string& from, int line)
{
    std::string text;
    try {
        text = ReadTextFile(path, LogFileLimit);
    } catch (const Exception& e) {
        throw ELoadError(from, line, "cannot read " + PathText(path) + ": " + e.Message());
    }
    TSensorLog log;
    log.path = path;
    LogReader reader(log);
    bool header = true;
    ForEachLine(text, [&](int number, std::string_view row) {
        reader.AtLine(number);
        if (Trim(row).empty())
            return;
        if (header)
            reader.Header(row);
        else
            reader.Row(row);
        header = false;
    });
    if (header)
        throw ELoadError(path, 1, "empty: a header line naming t_s and the sensors expected");
    return log;
}

std::string IgnoredColumnsNote(const TSensorLog& log)
{
    if (log.ignored.empty())
        return {};
    std::string names;
    for (const std::string& name : log.ignored)
        names += (names.empty() ? "" : ", ") + (name.empty() ? std::string("\"\"") : Shown(name));
    return Shown(log.path, std::string::npos) +
        (log.ignored.size() == 1 ? ": column " + names + " is not an input; ignored"
                                 : ": columns " + names + " are not inputs; ignored");
}
