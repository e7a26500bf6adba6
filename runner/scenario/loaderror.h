#pragma once
// An error in a scenario file or in a log it replays, where it is: the file, the line (0 for a
// file that cannot be read at all) and what is wrong. The message reads "file:line: what", the
// form compilers use, so editors and CI pages link it to the line; the path is escaped as every
// message escapes it.
#include <string>

#include "runner/base/text.h"
#include "vcl/sysutils.h"

class ELoadError : public Exception {
public:
    ELoadError(const std::string& path, int line, const std::string& what)
        : Exception(PlacedText(path, line, what)),
          path_(path),
          line_(line),
          what_(what)
    {
    }
    // A file that cannot be read at all.
    ELoadError(const std::string& path, const std::string& what) : ELoadError(path, 0, what) {}

    const std::string& Path() const { return path_; }
    int Line() const { return line_; }
    const std::string& What() const { return what_; }

private:
    std::string path_;
    int line_;
    std::string what_;
};
