// The label's peer: a static text window, one line, no accelerator characters, on the face in its
// font's colour. The control it introduces is named after it by the core (TControl's accessible
// name), so the label itself needs no link to it.
#include <algorithm>

#include "vcl/label.h"
#include "vcl/win32/peer.h"

namespace {

class TWin32LabelPeer final : public TWin32Peer<TLabelPeer> {
public:
    explicit TWin32LabelPeer(const TLabel& label)
        : TWin32Peer(CreateChildWindow(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX)),
          label_(label)
    {
    }

    void SetFocusControl(TWinControlPeer*) override {}

    TSize TextExtent(const std::string& text) const override
    {
        const SIZE size = ScreenExtent(Widen(text));
        const UINT dpi = Dpi();
        return {Unscaled(size.cx, dpi), Unscaled(size.cy, dpi)};
    }

    HBRUSH ControlColour(HWND, HDC dc) override { return OnFace(dc); }

protected:
    // A label that follows its caption is as wide as the caption at this density too, should the
    // font's width not scale exactly with it.
    void ApplyBounds() override
    {
        RECT place = ScreenBounds();
        if (label_.AutoSize())
            place.right = std::max<LONG>(place.right, place.left + ScreenExtent(WindowText(Handle())).cx);
        SetWindowPos(Handle(), nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    // The text's width and the font's height (its ascent and descent), in screen pixels. The
    // width is the advance and the overhang: a bold drawn from a regular bitmap font (the
    // headings' MS Sans Serif) reaches a pixel past its advance, and the design's headings
    // leave room for it ("Inputs (sensors)" is 111 wide, its advance 110).
    SIZE ScreenExtent(const std::wstring& text) const
    {
        const HDC dc = GetDC(Handle());
        const HGDIOBJ old = SelectObject(dc, Font());
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(Handle(), dc);
        return {size.cx + metrics.tmOverhang, metrics.tmHeight};
    }

    const TLabel& label_;
};

} // namespace

std::unique_ptr<TLabelPeer> MakeWin32Peer(TLabel& label)
{
    return std::make_unique<TWin32LabelPeer>(label);
}
