/*
 * Pairs two arrow buttons with an edit whose text holds the number. Button presses and the Up and
 * Down keys caught by the filter both go to Step, which reads the position from the edit, asks
 * OnChanging, moves within Min..Max and writes the result back through SetPosition and
 * ShowPosition. The stored position is the fallback for when the edit is absent or holds no
 * number. Assistive technology reads and sets the same position through the accessible interface.
 */
#include "vcl/updown.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "vcl/form.h"
#include "vcl/properties.h"
#include "vcl/qt/accessible.h"
#include "vcl/qt/convert.h"
#include "vcl/sysutils.h"

namespace {

class UpDownWidget final : public QWidget {
public:
    explicit UpDownWidget(TUpDown& upDown) : upDown_(upDown)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (const auto& [arrow, direction, name] :
             {std::tuple{Qt::UpArrow, +1, "Up"}, std::tuple{Qt::DownArrow, -1, "Down"}}) {
            auto* button = new QToolButton(this);
            button->setObjectName(name);
            button->setAccessibleName(name);
            button->setArrowType(arrow);
            button->setFocusPolicy(Qt::NoFocus); // the focus stays in the edit
            button->setAutoRepeat(true);         // pressed again on every repeat while held
            // With their size hints ignored, the two buttons share whatever height the edit gives
            // the pair.
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            layout->addWidget(button);
            // A plain copy, because a lambda cannot capture a structured binding before C++20.
            const int step = direction;
            QObject::connect(button, &QToolButton::pressed, [&upDown, step] { upDown.Step(step); });
        }
    }

    TUpDown& UpDown() const { return upDown_; }

private:
    TUpDown& upDown_;
};

// A spin button to assistive technology, labelled as its edit is, with the position, its range
// and its step. The edit it is attached to gives the same value, asked of this interface.
class UpDownAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit UpDownAccessible(UpDownWidget* widget)
        : QAccessibleWidget(widget, QAccessible::SpinBox),
          upDown_(widget->UpDown())
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the value interface is a second base class, so its address differs
        // from that of the object's first base, and a void pointer cannot correct that later.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        // The argument is a set of flags, so labels are added whenever their bit is among those
        // asked for.
        if (match & QAccessible::Label)
            for (const TControl* label : upDown_.LabelledAs().FocusLabels())
                related.append({QAccessible::queryAccessibleInterface(label->Handle()), QAccessible::Label});
        return related;
    }

    QVariant currentValue() const override { return upDown_.Position(); }
    // SetPosition clamps the value and updates the edit; OnChanging and OnClick are not raised, as
    // this is no step.
    void setCurrentValue(const QVariant& value) override { upDown_.SetPosition(value.toInt()); }
    QVariant minimumValue() const override { return upDown_.Min(); }
    QVariant maximumValue() const override { return upDown_.Max(); }
    QVariant minimumStepSize() const override { return upDown_.Increment(); }

private:
    TUpDown& upDown_;
};

QAccessibleInterface* AccessibleUpDown(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<UpDownWidget*>(object))
        return new UpDownAccessible(widget);
    // Null for an object that is not an up-down's widget.
    return nullptr;
}

// Steps the up-down on Up and Down in its edit box.
class ArrowKeyFilter final : public QObject {
public:
    ArrowKeyFilter(TUpDown& upDown, QObject* parent) : QObject(parent), upDown_(upDown) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Answering false lets the event go on to the edit, so typing is unaffected.
        if (event->type() != QEvent::KeyPress || !upDown_.ArrowKeys())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        upDown_.Step(key == Qt::Key_Up ? +1 : -1);
        // The key is consumed here, so the edit does not also act on it.
        return true;
    }

private:
    TUpDown& upDown_;
};

// A whole number with an optional sign, blanks around it and, when allowed, thousands
// separators; saturated far beyond any 16-bit range. Empty when the text is no number.
std::optional<long long> ParseWholeNumber(const std::string& text, bool thousands)
{
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            // Saturating at every digit keeps the product near ten billion at most, so however
            // long the text is, the sum cannot overflow.
            value = std::min(value * 10 + (c - '0'), 1'000'000'000LL);
            digits = true;
        } else if (!(thousands && c == ',' && digits)) {
            // Commas are skipped only after a digit, and their spacing is not checked: "1,234"
            // gives 1234, while ",5" stops here with no digits.
            break;
        }
    }
    skipBlanks();
    // Anything left after the closing blanks makes the whole text invalid: "12 " is 12, but "12 3"
    // is no number.
    if (!digits || i != text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::string FormatPosition(int position, bool thousands)
{
    // The sign is kept apart so that it does not count as a digit in the grouping below, which
    // would turn -123 into "-,123".
    const std::string digits = IntToStr(std::abs(position));
    std::string text = position < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: in 12345 that is at
        // index 2, with three left, giving "12,345".
        if (thousands && i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner)
{
    InstallAccessibleFactory(AccessibleUpDown);
    SetHandle(new UpDownWidget(*this));
    // The filter is a child of the widget, so the handle has to be set before this.
    keyFilter_ = new ArrowKeyFilter(*this, Handle());
}

void TUpDown::SetAssociate(TWinControl* associate)
{
    if (associate == associate_)
        return;
    // Without this the former edit's arrow keys would go on stepping this up-down.
    if (associate_)
        associate_->Handle()->removeEventFilter(keyFilter_);
    associate_ = associate;
    if (associate_) {
        associate_->Handle()->installEventFilter(keyFilter_);
        AttachToAssociate();
        // Replaces whatever text the new edit held with the stored position.
        ShowPosition();
    }
    // LabelledAs depends on the associate, so the text is refreshed after it changes, also when it
    // is cleared.
    UpdateAccessibleText();
}

void TUpDown::SetMin(std::int16_t min)
{
    if (min > max_)
        throw Exception("Up-down property out of range");
    min_ = min;
    // Brings the stored position into the new range and shows it; the limit must already be in
    // place for the clamp to use it.
    SetPosition(position_);
}

void TUpDown::SetMax(std::int16_t max)
{
    if (max < min_)
        throw Exception("Up-down property out of range");
    max_ = max;
    SetPosition(position_);
}

std::int16_t TUpDown::Position() const
{
    // Reading also stores the result, which is why the field is mutable, but leaves the edit
    // alone: with Max 100 and "250" typed, the position becomes 100 while the edit still shows
    // 250.
    if (associate_)
        if (const auto number = ParseWholeNumber(associate_->Text(), thousands_))
            position_ = static_cast<std::int16_t>(std::clamp<long long>(*number, min_, max_));
    return position_;
}

void TUpDown::SetPosition(int position)
{
    // Clamped while still an int: 40000 becomes Max, where narrowing it first could wrap to a
    // negative number.
    position_ = static_cast<std::int16_t>(std::clamp<int>(position, min_, max_));
    ShowPosition();
}

void TUpDown::Step(int direction)
{
    // Taken before OnChanging is raised, so the step counts from what was in the edit at that
    // moment.
    const int from = Position();
    bool allowChange = true;
    // A handler that fails refuses the step, as one that clears AllowChange does.
    if (!CallEvent(OnChanging, this, allowChange) || !allowChange)
        return;
    // Computed in 64 bits so that a large increment cannot overflow. With a range of 0..100 and an
    // increment of 30, a step up from 90 gives 120, which becomes 100, or 0 with Wrap; the
    // overshoot is not carried over.
    long long to = from + static_cast<long long>(direction) * increment_;
    if (to > max_)
        to = wrap_ ? min_ : max_;
    else if (to < min_)
        to = wrap_ ? max_ : min_;
    SetPosition(static_cast<int>(to));
    // Raised last, so a handler that reads Position finds the new one.
    CallEvent(OnClick, this, direction > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

void TUpDown::ShowPosition()
{
    QAccessibleValueChangeEvent event(Handle(), position_);
    QAccessible::updateAccessibility(&event);
    if (!associate_)
        return;
    associate_->SetText(FormatPosition(position_, thousands_));
    // The edit is the spin button that has the focus: its value is what a screen reader speaks.
    QAccessibleValueChangeEvent edit(associate_->Handle(), position_);
    QAccessible::updateAccessibility(&edit);
}

const TControl& TUpDown::LabelledAs() const
{
    if (associate_)
        return *associate_;
    return *this;
}

void TUpDown::AttachToAssociate()
{
    // Only the width is the up-down's own; the place and height follow the edit.
    if (associate_)
        SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
}

void TUpDown::ComponentRemoved(TComponent* component)
{
    TWinControl::ComponentRemoved(component);
    // Otherwise Position and ShowPosition would go on using the removed control.
    if (component == associate_)
        associate_ = nullptr;
}

const TPropertyTable& TUpDown::Properties() const
{
    using P = TPropertiesOf<TUpDown>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        P::Reference("Associate", [](TUpDown& upDown, TComponent* component) {
            // An edit box, or another windowed control beside it; not the up-down, nor its window.
            auto* control = dynamic_cast<TWinControl*>(component);
            // SetAssociate does not repeat these checks, so code that calls it directly has to
            // keep to them.
            if (!control || control == &upDown || dynamic_cast<TForm*>(control))
                throw Exception(component->Name() + " cannot be associated");
            upDown.SetAssociate(control);
        }),
        P::Integer("Min", &TUpDown::SetMin, -32768, 32767),
        P::Integer("Max", &TUpDown::SetMax, -32768, 32767),
        P::Integer("Position", &TUpDown::SetPosition, -32768, 32767),
        P::Integer("Increment", &TUpDown::SetIncrement, 1, 32767),
        P::Boolean("Wrap", &TUpDown::SetWrap),
        P::Boolean("ArrowKeys", &TUpDown::SetArrowKeys),
        P::Boolean("Thousands", &TUpDown::SetThousands),
        P::Event("OnChanging", &TUpDown::OnChanging),
    });
    // clang-format on
    return table;
}
