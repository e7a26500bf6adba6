#pragma once
// The file a session is recorded into. Nothing recorded may be lost and nothing may be written
// over: the steps go to FILE.part as they come, each piece written out to the system at once, so a
// program that dies keeps every step up to then in it; FILE.part becomes FILE when the session
// ends, unless FILE has appeared by then. An existing FILE, or a FILE.part that an earlier session
// left, stops the recording before it starts.
//
// The recording is kept in memory as well. FILE.part removed during the session (its folder with
// it, or alone; Windows lets nobody remove it while it is open), or a write that fails, is noticed
// at the next piece and said at once; the session goes on, and at its end the whole recording is written where it can
// be: FILE, when its folder is there (again), else NAME.recovered.scn in the working folder.
#include <string>
#include <string_view>

#include "runner/base/systemfile.h"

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
    // Closes FILE.part and removes it, when the session never began.
    void Remove();
    // Adds the text to the recording and to FILE.part, handing it to the system. Answers what went
    // wrong with FILE.part when it is first noticed (removed, or a write failed), to be said at
    // once; empty otherwise. From then on the recording is kept in memory only.
    std::string Append(std::string_view text);
    // Closes FILE.part and gives it the name FILE, never over a file of that name; false with the
    // problem, and then FILE.part stays. With FILE.part lost, the whole recording is written to
    // FILE or NAME.recovered.scn, and the answer is false, the problem saying where it went.
    bool Save();

    // "cannot write FILE.part: reason" and the like; empty while all went well.
    const std::string& Problem() const { return problem_; }

private:
    void Failed(const std::string& what);
    void Lose(const std::string& why);
    bool Recover();

    std::string path_;
    std::string part_;
    TSystemFile file_;         // FILE.part while the session writes it
    std::string text_;         // the whole recording
    std::string lost_;         // why FILE.part no longer holds it; empty while it does
    bool partRemoved_ = false; // it is lost because it was removed, not because a write failed
    std::string problem_;
};

// Writes the text to a new file of that name, never over one; false when it cannot.
bool WriteNewFile(const std::string& path, std::string_view text);
