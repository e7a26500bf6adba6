#include "vcl/qt/editaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>
#include <utility>

EditAccessible::EditAccessible(QLineEdit* line, std::function<QWidget*()> spinner)
    : QAccessibleWidget(line, QAccessible::EditableText),
      spinner_(std::move(spinner))
{
}

QAccessible::Role EditAccessible::role() const
{
    return SpinnerValue() ? QAccessible::SpinBox : QAccessible::EditableText;
}

void* EditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    if (type == QAccessible::ValueInterface && SpinnerValue())
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString EditAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? Line().text() : QAccessibleWidget::text(kind);
}

void EditAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        Line().setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State EditAccessible::state() const
{
    // A disabled edit takes no typing: read-only, as the platform's own disabled entries say.
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Line().isReadOnly() || state.disabled;
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

QString EditAccessible::text(int start, int end) const
{
    start = Clamped(start);
    end = Clamped(end);
    return start < end ? Line().text().mid(start, end - start) : QString();
}

int EditAccessible::characterCount() const
{
    return static_cast<int>(Line().text().size());
}

int EditAccessible::cursorPosition() const
{
    return Line().cursorPosition();
}

void EditAccessible::setCursorPosition(int position)
{
    Line().setCursorPosition(Clamped(position));
}

int EditAccessible::selectionCount() const
{
    return Line().hasSelectedText() ? 1 : 0;
}

void EditAccessible::selection(int index, int* start, int* end) const
{
    *start = *end = 0;
    if (index == 0 && Line().hasSelectedText()) {
        *start = Line().selectionStart();
        *end = *start + static_cast<int>(Line().selectedText().size());
    }
}

void EditAccessible::setSelection(int index, int start, int end)
{
    if (index != 0)
        return;
    start = Clamped(start);
    end = Clamped(end);
    Line().setSelection(start, end - start);
}

void EditAccessible::addSelection(int start, int end)
{
    setSelection(0, start, end);
}

void EditAccessible::removeSelection(int index)
{
    if (index == 0)
        Line().deselect();
}

// One plain run over the whole text: the edit has a single font and colour.
QString EditAccessible::attributes(int, int* start, int* end) const
{
    *start = 0;
    *end = characterCount();
    return {};
}

// Where the characters are, near enough for a magnifier: the edit shows its text from the left
// of its contents, two pixels in.
QRect EditAccessible::characterRect(int offset) const
{
    if (offset < 0 || offset >= characterCount())
        return {};
    const QFontMetrics metrics(Line().font());
    const QRect inside = Line().contentsRect().marginsRemoved(Line().textMargins());
    const int x = inside.left() + 2 + metrics.horizontalAdvance(Line().text().left(offset));
    const QRect character(x, inside.top(), metrics.horizontalAdvance(Line().text().at(offset)), inside.height());
    return {Line().mapToGlobal(character.topLeft()), character.size()};
}

int EditAccessible::offsetAtPoint(const QPoint& point) const
{
    return Line().cursorPositionAt(Line().mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int start, int)
{
    Line().setCursorPosition(Clamped(start));
}

void EditAccessible::deleteText(int start, int end)
{
    start = Clamped(start);
    end = Clamped(end);
    if (start < end)
        Line().setText(Line().text().remove(start, end - start));
}

void EditAccessible::insertText(int offset, const QString& text)
{
    // The edit's length limit holds here as it does for typing: setText keeps what fits.
    Line().setText(Line().text().insert(Clamped(offset), text));
}

void EditAccessible::replaceText(int start, int end, const QString& text)
{
    start = Clamped(start);
    end = Clamped(end);
    if (end < start)
        std::swap(start, end);
    Line().setText(Line().text().replace(start, end - start, text));
}

QVariant EditAccessible::currentValue() const
{
    return SpinnerRead(&QAccessibleValueInterface::currentValue);
}

void EditAccessible::setCurrentValue(const QVariant& value)
{
    if (QAccessibleValueInterface* spinner = SpinnerValue())
        spinner->setCurrentValue(value);
}

QVariant EditAccessible::minimumValue() const
{
    return SpinnerRead(&QAccessibleValueInterface::minimumValue);
}

QVariant EditAccessible::maximumValue() const
{
    return SpinnerRead(&QAccessibleValueInterface::maximumValue);
}

QVariant EditAccessible::minimumStepSize() const
{
    return SpinnerRead(&QAccessibleValueInterface::minimumStepSize);
}

QLineEdit& EditAccessible::Line() const
{
    return *static_cast<QLineEdit*>(widget());
}

int EditAccessible::Clamped(int offset) const
{
    return std::clamp(offset, 0, characterCount());
}

QAccessibleValueInterface* EditAccessible::SpinnerValue() const
{
    QWidget* spinner = spinner_();
    QAccessibleInterface* accessible = spinner ? QAccessible::queryAccessibleInterface(spinner) : nullptr;
    return accessible ? accessible->valueInterface() : nullptr;
}

QVariant EditAccessible::SpinnerRead(QVariant (QAccessibleValueInterface::*read)() const) const
{
    QAccessibleValueInterface* value = SpinnerValue();
    return value ? (value->*read)() : QVariant();
}
