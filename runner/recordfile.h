#pragma once
// The file a session is recorded into. Nothing recorded may be lost and nothing may be written
// over: the steps go to FILE.part as they come, each piece written out to the system at once, so a
// program that dies keeps every step up to then in it; FILE.part becomes FILE when the session
// ends, unless FILE has appeared by then. An existing FILE, or a FILE.part that an earlier session
// left, stops the recording before it starts.
#include <string>
#include <string_view>

class TRecordFile {
public:
    explicit TRecordFile(std::string path);
    ~TRecordFile();
    TRecordFile(const TRecordFile&) = delete;
    TRecordFile& operator=(const TRecordFile&) = delete;

    const std::string& Path() const { return path_; }
    const std::string& PartPath() const { return part_; }

    // Why a session cannot be recorded there; empty when it can.
    std::string Refusal() const;
    // Creates FILE.part, failing where it exists; false with the problem.
    bool Create();
    // Adds the text to FILE.part and hands it to the system. After a failure nothing more is
    // written, and the problem is kept.
    void Append(std::string_view text);
    // Closes FILE.part and gives it the name FILE, never over a file of that name; false with the
    // problem, and then FILE.part stays.
    bool Save();

    // "cannot write FILE.part: reason" and the like; empty while all went well.
    const std::string& Problem() const { return problem_; }

private:
    void Failed(const std::string& what);

    std::string path_;
    std::string part_;
    int fd_ = -1;
    std::string problem_;
};
