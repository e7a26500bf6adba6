#include "vcl/scrollbar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "vcl/qt/convert.h"
#include "vcl/reader.h"

namespace {

// Qt's scroll bar with every operator request sent through TScrollBar's rule. Qt keeps
// drawing, hit-testing, dragging and repeating held buttons; the steps are the control's own.
class ScrollBarWidget final : public QScrollBar {
public:
    explicit ScrollBarWidget(TScrollBar& bar) : QScrollBar(Qt::Horizontal), bar_(bar)
    {
        // The thumb's size must not depend on the trough step; Qt's page step is both.
        setPageStep(0);
        setSingleStep(1);
        connect(this, &QAbstractSlider::actionTriggered, [this](int action) { Guarded([&] { Act(action); }); });
        // Paths that set Qt's value directly, such as "Scroll here" in the context menu.
        connect(this, &QAbstractSlider::valueChanged, [this](int value) {
            if (!showing_)
                Guarded([&] { bar_.RequestPosition(value); });
        });
    }

    void Show(int min, int max, int position)
    {
        showing_ = true;
        setRange(min, max);
        setValue(position);
        showing_ = false;
    }

protected:
    // Qt's styles show no focus on a scroll bar; a keyboard user must see where the keys go.
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this).adjusted(2, 2, -2, -2);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    // Left moves toward Min and Right toward Max, whatever Qt's inverted controls prefer.
    void keyPressEvent(QKeyEvent* event) override
    {
        const long long position = bar_.Position();
        long long request;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            request = position - bar_.SmallChange();
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            request = position + bar_.SmallChange();
            break;
        case Qt::Key_PageUp:
            request = position - bar_.LargeChange();
            break;
        case Qt::Key_PageDown:
            request = position + bar_.LargeChange();
            break;
        case Qt::Key_Home:
            request = bar_.Min();
            break;
        case Qt::Key_End:
            request = bar_.Max();
            break;
        default:
            event->ignore();
            return;
        }
        Guarded([&] { bar_.RequestPosition(request); });
    }

    // One SmallChange a notch; rolling away from the operator moves toward Min.
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint delta = event->angleDelta();
        wheelTurn_ += delta.y() != 0 ? delta.y() : delta.x();
        const int notches = wheelTurn_ / 120;
        wheelTurn_ %= 120;
        event->accept();
        if (notches != 0)
            Guarded([&] { bar_.RequestPosition(bar_.Position() - static_cast<long long>(notches) * bar_.SmallChange()); });
    }

private:
    void Act(int action)
    {
        const long long position = bar_.Position();
        switch (action) {
        case SliderSingleStepAdd:
            bar_.RequestPosition(position + bar_.SmallChange());
            break;
        case SliderSingleStepSub:
            bar_.RequestPosition(position - bar_.SmallChange());
            break;
        case SliderPageStepAdd:
            bar_.RequestPosition(position + bar_.LargeChange());
            break;
        case SliderPageStepSub:
            bar_.RequestPosition(position - bar_.LargeChange());
            break;
        case SliderToMinimum:
            bar_.RequestPosition(bar_.Min());
            break;
        case SliderToMaximum:
            bar_.RequestPosition(bar_.Max());
            break;
        case SliderMove:
            bar_.RequestPosition(sliderPosition());
            break;
        default:
            return;
        }
        // Qt applies its own idea of the new position after this signal; make it ours.
        setSliderPosition(bar_.Position());
    }

    TScrollBar& bar_;
    bool showing_ = false;
    int wheelTurn_ = 0;
};

ScrollBarWidget& BarOf(const TControl& control)
{
    return *static_cast<ScrollBarWidget*>(control.Handle());
}

} // namespace

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner)
{
    SetHandle(new ScrollBarWidget(*this));
    MoveThumb(); // the classic 0..100, never Qt's 0..99
    SetTabStop(true);
}

void TScrollBar::RequestPosition(long long position)
{
    SetPosition(static_cast<int>(std::clamp<long long>(position, min_, max_)));
}

void TScrollBar::SetParams(int position, int min, int max)
{
    if (max < min)
        throw Exception("Scroll bar property out of range");
    if (position < min)
        position = min;
    if (position > max)
        position = max;
    const bool rangeChanged = min != min_ || max != max_;
    const bool positionChanged = position != position_;
    if (!rangeChanged && !positionChanged)
        return;
    min_ = min;
    max_ = max;
    position_ = position;
    MoveThumb();
    if (positionChanged)
        CallEvent(OnChange, this);
}

void TScrollBar::SetSmallChange(int smallChange)
{
    if (smallChange < 1)
        throw Exception("Scroll bar step must be at least 1");
    smallChange_ = smallChange;
}

void TScrollBar::SetLargeChange(int largeChange)
{
    if (largeChange < 1)
        throw Exception("Scroll bar step must be at least 1");
    largeChange_ = largeChange;
}

void TScrollBar::MoveThumb()
{
    BarOf(*this).Show(min_, max_, position_);
}

void TScrollBar::NameChanged()
{
    TWinControl::NameChanged();
    Handle()->setAccessibleName(ToQString(Name()));
}

bool TScrollBar::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Min")
        SetMin(reader.ReadInteger(value));
    else if (name == "Max")
        SetMax(reader.ReadInteger(value));
    else if (name == "Position")
        SetPosition(reader.ReadInteger(value));
    else if (name == "SmallChange")
        SetSmallChange(reader.ReadInteger(value, 1, 32767));
    else if (name == "LargeChange")
        SetLargeChange(reader.ReadInteger(value, 1, 32767));
    else if (name == "OnChange")
        OnChange = reader.ReadNotifyEvent(value);
    else
        return TWinControl::AssignProperty(reader, name, value);
    return true;
}
