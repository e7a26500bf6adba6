// The scroll bar's peer: the system's scroll bar control keeps drawing, hit-testing, dragging
// and repeating held arrows; every request it makes (WM_HSCROLL to its parent: arrows, trough,
// keys, the thumb tracked and released, Home and End) goes to the control as a scroll code, and
// the thumb stands where the control puts it. A position set from outside (SBM_SETPOS from
// another program) is a request too. The control's steps, not the system's, decide each move.
#include <algorithm>
#include <array>
#include <utility>

#include "vcl/scrollbar.h"
#include "vcl/sysutils.h"
#include "vcl/win32/peer.h"

namespace {

// The requests of the system's bar. Left and Up go toward Min; Right and Down toward Max.
constexpr std::array<std::pair<int, TScrollCode>, 8> scrollCodes{{
    {SB_LINELEFT, TScrollCode::scLineUp},
    {SB_LINERIGHT, TScrollCode::scLineDown},
    {SB_PAGELEFT, TScrollCode::scPageUp},
    {SB_PAGERIGHT, TScrollCode::scPageDown},
    {SB_THUMBTRACK, TScrollCode::scTrack},
    {SB_THUMBPOSITION, TScrollCode::scPosition},
    {SB_LEFT, TScrollCode::scTop},
    {SB_RIGHT, TScrollCode::scBottom},
}};

class TWin32ScrollBarPeer final : public TWin32WinPeer<TScrollBarPeer> {
public:
    explicit TWin32ScrollBarPeer(TScrollBar& bar)
        : TWin32WinPeer(CreateChildWindow(L"SCROLLBAR", SBS_HORZ | WS_TABSTOP | WS_GROUP), bar),
          bar_(bar)
    {
    }

    void SetRange(int min, int max, int position) override
    {
        showing_ = true;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE; // a page of 0: the thumb's size is the system's
        info.nMin = min;
        info.nMax = max;
        info.nPos = position;
        SetScrollInfo(Handle(), SB_CTL, &info, TRUE);
        showing_ = false;
    }

    void Scroll(HWND window, int code, int position) override
    {
        const auto* found = std::find_if(scrollCodes.begin(), scrollCodes.end(),
                                         [code](const auto& entry) { return entry.first == code; });
        if (found == scrollCodes.end())
            return; // SB_ENDSCROLL asks for nothing
        bar_.Scroll(found->second, ThumbPosition(window, position));
    }

    std::optional<LRESULT> Message(HWND, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case SBM_SETPOS:
            if (showing_)
                return std::nullopt;
            return Request(static_cast<int>(wParam));
        case SBM_SETSCROLLINFO: {
            const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (showing_ || !info || (info->fMask & ~(SIF_POS | SIF_DISABLENOSCROLL)) != 0)
                return std::nullopt;
            return Request(info->nPos);
        }
        case WM_MOUSEWHEEL: // a notch rolled away from the operator is positive, toward Min
            bar_.Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        default:
            return std::nullopt;
        }
    }

    long AccessibleRole() const override { return ROLE_SYSTEM_SCROLLBAR; }
    std::optional<std::wstring> AccessibleValue() const override { return Widen(IntToStr(bar_.Position())); }

private:
    // Where the thumb was dragged to. The message carries 16 bits, which hold every position of a
    // bar within 0..65535; a wider range asks the bar for the whole number.
    int ThumbPosition(HWND window, int position) const
    {
        if (bar_.Min() >= 0 && bar_.Max() <= 0xFFFF)
            return position;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window, SB_CTL, &info);
        return info.nTrackPos;
    }

    // A position asked for from outside: the previous one is answered, as the system's bar does.
    LRESULT Request(int position)
    {
        const int previous = bar_.Position();
        bar_.RequestPosition(position);
        return previous;
    }

    TScrollBar& bar_;
    bool showing_ = false;
};

} // namespace

std::unique_ptr<TScrollBarPeer> MakeWin32Peer(TScrollBar& bar)
{
    return std::make_unique<TWin32ScrollBarPeer>(bar);
}
