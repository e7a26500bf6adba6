#pragma once
// What every Win32 peer has in common: the window that shows the control, owned by the peer and
// scaled to its screen's density (the control's place and font are the design's, at 96 dpi),
// and what assistive technology calls it. Each kind's peer (vcl/win32/scrollbar.cpp, ...)
// derives from TWin32Peer or TWin32WinPeer over its peer interface, and adds what only its kind
// shows.

#include <string>

#include "vcl/peers.h"
#include "vcl/win32/programwindow.h"
#include "vcl/win32/style.h"
#include "vcl/win32/system.h"
#include "vcl/win32/text.h"
#include "vcl/win32/window.h"
#include "vcl/wincontrol.h"

// The window a peer's children stand in.
HWND ContainerOf(const TControlPeer& peer);

// An arrow key on a control that has no use for it (a check box, a push button) moves the focus
// as Tab does: Right and Down to the next stop of the form's Tab cycle, Left and Up back, round
// the ends. True when `key` is an arrow.
bool ArrowMovesFocus(const TWinControl& control, WPARAM key);

template <class Interface>
class TWin32Peer : public Interface, public TWin32Window {
public:
    // Takes the window over, made by CreateChildWindow; the font is the control's, set right after.
    explicit TWin32Peer(HWND window) { SetHandle(window); }

    ~TWin32Peer() override
    {
        if (Handle())
            DestroyWindow(Handle());
        if (font_)
            DeleteObject(font_);
    }

    void SetParent(TWinControlPeer* parent) override
    {
        ::SetParent(Handle(), parent ? ContainerOf(*parent) : ProgramWindow());
        Rescale(); // the new parent's screen may have another density
    }

    void SetName(const std::string&) override {}

    void SetBounds(int left, int top, int width, int height) override
    {
        bounds_ = {left, top, left + width, top + height};
        ApplyBounds();
    }

    void SetText(const std::string& text) override { SetWindowTextW(Handle(), Widen(text).c_str()); }
    void SetEnabled(bool enabled) override { EnableWindow(Handle(), enabled); }

    void SetFont(const TFont& font) override
    {
        fontSpec_ = FontSpec(font);
        ApplyFont();
    }

    void SetAccessibleText(const std::string& name, const std::string& description) override
    {
        // Told only when it changes, as a screen reader speaks what it is told.
        const std::wstring newName = Widen(name);
        const std::wstring newDescription = Widen(description);
        const bool nameChanged = newName != accessibleName_;
        const bool descriptionChanged = newDescription != accessibleDescription_;
        accessibleName_ = newName;
        accessibleDescription_ = newDescription;
        if (nameChanged)
            RaiseAccessibleEvent(EVENT_OBJECT_NAMECHANGE);
        if (descriptionChanged)
            RaiseAccessibleEvent(EVENT_OBJECT_DESCRIPTIONCHANGE);
    }

    void Invalidate() override { InvalidateRect(Handle(), nullptr, TRUE); }

    std::wstring AccessibleName() const override { return accessibleName_; }
    std::wstring AccessibleDescription() const override { return accessibleDescription_; }

    void Rescale() override
    {
        ApplyFont();
        ApplyBounds();
    }

protected:
    // The density of the screen the window stands on.
    UINT Dpi() const
    {
        const UINT dpi = GetDpiForWindow(Handle());
        return dpi != 0 ? dpi : 96;
    }
    // The design's place, in the parent's pixels: each edge scaled, so neighbours stay neighbours.
    RECT ScreenBounds() const
    {
        const UINT dpi = Dpi();
        return {Scaled(bounds_.left, dpi), Scaled(bounds_.top, dpi), Scaled(bounds_.right, dpi),
                Scaled(bounds_.bottom, dpi)};
    }
    const RECT& DesignBounds() const { return bounds_; }

    virtual void ApplyBounds()
    {
        const RECT place = ScreenBounds();
        SetWindowPos(Handle(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    virtual void ApplyFont()
    {
        const HFONT old = font_;
        font_ = CreateFontAt(fontSpec_, Dpi());
        SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
        if (old)
            DeleteObject(old);
    }

    HFONT Font() const { return font_; }
    COLORREF TextColour() const { return ColourRef(fontSpec_.colour); }

    // The text in the font's colour on the face, for a control the system paints (WM_CTLCOLOR*).
    HBRUSH OnFace(HDC dc) const
    {
        SetTextColor(dc, TextColour());
        SetBkColor(dc, FaceColour());
        return FaceBrush();
    }

private:
    RECT bounds_{};
    TFontSpec fontSpec_;
    HFONT font_ = nullptr;
    std::wstring accessibleName_;
    std::wstring accessibleDescription_;
};

// A peer of a control that takes the keyboard focus.
template <class Interface>
class TWin32WinPeer : public TWin32Peer<Interface> {
public:
    TWin32WinPeer(HWND window, TWinControl& control) : TWin32Peer<Interface>(window), control_(control) {}

    void SetTabStop(bool tabStop) override { SetStyle(FocusWindow(0), WS_TABSTOP, tabStop); }

    void SetFocus(int part) override
    {
        if (HWND window = FocusWindow(part))
            FocusFromCode(window);
    }

    void FocusTaken(HWND window, TFocusCause cause) override { control_.Entered(cause, PartOf(window)); }

protected:
    // The window of a part that takes the focus (a radio group's item); null for none.
    virtual HWND FocusWindow(int part) const { return part == 0 ? this->Handle() : nullptr; }
    virtual int PartOf(HWND) const { return 0; }

    // Moves the focus for the control, which reports the move itself.
    static void FocusFromCode(HWND window)
    {
        const TFocusCauseScope reported(std::nullopt);
        if (TWin32Window* form = WindowOf(GetAncestor(window, GA_ROOT)))
            form->RequestFocus(window);
    }

    static void SetStyle(HWND window, LONG_PTR bits, bool on)
    {
        if (!window)
            return;
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        SetWindowLongPtrW(window, GWL_STYLE, on ? (style | bits) : (style & ~bits));
    }

    TWinControl& Control() const { return control_; }

private:
    TWinControl& control_;
};

// The peer of each control kind, one file each.
class TBevel;
class TButton;
class TCheckBox;
class TEdit;
class TForm;
class TLabel;
class TRadioGroup;
class TScrollBar;
class TShape;
class TUpDown;
std::unique_ptr<TFormPeer> MakeWin32Peer(TForm& form);
std::unique_ptr<TLabelPeer> MakeWin32Peer(TLabel& label);
std::unique_ptr<TControlPeer> MakeWin32Peer(TBevel& bevel);
std::unique_ptr<TControlPeer> MakeWin32Peer(TShape& shape);
std::unique_ptr<TEditPeer> MakeWin32Peer(TEdit& edit);
std::unique_ptr<TUpDownPeer> MakeWin32Peer(TUpDown& upDown);
std::unique_ptr<TCheckBoxPeer> MakeWin32Peer(TCheckBox& box);
std::unique_ptr<TRadioGroupPeer> MakeWin32Peer(TRadioGroup& group);
std::unique_ptr<TScrollBarPeer> MakeWin32Peer(TScrollBar& bar);
std::unique_ptr<TWinControlPeer> MakeWin32Peer(TButton& button);
