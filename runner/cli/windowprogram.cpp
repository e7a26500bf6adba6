#include "runner/cli/windowprogram.h"

#include <cstdio>
#include <filesystem>

#include "runner/base/handover.h"
#include "runner/base/systemfile.h"
#include "runner/cli/exitstatus.h"
#include "runner/cli/options.h"

namespace {

// Beside this program in the build, or where it is installed (TAVRELO_WINDOW_PROGRAM, from the
// folder of the programs); found from this program's own file, never from the search path.
std::vector<std::string> Candidates()
{
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return {};
    // The folder is the system's own, links resolved: ".." can be taken by the name.
    const auto at = [&folder](const std::filesystem::path& path) {
        return (std::filesystem::path(folder) / path).lexically_normal().string();
    };
    const std::filesystem::path installed = TAVRELO_WINDOW_PROGRAM;
    return {at(installed.filename()), at(installed)};
}

} // namespace

int HandWindowedRunOver(const TOptions& options, const std::vector<std::string>& arguments)
{
    std::string reason = "this program's own file cannot be found";
    for (const std::string& candidate : Candidates()) {
        if (!NameTaken(candidate)) {
            reason = candidate + " is not installed";
            continue;
        }
        reason = candidate + ": " + ReplaceProcess(candidate, "tavrelo-run", arguments);
        break;
    }
    std::fprintf(stderr, "tavrelo-run: %s needs the window program, and %s\n", options.show ? "--show" : "--record",
                 reason.c_str());
    return ExitCannotRun;
}
