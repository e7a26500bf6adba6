#pragma once
// The Win32 backend, the native one on Windows: the system's own controls for the peers (one file
// per control kind, vcl/win32/form.cpp, vcl/win32/scrollbar.cpp, ...), and a message loop that
// hands Tab and the arrow keys to the dialog manager (IsDialogMessage) for the form's controls.
#include "vcl/backend.h"
#include "vcl/win32/clock.h"

struct tagMSG;

class TWin32Backend final : public TBackend {
public:
    std::unique_ptr<TFormPeer> CreatePeer(TForm& form) override;
    std::unique_ptr<TLabelPeer> CreatePeer(TLabel& label) override;
    std::unique_ptr<TControlPeer> CreatePeer(TBevel& bevel) override;
    std::unique_ptr<TControlPeer> CreatePeer(TShape& shape) override;
    std::unique_ptr<TEditPeer> CreatePeer(TEdit& edit) override;
    std::unique_ptr<TUpDownPeer> CreatePeer(TUpDown& upDown) override;
    std::unique_ptr<TCheckBoxPeer> CreatePeer(TCheckBox& box) override;
    std::unique_ptr<TRadioGroupPeer> CreatePeer(TRadioGroup& group) override;
    std::unique_ptr<TScrollBarPeer> CreatePeer(TScrollBar& bar) override;
    std::unique_ptr<TWinControlPeer> CreatePeer(TButton& button) override;

    // In vcl/win32/application.cpp.
    // Windows knows a program by its file; the desktop entry's name has no use here.
    void SetDesktopFileName(const std::string&) override {}
    void Start(const TStartup& startup) override;
    void Run() override;
    void Terminate() override;
    void ProcessMessages() override;
    void HandleMessagesFor(int milliseconds) override;
    void ShowError(const std::string& title, const std::string& message, TFormPeer* window) override;
    std::string ProgramPath() const override;
    TClock& Clock() override { return clock_; }
    void Stop() override;

private:
    // Hands out every message waiting; false once WM_QUIT has come.
    bool DispatchWaiting();
    void Dispatch(tagMSG& message);
    void Idle();

    TStartup startup_;
    TWin32Clock clock_;
    bool terminated_ = false;
};
