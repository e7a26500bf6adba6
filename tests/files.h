#pragma once
// Files as the tests read and write them, named by UTF-8 paths on every platform: a file's
// text, a file written in a folder, and what a folder holds.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The path as the file system takes it (on Windows, UTF-8 made wide); and back.
std::filesystem::path FsPath(const std::string& path);
std::string Utf8(const std::filesystem::path& path);

// The path with each '/' the system's separator ('\\' on Windows), as a program writes a path it
// puts together.
std::string Native(std::string path);

// The file's bytes; "(missing)" when it cannot be read.
std::string ReadText(const std::string& path);
// Writes the bytes to `name` in the folder, the folders on its way made where missing; false when
// it cannot.
bool WriteIn(const std::string& folder, const std::string& name, std::string_view bytes);
// Whether anything stands at the path (a dangling link too).
bool Exists(const std::string& path);
// The size of the file; -1 when there is none.
long long FileSize(const std::string& path);
// The names of the files in the folder, hidden ones too, folders left out; sorted.
std::vector<std::string> FilesIn(const std::string& folder);

// What the system says of a file that is not there, and of a path through a folder that is not
// there, as a message gives the system's reason: strerror's words on POSIX (the same for both),
// FormatMessage's on Windows, without the full stop.
std::string MissingFileReason();
std::string MissingFolderReason();
