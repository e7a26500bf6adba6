// The file calls on Windows: names in UTF-16, files read that others may remove meanwhile (as on
// POSIX), files written that are the program's alone until closed (wine would let them be
// removed and never tell), the system's messages for its errors.
#define _CRT_RAND_S // rand_s, the system's random numbers, for temporary names
#include <cstdlib>

#include "runner/base/systemfile.h"

#include <algorithm>
#include <windows.h>

#include "runner/base/systempath.h"
#include "runner/base/win32/wide.h"

namespace {

HANDLE Handle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t Held(HANDLE handle)
{
    return reinterpret_cast<std::intptr_t>(handle);
}

// One call moves at most this many bytes: ReadFile and WriteFile count in 32 bits.
constexpr std::size_t mostAtOnce = std::size_t(1) << 30;

HANDLE CreateNewFile(const std::string& path)
{
    return ::CreateFileW(SystemPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Six letters or digits from the system's random numbers.
std::string RandomSuffix()
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    for (int i = 0; i < 6; ++i) {
        unsigned int number = 0;
        if (rand_s(&number) != 0)
            number = static_cast<unsigned int>(::GetTickCount64()) * 2654435761u + static_cast<unsigned int>(i);
        suffix += letters[number % (sizeof letters - 1)];
    }
    return suffix;
}

} // namespace

TSystemFile::~TSystemFile()
{
    if (IsOpen())
        ::CloseHandle(Handle(handle_));
}

bool TSystemFile::Failed()
{
    reason_ = LastReason();
    return false;
}

bool TSystemFile::OpenToRead(const std::string& path)
{
    // Backup semantics opens a folder too, so that it can be named as one; a pipe or a device
    // opens at once or fails, and Describe tells it from a file.
    const HANDLE handle =
        ::CreateFileW(SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Failed();
    handle_ = Held(handle);
    return true;
}

bool TSystemFile::CreateNew(const std::string& path)
{
    const HANDLE handle = CreateNewFile(path);
    if (handle == INVALID_HANDLE_VALUE)
        return Failed();
    handle_ = Held(handle);
    return true;
}

std::string TSystemFile::CreateBeside(const std::string& path)
{
    const std::size_t end = path.find_last_of("/\\:");
    const std::string folder = end == std::string::npos ? std::string() : path.substr(0, end + 1);
    const std::string name = end == std::string::npos ? path : path.substr(end + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = folder + "." + name + "." + RandomSuffix();
        const HANDLE handle = CreateNewFile(temporary);
        if (handle != INVALID_HANDLE_VALUE) {
            handle_ = Held(handle);
            return temporary;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    Failed();
    return {};
}

bool TSystemFile::Describe(TFileKind& kind, std::uint64_t& size)
{
    kind = TFileKind::Other;
    size = 0;
    const DWORD type = ::GetFileType(Handle(handle_));
    if (type == FILE_TYPE_UNKNOWN && ::GetLastError() != NO_ERROR)
        return Failed();
    if (type != FILE_TYPE_DISK)
        return true; // a pipe, a console, a device
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(Handle(handle_), &information))
        return Failed();
    kind = information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? TFileKind::Folder : TFileKind::Regular;
    size = std::uint64_t(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
    return true;
}

bool TSystemFile::Read(char* into, std::size_t size, std::size_t& got)
{
    DWORD read = 0;
    if (!::ReadFile(Handle(handle_), into, static_cast<DWORD>(std::min(size, mostAtOnce)), &read, nullptr)) {
        if (::GetLastError() == ERROR_BROKEN_PIPE || ::GetLastError() == ERROR_HANDLE_EOF) {
            got = 0;
            return true;
        }
        return Failed();
    }
    got = read;
    return true;
}

bool TSystemFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(Handle(handle_), bytes.data(), static_cast<DWORD>(std::min(bytes.size(), mostAtOnce)),
                         &written, nullptr))
            return Failed();
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return Failed();
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool TSystemFile::Sync()
{
    return ::FlushFileBuffers(Handle(handle_)) || Failed();
}

bool TSystemFile::Unlinked()
{
    // A file this program writes cannot be removed while open; any other that was removed waits
    // for its last handle to go (its disposition says so), or has no name left at once.
    FILE_STANDARD_INFO information{};
    if (!::GetFileInformationByHandleEx(Handle(handle_), FileStandardInfo, &information, sizeof information))
        return false;
    return information.DeletePending || information.NumberOfLinks == 0;
}

bool TSystemFile::Close()
{
    if (!IsOpen())
        return true;
    const HANDLE handle = Handle(handle_);
    handle_ = closed;
    return ::CloseHandle(handle) || Failed();
}

std::string RenameOver(const std::string& from, const std::string& to)
{
    if (!::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastReason();
    return {};
}

TRenamed RenameNew(const std::string& from, const std::string& to, std::string& reason)
{
    if (::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return TRenamed::Done;
    const DWORD error = ::GetLastError();
    reason = SystemReason(error);
    return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? TRenamed::NameTaken : TRenamed::Failed;
}

bool RemoveFile(const std::string& path)
{
    return ::DeleteFileW(SystemPath(path).c_str());
}

bool NameTaken(const std::string& path)
{
    // The attributes of the name itself: a link is not followed.
    return ::GetFileAttributesW(SystemPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}
