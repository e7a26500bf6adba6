#pragma once
// TWin32Window: what stands behind every window of the Win32 backend (a peer's, the program's
// own). Each window it adopts passes its messages through one subclass procedure, which
//   - hands the notifications a window receives about a child (WM_COMMAND, WM_NOTIFY, WM_HSCROLL,
//     WM_VSCROLL, WM_CTLCOLOR*) to the object behind that child, so that each reaches the peer
//     of the control that sent it, wherever the child stands (on a form, in a group box);
//   - tells the object when the window takes the keyboard focus, and how;
//   - answers WM_GETOBJECT with an accessible object that says what the control's core says;
//   - and lets no exception out to the system.
#include <optional>
#include <string>

#include "vcl/win32/system.h"
#include "vcl/wincontrol.h"

class TAccessibleWindow;

class TWin32Window {
public:
    TWin32Window() = default;
    virtual ~TWin32Window();
    TWin32Window(const TWin32Window&) = delete;
    TWin32Window& operator=(const TWin32Window&) = delete;

    // The window that shows the control; the one its children stand in.
    HWND Handle() const { return handle_; }

    // From the parent's window: notifications about `from`, one of this object's windows.
    virtual void Command(HWND /*from*/, UINT /*code*/) {}
    virtual std::optional<LRESULT> Notify(const NMHDR& /*header*/) { return std::nullopt; }
    // position: the 16 bits the message carries.
    virtual void Scroll(HWND /*from*/, int /*code*/, int /*position*/) {}
    // The brush to paint `from` on, with the text colour set in dc; null for the system's.
    virtual HBRUSH ControlColour(HWND /*from*/, HDC /*dc*/) { return nullptr; }

    // From the message loop: a key pressed while `window` has the focus, before the dialog
    // keys (Tab, arrows) are handled. True when it is handled here.
    virtual bool KeyDown(HWND /*window*/, WPARAM /*key*/, LPARAM /*flags*/) { return false; }
    // From the subclass procedure: `window` took the keyboard focus.
    virtual void FocusTaken(HWND /*window*/, TFocusCause /*cause*/) {}
    // A message to one of its windows, before the window's own procedure; answered when it
    // returns a result.
    virtual std::optional<LRESULT> Message(HWND /*window*/, UINT /*message*/, WPARAM, LPARAM) { return std::nullopt; }

    // What assistive technology says of Handle(), where the platform's own object says less:
    // empty, or 0, for the platform's own.
    virtual std::wstring AccessibleName() const { return {}; }
    virtual std::wstring AccessibleDescription() const { return {}; }
    virtual long AccessibleRole() const { return 0; }
    virtual std::optional<std::wstring> AccessibleValue() const { return std::nullopt; }

    // A form: Tab and the arrow keys move the focus among its controls. Every other window is
    // asked to focus `window` through its form.
    virtual bool IsForm() const { return false; }
    virtual void RequestFocus(HWND /*window*/) {}
    // Lays the window out again at its window's density (after a move to another monitor).
    virtual void Rescale() {}
    // Stands below every sibling, whatever the creation order: a frame that others stand on.
    virtual bool StandsBelow() const { return false; }

protected:
    // Makes the window Handle(), adopting it.
    void SetHandle(HWND window);
    // Routes the window's messages here (see above); it stays adopted until destroyed.
    void Adopt(HWND window);
    // Tells assistive technology that the name, description or value of Handle() changed.
    void RaiseAccessibleEvent(DWORD event) const;

private:
    static LRESULT CALLBACK SubclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR data);
    LRESULT Route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    TAccessibleWindow* accessible_ = nullptr;
};

// The object behind a window of the backend; null for any other window.
TWin32Window* WindowOf(HWND window);

// How the keyboard focus is moving now, which the control taking it is told: set around each
// message the loop hands out (a click, a key), and by a peer that moves the focus for its control
// (std::nullopt: the control reports the move itself). Otherwise the window came back to the front.
class TFocusCauseScope {
public:
    explicit TFocusCauseScope(std::optional<TFocusCause> cause);
    ~TFocusCauseScope();
    TFocusCauseScope(const TFocusCauseScope&) = delete;
    TFocusCauseScope& operator=(const TFocusCauseScope&) = delete;

private:
    std::optional<TFocusCause> previous_;
};
