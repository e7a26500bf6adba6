#pragma once
// An edit box as assistive technology sees it: its text, caret and selection, and what may be
// done to them. Written here rather than taken from Qt 6.4, whose own interface reports the text
// in runs of no length (a screen reader then drops the last character: "9" for "96") and calls an
// edit editable also while it takes no typing. An edit with an up-down attached is a spin button,
// as a platform's own spin box is: its arrow keys step the value, and the value is what a screen
// reader speaks when they do.
//
// Offsets come from other programs on the accessibility bus: every one is brought into the text
// before it is used, so no request can write past the text or grow it beyond the edit's limit.
#include <QAccessibleWidget>
#include <functional>

class QLineEdit;

class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleValueInterface {
public:
    // `spinner` answers the widget of the up-down attached to the edit, or null while none is.
    EditAccessible(QLineEdit* line, std::function<QWidget*()> spinner);

    QAccessible::Role role() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    // The text, its caret and its one selection.
    QString text(int start, int end) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int index, int* start, int* end) const override;
    void setSelection(int index, int start, int end) override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    QString attributes(int offset, int* start, int* end) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;

    // Changes, as if typed.
    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

    // The attached up-down's value: position, range and step.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant minimumValue() const override;
    QVariant maximumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QLineEdit& Line() const;
    // The offset brought into 0..length of the text.
    int Clamped(int offset) const;
    // The up-down's own value interface, or null while no up-down is attached.
    QAccessibleValueInterface* SpinnerValue() const;
    // One of the up-down's values; none while no up-down is attached.
    QVariant SpinnerRead(QVariant (QAccessibleValueInterface::*read)() const) const;

    std::function<QWidget*()> spinner_;
};
