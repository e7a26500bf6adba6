// The up-down's peer: two arrow buttons that repeat while held and never take the focus, Up and
// Down in the associated edit, and a spin button to assistive technology.
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "vcl/qt/accessible.h"
#include "vcl/qt/peers.h"
#include "vcl/updown.h"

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
            button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
            layout->addWidget(button);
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
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            for (const TControl* label : upDown_.LabelledAs().FocusLabels())
                related.append({QAccessible::queryAccessibleInterface(&QtWidget(*label)), QAccessible::Label});
        return related;
    }

    QVariant currentValue() const override { return upDown_.Position(); }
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
    return nullptr;
}

// Steps the up-down on Up and Down in its edit box.
class ArrowKeyFilter final : public QObject {
public:
    ArrowKeyFilter(TUpDown& upDown, QObject* parent) : QObject(parent), upDown_(upDown) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        return upDown_.ArrowKey(key == Qt::Key_Up ? +1 : -1);
    }

private:
    TUpDown& upDown_;
};

class TQtUpDownPeer final : public TQtWinPeer<TUpDownPeer> {
public:
    explicit TQtUpDownPeer(TUpDown& upDown)
        : TQtWinPeer(MakeWidget(upDown)),
          keyFilter_(new ArrowKeyFilter(upDown, &Widget()))
    {
    }

    // The arrows take no focus; the edit does.
    std::vector<QWidget*> FocusWidgets() const override { return {}; }

    void SetAssociate(TWinControlPeer* associate) override
    {
        if (associate_)
            associate_->removeEventFilter(keyFilter_);
        associate_ = associate ? &QtWidget(*associate) : nullptr;
        if (associate_)
            associate_->installEventFilter(keyFilter_);
    }

    void SetPosition(int position, int, int) override
    {
        QAccessibleValueChangeEvent event(&Widget(), position);
        QAccessible::updateAccessibility(&event);
        if (!associate_)
            return;
        // The edit is the spin button that has the focus: its value is what a screen reader speaks.
        QAccessibleValueChangeEvent edit(associate_.data(), position);
        QAccessible::updateAccessibility(&edit);
    }

private:
    static QWidget* MakeWidget(TUpDown& upDown)
    {
        InstallAccessibleFactory(AccessibleUpDown);
        return new UpDownWidget(upDown);
    }

    ArrowKeyFilter* keyFilter_; // owned by the widget
    QPointer<QWidget> associate_;
};

} // namespace

std::unique_ptr<TUpDownPeer> MakeQtPeer(TUpDown& upDown)
{
    return std::make_unique<TQtUpDownPeer>(upDown);
}
