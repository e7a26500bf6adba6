#pragma once
// Paths as the runner holds them and as the system takes them. The runner holds every path as the
// text it was given or made, in UTF-8; the standard library's paths are the system's own form
// (bytes on POSIX, UTF-16 on Windows), and a narrow string is not taken as UTF-8 everywhere
// (libstdc++ on Windows reads it byte by byte), so the conversion is made here, explicitly, and
// never fails: what does not convert becomes U+FFFD.
#include <filesystem>
#include <string>
#include <string_view>

// The path for the standard library's file calls.
std::filesystem::path SystemPath(std::string_view text);
// The path as text again, in the system's own separators.
std::string PathString(const std::filesystem::path& path);
// The path as text with '/' between its parts, as a link or a scenario file writes it.
std::string GenericPathString(const std::filesystem::path& path);

// `name` in the folder, as text: on Windows with the separator the folder is written with, '/' when
// it has only those, so that the outputs' paths read as the user wrote the folder.
std::string JoinedPath(const std::string& folder, const std::string& name);

// The file's real path, links resolved, so that two names of one file give one text (on Windows
// in the case the file system keeps, whatever case it was named in); the path made absolute where
// the file does not exist yet.
std::string RealPath(const std::string& path);
// The path as the system compares names: as it is on POSIX, in capitals on Windows, where names
// that differ only in case are one file's.
std::string SameFileKey(const std::string& path);

// The characters that end a folder's name in a path: '/', and on Windows '\\' too.
std::string_view PathSeparators();

// An absolute path as a link leads to it from anywhere, percent-encoded.
std::string FileLink(const std::filesystem::path& absolute);
