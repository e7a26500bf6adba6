#include "vcl/qt/accessible.h"

#include <QAccessible>

void InstallAccessibleInterfaces()
{
    // Factories installed last are asked first.
    QAccessible::installFactory(AccessibleForm);
    QAccessible::installFactory(AccessibleUpDown);
    QAccessible::installFactory(AccessibleLamp);
    QAccessible::installFactory(AccessibleEdit);
    QAccessible::installFactory(AccessibleAnnouncement);
}
