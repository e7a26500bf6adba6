#include "runner/sensorlog.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "runner/loaderror.h"
#include "runner/textfile.h"

namespace {

std::vector<std::string_view> Cells(std::string_view line)
{
    std::vector<std::string_view> cells;
    for (;;) {
        const size_t comma = line.find(',');
        cells.push_back(Trim(line.substr(0, comma)));
        if (comma == std::string_view::npos)
            return cells;
        line.remove_prefix(comma + 1);
    }
}

// Seconds with at most three decimals, as whole milliseconds.
std::optional<std::int64_t> Milliseconds(std::string_view text)
{
    std::int64_t ms = 0;
    int decimals = -1; // none read after a point yet
    for (char c : text) {
        if (c == '.' && decimals < 0) {
            // From here decimals is 0 or more, so a second point falls through and is refused.
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 3 && ms < 1'000'000'000'000) {
            // The bound was tested first, so ms stays below ten times that bound and cannot
            // overflow.
            ms = ms * 10 + (c - '0');
            decimals += decimals >= 0 ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    // The loop can end with no digit read, or with a last digit that took ms over the bound.
    if (text.empty() || text == "." || ms >= 1'000'000'000'000)
        return std::nullopt;
    // 1.5 was read as 15 with one decimal, so two more tens make 1500; .5 gives 500 and 2 gives
    // 2000.
    for (int scale = decimals < 0 ? 0 : decimals; scale < 3; ++scale)
        ms *= 10;
    return ms;
}

class LogReader {
public:
    explicit LogReader(const std::string& path) : path_(path) {}

    void Header(std::string_view line)
    {
        for (std::string_view name : Cells(line)) {
            std::optional<TKey> key = FindKey(name);
            const bool time = name == "t_s";
            if (!time && (!key || (*key != TKey::Ir && *key != TKey::Bumper && *key != TKey::Battery)))
                Fail("unknown column '" + std::string(name) + "': a log has t_s, ir, bumper and battery");
            for (const std::string& seen : names_)
                if (seen == name)
                    Fail("column " + seen + " twice");
            names_.emplace_back(name);
            columns_.push_back(time ? std::nullopt : key);
        }
        if (std::find(names_.begin(), names_.end(), "t_s") == names_.end())
            Fail("no t_s column");
    }

    TReplayRow Row(std::string_view line)
    {
        const std::vector<std::string_view> cells = Cells(line);
        if (cells.size() != columns_.size())
            Fail(IntToStr(static_cast<std::int64_t>(cells.size())) + " cells where the header names " +
                 IntToStr(static_cast<std::int64_t>(columns_.size())));
        TReplayRow row;
        row.line = line_;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (!columns_[i])
                row.ms = Time(cells[i]);
            else if (!cells[i].empty())
                row.cells.push_back({*columns_[i], Value(*columns_[i], cells[i])});
        }
        return row;
    }

    void NextLine() { ++line_; }

private:
    std::int64_t Time(std::string_view cell)
    {
        const std::optional<std::int64_t> ms = Milliseconds(cell);
        if (!ms)
            Fail("t_s=" + std::string(cell) + ": seconds expected, 0 or more, at most three decimals");
        if (*ms < last_)
            Fail("t_s=" + std::string(cell) + " goes back in time");
        last_ = *ms;
        return *ms;
    }

    int Value(TKey key, std::string_view cell) const
    {
        try {
            return ParseValue(key, cell);
        } catch (const Exception& e) {
            Fail(std::string(KeyName(key)) + "=" + std::string(cell) + ": " + e.Message());
        }
    }

    [[noreturn]] void Fail(const std::string& what) const { throw ELoadError(path_, line_, what); }

    std::string path_;
    int line_ = 0;
    std::vector<std::string> names_;
    std::vector<std::optional<TKey>> columns_; // none for t_s
    std::int64_t last_ = 0;
};

} // namespace

std::vector<TReplayRow> LoadSensorLog(const std::string& path, const std::string& from, int line)
{
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const Exception& e) {
        throw ELoadError(from, line, "cannot read " + path + ": " + e.Message());
    }
    LogReader reader(path);
    std::vector<TReplayRow> rows;
    bool header = true;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = rest.find('\n');
        const std::string_view row = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        reader.NextLine();
        if (Trim(row).empty())
            continue;
        if (header)
            reader.Header(row);
        else
            rows.push_back(reader.Row(row));
        header = false;
    }
    if (header)
        throw ELoadError(path, 1, "empty: a header line naming t_s and the sensors expected");
    return rows;
}
