#pragma once
// TButton: a push button. OnClick fires on a click, and on Space or Enter while it has the
// focus. It is never a default button: Enter in another control does not click it.
#include "vcl/events.h"
#include "vcl/wincontrol.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    const char* ClassName() const override { return "TButton"; }

    TNotifyEvent OnClick;

    bool AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value) override;

protected:
    void TextChanged() override;
};
