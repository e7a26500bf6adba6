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

std::string RealPath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(SystemPath(path), error);
    if (error)
        absolute = SystemPath(path);
    const std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    return PathString(error ? absolute.lexically_normal() : real);
}

std::string SameFileKey(const std::string& path)
{
    return path;
}
