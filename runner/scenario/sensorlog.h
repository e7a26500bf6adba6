#pragma once
// A recorded sensor log, replayed into the window by a scenario: a CSV file whose first line names
// its columns, t_s (seconds from the start of the replay, never decreasing, at most three decimals)
// and any of ir, bumper and battery, in any case; each row is applied once virtual time reaches
// its t_s, its cells in column order. An empty cell keeps the value; cells may be quoted as CSV
// quotes them. Columns that are no inputs (a robot's log has speed, heading...) are ignored, and
// named, so that the run can say so once. Blank lines are skipped; a byte order mark at the start is skipped.
//
//   t_s,ir,bumper
//   0,120,off
//   1.5,89,
//   4,,on
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runner/scenario/keys.h"

struct TSensorLog {
    // Each row in a few bytes, so that a long log costs a small multiple of its file.
    struct TRow {
        std::int64_t ms = 0;                              // from the start of the replay
        std::int32_t line = 0;                            // in the log
        std::array<std::int16_t, SettableKeyCount> cells; // in column order; -1 for an empty cell
    };

    std::string path;
    std::vector<TKey> columns; // the sensors' columns in order, t_s left out
    std::vector<TRow> rows;
    std::vector<std::string> ignored; // the names of the columns that are no inputs, in order

    // The settings a row makes, in column order.
    std::vector<TSetting> Settings(const TRow& row) const;
};

// Reads and checks the whole log. Throws ELoadError at the log's own line; a log that cannot be
// read is an ELoadError at `line` of the scenario `from`.
TSensorLog LoadSensorLog(const std::string& path, const std::string& from, int line);

// What a log's ignored columns come to, as a note: "log.csv: columns speed, heading are not
// inputs; ignored"; empty when there are none.
std::string IgnoredColumnsNote(const TSensorLog& log);
