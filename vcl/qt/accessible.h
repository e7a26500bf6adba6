#pragma once
// Accessible interfaces for the layer's widgets where Qt's own say too little or say it wrong:
// the form's window is a frame, the up-down a spin button with its value and range, a lamp says
// whether it is lit, and an edit reads its whole text. Each returns null for widgets that are not its own. The names and descriptions of
// all controls come from one place, TControl::UpdateAccessibleText.
#include <QAccessible>

class TUpDown;

QAccessibleInterface* AccessibleForm(const QString& className, QObject* object);
QAccessibleInterface* AccessibleUpDown(const QString& className, QObject* object);
QAccessibleInterface* AccessibleLamp(const QString& className, QObject* object);
QAccessibleInterface* AccessibleEdit(const QString& className, QObject* object);
QAccessibleInterface* AccessibleAnnouncement(const QString& className, QObject* object);

// Installs them, ahead of Qt's own.
void InstallAccessibleInterfaces();

// The value of an up-down as assistive technology reads and sets it: position, range and step.
// The up-down's own interface and that of the edit it is attached to both give it.
class UpDownValue : public QAccessibleValueInterface {
public:
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumStepSize() const override;

protected:
    ~UpDownValue() = default;
    virtual TUpDown& ValueOf() const = 0;
};
