#include "vcl/scrollbar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "vcl/properties.h"
#include "vcl/qt/convert.h"

namespace {

// The keys a focused bar answers. Left moves toward Min and Right toward Max, whatever Qt's
// inverted controls prefer.
constexpr std::array<std::pair<int, QAbstractSlider::SliderAction>, 8> keyActions{{
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, QAbstractSlider::SliderToMaximum},
}};

// Qt's scroll bar with every operator request sent through TScrollBar's rule. Qt keeps
// drawing, hit-testing, dragging and repeating held buttons; the steps are the control's own.
class ScrollBarWidget final : public QScrollBar {
public:
    explicit ScrollBarWidget(TScrollBar& bar) : QScrollBar(Qt::Horizontal), bar_(bar)
    {
        // The thumb's size must not depend on the trough step; Qt's page step is both.
        setPageStep(0);
        setSingleStep(1);
        connect(this, &QAbstractSlider::actionTriggered, [this](int action) { Act(action); });
        // Paths that set Qt's value directly, such as "Scroll here" in the context menu.
        connect(this, &QAbstractSlider::valueChanged, [this](int value) {
            if (!showing_)
                bar_.RequestPosition(value);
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
    // Qt's styles show no focus on a scroll bar; a keyboard user must see where the keys go,
    // however the bar got the focus (styles draw the mark only after a key moved the focus).
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.state |= QStyle::State_KeyboardFocusChange;
        QStyleOptionSlider option;
        initStyleOption(&option);
        // Inside the thumb, 2 pixels clear of its edge, so the mark never merges with the outline.
        focus.rect = style()
                         ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this)
                         .adjusted(2, 2, -2, -2);
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }

    // Where the left button is held, for the trough's repeats.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            heldAt_ = event->position().toPoint();
        QScrollBar::mousePressEvent(event); // steps once, then repeats while held
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (heldAt_)
            heldAt_ = event->position().toPoint();
        QScrollBar::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            heldAt_.reset();
        QScrollBar::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const auto* found = std::find_if(keyActions.begin(), keyActions.end(),
                                         [&](const auto& entry) { return entry.first == event->key(); });
        if (found == keyActions.end()) {
            event->ignore();
            return;
        }
        bar_.RequestPosition(*Requested(found->second));
    }

    // One SmallChange a notch; rolling away from the operator moves toward Min.
    void wheelEvent(QWheelEvent* event) override
    {
        // Qt reports the wheel in eighths of a degree; a notch is 15 degrees, 120 of them.
        // Summed in a wider type: a device may report any int, and the part of a notch left over
        // from before must not push it past the int's end.
        const QPoint delta = event->angleDelta();
        const long long turn = wheelTurn_ + static_cast<long long>(delta.y() != 0 ? delta.y() : delta.x());
        const long long notches = turn / 120;
        wheelTurn_ = static_cast<int>(turn % 120);
        event->accept();
        if (notches != 0)
            bar_.RequestPosition(bar_.Position() - notches * bar_.SmallChange());
    }

private:
    // The position an action asks for; none for an action that asks for nothing.
    std::optional<long long> Requested(int action) const
    {
        const long long position = bar_.Position();
        switch (action) {
        case SliderSingleStepAdd:
            return position + bar_.SmallChange();
        case SliderSingleStepSub:
            return position - bar_.SmallChange();
        case SliderPageStepAdd:
            return position + bar_.LargeChange();
        case SliderPageStepSub:
            return position - bar_.LargeChange();
        case SliderToMinimum:
            return bar_.Min();
        case SliderToMaximum:
            return bar_.Max();
        case SliderMove:
            return sliderPosition();
        default:
            return std::nullopt;
        }
    }

    // An arrow, the trough or the thumb: Qt has its own idea of the new position, which it
    // applies after this signal; make it ours.
    void Act(int action)
    {
        const std::optional<long long> request = Requested(action);
        if (!request || ThumbReachedPointer(action))
            return;
        bar_.RequestPosition(*request);
        setSliderPosition(bar_.Position());
    }

    // A held trough pages toward the pointer and stops once the thumb is under it. (Qt's own
    // stop needs a page step, which is 0 here, and a style hint the layer pins off.)
    bool ThumbReachedPointer(int action) const
    {
        if (!heldAt_ || (action != SliderPageStepAdd && action != SliderPageStepSub))
            return false;
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QStyle::SubControl part = style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, *heldAt_, this);
        return part != (action == SliderPageStepAdd ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
    }

    TScrollBar& bar_;
    std::optional<QPoint> heldAt_;
    bool showing_ = false;
    int wheelTurn_ = 0;
};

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
    position = std::clamp(position, min, max);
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
    HandleAs<ScrollBarWidget>().Show(min_, max_, position_);
}

const TPropertyTable& TScrollBar::Properties() const
{
    using P = TPropertiesOf<TScrollBar>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        P::Integer("Min", &TScrollBar::SetMin),
        P::Integer("Max", &TScrollBar::SetMax),
        P::Integer("Position", &TScrollBar::SetPosition),
        P::Integer("SmallChange", &TScrollBar::SetSmallChange, 1, 32767),
        P::Integer("LargeChange", &TScrollBar::SetLargeChange, 1, 32767),
        P::Event("OnChange", &TScrollBar::OnChange),
    });
    // clang-format on
    return table;
}
