// The Windows console. A handle is one when the console answers for its mode (the C library's
// isatty would take the NUL device for one too). The C library does not hand UTF-8 to a console
// as it is: it reads the bytes in its own locale's code page, and may write a character's bytes
// one call at a time. So standard output and error, where they are the console, are turned into
// a pipe, and a thread of ours hands what comes through it to the console as UTF-16, whole
// characters only; files and pipes get the bytes unchanged.
#include "runner/base/console.h"

#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <thread>
#include <windows.h>

#include "runner/base/win32/wide.h"

namespace {

constexpr int outputs[] = {1, 2}; // standard output and error

HANDLE console = INVALID_HANDLE_VALUE; // the console the thread writes to
bool redirected[3] = {};               // the descriptors now led through the pipe
int pipeEnd = -1;                      // the pipe's writing end, for the descriptors
std::thread* writer = nullptr;

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

HANDLE HandleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// How much of the text is whole characters: a sequence cut short at its end waits for the rest.
std::size_t WholeCharacters(const std::string& text)
{
    for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

void Show(const std::string& text)
{
    const std::wstring wide = Utf16(text);
    for (std::size_t done = 0; done < wide.size();) {
        DWORD written = 0;
        if (!::WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(wide.size() - done), &written, nullptr) ||
            written == 0)
            return; // the console has gone
        done += written;
    }
}

void CarryToConsole(int from)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        const int got = ::_read(from, buffer, sizeof buffer);
        if (got <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(got));
        const std::size_t whole = WholeCharacters(pending);
        Show(pending.substr(0, whole));
        pending.erase(0, whole);
    }
    Show(pending);
    ::_close(from);
}

// At the program's end, everything written reaches the console before it goes.
void Finish()
{
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : outputs)
        if (redirected[fd])
            ::_close(fd);
    ::_close(pipeEnd);
    writer->join();
}

} // namespace

bool IsTerminal(std::FILE* stream)
{
    if (!stream)
        return false;
    const int fd = ::_fileno(stream);
    const HANDLE handle = fd >= 0 && fd < 3 && redirected[fd] ? console : HandleOf(fd);
    DWORD mode = 0;
    if (!IsConsole(handle) || !::GetConsoleMode(handle, &mode))
        return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) ||
        ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

void UseUtf8Console()
{
    if (writer)
        return;
    bool any = false;
    for (int fd : outputs) {
        redirected[fd] = IsConsole(HandleOf(fd));
        any = any || redirected[fd];
    }
    if (!any)
        return;
    // A handle of our own on the console: the descriptors' handles go as they are led elsewhere.
    console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
    int ends[2] = {-1, -1};
    if (!IsConsole(console) || ::_pipe(ends, 1 << 16, _O_BINARY | _O_NOINHERIT) != 0) {
        redirected[1] = redirected[2] = false;
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    for (int fd : outputs)
        if (redirected[fd]) {
            ::_dup2(ends[1], fd);
            ::_setmode(fd, _O_TEXT);
        }
    // Each call's text goes through at once, as it would to the console itself.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    pipeEnd = ends[1];
    writer = new std::thread(CarryToConsole, ends[0]);
    std::atexit(Finish);
}
