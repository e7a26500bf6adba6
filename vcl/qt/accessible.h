#pragma once
// Accessible interfaces for the layer's widgets where Qt's own say too little or say it wrong:
// the form's window is a frame, the up-down a spin button with its value and range, a lamp says
// whether it is lit, and an edit reads its whole text. Each returns null for widgets that are not its own. The names and descriptions of
// all controls come from one place, TControl::UpdateAccessibleText.
class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);
QAccessibleInterface* AccessibleUpDown(const QString& className, QObject* object);
QAccessibleInterface* AccessibleLamp(const QString& className, QObject* object);
QAccessibleInterface* AccessibleEdit(const QString& className, QObject* object);
QAccessibleInterface* AccessibleAnnouncement(const QString& className, QObject* object);

// Installs them, ahead of Qt's own.
void InstallAccessibleInterfaces();
