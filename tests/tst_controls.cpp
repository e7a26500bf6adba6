// The simple controls as the window uses them: labels that size to their caption, fonts taken
// from the window or kept, check boxes, buttons, radio groups, edit boxes, and what lamps and
// bevels paint.
#include <doctest/doctest.h>
#include <string>
#include <vector>

#include "testform.h"
#include "vcl/bevel.h"
#include "vcl/button.h"
#include "vcl/canvas.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/radiogroup.h"
#include "vcl/scrollbar.h"
#include "vcl/shape.h"

namespace {

// The form the tests read, in the text form of a form file. Tests depend on its details: the sizes
// give the pixels they probe, TabOrder gives the way of the Tab key, and the item order gives the
// radio indexes. FocusControl links a label to the control it names, even one described further
// down, such as Bar. Check and Button share the handler Changed, which is how the form can count
// and list their events.
const char* const description = R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 200
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object Label: TLabel
    Left = 48
    Top = 56
    Width = 78
    Height = 13
    Caption = 'IR Ranger Data:'
    FocusControl = Bar
  end
  object Label3: TLabel
    Left = 8
    Top = 66
    Caption = 'Timer'
    FocusControl = Edit
  end
  object Label2: TLabel
    Left = 48
    Top = 16
    Caption = 'Inputs (sensors)'
    Font.Color = clBlack
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Edit: TEdit
    Left = 8
    Top = 80
    Width = 60
    Height = 21
    Text = '96'
    TabOrder = 0
  end
  object Check: TCheckBox
    Left = 8
    Top = 110
    Width = 97
    Height = 17
    Caption = 'Wander'
    TabOrder = 1
    OnClick = Changed
  end
  object Button: TButton
    Left = 120
    Top = 110
    Width = 40
    Height = 25
    Caption = 'Stop'
    TabOrder = 2
    OnClick = Changed
  end
  object Group: TRadioGroup
    Left = 170
    Top = 8
    Width = 120
    Height = 89
    Caption = 'Speaker'
    Items.Strings = (
      'Low Tone'
      'High Tone'
      'Off')
    TabOrder = 3
  end
  object Shape: TShape
    Left = 200
    Top = 120
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Shape = stRoundRect
    Hint = 'Forward'
  end
  object Bevel: TBevel
    Left = 240
    Top = 110
    Width = 9
    Height = 80
    Style = bsRaised
  end
  object Bar: TScrollBar
    Left = 8
    Top = 150
    Width = 121
    Height = 17
    Max = 255
    Position = 100
    TabOrder = 4
  end
end)";

// Writes down what a control paints, one call a line.
class TRecordingCanvas final : public TCanvas {
public:
    std::vector<std::string> calls;

    void Rectangle(int left, int top, int right, int bottom) override
    {
        calls.push_back("rectangle " + Box(left, top, right, bottom) + Colours());
    }
    void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override
    {
        calls.push_back("round " + Box(left, top, right, bottom) + " corners " + std::to_string(cornerWidth) + "x" +
                        std::to_string(cornerHeight) + Colours());
    }
    void Frame3D(int left, int top, int right, int bottom, TColor topLeft, TColor bottomRight) override
    {
        calls.push_back("frame " + Box(left, top, right, bottom) + " " + Name(topLeft) + "/" + Name(bottomRight));
    }

private:
    static std::string Box(int left, int top, int right, int bottom)
    {
        return std::to_string(left) + "," + std::to_string(top) + " to " + std::to_string(right) + "," +
            std::to_string(bottom);
    }
    static std::string Name(TColor color)
    {
        switch (color) {
        case clBlack:
            return "black";
        case clRed:
            return "red";
        case clBtnHighlight:
            return "highlight";
        case clBtnShadow:
            return "shadow";
        default:
            return std::to_string(color);
        }
    }
    std::string Colours() { return " pen " + Name(Pen().Color()) + " brush " + Name(Brush().Color()); }
};

struct ControlsForm {
    std::unique_ptr<TTestForm> form = ReadTestForm(description);

    template <class T>
    T* field(const char* name) const
    {
        return form->Field<T>(name);
    }
};

} // namespace

TEST_CASE_FIXTURE(ControlsForm, "labels follow their caption")
{
    TLabel* label = field<TLabel>("Label");
    CHECK(label->Left() == 48);
    CHECK(label->Height() == 13); // the 11-pixel font's height, as the layout was made
    label->SetCaption("xx");
    const int narrow = label->Width();
    label->SetCaption("100");
    CHECK(label->Width() > narrow);
    CHECK(label->Left() == 48);
    CHECK(label->Top() == 56);
    label->SetAutoSize(false);
    label->SetCaption("a much longer caption");
    CHECK(label->Width() > narrow); // kept as it was
}

TEST_CASE_FIXTURE(ControlsForm, "a heading keeps its own font")
{
    TLabel* heading = field<TLabel>("Label2");
    CHECK_FALSE(heading->ParentFont());
    CHECK(heading->Font().Height() == -13);
    CHECK(heading->Font().Style() == fsBold);
    form->Font().SetHeight(-20);
    CHECK(heading->Font().Height() == -13);
    CHECK(field<TLabel>("Label")->Font().Height() == -20);
    CHECK(field<TLabel>("Label")->Height() > 13); // sized again in the larger font
}

TEST_CASE_FIXTURE(ControlsForm, "check boxes toggle and report every change")
{
    TCheckBox* check = field<TCheckBox>("Check");
    CHECK_FALSE(check->Checked());
    check->Click();
    CHECK(check->Checked());
    CHECK(form->changes == 1);
    check->SetChecked(true); // no change: nothing raised
    CHECK(form->changes == 1);
    check->SetChecked(false);
    CHECK_FALSE(check->Checked());
    CHECK(form->changes == 2);
    check->Click();
    CHECK(check->Checked());
    CHECK(form->changes == 3);
    check->SetEnabled(false);
    check->Click(); // a disabled box takes no click
    CHECK(check->Checked());
    CHECK(form->changes == 3);
}

TEST_CASE_FIXTURE(ControlsForm, "buttons click while enabled")
{
    TButton* button = field<TButton>("Button");
    button->Click();
    button->Click();
    CHECK(form->calls == std::vector<std::string>{"Button", "Button"});
    button->SetEnabled(false);
    button->Click();
    CHECK(form->calls.size() == 2);
}

TEST_CASE_FIXTURE(ControlsForm, "radio groups select one item")
{
    TRadioGroup* group = field<TRadioGroup>("Group");
    CHECK(group->FocusParts() == 3);
    CHECK(group->ItemIndex() == -1);
    CHECK(group->TabPart() == -1); // skipped by Tab while nothing is selected
    group->ItemClicked(1);
    CHECK(group->ItemIndex() == 1);
    group->ItemClicked(2);
    CHECK(group->ItemIndex() == 2);
    CHECK(group->TabPart() == 2); // the selected item is the group's stop
    field<TButton>("Button")->SetFocus();
    group->SetFocus(); // from code, as by Tab: to the selected item
    CHECK(form->ActiveControl() == group);
    CHECK(group->FocusedPart() == 2);
    group->SetItemIndex(-1);
    CHECK(group->ItemIndex() == -1);
    group->SetItemIndex(7); // no such item: none
    CHECK(group->ItemIndex() == -1);
    group->SetItems({"One"});
    CHECK(group->FocusParts() == 1);
}

TEST_CASE_FIXTURE(ControlsForm, "arrow keys move round a radio group")
{
    TRadioGroup* group = field<TRadioGroup>("Group");
    int item = 0;
    std::vector<int> visited;
    for (bool forward : {true, true, true, false, false}) { // Right, Down, Down, Up, Left
        item = group->ItemAfter(item, forward);
        visited.push_back(item);
    }
    CHECK(visited == std::vector<int>{1, 2, 0, 2, 1});
}

TEST_CASE_FIXTURE(ControlsForm, "edits take any text up to the limit")
{
    TEdit* edit = field<TEdit>("Edit");
    // Up to the platforms' one-line limit: a longer text keeps what fits.
    edit->SetText(std::string(32767, '7') + "89");
    CHECK(edit->Text() == std::string(32767, '7'));
    // Counted as the platforms count: a character beyond the basic plane takes two, and is never cut in half.
    edit->SetText(std::string(32766, '7') + "\xF0\x9F\x98\x80");
    CHECK(edit->Text() == std::string(32766, '7'));
    edit->SetText(std::string(32766, '7') + "\xE2\x82\xAC"); // the euro sign takes one
    CHECK(edit->Text().size() == 32769);
    edit->TextEdited(std::string(40000, '5')); // a platform that let more through
    CHECK(edit->Text() == std::string(32767, '5'));
    edit->SetText("96");
    CHECK(edit->Text() == "96");
    edit->SetEnabled(false);
    CHECK(edit->TabPart() == -1);
}

TEST_CASE_FIXTURE(ControlsForm, "lamps paint a black outline round their brush")
{
    TShape* shape = field<TShape>("Shape");
    TRecordingCanvas canvas;
    shape->Paint(canvas);
    shape->Brush().SetColor(clRed);
    shape->SetShape(TShapeType::stRectangle);
    shape->Paint(canvas);
    CHECK(canvas.calls ==
          std::vector<std::string>{"round 0,0 to 25,17 corners 4x4 pen black brush black",
                                   "rectangle 0,0 to 25,17 pen black brush red"});
    CHECK(shape->Lit());
    shape->Brush().SetColor(clBlack);
    CHECK_FALSE(shape->Lit());
}

TEST_CASE_FIXTURE(ControlsForm, "bevels frame their box raised or lowered")
{
    TBevel* bevel = field<TBevel>("Bevel");
    TRecordingCanvas canvas;
    bevel->Paint(canvas);
    bevel->SetStyle(TBevelStyle::bsLowered);
    bevel->Paint(canvas);
    CHECK(canvas.calls ==
          std::vector<std::string>{"frame 0,0 to 9,80 highlight/shadow", "frame 0,0 to 9,80 shadow/highlight"});
}

TEST_CASE_FIXTURE(ControlsForm, "a control is named for assistive technology by the label that introduces it")
{
    CHECK(field<TScrollBar>("Bar")->AccessibleName() == "IR Ranger Data");
    CHECK(field<TEdit>("Edit")->AccessibleName() == "Timer");
    CHECK(field<TShape>("Shape")->AccessibleName() == "Forward"); // by its hint
    CHECK(field<TCheckBox>("Check")->AccessibleName().empty());   // the platform names it by its caption
    TLabel* label = field<TLabel>("Label3");
    label->SetCaption("Time:");
    CHECK(field<TEdit>("Edit")->AccessibleName() == "Time");
    label->SetFocusControl(nullptr);
    CHECK(field<TEdit>("Edit")->AccessibleName().empty());
}
