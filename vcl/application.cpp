#include "vcl/application.h"

#include <filesystem>

#include "vcl/backend.h"
#include "vcl/reader.h"

TApplication* Application = new TApplication;

namespace {

void ShowThroughApplication(TObject* Sender, const Exception& E) noexcept
{
    Application->HandleException(Sender, E);
}

} // namespace

TApplication::TApplication() : TComponent(nullptr)
{
    SetEventErrorHandler(ShowThroughApplication);
    // The backend chosen when building, unless the program has installed its own already.
    if (!InstalledBackend())
        InstallBackend(&NativeBackend());
}

void TApplication::Initialize()
{
    if (started_)
        return;
    started_ = true;
    const auto idle = [this] {
        bool done = true;
        CallEvent(OnIdle, this, done);
    };
    const auto displayLost = [this] {
        if (!OnDisplayLost)
            return;
        try {
            OnDisplayLost(this);
        } catch (...) {
            // With the display gone there is no error box to show it in.
        }
    };
    Backend().Start({Title(), NoDisplayStatus, idle, displayLost, [this] { return PlatformNotes; }});
}

void TApplication::SetDesktopFileName(const std::string& name)
{
    Backend().SetDesktopFileName(name);
}

const std::string& TApplication::Title() const
{
    if (title_.empty()) {
        // The native platform knows the program's file, whichever backend shows its windows.
        title_ = std::filesystem::path(NativeBackend().ProgramPath()).filename().string();
        if (title_.empty())
            title_ = "application";
    }
    return title_;
}

TClock& TApplication::PlatformClock()
{
    return Backend().Clock();
}

void TApplication::LoadForm(TForm& form)
{
    ReadFormResource(form);
    CallEvent(form.OnCreate, &form);
    if (!mainForm_) {
        mainForm_ = &form;
        form.WhenClosed = [this] { Terminate(); };
    }
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    Backend().Run();
}

void TApplication::Terminate()
{
    Backend().Terminate();
}

void TApplication::ProcessMessages()
{
    Backend().ProcessMessages();
}

void TApplication::HandleMessagesFor(int milliseconds)
{
    Backend().HandleMessagesFor(milliseconds);
}

void TApplication::ShowException(const Exception& E)
{
    TFormPeer* window = mainForm_ && mainForm_->Visible() ? &mainForm_->Peer() : nullptr;
    Backend().ShowError(Title(), E.Message(), window);
}

void TApplication::HandleException(TObject* Sender, const Exception& E) noexcept
{
    try {
        if (OnException)
            OnException(Sender, E);
        else
            ShowException(E);
    } catch (...) {
        // The error box itself failed; there is nothing left to show it with.
    }
}

void TApplication::Shutdown()
{
    DestroyComponents();
    Backend().Stop();
    started_ = false;
}

void TApplication::ComponentRemoved(TComponent* component)
{
    TComponent::ComponentRemoved(component);
    if (component == mainForm_)
        mainForm_ = nullptr;
}
