#include "runner/cli/windowprogram.h"

#include <cstdio>
#include <filesystem>

#include "runner/base/handover.h"
#include "runner/base/systemfile.h"
#include "runner/cli/exitstatus.h"
#include "runner/cli/options.h"

namespace {

constexpr const char* windowProgram = "tavrelo-run-window";

// Beside this program in the build, or where it is installed (TAVRELO_WINDOW_PROGRAM, from the
// folder of the programs); found from this program's own file, never from the search path.
std::vector<std::string> Candidates()
{
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return {};
    // The folder is the system's own, links resolved: ".." can be taken by the name.
    const auto at = [&folder](const char* path) {
        return (std::filesystem::path(folder) / path).lexically_normal().string();
    };
    return {at(windowProgram), at(TAVRELO_WINDOW_PROGRAM)};
}

} // namespace

std::optional<int> HandWindowedRunOver(const std::vector<std::string>& arguments)
{
    TOptions options;
    try {
        options = ParseOptions(arguments);
    } catch (const EUsage&) {
        return std::nullopt;
    }
    if (options.help || options.version || (!options.show && options.record.empty()))
        return std::nullopt;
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
