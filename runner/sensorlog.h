#pragma once
// A recorded sensor log, replayed into the window by a scenario: a CSV file whose first line names
// its columns, t_s (seconds from the start of the replay, never decreasing, at most three decimals)
// and any of ir, bumper and battery; each row is applied once virtual time reaches its t_s, its
// cells in column order. An empty cell keeps the value. Blank lines are skipped.
//
//   t_s,ir,bumper
//   0,120,off
//   1.5,89,
//   4,,on
#include <cstdint>
#include <string>
#include <vector>

#include "runner/keys.h"

struct TReplayRow {
    int line = 0;                // in the log
    std::int64_t ms = 0;         // from the start of the replay
    std::vector<TSetting> cells; // the cells that set something, in column order
};

// Reads and checks the whole log. Throws ELoadError at the log's own line; a log that cannot be
// read is an ELoadError at `line` of the scenario `from`.
std::vector<TReplayRow> LoadSensorLog(const std::string& path, const std::string& from, int line);
