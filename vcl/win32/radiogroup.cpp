// The radio group's peer: a group box with a column of radio buttons inside it that the system
// does not select by itself (BS_RADIOBUTTON): a click, Space or an arrow key goes to the control,
// which decides the selection and hands it back. The group box holds the items' windows, so it
// receives their notifications and paints their background; the backend's subclass hands those
// to this peer, and the box paints its inside with the face (the system leaves it unpainted).
#include <algorithm>
#include <vector>

#include "vcl/radiogroup.h"
#include "vcl/win32/peer.h"

namespace {

class TWin32RadioGroupPeer final : public TWin32WinPeer<TRadioGroupPeer> {
public:
    explicit TWin32RadioGroupPeer(TRadioGroup& group)
        : TWin32WinPeer(CreateChildWindow(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT), group),
          group_(group)
    {
    }

    ~TWin32RadioGroupPeer() override
    {
        for (HWND item : items_)
            DestroyWindow(item);
    }

    void SetItems(const std::vector<std::string>& items) override
    {
        for (HWND item : items_)
            DestroyWindow(item);
        items_.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            // The first item starts the group that the dialog keys stay in.
            HWND item = CreateChildWindow(L"BUTTON", BS_RADIOBUTTON | (i == 0 ? WS_GROUP : 0), 0, Handle());
            SetWindowTextW(item, Widen(items[i]).c_str());
            SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
            Adopt(item);
            items_.push_back(item);
        }
        ArrangeItems();
    }

    void SetItemIndex(int index) override
    {
        showing_ = true;
        for (size_t i = 0; i < items_.size(); ++i)
            SendMessageW(items_[i], BM_SETCHECK, static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
        showing_ = false;
    }

    void SetItemTabStop(int item, bool tabStop) override { SetStyle(FocusWindow(item), WS_TABSTOP, tabStop); }

    void SetTabStop(bool) override {} // the items are the Tab stops

    void SetFocus(int part) override
    {
        // The system clicks a radio button that takes the focus unselected; focus from code selects nothing.
        focusingFromCode_ = true;
        TWin32WinPeer::SetFocus(part);
        focusingFromCode_ = false;
    }

    void Command(HWND window, UINT code) override
    {
        const int item = PartOf(window);
        if (code == BN_CLICKED && item >= 0 && !focusingFromCode_)
            group_.ItemClicked(item);
    }

    // Every arrow key selects the next or previous item, round the end.
    bool KeyDown(HWND window, WPARAM key, LPARAM) override
    {
        const int item = PartOf(window);
        const bool next = key == VK_DOWN || key == VK_RIGHT;
        if (item < 0 || (!next && key != VK_UP && key != VK_LEFT))
            return false;
        const int target = group_.ItemAfter(item, next);
        ::SetFocus(items_[static_cast<size_t>(target)]); // the focus moves as a Tab key moves it
        group_.ItemClicked(target);
        return true;
    }

    std::optional<LRESULT> Message(HWND window, UINT message, WPARAM wParam, LPARAM) override
    {
        if (message == WM_ERASEBKGND && window == Handle()) {
            RECT inside;
            GetClientRect(window, &inside);
            FillRect(reinterpret_cast<HDC>(wParam), &inside, FaceBrush());
            return 1;
        }
        if (message == BM_SETCHECK && !showing_ && wParam == BST_CHECKED)
            if (const int item = PartOf(window); item >= 0) {
                group_.SetItemIndex(item); // set from outside, as assistive technology does
                return 0;
            }
        return std::nullopt;
    }

    HBRUSH ControlColour(HWND, HDC dc) override { return OnFace(dc); }

    void Rescale() override
    {
        TWin32WinPeer::Rescale();
        for (HWND item : items_)
            SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
        ArrangeItems();
    }

protected:
    HWND FocusWindow(int part) const override
    {
        return part >= 0 && part < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(part)] : nullptr;
    }

    int PartOf(HWND window) const override
    {
        const auto found = std::find(items_.begin(), items_.end(), window);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    void ApplyBounds() override
    {
        TWin32WinPeer::ApplyBounds();
        ArrangeItems();
    }

    void ApplyFont() override
    {
        TWin32WinPeer::ApplyFont();
        for (HWND item : items_)
            SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
        ArrangeItems();
    }

private:
    // One column inside the frame, under the caption, the rows sharing the height evenly; the
    // circles 8 pixels in from the frame's left, the rows 2 clear of its right; in the design's
    // pixels, scaled like every place.
    void ArrangeItems()
    {
        constexpr int left = 8;
        constexpr int right = 2;
        if (items_.empty())
            return;
        const UINT dpi = Dpi();
        const RECT& bounds = DesignBounds();
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        const int top = CaptionHeight(dpi) + 1;
        const int count = static_cast<int>(items_.size());
        const int row = std::max(1, (height - top - 4) / count);
        for (int i = 0; i < count; ++i) {
            const int rowTop = top + i * row;
            const RECT place{Scaled(left, dpi), Scaled(rowTop, dpi), Scaled(width - right, dpi),
                             Scaled(rowTop + row, dpi)};
            SetWindowPos(items_[static_cast<size_t>(i)], nullptr, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    // The caption's height in the design's pixels.
    int CaptionHeight(UINT dpi) const
    {
        const HDC dc = GetDC(Handle());
        const HGDIOBJ old = SelectObject(dc, Font());
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(Handle(), dc);
        return Unscaled(metrics.tmHeight, dpi);
    }

    TRadioGroup& group_;
    std::vector<HWND> items_;
    bool showing_ = false;
    bool focusingFromCode_ = false;
};

} // namespace

std::unique_ptr<TRadioGroupPeer> MakeWin32Peer(TRadioGroup& group)
{
    return std::make_unique<TWin32RadioGroupPeer>(group);
}
