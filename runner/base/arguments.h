#pragma once
// The program's arguments as UTF-8 text, whatever the system hands over.
#include <string>
#include <vector>

// The arguments after the program's name.
std::vector<std::string> ProgramArguments(int argc, char** argv);
