#pragma once
// TWinControl: a control that can hold the keyboard focus and contain other controls.
#include <vector>

#include "vcl/control.h"

// How a control came to have the keyboard focus.
enum class TFocusCause {
    Tab,    // Tab or Shift+Tab moved it there, or an arrow key inside a group
    Code,   // the program moved it (SetFocus), or the window gave it its first focus
    Click,  // the operator clicked the control
    Window, // the window itself came back to the front with the focus where it was
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;
    const char* ClassName() const override { return "TWinControl"; }

    TWinControlPeer& Peer() const { return PeerAs<TWinControlPeer>(); }

    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(index); }

    // The parts of the control that take the focus: one, a radio group's items, none (an up-down,
    // whose edit takes it).
    virtual int FocusParts() const { return 1; }
    // Whether Tab stops at the part now, the control being enabled.
    virtual bool TabStopAt(int /*part*/) const { return tabStop_; }
    // The part Tab stops at now, or -1 when Tab passes the control by.
    int TabPart() const;
    // Moves the keyboard focus here, as Tab would: to the part Tab stops at, else to the first
    // part a click could focus. Nothing for a control that cannot take the focus.
    void SetFocus();

    // From the peer: the control took the keyboard focus, at that part.
    virtual void Entered(TFocusCause cause, int part = 0);
    // The part that last took the focus.
    int FocusedPart() const { return focusedPart_; }

    const TPropertyTable& Properties() const override;

    // A child's TabOrder, TabStop or focus parts changed: containers rebuild their Tab cycle.
    virtual void TabCycleChanged() {}

protected:
    // Tells the peer where Tab stops; a radio group at its selected item only.
    virtual void ApplyTabStop();
    // A control no longer stands here (it is going, or moved elsewhere).
    virtual void ControlRemoved(TControl*) {}
    void FontChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);

    int tabOrder_ = -1;
    bool tabStop_ = false;
    int focusedPart_ = 0;
    std::vector<TControl*> controls_;
};
