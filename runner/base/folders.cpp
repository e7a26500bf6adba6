#include "runner/base/folders.h"

#include <filesystem>

#include "runner/base/systemfile.h"
#include "runner/base/systempath.h"
#include "runner/base/text.h"

namespace fs = std::filesystem;

std::string TMadeFolders::Make(const std::string& folder)
{
    std::error_code error;
    const fs::path wanted = SystemPath(folder);
    std::vector<fs::path> missing;
    for (fs::path at = wanted.lexically_normal(); !at.empty() && !fs::exists(at, error); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path())
            break;
    }
    fs::create_directories(wanted, error);
    std::error_code asked; // the error of making them stays in `error`
    for (auto at = missing.rbegin(); at != missing.rend(); ++at)
        if (fs::is_directory(*at, asked))
            made_.push_back(PathString(*at));
    if (!fs::is_directory(wanted, asked))
        return "cannot make the folder " + PathText(folder) + ": " + error.message();
    return {};
}

void TMadeFolders::RemoveEmpty()
{
    for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) {
        std::error_code error;
        const fs::path path = SystemPath(*folder);
        if (fs::is_empty(path, error) && !error)
            fs::remove(path, error);
    }
    made_.clear();
}

std::string UnwritableReason(const std::string& file)
{
    TSystemFile probe;
    const std::string made = probe.CreateBeside(file);
    if (made.empty())
        return probe.Reason();
    probe.Close();
    RemoveFile(made);
    return {};
}

std::string WritableProblem(const std::string& file)
{
    const std::string reason = UnwritableReason(file);
    return reason.empty() ? reason : "cannot write " + PathText(file) + ": " + reason;
}
