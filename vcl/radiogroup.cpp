#include "vcl/radiogroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

#include "vcl/properties.h"
#include "vcl/qt/convert.h"

namespace {

class RadioGroupWidget final : public QGroupBox {
public:
    RadioGroupWidget() : buttons(this) { buttons.setExclusive(true); }

    QButtonGroup buttons;
};

class RadioItem final : public QRadioButton {
public:
    RadioItem(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

protected:
    // The whole row is clickable, not only the circle and the text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // Every arrow key selects the next or previous item of the group, round the end.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        const bool next = key == Qt::Key_Down || key == Qt::Key_Right;
        if (!next && key != Qt::Key_Up && key != Qt::Key_Left) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const QList<QAbstractButton*> items = group()->buttons();
        const qsizetype count = items.size();
        QAbstractButton* target = items[(items.indexOf(this) + (next ? 1 : count - 1)) % count];
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        target->click();
    }
};

} // namespace

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner)
{
    SetHandle(new RadioGroupWidget);
    QObject::connect(&HandleAs<RadioGroupWidget>().buttons, &QButtonGroup::buttonToggled, [this] { ApplyTabStop(); });
    SetTabStop(true);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    if (items == items_)
        return;
    const int selected = ItemIndex();
    items_ = items;
    QButtonGroup& buttons = HandleAs<RadioGroupWidget>().buttons;
    for (QAbstractButton* button : buttons.buttons())
        delete button;
    for (size_t i = 0; i < items_.size(); ++i) {
        auto* button = new RadioItem(ToQString(items_[i]), Handle());
        button->setObjectName(ToQString(Name() + "_" + IntToStr(static_cast<long long>(i))));
        buttons.addButton(button, static_cast<int>(i));
        button->show();
    }
    SetItemIndex(selected < static_cast<int>(items_.size()) ? selected : -1);
    ArrangeButtons();
    ApplyTabStop();
    if (Parent())
        Parent()->TabCycleChanged(); // the form takes the new buttons into its cycle
}

int TRadioGroup::ItemIndex() const
{
    return HandleAs<RadioGroupWidget>().buttons.checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    QButtonGroup& buttons = HandleAs<RadioGroupWidget>().buttons;
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (index == ItemIndex())
        return;
    if (index >= 0) {
        buttons.button(index)->setChecked(true);
        return;
    }
    // An exclusive group cannot be emptied by unchecking its button.
    buttons.setExclusive(false);
    buttons.checkedButton()->setChecked(false);
    buttons.setExclusive(true);
}

std::vector<QWidget*> TRadioGroup::FocusWidgets() const
{
    std::vector<QWidget*> widgets;
    for (QAbstractButton* button : HandleAs<RadioGroupWidget>().buttons.buttons())
        widgets.push_back(button);
    return widgets;
}

void TRadioGroup::ApplyTabStop()
{
    // The selected item is the group's Tab stop; the others take the focus only by a click.
    QAbstractButton* selected = HandleAs<RadioGroupWidget>().buttons.checkedButton();
    for (QAbstractButton* button : HandleAs<RadioGroupWidget>().buttons.buttons())
        button->setFocusPolicy(TabStop() && button == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::TextChanged()
{
    HandleAs<RadioGroupWidget>().setTitle(ToQString(Caption()));
}

void TRadioGroup::FontChanged()
{
    TWinControl::FontChanged(); // the items take the group's font from their parent widget
    ArrangeButtons();
}

void TRadioGroup::BoundsChanged()
{
    TWinControl::BoundsChanged();
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    const QList<QAbstractButton*> buttons = HandleAs<RadioGroupWidget>().buttons.buttons();
    if (buttons.isEmpty())
        return;
    // One column inside the frame, under the caption, the rows sharing its height evenly; the
    // circles stand 6 pixels in from the frame, and a row keeps 2 pixels clear of its right edge.
    const QRect inside = Handle()->contentsRect();
    const int rowHeight = std::max(1, static_cast<int>(inside.height() / buttons.size()));
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setGeometry(inside.left() + 6, inside.top() + i * rowHeight, std::max(1, inside.width() - 8),
                                rowHeight);
}

const TPropertyTable& TRadioGroup::Properties() const
{
    using P = TPropertiesOf<TRadioGroup>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        CaptionProperty(),
        P::Strings("Items.Strings", &TRadioGroup::SetItems),
        P::Integer("ItemIndex", &TRadioGroup::SetItemIndex, -1, 32767),
    });
    // clang-format on
    return table;
}
