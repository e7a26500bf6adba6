#include "vcl/edit.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <limits>

#include "vcl/qt/accessible.h"
#include "vcl/qt/convert.h"
#include "vcl/properties.h"
#include "vcl/updown.h"

namespace {

class EditWidget final : public QLineEdit {
public:
    explicit EditWidget(TEdit& edit) : edit_(edit)
    {
        setMaxLength(std::numeric_limits<int>::max()); // no limit on what may be typed
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // Entering by Tab or from code selects; a click places the caret, and coming back to
        // the window keeps the selection the operator left.
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edit_.FocusEntered();
    }

public:
    const TEdit& Edit() const { return edit_; }

private:
    TEdit& edit_;
};

// The edit as assistive technology sees it: its text, caret and selection, and what may be
// done to them. Written here rather than taken from Qt 6.4, whose own interface reports the
// text in runs of no length (a screen reader then drops the last character: "9" for "96") and
// calls an edit editable also while it takes no typing. An edit with an up-down attached is a
// spin button, as a platform's own spin box is: its arrow keys step the value, and the value
// is what a screen reader speaks when they do.
class EditAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public UpDownValue {
public:
    explicit EditAccessible(EditWidget* line) : QAccessibleWidget(line, QAccessible::EditableText), edit_(line->Edit()) {}

    QAccessible::Role role() const override { return Spinner() ? QAccessible::SpinBox : QAccessible::EditableText; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (type == QAccessible::ValueInterface && Spinner())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? Line().text() : QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            Line().setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        // A disabled edit takes no typing: read-only, as the platform's own disabled entries say.
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Line().isReadOnly() || state.disabled;
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    // The text, its caret and its one selection.
    QString text(int start, int end) const override { return start < end ? Line().text().mid(start, end - start) : QString(); }
    int characterCount() const override { return static_cast<int>(Line().text().size()); }
    int cursorPosition() const override { return Line().cursorPosition(); }
    void setCursorPosition(int position) override { Line().setCursorPosition(position); }
    int selectionCount() const override { return Line().hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && Line().hasSelectedText()) {
            *start = Line().selectionStart();
            *end = *start + static_cast<int>(Line().selectedText().size());
        }
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            Line().setSelection(start, end - start);
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            Line().deselect();
    }
    // One plain run over the whole text: the edit has a single font and colour.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Where the characters are, near enough for a magnifier: the edit shows its text from the
    // left of its contents, two pixels in.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QFontMetrics metrics(Line().font());
        const QRect inside = Line().contentsRect().marginsRemoved(Line().textMargins());
        const int x = inside.left() + 2 + metrics.horizontalAdvance(Line().text().left(offset));
        const QRect character(x, inside.top(), metrics.horizontalAdvance(Line().text().at(offset)), inside.height());
        return {Line().mapToGlobal(character.topLeft()), character.size()};
    }
    int offsetAtPoint(const QPoint& point) const override { return Line().cursorPositionAt(Line().mapFromGlobal(point)); }
    void scrollToSubstring(int start, int) override { Line().setCursorPosition(start); }

    // Changes, as if typed.
    void deleteText(int start, int end) override { Line().setText(Line().text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { Line().setText(Line().text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override
    {
        Line().setText(Line().text().replace(start, end - start, text));
    }

private:
    QLineEdit& Line() const { return *static_cast<QLineEdit*>(widget()); }
    // Asked for only through the value interface, which only an edit with an up-down has.
    TUpDown& ValueOf() const override { return *Spinner(); }

    // The up-down whose Associate this edit is, if any.
    TUpDown* Spinner() const
    {
        const TComponent* owner = edit_.Owner();
        for (int i = 0; owner && i < owner->ComponentCount(); ++i)
            if (auto* upDown = dynamic_cast<TUpDown*>(owner->Components(i)); upDown && upDown->Associate() == &edit_)
                return upDown;
        return nullptr;
    }

    const TEdit& edit_;
};

} // namespace

QAccessibleInterface* AccessibleEdit(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<EditWidget*>(object))
        return new EditAccessible(widget);
    return nullptr;
}

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetHandle(new EditWidget(*this));
    SetTabStop(true);
}

void TEdit::SelectAll()
{
    HandleAs<QLineEdit>().selectAll();
}

void TEdit::FocusEntered()
{
    if (autoSelect_)
        SelectAll();
}

// The text lives in the line edit alone, where the operator types it.
std::string TEdit::GetText() const
{
    return ToStdString(HandleAs<QLineEdit>().text());
}

void TEdit::StoreText(const std::string& text)
{
    HandleAs<QLineEdit>().setText(ToQString(text));
}

const TPropertyTable& TEdit::Properties() const
{
    using P = TPropertiesOf<TEdit>;
    static const TPropertyTable table(TWinControl::Properties(), {
        P::String("Text", &TEdit::SetText),
        P::Boolean("AutoSelect", &TEdit::SetAutoSelect),
    });
    return table;
}
