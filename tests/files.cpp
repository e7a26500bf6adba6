#include "tests/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#endif

namespace fs = std::filesystem;

fs::path FsPath(const std::string& path)
{
#ifdef _WIN32
    return fs::path(std::u8string(path.begin(), path.end()));
#else
    return fs::path(path);
#endif
}

std::string Utf8(const fs::path& path)
{
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

std::string Native(std::string path)
{
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

std::string ReadText(const std::string& path)
{
    std::error_code error;
    std::ifstream file(FsPath(path), std::ios::binary);
    if (!file || fs::is_directory(FsPath(path), error))
        return "(missing)";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool WriteIn(const std::string& folder, const std::string& name, std::string_view bytes)
{
    const fs::path path = FsPath(folder) / FsPath(name);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(FsPath(path), error));
}

long long FileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(FsPath(path), error);
    return error ? -1 : static_cast<long long>(size);
}

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(FsPath(folder), error), end; !error && entry != end; entry.increment(error))
        if (!entry->is_directory(error))
            names.push_back(Utf8(entry->path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef _WIN32

namespace {

std::string SystemReason(DWORD error)
{
    wchar_t* message = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring text = length ? std::wstring(message, length) : std::wstring();
    LocalFree(message);
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
        text.pop_back();
    return Utf8(fs::path(text));
}

} // namespace

std::string MissingFileReason()
{
    return SystemReason(ERROR_FILE_NOT_FOUND);
}

std::string MissingFolderReason()
{
    return SystemReason(ERROR_PATH_NOT_FOUND);
}

#else

std::string MissingFileReason()
{
    return std::strerror(ENOENT);
}

std::string MissingFolderReason()
{
    return std::strerror(ENOENT);
}

#endif
