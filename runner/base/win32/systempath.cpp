// Paths on Windows are UTF-16, converted from and to the runner's UTF-8.
#include "runner/base/systempath.h"

#include <algorithm>
#include <windows.h>

#include "runner/base/text.h"
#include "runner/base/win32/wide.h"

std::filesystem::path SystemPath(std::string_view text)
{
    return std::filesystem::path(Utf16(text));
}

std::string PathString(const std::filesystem::path& path)
{
    return Utf8(path.native());
}

std::string GenericPathString(const std::filesystem::path& path)
{
    // Each separator turned, none dropped: the library's generic form would make the two of a
    // network path's \\server one.
    std::wstring text = path.native();
    std::replace(text.begin(), text.end(), L'\\', L'/');
    return Utf8(text);
}

std::string_view PathSeparators()
{
    return "/\\";
}

std::string FileLink(const std::filesystem::path& absolute)
{
    // C:\folder\x.csv as file:///C:/folder/x.csv, \\server\share\x.csv as file://server/share/x.csv.
    // Read from the text: the standard library of GCC 12 knows no network path's root.
    const std::string generic = GenericPathString(absolute);
    if (generic.rfind("//", 0) == 0)
        return "file:" + PercentEncoded(generic);
    if (generic.size() >= 2 && generic[1] == ':')
        return "file:///" + generic.substr(0, 2) + PercentEncoded(generic.substr(2));
    return "file://" + PercentEncoded(generic);
}

std::string JoinedPath(const std::string& folder, const std::string& name)
{
    std::string joined = PathString(SystemPath(folder) / SystemPath(name));
    if (folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos)
        std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

namespace {

// The path of an existing file or folder as the file system spells it, links resolved; empty when
// it cannot be opened.
std::filesystem::path FinalPath(const std::filesystem::path& path)
{
    const HANDLE handle = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length);
        length = ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), 0);
    }
    ::CloseHandle(handle);
    if (length == 0 || length >= final.size())
        return {};
    final.resize(length);
    // \\?\C:\x as C:\x, \\?\UNC\server\share as \\server\share.
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + final.substr(8);
    if (final.rfind(L"\\\\?\\", 0) == 0)
        return final.substr(4);
    return final;
}

} // namespace

std::string RealPath(const std::string& path)
{
    namespace fs = std::filesystem;
    // Made absolute and its "." and ".." resolved by the name, as Windows resolves them (the
    // standard library of GCC 12 would take \\server\share for a folder of the current drive).
    const std::wstring given = SystemPath(path).native();
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    }
    full.resize(length < full.size() ? length : 0);
    const fs::path absolute = full.empty() ? fs::path(given) : fs::path(full);
    // The longest part that exists, as the file system has it, then the rest as written.
    fs::path rest;
    for (fs::path existing = absolute; !existing.empty(); existing = existing.parent_path()) {
        if (const fs::path final = FinalPath(existing); !final.empty())
            return PathString(rest.empty() ? final : final / rest);
        if (existing == existing.parent_path())
            break;
        rest = rest.empty() ? existing.filename() : existing.filename() / rest;
    }
    return PathString(absolute);
}

std::string SameFileKey(const std::string& path)
{
    // Names compare as NTFS compares them: each letter in its capital, whatever the language.
    std::wstring wide = Utf16(path);
    if (!wide.empty())
        ::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), static_cast<int>(wide.size()), wide.data(),
                        static_cast<int>(wide.size()), nullptr, nullptr, 0);
    return Utf8(wide);
}
