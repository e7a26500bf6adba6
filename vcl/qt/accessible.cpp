#include "vcl/qt/accessible.h"

#include "vcl/updown.h"

void InstallAccessibleInterfaces()
{
    // Factories installed last are asked first.
    QAccessible::installFactory(AccessibleForm);
    QAccessible::installFactory(AccessibleUpDown);
    QAccessible::installFactory(AccessibleLamp);
    QAccessible::installFactory(AccessibleEdit);
    QAccessible::installFactory(AccessibleAnnouncement);
}

QVariant UpDownValue::currentValue() const
{
    return ValueOf().Position();
}

void UpDownValue::setCurrentValue(const QVariant& value)
{
    ValueOf().SetPosition(value.toInt());
}

QVariant UpDownValue::minimumValue() const
{
    return ValueOf().Min();
}

QVariant UpDownValue::maximumValue() const
{
    return ValueOf().Max();
}

QVariant UpDownValue::minimumStepSize() const
{
    return ValueOf().Increment();
}
