#include "runner/cli/console.h"

#include <cstdio>

void Print(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
}

void PrintResult(TStatus status, const std::string& text)
{
    Print(std::string(StatusRow(status).console) + " " + text);
}

void PrintError(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stderr);
}
