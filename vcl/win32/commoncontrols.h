#pragma once
// The common controls library, loaded when the program's window is made rather than as the
// program starts: a program that never makes a window (tavrelo-run's runs without --show) never
// loads it, and so never starts the display driver that loading it starts (under wine, a
// connection to the X server for every run).
#include "vcl/win32/system.h"

// Loads the library and registers its classes of `classes` (ICC_*); false when it cannot.
bool StartCommonControls(DWORD classes);

// The library's subclassing of a window. Without the library they do nothing; the program's
// window is then never made, and so neither is any other.
bool SubclassWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id, DWORD_PTR data);
bool UnsubclassWindow(HWND window, SUBCLASSPROC procedure, UINT_PTR id);
LRESULT DefaultSubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
