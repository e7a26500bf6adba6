// The Windows console: a handle is one when the console answers for its mode (the C library's
// isatty would take the NUL device for one too); escape sequences need its virtual terminal
// mode, and UTF-8 its output code page.
#include "runner/base/console.h"

#include <cstdlib>
#include <io.h>
#include <windows.h>

namespace {

UINT codePageBefore = 0; // the console's output code page as the program found it

void RestoreCodePage()
{
    ::SetConsoleOutputCP(codePageBefore);
}

} // namespace

bool IsTerminal(std::FILE* stream)
{
    if (!stream)
        return false;
    const HANDLE handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode))
        return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) ||
        ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void UseUtf8Console()
{
    // The console is the user's after the program ends: its code page goes back as it was.
    codePageBefore = ::GetConsoleOutputCP();
    if (codePageBefore == 0 || codePageBefore == CP_UTF8 || !::SetConsoleOutputCP(CP_UTF8))
        return;
    std::atexit(RestoreCodePage);
}
