// tavrelo-run on Linux: the runner on the headless backend alone (runner/cli/windowprogram.h).
#include <string>
#include <vector>

#include "runner/base/arguments.h"
#include "runner/cli/program.h"
#include "runner/cli/windowprogram.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    if (const std::optional<int> status = HandWindowedRunOver(arguments))
        return *status;
    return RunProgram(arguments);
}
