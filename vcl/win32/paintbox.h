#pragma once
// The window of a control that paints itself (a lamp, a bevel): the face, then the control's own
// Paint on a canvas scaled to the window's density. Clicks pass through it to what lies beneath.
#include "vcl/control.h"
#include "vcl/win32/canvas.h"
#include "vcl/win32/peer.h"

class TWin32PaintBox : public TWin32Peer<TControlPeer> {
public:
    explicit TWin32PaintBox(const TControl& control)
        : TWin32Peer(CreateChildWindow(PaintBoxClass, 0)),
          control_(control)
    {
    }

    std::optional<LRESULT> Message(HWND window, UINT message, WPARAM, LPARAM) override
    {
        switch (message) {
        case WM_NCHITTEST:
            return HTTRANSPARENT;
        case WM_ERASEBKGND:
            return 1; // painted whole below
        case WM_PAINT: {
            PAINTSTRUCT paint;
            const HDC dc = BeginPaint(window, &paint);
            RECT inside;
            GetClientRect(window, &inside);
            FillRect(dc, &inside, FaceBrush());
            TWin32Canvas canvas(dc, Dpi());
            control_.Paint(canvas);
            EndPaint(window, &paint);
            return 0;
        }
        default:
            return std::nullopt;
        }
    }

private:
    const TControl& control_;
};
