#pragma once
// Text between the runner (UTF-8) and the Win32 API (UTF-16), for the Windows sources of the
// platform layer. Neither direction ever fails: what does not convert becomes U+FFFD.
#include <string>
#include <string_view>

std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);

// The system's message for an error code, without its closing full stop and line break.
std::string SystemReason(unsigned long error);
// The message for the calling thread's last error.
std::string LastReason();
