#pragma once
// The Qt backend, the native one on Linux: Qt widgets for the peers (one file per control kind,
// vcl/qt/form.cpp, vcl/qt/scrollbar.cpp, ...), QApplication for the application.
#include "vcl/backend.h"

class TQtBackend final : public TBackend {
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

    // In vcl/qt/application.cpp.
    void SetDesktopFileName(const std::string& name) override;
    void Start(const TStartup& startup) override;
    void Run() override;
    void Terminate() override;
    void ProcessMessages() override;
    void HandleMessagesFor(int milliseconds) override;
    void ShowError(const std::string& title, const std::string& message, TFormPeer* window) override;
    std::string ProgramPath() const override;
    TClock& Clock() override;
    void Stop() override;

private:
    TStartup startup_;
    bool ownsQt_ = false;
    bool watchingIdle_ = false;
    bool watchingMessages_ = false; // Qt's notes pass through the backend
};
