#pragma once
// The Win32 headers, as the backend includes them.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
