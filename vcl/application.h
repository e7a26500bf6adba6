#pragma once
// TApplication: starts the platform through the backend, creates the forms, runs the event loop
// and shows errors. Created with the program, it installs the native backend unless the program
// installs another before it starts (vcl/backend.h).
#include <functional>
#include <string>

#include "vcl/component.h"
#include "vcl/form.h"
#include "vcl/sysutils.h"

class TClock;

using TExceptionEvent = std::function<void(TObject* Sender, const Exception& E)>;
using TIdleEvent = std::function<void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
public:
    TApplication();
    const char* ClassName() const override { return "TApplication"; }

    // Starts the backend's platform (Qt: with nothing from the command line, the style, the idle
    // event and the icon). With no display to open, says so in one line on standard error and
    // ends the process with NoDisplayStatus.
    void Initialize();

    // Constructs the form, stores it into the reference, reads its description, then runs
    // OnCreate (an error there is shown and creation completes). If reading fails the form is
    // destroyed, the reference is null again and the error goes on. The first form created
    // becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = new T(this);
        try {
            LoadForm(*reference);
        } catch (...) {
            delete reference;
            reference = nullptr;
            throw;
        }
    }

    // The program's application id: the name of its desktop entry without ".desktop", which
    // desktops use to match its windows to the entry and the entry's icon. Call it before
    // Initialize.
    void SetDesktopFileName(const std::string& name);

    // Shows the main form and handles events until it is closed.
    void Run();
    // Ends the event loop.
    void Terminate();
    // Handles the events in hand, and returns without waiting.
    void ProcessMessages();
    // Handles events as they come for this many milliseconds.
    void HandleMessagesFor(int milliseconds);
    // A modal error box with the message, the error icon and Title as its caption.
    void ShowException(const Exception& E);
    // Hands the exception to OnException, or to ShowException when no handler is bound.
    void HandleException(TObject* Sender, const Exception& E) noexcept;
    // At the end of main: destroys the forms, then the platform's application object.
    void Shutdown();

    TForm* MainForm() const { return mainForm_; }
    // The program's name, for the system and its screen reader: the executable's file name, as
    // the native platform gives it, unless the program names itself before Initialize.
    const std::string& Title() const;
    void SetTitle(const std::string& title) { title_ = title; }
    // The clock the platform's timers run on (vcl/clock.h).
    TClock& PlatformClock();

    // The exit status when no display can be opened at start.
    int NoDisplayStatus = 1;

    // Whether the platform's own notes (Qt's warnings of a runtime folder and the like) reach
    // standard error; off, they are dropped. What the program writes itself is not touched.
    bool PlatformNotes = true;

    TExceptionEvent OnException;
    // Raised each time the events in hand are all handled, before the program waits for more.
    TIdleEvent OnIdle;
    // Raised when the display the windows stood on has gone (the X server ended, its connection
    // broke). Nothing can be shown any more, and once the handler returns the platform ends the
    // process, with status 1: a program that has work to wind up does it here, and may end the
    // process with a status of its own (std::_Exit). Only a backend with a display raises it.
    TNotifyEvent OnDisplayLost;

protected:
    void ComponentRemoved(TComponent* component) override;

private:
    void LoadForm(TForm& form);

    TForm* mainForm_ = nullptr;
    mutable std::string title_;
    bool started_ = false;
};

extern TApplication* Application;
