// The scroll bar's peer: Qt's scroll bar keeps drawing, hit-testing, dragging and repeating held
// buttons; every request it makes goes to the control as a scroll code, and the thumb stands
// where the control puts it.
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "vcl/qt/peers.h"
#include "vcl/scrollbar.h"

namespace {

// The keys a focused bar answers. Left moves toward Min and Right toward Max, whatever Qt's
// inverted controls prefer.
constexpr std::array<std::pair<int, TScrollCode>, 8> keyCodes{{
    {Qt::Key_Left, TScrollCode::scLineUp},
    {Qt::Key_Up, TScrollCode::scLineUp},
    {Qt::Key_Right, TScrollCode::scLineDown},
    {Qt::Key_Down, TScrollCode::scLineDown},
    {Qt::Key_PageUp, TScrollCode::scPageUp},
    {Qt::Key_PageDown, TScrollCode::scPageDown},
    {Qt::Key_Home, TScrollCode::scTop},
    {Qt::Key_End, TScrollCode::scBottom},
}};

class ScrollBarWidget final : public TReportsFocus<QScrollBar> {
public:
    explicit ScrollBarWidget(TScrollBar& bar) : TReportsFocus(bar, 0, Qt::Horizontal), bar_(bar)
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
        const auto* found = std::find_if(keyCodes.begin(), keyCodes.end(),
                                         [&](const auto& entry) { return entry.first == event->key(); });
        if (found == keyCodes.end()) {
            event->ignore();
            return;
        }
        bar_.Scroll(found->second);
    }

    // One SmallChange a notch (15 degrees, which Qt reports as 120 eighths of a degree).
    void wheelEvent(QWheelEvent* event) override
    {
        const QPoint delta = event->angleDelta();
        event->accept();
        bar_.Wheel(delta.y() != 0 ? delta.y() : delta.x());
    }

private:
    // What an action of Qt's asks for; none for an action that asks for nothing.
    std::optional<TScrollCode> Code(int action) const
    {
        switch (action) {
        case SliderSingleStepAdd:
            return TScrollCode::scLineDown;
        case SliderSingleStepSub:
            return TScrollCode::scLineUp;
        case SliderPageStepAdd:
            return TScrollCode::scPageDown;
        case SliderPageStepSub:
            return TScrollCode::scPageUp;
        case SliderToMinimum:
            return TScrollCode::scTop;
        case SliderToMaximum:
            return TScrollCode::scBottom;
        case SliderMove:
            return TScrollCode::scTrack;
        default:
            return std::nullopt;
        }
    }

    // An arrow, the trough or the thumb: Qt has its own idea of the new position, which it
    // applies after this signal; make it the control's.
    void Act(int action)
    {
        const std::optional<TScrollCode> code = Code(action);
        if (!code || ThumbReachedPointer(action))
            return;
        bar_.Scroll(*code, sliderPosition());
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
};

class TQtScrollBarPeer final : public TQtWinPeer<TScrollBarPeer> {
public:
    explicit TQtScrollBarPeer(TScrollBar& bar) : TQtWinPeer(new ScrollBarWidget(bar)) {}

    void SetRange(int min, int max, int position) override
    {
        static_cast<ScrollBarWidget&>(Widget()).Show(min, max, position);
    }
};

} // namespace

std::unique_ptr<TScrollBarPeer> MakeQtPeer(TScrollBar& bar)
{
    return std::make_unique<TQtScrollBarPeer>(bar);
}
