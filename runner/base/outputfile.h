#pragma once
// A file an output is written to whole or not at all: written under a temporary name beside it
// and renamed into place only once every byte is written and on the disk, so that a reader never
// finds it half written, a crash leaves the old file or the new one, two runs at once never mix
// their rows in it, and a file that stood there before stays as it was unless the new one is
// whole. Every write is checked; a problem names the file and the system's reason.
#include <string>
#include <string_view>

#include "runner/base/systemfile.h"

class TOutputFile {
public:
    explicit TOutputFile(std::string path);
    // Throws the temporary file away unless it was committed.
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    // Creates the temporary file; false, with the problem, when it cannot.
    bool Open();
    // Adds the bytes; they reach the file in pieces. A failure is kept for Commit to report.
    void Write(std::string_view bytes);
    // Writes what is left, closes the file and renames it into place; false, with the problem,
    // when any of it failed, and then the file that stood there before is left as it was.
    bool Commit();
    // Throws the temporary file away.
    void Discard();

    const std::string& Path() const { return path_; }
    // "cannot write PATH: the system's reason"; empty while all went well.
    const std::string& Problem() const { return problem_; }

private:
    void Flush();
    void Failed(const std::string& why);

    std::string path_;
    std::string temporary_;
    TSystemFile file_;
    std::string buffer_;
    std::string problem_;
};

// Writes the bytes to the file whole or not at all; an empty answer, or the problem.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
