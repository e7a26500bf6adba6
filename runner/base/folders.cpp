#include "runner/base/folders.h"

#include <filesystem>

#include "runner/base/outputfile.h"
#include "runner/base/text.h"

namespace fs = std::filesystem;

std::string TMadeFolders::Make(const std::string& folder)
{
    std::error_code error;
    std::vector<fs::path> missing;
    for (fs::path at = fs::path(folder).lexically_normal(); !at.empty() && !fs::exists(at, error);
         at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    fs::create_directories(folder, error);
    for (auto at = missing.rbegin(); at != missing.rend(); ++at)
        if (fs::is_directory(*at))
            made_.push_back(at->string());
    if (!fs::is_directory(folder))
        return "cannot make the folder " + PathText(folder) + ": " + error.message();
    return {};
}

void TMadeFolders::RemoveEmpty()
{
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) {
        std::error_code error;
        if (fs::is_empty(*folder, error) && !error)
            fs::remove(*folder, error);
    }
    made_.clear();
}

std::string WritableProblem(const std::string& file)
{
    TOutputFile probe(file);
    if (!probe.Open())
        return probe.Problem();
    probe.Discard();
    return {};
}
