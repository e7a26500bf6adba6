// On POSIX systems the arguments are bytes, and the runner takes them as they are.
#include "runner/base/arguments.h"

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}
