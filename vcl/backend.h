#pragma once
// A backend: the peers that show the controls on one platform (vcl/peers.h), and the
// application's platform: start, event loop, error box, clock. Each backend has a folder with one
// file per control kind and one factory, a class derived from TBackend.
//
// The native backend (vcl/qt/ on Linux, vcl/win32/ on Windows) is the one chosen when building:
// the application installs it as it is created. A program may install another at run time, before
// it starts the application and creates its first control, as the runner installs the headless
// one (vcl/headless/backend.h) for its scenario runs.
#include <functional>
#include <memory>
#include <string>

class TButton;
class TBevel;
class TCheckBox;
class TClock;
class TControlPeer;
class TEdit;
class TEditPeer;
class TForm;
class TFormPeer;
class TLabel;
class TLabelPeer;
class TRadioGroup;
class TRadioGroupPeer;
class TScrollBar;
class TScrollBarPeer;
class TShape;
class TUpDown;
class TUpDownPeer;
class TCheckBoxPeer;
class TWinControlPeer;

// What the application hands the backend as it starts.
struct TStartup {
    std::string title;          // the program's name, for what it says on standard error
    int noDisplayStatus = 1;    // the exit status when there is no display to open
    std::function<void()> idle; // called each time the events in hand are handled, before waiting
    // Called by a backend with a display when that display has gone, before the platform ends
    // the process.
    std::function<void()> displayLost;
    // Asked before each of the platform's own notes goes to standard error: whether it may.
    std::function<bool()> platformNotes;
};

class TBackend {
public:
    virtual ~TBackend() = default;

    // The peers, one for each control kind.
    virtual std::unique_ptr<TFormPeer> CreatePeer(TForm& form) = 0;
    virtual std::unique_ptr<TLabelPeer> CreatePeer(TLabel& label) = 0;
    virtual std::unique_ptr<TControlPeer> CreatePeer(TBevel& bevel) = 0;
    virtual std::unique_ptr<TControlPeer> CreatePeer(TShape& shape) = 0;
    virtual std::unique_ptr<TEditPeer> CreatePeer(TEdit& edit) = 0;
    virtual std::unique_ptr<TUpDownPeer> CreatePeer(TUpDown& upDown) = 0;
    virtual std::unique_ptr<TCheckBoxPeer> CreatePeer(TCheckBox& box) = 0;
    virtual std::unique_ptr<TRadioGroupPeer> CreatePeer(TRadioGroup& group) = 0;
    virtual std::unique_ptr<TScrollBarPeer> CreatePeer(TScrollBar& bar) = 0;
    virtual std::unique_ptr<TWinControlPeer> CreatePeer(TButton& button) = 0;

    // The name desktops know the program by (its desktop entry, without ".desktop"). Called
    // before Start.
    virtual void SetDesktopFileName(const std::string& name) = 0;
    // Starts the platform; once only. With no display to open, says so in one line on standard
    // error and ends the process with startup.noDisplayStatus.
    virtual void Start(const TStartup& startup) = 0;
    // Handles events, one at a time, until Terminate.
    virtual void Run() = 0;
    virtual void Terminate() = 0;
    // Handles the events in hand and returns without waiting for more.
    virtual void ProcessMessages() = 0;
    // Handles events as they come for this many milliseconds, waiting for them in between.
    virtual void HandleMessagesFor(int milliseconds) = 0;
    // A modal error box with the message, the error icon and the title as its caption, over the
    // window when one is given; returns once the operator has dismissed it.
    virtual void ShowError(const std::string& title, const std::string& message, TFormPeer* window) = 0;
    // The running program's file; empty where the backend has no platform to ask.
    virtual std::string ProgramPath() const = 0;
    // The clock timers run on unless the program installs another (vcl/clock.h).
    virtual TClock& Clock() = 0;
    // At the very end, once every form is gone: the platform's own objects go too.
    virtual void Stop() = 0;
};

// The backend new controls take their peers from; null before the application is created.
TBackend* InstalledBackend();
void InstallBackend(TBackend* backend);
// The installed backend; throws an Exception when none is.
TBackend& Backend();

// The backend chosen when building, defined by the native backend's own library.
TBackend& NativeBackend();
