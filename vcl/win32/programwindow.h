#pragma once
// The program's own window: hidden, never shown. The timers tick on it, and a control's window
// waits in it until its control is placed on a form. Made on first use, with the backend's window
// classes, the common controls and COM (which accessibility's objects need).
#include "vcl/win32/system.h"

#include <functional>

// The backend's own window classes; their procedure is the system's default, the rest is done
// by the subclass of each window (vcl/win32/window.h).
inline constexpr const wchar_t* FormClass = L"TavreloForm";
inline constexpr const wchar_t* PaintBoxClass = L"TavreloPaintBox";

// Null when no window can be made, as when there is no display.
HWND ProgramWindow();
// At the very end: the window and what was started with it go.
void CloseProgramWindow();

// Called with the id of each timer of the program's window as it fires.
void OnProgramTimer(std::function<void(UINT_PTR id)> handler);

// A child window of the backend's, in `parent` or, by default, in the program's window until its
// control is placed on a form. Each gets an id of its own, never IDOK or IDCANCEL, which dialog
// keys send.
HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle = 0, HWND parent = nullptr);
