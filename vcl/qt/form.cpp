// The form's peer: a top-level window at its designed place (moved into view where the screen is
// too small), with a border that cannot be dragged but a window that still maximises, a light
// face on dark desktops, a notification a screen reader speaks, and the controls' Tab order.
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "vcl/form.h"
#include "vcl/qt/accessible.h"
#include "vcl/qt/announcement.h"
#include "vcl/qt/peers.h"
#include "vcl/qt/placement.h"
#include "vcl/qt/x11.h"

namespace {

class FormWidget final : public QWidget {
public:
    explicit FormWidget(TForm& form) : form_(form)
    {
        // Made once every member is set: making a child sends this widget events.
        announcement_ = new AnnouncementWidget(this);
        KeepLightFace();
    }

    AnnouncementWidget& Announcement() const { return *announcement_; }

    // The window's size rules. A single border is fixed, but the window still maximises,
    // which enlarges only the face: the designed size is the least, with no most, and the
    // window manager is told that the border cannot be dragged. Where that cannot be said (on
    // Wayland) or is not heard (a window manager that stops offering to maximise once resizing
    // is refused), the window keeps its one size.
    void ApplyClientSize()
    {
        const QSize size(form_.ClientWidth(), form_.ClientHeight());
        // Qt asks the window manager for sizes in steps of a logical pixel, two device pixels
        // at 1.75x; counted from the designed size, that size stays one of them.
        setBaseSize(size);
        if (form_.BorderStyle() == TFormBorderStyle::bsSizeable) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            resize(size);
        } else if (MaximisesWithFixedBorder()) {
            setMinimumSize(size);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            if (!isMaximized())
                resize(size);
        } else {
            setFixedSize(size);
        }
    }

    // The design's colours, black headings and black lamps, stand on a light 3-D face. On a
    // light desktop the window takes the desktop's palette; on a dark one it keeps the style's
    // own light palette, so they stay readable.
    void KeepLightFace()
    {
        const bool darkDesktop = QGuiApplication::palette().color(QPalette::Window).lightness() < 128; // of 255
        setPalette(darkDesktop ? style()->standardPalette() : QPalette());
    }

    // Puts the window where it opens: at its designed place, Left and Top, if all of it fits the
    // screen's available area, otherwise where it does. The frame's size is known only once the
    // window manager has framed the window, so this is done again then.
    void Place()
    {
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QPoint designed(form_.Left(), form_.Top());
        const QScreen* screen = QGuiApplication::screenAt(designed);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            // Measured from the screen's corner, where its logical and device pixels meet.
            const QPoint origin = screen->geometry().topLeft();
            move(origin +
                 PlaceInside(designed - origin, size(), frame, screen->availableGeometry().translated(-origin),
                             screen->devicePixelRatio()));
        }
        framed_ = !frame.isNull();
    }

protected:
    bool event(QEvent* event) override
    {
        // Moved once framed; activated at last, framed or not (some window managers add none).
        const QEvent::Type type = event->type();
        if (type == QEvent::ApplicationPaletteChange)
            KeepLightFace();
        if (type == QEvent::WindowActivate && !activatedBefore_) {
            activatedBefore_ = true;
            HearWindowManager(); // by now a window manager has said what it allows, or never will
        }
        if (placing_ && (type == QEvent::Move || type == QEvent::WindowActivate)) {
            Place();
            placing_ = !framed_ && type != QEvent::WindowActivate;
        }
        return QWidget::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        if (!shownBefore_) {
            shownBefore_ = true;
            placing_ = true;
            Place();
        }
        FixBorder(); // before the window manager first sees the window
        QWidget::showEvent(event);
    }

    // Nothing can refuse: closing the main window ends the application.
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        form_.Closed();
    }

    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override
    {
        switch (ReadX11Event(type, message)) {
        case TX11Event::Destroyed:
            // Another program destroyed the window (xdotool windowclose, say): nothing is left
            // to show or to close, so it ends as a close does. Qt itself takes no notice of it.
            // Ending closes Qt's windows, so it waits until Qt has finished with the event.
            QMetaObject::invokeMethod(
                this, [this] { form_.Closed(); }, Qt::QueuedConnection);
            break;
        case TX11Event::MotifHintsChanged: // Qt rewrites them whenever it sets the window's flags
            FixBorder();
            break;
        case TX11Event::AllowedActionsChanged:
            HearWindowManager();
            break;
        case TX11Event::Other:
            break;
        }
        return QWidget::nativeEvent(type, message, result);
    }

private:
    bool MaximisesWithFixedBorder() const
    {
        return form_.BorderStyle() == TFormBorderStyle::bsSingle && !oneSize_ &&
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    }

    void FixBorder()
    {
        if (MaximisesWithFixedBorder() && windowHandle())
            OfferMaximiseWithoutResize(*windowHandle());
    }

    // Many X11 window managers offer maximising only along with resizing, and some ignore the
    // request or say nothing: unless this one offers the one without the other, the window
    // keeps one size.
    void HearWindowManager()
    {
        if (!MaximisesWithFixedBorder() || !OnX11() || !windowHandle())
            return;
        const std::optional<TAllowedActions> actions = AllowedActions(*windowHandle());
        if (actions && actions->maximise && !actions->resize)
            return;
        oneSize_ = true;
        ApplyClientSize();
    }

    TForm& form_;
    bool shownBefore_ = false;
    bool placing_ = false;
    bool framed_ = false;
    bool activatedBefore_ = false;
    bool oneSize_ = false; // the window manager cannot keep the border fixed on a maximisable window
    AnnouncementWidget* announcement_ = nullptr;
};

// A top-level window is a frame to assistive technology, not a filler, and its name is its title.
QAccessibleInterface* AccessibleForm(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<FormWidget*>(object))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

class TQtFormPeer final : public TQtWinPeer<TFormPeer> {
public:
    explicit TQtFormPeer(TForm& form) : TQtWinPeer(MakeWidget(form)) {}

    // Left and Top place the window's outer corner on the screen; the inside has its own size.
    void SetBounds(int left, int top, int, int) override { Window().move(left, top); }
    void SetText(const std::string& text) override { Window().setWindowTitle(ToQString(text)); }
    void SetClientSize(int, int, bool) override { Window().ApplyClientSize(); }

    void SetTabOrder(const std::vector<TWinControlPeer*>& cycle) override
    {
        QWidget* previous = nullptr;
        for (TWinControlPeer* peer : cycle)
            for (QWidget* widget : QtFocusWidgets(*peer)) {
                if (previous)
                    QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
    }

    void Show() override { Window().show(); }
    void Close() override { Window().close(); }
    void Announce(const std::string& text) override { Window().Announcement().Announce(ToQString(text)); }

private:
    static QWidget* MakeWidget(TForm& form)
    {
        InstallAccessibleFactory(AccessibleForm);
        return new FormWidget(form);
    }

    FormWidget& Window() const { return static_cast<FormWidget&>(Widget()); }
};

} // namespace

std::unique_ptr<TFormPeer> MakeQtPeer(TForm& form)
{
    return std::make_unique<TQtFormPeer>(form);
}
