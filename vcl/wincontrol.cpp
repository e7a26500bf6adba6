/*
 * Keeps a control's children and their Tab order, and chooses the widget that takes the focus.
 * Changes to a child's order, stop or membership are reported through TabCycleChanged on the
 * parent. Focus and tab stops work on whatever FocusWidgets returns, so a control that returns
 * none takes no focus here.
 */
#include "vcl/wincontrol.h"

#include <QWidget>
#include <algorithm>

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

std::vector<QWidget*> TWinControl::FocusWidgets() const
{
    return {Handle()};
}

QWidget* TWinControl::TabTarget() const
{
    for (QWidget* widget : FocusWidgets())
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            return widget;
    return nullptr;
}

void TWinControl::SetFocus()
{
    // Where Tab would stop (a radio group's selected item), else the first widget a click could focus.
    QWidget* target = TabTarget();
    for (QWidget* widget : FocusWidgets())
        if (!target && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus)
            target = widget;
    if (!target)
        return;
    target->setFocus(Qt::OtherFocusReason);
    FocusEntered(); // also when the widget had the focus already
}

void TWinControl::ApplyTabStop()
{
    // Without a tab stop the widget can still be focused by a click.
    for (QWidget* widget : FocusWidgets())
        widget->setFocusPolicy(tabStop_ ? Qt::StrongFocus : Qt::ClickFocus);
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
