#pragma once
// Accessible interfaces of our own, for widgets where Qt's say too little or say it wrong. Each
// control installs the factory of its widgets' interface as it creates its first widget, so a
// control and its interface stand together and nothing else names them.
#include <QAccessible>

// Installs the factory ahead of Qt's own, once however often it is asked. A factory answers null
// for widgets that are not its own.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);
