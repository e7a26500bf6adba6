// A small window on the Win32 backend whose handlers fail or refuse, driven by window_test.cpp:
// its button's handler throws; its up-down's changing handler refuses every step from 2 on; with
// the argument "timer" its timer's handler throws on the first tick and counts the ticks after
// it; with "startup" its description is wrong, so start-up fails.
// With "pump" it handles its events as a program that runs its own loop does (the scenario
// runner's shown window): in slices of HandleMessagesFor, until it hears the window close.
// The entry point is otherwise the test bench's own (window/main.cpp).
#include <string>

#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/sysutils.h"
#include "vcl/timer.h"
#include "vcl/updown.h"

#include "resources/TBROKENFORM.h"
#include "resources/TFAILINGFORM.h"

#define TFAILINGFORM_FIELDS(FIELD) \
    FIELD(TButton, Fail)           \
    FIELD(TCheckBox, Box)          \
    FIELD(TLabel, Ticks)           \
    FIELD(TEdit, Level)            \
    FIELD(TUpDown, LevelUpDown)    \
    FIELD(TTimer, Ticker)

#define TFAILINGFORM_HANDLERS(HANDLER)                               \
    HANDLER(FailClick, TObject* Sender)                              \
    HANDLER(LevelUpDownChanging, TObject* Sender, bool& AllowChange) \
    HANDLER(TickerTimer, TObject* Sender)

class TFailingForm : public TForm {
public:
    TFAILINGFORM_FIELDS(VCL_FIELD_MEMBER)
    TFAILINGFORM_HANDLERS(VCL_HANDLER_MEMBER)

    explicit TFailingForm(TComponent* owner) : TForm(owner) {}
    const char* ClassName() const override { return "TFailingForm"; }
    const TPublished& Published() const override;

private:
    int ticks_ = 0;
};

VCL_PUBLISHED(TFailingForm, TFAILINGFORM_FIELDS, TFAILINGFORM_HANDLERS)

void TFailingForm::FailClick(TObject*)
{
    throw Exception("The button's handler failed");
}

void TFailingForm::LevelUpDownChanging(TObject*, bool& AllowChange)
{
    AllowChange = LevelUpDown->Position() < 2;
}

void TFailingForm::TickerTimer(TObject*)
{
    if (++ticks_ == 1)
        throw Exception("The timer's handler failed");
    Ticks->SetCaption(IntToStr(ticks_));
}

// Its description names a property no button has.
#define TBROKENFORM_FIELDS(FIELD) FIELD(TButton, Fail)
#define TBROKENFORM_HANDLERS(HANDLER)

class TBrokenForm : public TForm {
public:
    TBROKENFORM_FIELDS(VCL_FIELD_MEMBER)

    explicit TBrokenForm(TComponent* owner) : TForm(owner) {}
    const char* ClassName() const override { return "TBrokenForm"; }
    const TPublished& Published() const override;
};

VCL_PUBLISHED(TBrokenForm, TBROKENFORM_FIELDS, TBROKENFORM_HANDLERS)

TFailingForm* Failing = nullptr;
TBrokenForm* Broken = nullptr;

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    int status = 0;
    try {
        Application->Initialize();
        if (mode == "startup") {
            Application->CreateForm(Broken);
        } else {
            Application->CreateForm(Failing);
            Failing->Ticker->SetEnabled(mode == "timer");
        }
        if (mode == "pump") {
            bool closed = false;
            Failing->WhenClosed = [&closed] { closed = true; };
            Failing->Show();
            while (!closed)
                Application->HandleMessagesFor(100);
        } else {
            Application->Run();
        }
    } catch (...) {
        Application->HandleException(Application, CaughtException());
        status = 1;
    }
    Application->Shutdown();
    return status;
}
