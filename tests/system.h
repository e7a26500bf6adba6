#pragma once
// What the tests of the runner's platform layer need of each system: one source per system
// (system_posix.cpp, system_win32.cpp), as the layer has.
#include <string>
#include <vector>

// A pipe nobody writes to and a device, for reading to refuse; and the system's reason for a
// missing file.
struct TSpecialFiles {
    // The pipe is made at `place` where the system keeps pipes in the file system.
    explicit TSpecialFiles(const std::string& place);
    ~TSpecialFiles();
    TSpecialFiles(const TSpecialFiles&) = delete;
    TSpecialFiles& operator=(const TSpecialFiles&) = delete;

    std::string pipe;
    std::string device;
    std::string missingReason;

private:
    void* server_ = nullptr; // the pipe's other end, where the system needs one
};

// A path as text, what the system makes of it, and the text that comes back.
struct TPathCase {
    std::string path;
    std::string back; // the path as text again
    std::string parent;
    std::string stem;
    std::string generic; // with '/' between the parts
};
std::vector<TPathCase> PathCases();

// Whether the tests run on Windows: a backslash separates folders, names that differ only in
// case are one file's, and a file the runner writes cannot be removed while it is open.
bool OnWindows();

// A folder, a name, and the two joined; an absolute path and its link.
struct TJoinCase {
    std::string folder;
    std::string name;
    std::string joined;
};
std::vector<TJoinCase> JoinCases();
struct TLinkCase {
    std::string path;
    std::string link;
};
std::vector<TLinkCase> LinkCases();

// Other ways to write "a/x.scn" that lead to the same file on this system.
std::vector<std::string> OtherWaysToX();

// The local time zone set to a POSIX TZ value ("IST-5:30") while the object lives.
class TZoneForTest {
public:
    explicit TZoneForTest(const char* zone);
    ~TZoneForTest();
    TZoneForTest(const TZoneForTest&) = delete;
    TZoneForTest& operator=(const TZoneForTest&) = delete;

private:
    std::string before_;
    bool had_ = false;
};
