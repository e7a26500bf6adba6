#pragma once
// The headless backend: peers that show nothing, for programs and tests that need no display (the
// runner's scenario runs and exploring, the shared tests). The controls behave as on any other
// backend, since their state and rules are the core's. Its event loop delivers the timers of its
// clock on real time; error boxes are written to standard error. Install it before the
// application starts:
//
//   InstallBackend(&HeadlessBackend());
//   Application->Initialize();
#include <string>
#include <vector>

#include "vcl/backend.h"
#include "vcl/headless/clock.h"

class THeadlessBackend final : public TBackend {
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

    // In vcl/headless/application.cpp.
    void SetDesktopFileName(const std::string&) override {}
    void Start(const TStartup& startup) override;
    // Delivers the timers as they fall due until Terminate; returns at once while no timer runs,
    // as then nothing can ever happen.
    void Run() override;
    void Terminate() override;
    void ProcessMessages() override;
    void HandleMessagesFor(int milliseconds) override;
    // Writes "title: message" to standard error, and keeps it.
    void ShowError(const std::string& title, const std::string& message, TFormPeer* window) override;
    std::string ProgramPath() const override { return {}; }
    TClock& Clock() override { return clock_; }
    void Stop() override {}

    // What the windows announced to a screen reader, and the errors shown, since last asked.
    std::vector<std::string> TakeAnnouncements();
    std::vector<std::string> TakeErrorsShown();
    // From the form's peer.
    void Announced(const std::string& text) { announcements_.push_back(text); }

private:
    // Waits until the next timer falls due, or the deadline comes first.
    void WaitUntil(THeadlessClock::TTime deadline);
    void Idle();

    TStartup startup_;
    THeadlessClock clock_;
    bool terminated_ = false;
    std::vector<std::string> announcements_;
    std::vector<std::string> errorsShown_;
};

THeadlessBackend& HeadlessBackend();
