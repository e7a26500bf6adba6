// tavrelo-run: runs scenario files against the test bench's window and controller in virtual
// time, and reports. See runner/program.h and tavrelo-run(1).
#include <string>
#include <vector>

#include "runner/cli/program.h"

int main(int argc, char** argv)
{
    return RunProgram(std::vector<std::string>(argv + 1, argv + argc));
}
