// A program's resources as Windows reads them, built into this test from the program's own .rc:
// the icon MAINICON at every size, the version information from the project's version, and the
// manifest in force (a manifest Windows cannot read stops the program from starting at all).
#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::wstring Widen(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text)); // ASCII only
}

// The icon group's directory as stored (winuser.h has no type for it).
#pragma pack(push, 2)
struct IconDirectoryEntry {
    BYTE width; // 0 means 256
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

std::wstring VersionString(const std::wstring& name)
{
    wchar_t path[MAX_PATH];
    REQUIRE(GetModuleFileNameW(nullptr, path, MAX_PATH) > 0);
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    REQUIRE(size > 0);
    std::string data(size, '\0');
    REQUIRE(GetFileVersionInfoW(path, 0, size, data.data()));
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = L"\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueW(data.data(), key.c_str(), &value, &length) || length == 0)
        return L"(none)";
    return static_cast<const wchar_t*>(value);
}

} // namespace

TEST_CASE("MAINICON holds every size from 16 to 256 pixels in 32-bit colour")
{
    const HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, L"MAINICON", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    REQUIRE(found != nullptr);
    const auto* directory = static_cast<const IconDirectory*>(LockResource(LoadResource(self, found)));
    REQUIRE(directory != nullptr);
    std::set<int> sizes;
    for (int i = 0; i < directory->count; ++i) {
        const IconDirectoryEntry& entry = directory->entries[i];
        CHECK(entry.width == entry.height);
        CHECK(entry.bitsPerPixel == 32);
        sizes.insert(entry.width == 0 ? 256 : entry.width);
    }
    CHECK(sizes == std::set<int>{16, 22, 24, 32, 48, 64, 128, 256});

    CHECK(LoadIconW(self, L"MAINICON") != nullptr);
    for (const int size : {16, 32, 48, 256}) {
        CAPTURE(size);
        const auto icon = static_cast<HICON>(LoadImageW(self, L"MAINICON", IMAGE_ICON, size, size, 0));
        REQUIRE(icon != nullptr);
        ICONINFO info{};
        REQUIRE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        CHECK(bitmap.bmWidth == size);
        CHECK(bitmap.bmHeight == size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST_CASE("the version information carries the project's version and the program's name")
{
    CHECK(VersionString(L"ProductVersion") == Widen(TAVRELO_VERSION));
    CHECK(VersionString(L"FileVersion") == Widen(TAVRELO_VERSION));
    CHECK(VersionString(L"OriginalFilename") == Widen(TAVRELO_PROGRAM));
    CHECK(VersionString(L"ProductName") == L"Tavrelo Test");

    unsigned major = 0, minor = 0, patch = 0;
    REQUIRE(std::sscanf(TAVRELO_VERSION, "%u.%u.%u", &major, &minor, &patch) == 3);
    wchar_t path[MAX_PATH];
    REQUIRE(GetModuleFileNameW(nullptr, path, MAX_PATH) > 0);
    std::string data(GetFileVersionInfoSizeW(path, nullptr), '\0');
    REQUIRE(GetFileVersionInfoW(path, 0, static_cast<DWORD>(data.size()), data.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    REQUIRE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    CHECK(fixed->dwFileVersionMS == MAKELONG(minor, major));
    CHECK(fixed->dwFileVersionLS == MAKELONG(0, patch));
    CHECK(fixed->dwProductVersionMS == fixed->dwFileVersionMS);
}

TEST_CASE("the manifest is in force: UTF-8 code page, common controls 6, per-monitor DPI awareness")
{
    CHECK(GetACP() == CP_UTF8);

    // The common controls 6 in the process's activation context, and a message only they
    // answer. (Wine loads them but says 5.81 from DllGetVersion, so the version is not asked.)
    ACTCTX_SECTION_KEYED_DATA redirection{};
    redirection.cbSize = sizeof redirection;
    CHECK(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION, L"comctl32.dll",
                                   &redirection));
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    REQUIRE(InitCommonControlsEx(&controls));
    const HWND button =
        CreateWindowW(L"Button", L"Stop", BS_PUSHBUTTON, 0, 0, 75, 25, nullptr, nullptr, nullptr, nullptr);
    REQUIRE(button != nullptr);
    SIZE ideal{};
    CHECK(SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) == TRUE);
    DestroyWindow(button);

    CHECK(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()) == DPI_AWARENESS_PER_MONITOR_AWARE);
}
