#pragma once
// Event types, and the one road by which the layer calls program code.
#include <functional>
#include <utility>

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;

// Shows the exception in flight with Application->ShowException. Only inside a catch block.
void HandleEventException() noexcept;

// Runs work started by an operator action or a tick. An exception is shown in the error box
// and goes no further: nothing ever unwinds through Qt's event loop.
template <class Work>
void Guarded(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        HandleEventException();
    }
}

// Calls an event handler, if one is bound, through the same shield.
template <class Handler, class... Args>
void CallEvent(const Handler& handler, Args&&... args) noexcept
{
    if (handler)
        Guarded([&] { handler(std::forward<Args>(args)...); });
}
