// Paths on POSIX systems are bytes, and the runner's text is those bytes.
#include "runner/base/systempath.h"

#include "runner/base/text.h"

std::filesystem::path SystemPath(std::string_view text)
{
    return std::filesystem::path(std::string(text));
}

std::string PathString(const std::filesystem::path& path)
{
    return path.string();
}

std::string GenericPathString(const std::filesystem::path& path)
{
    return path.generic_string();
}

std::string_view PathSeparators()
{
    return "/";
}

std::string FileLink(const std::filesystem::path& absolute)
{
    return PercentEncoded(absolute.generic_string());
}

std::string JoinedPath(const std::string& folder, const std::string& name)
{
    return PathString(SystemPath(folder) / SystemPath(name));
}
