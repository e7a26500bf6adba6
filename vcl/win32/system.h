#pragma once
// The Win32 headers, as the backend includes them. Two names the layer gives its font charsets
// (vcl/graphics.h) are macros of the same value there: they are taken away, so the layer's
// constants stand whichever header comes first.
#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#undef ANSI_CHARSET
#undef DEFAULT_CHARSET
