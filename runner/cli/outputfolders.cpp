#include "runner/cli/outputfolders.h"

#include <filesystem>

#include "runner/base/systempath.h"
#include "runner/base/text.h"

namespace fs = std::filesystem;

std::string PrepareOutFolder(const std::string& out, TMadeFolders& made)
{
    std::error_code error;
    if (fs::exists(SystemPath(out), error) && !fs::is_directory(SystemPath(out), error))
        return "--out names a folder, and " + PathText(out) + " is a file";
    if (std::string problem = made.Make(out); !problem.empty())
        return problem;
    // A file made there and removed again.
    if (std::string reason = UnwritableReason(PathString(SystemPath(out) / "tavrelo-run")); !reason.empty())
        return "cannot write in " + PathText(out) + ": " + reason;
    return {};
}

std::string PrepareOutputFile(const std::string& file, TMadeFolders& made)
{
    std::error_code error;
    if (fs::is_directory(SystemPath(file), error))
        return "cannot write " + PathText(file) + ": it is a folder";
    const fs::path parent = SystemPath(file).parent_path();
    if (!parent.empty())
        if (std::string problem = made.Make(PathString(parent)); !problem.empty())
            return problem;
    return WritableProblem(file);
}
