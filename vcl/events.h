#pragma once
// Event types, and the one road by which the layer calls program code.
//
// Every handler is called through CallEvent, which shows whatever the handler throws in the
// error box and tells the caller whether the handler finished. An event raised after something
// happened (OnChange, OnClick, OnTimer, OnCreate) leaves that done; an event raised before
// something happens (the up-down's OnChanging) refuses it when its handler fails, as if the
// handler had set AllowChange to false. The layer's own code on the paths from a platform
// (clicks, keys, ticks, through the peers) throws nothing: it clamps what it is asked for. So no
// exception reaches a platform's event loop or window procedure, and no guard stands inside another.
#include <functional>
#include <utility>

#include "vcl/sysutils.h"

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
// Which arrow of an up-down stepped it: btNext up, btPrev down.
enum class TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

// Inside a catch block: the exception in flight as an Exception. A standard exception keeps its
// message; anything else is an unknown error.
Exception CaughtException();

// How an error that a handler raised is shown. The application installs its error box; until it
// does, the message goes to standard error.
using TEventErrorHandler = void (*)(TObject* Sender, const Exception& E) noexcept;
void SetEventErrorHandler(TEventErrorHandler handler);

// Shows an exception that a handler raised, through the handler installed.
void HandleEventException(TObject* Sender, const Exception& E) noexcept;

// Calls the handler, if one is bound, with the sender and the event's other arguments. False
// when the handler failed; its error has been shown.
template <class Handler, class... Args>
bool CallEvent(const Handler& handler, TObject* sender, Args&&... args) noexcept
{
    if (!handler)
        return true;
    try {
        handler(sender, std::forward<Args>(args)...);
        return true;
    } catch (...) {
        HandleEventException(sender, CaughtException());
        return false;
    }
}
