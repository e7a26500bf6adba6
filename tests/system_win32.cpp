// The platform layer's test helpers on Windows: a named pipe, NUL, TZ.
#include "tests/system.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <windows.h>

#include "runner/base/win32/wide.h"

TSpecialFiles::TSpecialFiles(const std::string&)
    : pipe("\\\\.\\pipe\\tavrelo-tst-system-" + std::to_string(::GetCurrentProcessId())),
      device("NUL"),
      missingReason(SystemReason(ERROR_FILE_NOT_FOUND))
{
    // A server end that never writes: a reader connects at once, and would wait for bytes.
    server_ = ::CreateNamedPipeW(Utf16(pipe).c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096,
                                 0, nullptr);
}

TSpecialFiles::~TSpecialFiles()
{
    if (server_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(server_);
}

std::vector<TPathCase> PathCases()
{
    return {
        {"examples\\bumper.scn", "examples\\bumper.scn", "examples", "bumper", "examples/bumper.scn"},
        {"examples/bumper.scn", "examples/bumper.scn", "examples", "bumper", "examples/bumper.scn"},
        {"examples/sub\\x.y.scn", "examples/sub\\x.y.scn", "examples/sub", "x.y", "examples/sub/x.y.scn"},
        {"C:\\runs\\x.scn", "C:\\runs\\x.scn", "C:\\runs", "x", "C:/runs/x.scn"},
        {"D:x.scn", "D:x.scn", "D:", "x", "D:x.scn"},
        {"\\\\server\\share\\x.scn", "\\\\server\\share\\x.scn", "\\\\server\\share", "x", "//server/share/x.scn"},
        {"caf\xc3\xa9\\\xf0\x9f\x98\x80.scn", "caf\xc3\xa9\\\xf0\x9f\x98\x80.scn", "caf\xc3\xa9", "\xf0\x9f\x98\x80",
         "caf\xc3\xa9/\xf0\x9f\x98\x80.scn"},
        // UTF-16 has no form for bytes that are no UTF-8: they become U+FFFD.
        {"logs\\bad\xff.csv", "logs\\bad\xef\xbf\xbd.csv", "logs", "bad\xef\xbf\xbd", "logs/bad\xef\xbf\xbd.csv"},
    };
}

std::vector<std::string> OtherWaysToX()
{
    return {"a\\x.scn", "a\\\\x.scn", "a/.\\x.scn"};
}

TZoneForTest::TZoneForTest(const char* zone)
{
    if (const char* before = std::getenv("TZ")) {
        before_ = before;
        had_ = true;
    }
    ::_putenv_s("TZ", zone);
    ::_tzset();
}

TZoneForTest::~TZoneForTest()
{
    ::_putenv_s("TZ", had_ ? before_.c_str() : "");
    ::_tzset();
}

bool OnWindows()
{
    return true;
}

std::vector<TJoinCase> JoinCases()
{
    return {
        {"out", "x", "out\\x"},
        {"build/out", "x", "build/out/x"},
        {"build\\out", "x", "build\\out\\x"},
        {"build/out\\", "x", "build/out\\x"},
        {"C:/runs", "x", "C:/runs/x"},
        {"C:", "x", "C:x"},
        {"", "x", "x"},
    };
}

std::vector<TLinkCase> LinkCases()
{
    return {
        {"C:\\runs\\x.csv", "file:///C:/runs/x.csv"},
        {"D:\\two words\\caf\xc3\xa9.csv", "file:///D:/two%20words/caf%C3%A9.csv"},
        {"\\\\server\\share\\x.csv", "file://server/share/x.csv"},
    };
}
