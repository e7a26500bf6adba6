#pragma once
// TWinControl: a control that can hold the keyboard focus and contain other controls.
#include <vector>

#include "vcl/control.h"

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    const char* ClassName() const override { return "TWinControl"; }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }

    // The widgets that Tab visits for this control, in order.
    virtual std::vector<QWidget*> FocusWidgets() const;
    // The widget Tab stops at in this control, or null when Tab passes it by.
    QWidget* TabTarget() const;
    // Moves the keyboard focus here, as Tab would.
    void SetFocus();
    // The control was entered by Tab or from code, not by a click.
    virtual void FocusEntered() {}

    const TPropertyTable& Properties() const override;

    // A child's TabOrder, TabStop or focus widgets changed: containers rebuild their Tab cycle.
    virtual void TabCycleChanged() {}

protected:
    // Tab stops move the focus on Tab and on a click; other windowed controls only on a click.
    virtual void ApplyTabStop();
    void FontChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    int tabOrder_ = -1;
    bool tabStop_ = false;
    std::vector<TControl*> controls_;
};
