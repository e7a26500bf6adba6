// tavrelo-run on Linux: the runner on the headless backend alone (runner/cli/windowprogram.h).
#include "runner/base/arguments.h"
#include "runner/cli/program.h"
#include "runner/cli/windowprogram.h"

int main(int argc, char** argv)
{
    return RunProgram(ProgramArguments(argc, argv), HandWindowedRunOver);
}
