#pragma once
// An error in a scenario file or in a log it replays. The message reads "file:line: what", the
// form compilers use, so editors and CI pages link it to the line; the path is escaped as every
// message escapes it.
#include <string>

#include "runner/base/text.h"
#include "vcl/sysutils.h"

class ELoadError : public Exception {
public:
    ELoadError(const std::string& path, int line, const std::string& what)
        : Exception(PathText(path) + ":" + IntToStr(line) + ": " + what)
    {
    }
    // A file that cannot be read at all.
    ELoadError(const std::string& path, const std::string& what) : Exception(PathText(path) + ": " + what) {}
};
