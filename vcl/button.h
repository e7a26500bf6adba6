#pragma once
// TButton: a push button. OnClick fires on a click, and on Space or Enter while it has the
// focus. It is never a default button: Enter in another control does not click it.
#include "vcl/events.h"
#include "vcl/wincontrol.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    const char* ClassName() const override { return "TButton"; }

    // Presses the button as a click does, raising OnClick while it is enabled. From the peer too:
    // a click, or Space or Enter on the focused button.
    void Click();

    TNotifyEvent OnClick;

    const TPropertyTable& Properties() const override;
};
