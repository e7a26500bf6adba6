#pragma once
// Reading the files a run takes in (scenarios and the logs they replay), whole and safely: only
// regular files, never more than a stated size, so that a device, a pipe or a huge file cannot
// hang the run or take the machine's memory.
#include <cstddef>
#include <string>
#include <string_view>

#include "runner/base/systempath.h" // RealPath, which the readers of files use

// The largest files read: a scenario, and a replayed sensor log.
constexpr std::size_t ScenarioFileLimit = std::size_t(4) << 20;
constexpr std::size_t LogFileLimit = std::size_t(256) << 20;

// The whole of a regular file of at most `limit` bytes. Throws Exception saying why it cannot be
// read: "it is a folder", "not a regular file", "larger than 4 MiB", or the system's reason.
std::string ReadTextFile(const std::string& path, std::size_t limit);

// Calls line(number, text) for each line of the text, from 1: a line ends at LF, CR LF or a CR
// alone, and a UTF-8 byte order mark at the very start is skipped.
template <class Line>
void ForEachLine(std::string_view text, Line line)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    for (int number = 1;; ++number) {
        const std::size_t end = text.find_first_of("\r\n");
        line(number, text.substr(0, end));
        if (end == std::string_view::npos)
            return;
        const std::size_t next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
        text.remove_prefix(next);
        if (text.empty())
            return;
    }
}
