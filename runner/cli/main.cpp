// tavrelo-run: runs scenario files against the test bench's window and controller in virtual
// time, and reports. See runner/program.h and tavrelo-run(1).
#include <string>
#include <vector>

#include "runner/base/arguments.h"
#include "runner/base/console.h"
#include "runner/cli/program.h"

int main(int argc, char** argv)
{
    UseUtf8Console();
    return RunProgram(ProgramArguments(argc, argv));
}
