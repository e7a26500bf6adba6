// Terminals on POSIX systems take UTF-8 and the escape sequences as they are.
#include "runner/base/console.h"

#include <unistd.h>

bool IsTerminal(std::FILE* stream)
{
    return stream && ::isatty(::fileno(stream));
}

void UseUtf8Console() {}
