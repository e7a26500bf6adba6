// On Windows the command line is UTF-16, and `argv` would be it in the code page: the line is
// split by the system's own rules and each argument converted to UTF-8.
#include "runner/base/arguments.h"

#include <windows.h>

#include "runner/base/win32/wide.h"

std::vector<std::string> ProgramArguments(int, char**)
{
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> text;
    for (int i = 1; arguments && i < count; ++i)
        text.push_back(Narrow(arguments[i]));
    ::LocalFree(arguments);
    return text;
}
