// Forms and the application: the Tab cycle by TabOrder, the first focus, the two-phase creation
// into a reference, errors from handlers shown and the program going on, and closing.
#include <doctest/doctest.h>
#include <string>
#include <vector>

#include "testform.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/dfm.h"
#include "vcl/edit.h"
#include "vcl/headless/backend.h"
#include "vcl/radiogroup.h"
#include "vcl/reader.h"
#include "vcl/scrollbar.h"
#include "vcl/timer.h"

// data/created.dfm, compiled in as the resource TCREATEDFORM.
#include "resources/TCREATEDFORM.h"

namespace {

// A form with a description compiled in as the resource TCREATEDFORM.
class TCreatedForm : public TForm {
public:
    explicit TCreatedForm(TComponent* owner) : TForm(owner) {}
    const char* ClassName() const override { return "TCreatedForm"; }
    const TPublished& Published() const override
    {
        static const TPublished table{{PublishField("Edit", &TCreatedForm::Edit)},
                                      {PublishMethod("Created", &TCreatedForm::Created)}};
        return table;
    }

    TEdit* Edit = nullptr;
    void Created(TObject* sender);

    static inline bool failInCreate = false;
    static inline bool sawItselfInReference = false;
};

TCreatedForm* Created = nullptr;

void TCreatedForm::Created(TObject*)
{
    sawItselfInReference = ::Created == this && Edit != nullptr;
    if (failInCreate)
        throw Exception("Create failed");
}

// A form class with no description compiled in for it: creating it must fail cleanly.
class TFormWithoutDescription : public TForm {
public:
    using TForm::TForm;
    const char* ClassName() const override { return "TFormWithoutDescription"; }
};

} // namespace

TEST_CASE("Tab follows TabOrder, not creation order")
{
    auto form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 200
  object Edit: TEdit
    Top = 10
    TabOrder = 2
  end
  object Edit2: TEdit
    Top = 40
    Enabled = False
    TabOrder = 1
  end
  object Check: TCheckBox
    Top = 70
    Caption = 'Check'
    TabOrder = 0
  end
  object Group: TRadioGroup
    Top = 100
    Width = 120
    Height = 60
    Items.Strings = (
      'One'
      'Two')
    TabOrder = 3
  end
  object Button: TButton
    Top = 170
    Caption = 'Go'
    TabOrder = 4
  end
end)");
    form->Show();
    auto* check = form->Field<TCheckBox>("Check");
    auto* edit = form->Field<TEdit>("Edit");
    auto* button = form->Field<TButton>("Button");
    auto* group = form->Field<TRadioGroup>("Group");
    auto tabFrom = [&](TWinControl* from, bool forward = true) {
        from->SetFocus();
        form->SelectNext(forward);
        return form->ActiveControl();
    };
    CHECK(form->ActiveControl() == check); // the first of the cycle
    CHECK(tabFrom(check) == edit);         // the disabled edit is passed over
    CHECK(tabFrom(edit) == button);        // the group has nothing selected
    CHECK(tabFrom(button) == check);
    CHECK(tabFrom(check, false) == button); // Shift+Tab, round the start
    group->ItemClicked(1);
    CHECK(tabFrom(edit) == group); // now the selected item is a stop
    CHECK(group->FocusedPart() == 1);
    CHECK(tabFrom(group) == button);
    CHECK(tabFrom(button, false) == group);
}

TEST_CASE("the first control of the cycle takes the focus when the window first opens")
{
    auto form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Button: TButton
    TabOrder = 1
  end
  object Edit: TEdit
    Text = '96'
    TabOrder = 0
  end
end)");
    CHECK(form->ActiveControl() == nullptr);
    form->Show();
    CHECK(form->ActiveControl() == form->Field<TEdit>("Edit"));
    CHECK(form->Visible());
    form->Field<TButton>("Button")->SetFocus();
    form->Show(); // again: the focus stays where it is
    CHECK(form->ActiveControl() == form->Field<TButton>("Button"));
}

TEST_CASE("the form keeps the size and density of its design")
{
    auto form = ReadTestForm(R"(object F: TTestForm
  Left = 251
  Top = 311
  Caption = 'Tavrelo Test'
  ClientWidth = 613
  ClientHeight = 373
  BorderStyle = bsSingle
  PixelsPerInch = 96
  TextHeight = 13
end)");
    CHECK(form->Caption() == "Tavrelo Test");
    CHECK(form->Left() == 251);
    CHECK(form->Top() == 311);
    CHECK(form->ClientWidth() == 613);
    CHECK(form->ClientHeight() == 373);
    CHECK(form->BorderStyle() == TFormBorderStyle::bsSingle);
    CHECK(form->PixelsPerInch() == 96);
    CHECK(form->TextHeight() == 13);
}

TEST_CASE("errors in handlers are shown and the program goes on")
{
    ErrorRecorder errors;
    auto form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Button: TButton
    Width = 60
    Height = 25
    Caption = 'Throw'
    OnClick = ThrowException
  end
  object Check: TCheckBox
    Top = 30
    Width = 97
    Height = 17
    Caption = 'Throw'
    OnClick = ThrowStdException
  end
  object Bar: TScrollBar
    Top = 60
    Width = 121
    Height = 17
    OnChange = ThrowInt
  end
  object Check2: TCheckBox
    Top = 80
    Width = 97
    Height = 17
    Caption = 'Works'
    OnClick = Changed
  end
end)");
    form->Show();
    form->Field<TButton>("Button")->Click();
    form->Field<TCheckBox>("Check")->Click();
    form->Field<TScrollBar>("Bar")->Scroll(TScrollCode::scLineDown);
    CHECK(errors.messages ==
          std::vector<std::string>{"Handler failed", "Standard failure", "An unknown error occurred"});
    // The control that raised the error still did its part, and the next event is handled.
    CHECK(form->Field<TCheckBox>("Check")->Checked());
    CHECK(form->Field<TScrollBar>("Bar")->Position() == 1);
    form->Field<TCheckBox>("Check2")->Click();
    CHECK(form->changes == 1);
}

TEST_CASE("the error box shows the message under the program's name")
{
    HeadlessBackend().TakeErrorsShown();
    Application->ShowException(Exception("Not enough timers available <b>"));
    const std::vector<std::string> shown = HeadlessBackend().TakeErrorsShown();
    REQUIRE(shown.size() == 1);
    CHECK(shown[0].rfind("tst_form", 0) == 0); // the executable's file name
    CHECK(shown[0].find(": Not enough timers available <b>") != std::string::npos);
}

TEST_CASE("create form stores the reference, then reads, then creates")
{
    TCreatedForm::failInCreate = false;
    Application->CreateForm(Created);
    REQUIRE(Created);
    CHECK(TCreatedForm::sawItselfInReference);
    CHECK(Created->Edit->Text() == "hello");
    CHECK(Application->MainForm() == Created);
    delete Created;
    Created = nullptr;
    CHECK(Application->MainForm() == nullptr);
}

TEST_CASE("an error in OnCreate is shown and creation completes")
{
    ErrorRecorder errors;
    TCreatedForm::failInCreate = true;
    Application->CreateForm(Created);
    CHECK(Created);
    CHECK(errors.messages == std::vector<std::string>{"Create failed"});
    delete Created;
    Created = nullptr;
    TCreatedForm::failInCreate = false;
}

TEST_CASE("closing the main window ends the run")
{
    Application->CreateForm(Created);
    TTimer closer(nullptr);
    closer.SetInterval(1);
    closer.OnTimer = [](TObject*) { Created->Close(); };
    Application->Run(); // returns once the window is closed
    CHECK_FALSE(Created->Visible());
    delete Created;
    Created = nullptr;
}

TEST_CASE("a failed read leaves the reference null")
{
    TFormWithoutDescription* form = nullptr;
    CHECK_THROWS_AS(Application->CreateForm(form), EReadError);
    CHECK(form == nullptr);
    CHECK(Application->ComponentCount() == 0);
}
