#pragma once
// What a form tells a screen reader without the focus moving ("Motors Left, Collision Avoid"): a
// window of no size on the form, an alert to assistive technology whose name is the text, raised
// as an alert (MSAA's EVENT_SYSTEM_ALERT, after EVENT_OBJECT_NAMECHANGE) once a burst of texts has
// settled for 0.3 s, so that holding a key across a change says it once.

#include <string>

#include "vcl/win32/system.h"
#include "vcl/win32/window.h"

class TAnnouncement final : public TWin32Window {
public:
    explicit TAnnouncement(HWND form);
    ~TAnnouncement() override;

    void Announce(const std::wstring& text);

    std::wstring AccessibleName() const override { return text_; }
    long AccessibleRole() const override { return ROLE_SYSTEM_ALERT; }
    std::optional<LRESULT> Message(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::wstring text_;
};
