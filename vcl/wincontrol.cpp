#include "vcl/wincontrol.h"

#include <algorithm>

#include "vcl/form.h"
#include "vcl/properties.h"

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl()
{
    // The loop relies on SetParent(nullptr) to take the child out of the list, so it looks at the
    // end afresh each time instead of iterating.
    while (!controls_.empty())
        controls_.back()->SetParent(nullptr);
}

void TWinControl::SetTabOrder(int tabOrder)
{
    if (tabOrder == tabOrder_)
        return;
    tabOrder_ = tabOrder;
    if (Parent())
        Parent()->TabCycleChanged();
}

void TWinControl::SetTabStop(bool tabStop)
{
    if (tabStop == tabStop_)
        return;
    tabStop_ = tabStop;
    // The widgets' policies change before the parent is told, so it finds them up to date.
    ApplyTabStop();
    if (Parent())
        Parent()->TabCycleChanged();
}

int TWinControl::TabPart() const
{
    if (!EnabledInParents())
        return -1;
    for (int part = 0; part < FocusParts(); ++part)
        if (TabStopAt(part))
            return part;
    return -1;
}

void TWinControl::SetFocus()
{
    if (!EnabledInParents() || FocusParts() == 0)
        return;
    const int part = std::max(TabPart(), 0);
    Peer().SetFocus(part);
    Entered(TFocusCause::Code, part); // also when the control had the focus already
}

void TWinControl::Entered(TFocusCause, int part)
{
    focusedPart_ = part;
    if (TForm* form = GetParentForm(*this))
        form->ControlEntered(this);
}

void TWinControl::ApplyTabStop()
{
    Peer().SetTabStop(tabStop_);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* control : controls_)
        control->ParentFontChanged();
}

void TWinControl::InsertControl(TControl* control)
{
    // A windowed control joins the end of the Tab cycle until it is given a place.
    if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && windowed->tabOrder_ < 0)
        windowed->tabOrder_ = static_cast<int>(std::count_if(
            controls_.begin(), controls_.end(), [](TControl* c) { return dynamic_cast<TWinControl*>(c) != nullptr; }));
    // Added after the count above, so a control does not count itself: with two windowed children
    // present, the next gets 2.
    controls_.push_back(control);
    TabCycleChanged();
}

void TWinControl::RemoveControl(TControl* control)
{
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
    ControlRemoved(control);
    TabCycleChanged();
}

const TPropertyTable& TWinControl::Properties() const
{
    using P = TPropertiesOf<TWinControl>;
    // clang-format off
    static const TPropertyTable table(TControl::Properties(), {
        P::Integer("TabOrder", &TWinControl::SetTabOrder, -1, 32767),
        P::Boolean("TabStop", &TWinControl::SetTabStop),
    });
    // clang-format on
    return table;
}
