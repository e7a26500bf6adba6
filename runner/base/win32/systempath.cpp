// Paths on Windows are UTF-16, converted from and to the runner's UTF-8.
#include "runner/base/systempath.h"

#include <algorithm>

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
    const std::string root = GenericPathString(absolute.root_name());
    const std::string rest = GenericPathString(absolute.root_directory() / absolute.relative_path());
    if (root.rfind("//", 0) == 0)
        return "file:" + PercentEncoded(root + rest);
    return "file:///" + root + PercentEncoded(rest);
}

std::string JoinedPath(const std::string& folder, const std::string& name)
{
    std::string joined = PathString(SystemPath(folder) / SystemPath(name));
    if (folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos)
        std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}
