#pragma once
// The system's file calls, the only place the runner makes them: files opened by their names as
// the runner holds them (UTF-8 text), every call's failure answered with the system's own reason.
// One source per system (posix/, win32/); the build takes the one it needs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class TFileKind { Regular, Folder, Other };

// One open file of the system, closed when it goes.
class TSystemFile {
public:
    TSystemFile() = default;
    ~TSystemFile();
    TSystemFile(const TSystemFile&) = delete;
    TSystemFile& operator=(const TSystemFile&) = delete;

    // Opens a file to read, never waiting: a pipe with no writer or a device opens at once (or
    // not at all), and Kind then tells what it is.
    bool OpenToRead(const std::string& path);
    // Creates a new file, never one that is there already (nor over a link of that name), with
    // the permissions any new file of the user's gets. On Windows, as for any file in use there,
    // nobody can remove or rename it while it is open.
    bool CreateNew(const std::string& path);
    // Creates a new file with a free name of the form .NAME.XXXXXX beside `path`, which it
    // answers (empty when none could be made).
    std::string CreateBeside(const std::string& path);

    // What the open file is, and its size in bytes.
    bool Describe(TFileKind& kind, std::uint64_t& size);
    // Reads up to `size` bytes into `into`; `got` is 0 at the file's end.
    bool Read(char* into, std::size_t size, std::size_t& got);
    // Writes all of the bytes, or fails.
    bool WriteAll(std::string_view bytes);
    // What was written reaches the disk before this answers.
    bool Sync();
    // Whether the file has lost its last name while open (removed, or its folder with it), or
    // waits to lose it when it closes.
    bool Unlinked();
    // Closes the file; a close can report a write that failed late.
    bool Close();

    bool IsOpen() const { return handle_ != closed; }
    // The system's reason for the last call that failed, as a message says it.
    const std::string& Reason() const { return reason_; }

private:
    static constexpr std::intptr_t closed = -1;
    bool Failed();

    std::intptr_t handle_ = closed; // the system's descriptor or handle
    std::string reason_;
};

// Gives the file `from` the name `to`, replacing the file of that name if there is one, once the
// move is on the disk. Empty, or the system's reason.
std::string RenameOver(const std::string& from, const std::string& to);

enum class TRenamed { Done, NameTaken, Failed };
// Gives the file `from` the name `to` only while no file has that name; `reason` says why not.
TRenamed RenameNew(const std::string& from, const std::string& to, std::string& reason);

// Removes the file (not a folder); false when it could not.
bool RemoveFile(const std::string& path);

// Whether the name is taken by anything, a link that leads nowhere included.
bool NameTaken(const std::string& path);
