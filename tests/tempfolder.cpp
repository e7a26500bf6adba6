#include "tests/tempfolder.h"

#include <filesystem>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <cstdlib>
#endif

#include "tests/files.h"

namespace fs = std::filesystem;

TTempFolder::TTempFolder()
{
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error)
        return;
#ifdef _WIN32
    // A name no other process can have taken: created, not found free.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
        const fs::path candidate = base / ("tavrelo-test-" + std::to_string(random()));
        if (fs::create_directory(candidate, error))
            path_ = Utf8(candidate);
    }
#else
    std::string pattern = (base / "tavrelo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
#endif
}

std::string TTempFolder::FilePath(const std::string& name) const
{
#ifdef _WIN32
    return path_ + "\\" + name;
#else
    return path_ + "/" + name;
#endif
}

TTempFolder::~TTempFolder()
{
    if (path_.empty())
        return;
    std::error_code error;
    fs::remove_all(FsPath(path_), error);
}
