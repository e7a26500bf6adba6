#pragma once
// What the layer tells an X11 window manager about a top-level window, and what it hears back.
// Off X11 (Wayland, offscreen) every function does nothing and answers no.
#include <QByteArray>
#include <optional>

class QWindow;

// Whether the application runs on an X server (Qt's xcb platform).
bool OnX11();

// Offers the window manager to move, minimise, maximise and close the window, but not to resize
// it by its border: the _MOTIF_WM_HINTS functions. The decorations Qt asked for are kept. Qt
// writes its own functions, always with resizing, when it creates the window or changes its
// flags: call this again whenever MotifHintsChanged reports a change.
void OfferMaximiseWithoutResize(QWindow& window);

// What the window manager lets the operator do with the window, as it says in the window's
// _NET_WM_ALLOWED_ACTIONS; nothing while it has not said.
struct TAllowedActions {
    bool maximise = false;
    bool resize = false;
};
std::optional<TAllowedActions> AllowedActions(QWindow& window);

// What an event from the platform means for a window; the arguments of QWidget::nativeEvent.
enum class TX11Event { Other, Destroyed, MotifHintsChanged, AllowedActionsChanged };
TX11Event ReadX11Event(const QByteArray& type, const void* message);
