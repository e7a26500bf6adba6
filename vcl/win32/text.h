#pragma once
// Text between the layer (UTF-8) and Win32's wide calls (UTF-16).
#include "vcl/win32/system.h"

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// The window's text, read in this process (another process's edit answers only WM_GETTEXT).
std::wstring WindowText(HWND window);
