// The form reader: properties assigned in the order written, handlers bound by name, references
// fixed up after every component exists, and a message naming line, component and property for
// every fault.
#include <doctest/doctest.h>

#include "testform.h"
#include "vcl/dfm.h"
#include "vcl/edit.h"
#include "vcl/reader.h"
#include "vcl/scrollbar.h"
#include "vcl/updown.h"

namespace {

// A form with one published field, an edit.
class TOneEditForm : public TForm {
public:
    using TForm::TForm;
    // The reader compares this with the class on the description's first line. Both rows that use
    // this form open with F: TOneEditForm, so they get past that check and fail at the component
    // instead.
    const char* ClassName() const override { return "TOneEditForm"; }
    const TPublished& Published() const override
    {
        // Built at the first call and shared by every instance. The entry holds a pointer to
        // member, not an address, so it takes a particular form to turn it into the place where
        // the edit is stored.
        static const TPublished table{{PublishField("Edit", &TOneEditForm::Edit)}, {}};
        return table;
    }
    // Null until a description supplies a component named Edit. The declared type counts as well
    // as the name: a TButton called Edit is refused.
    TEdit* Edit = nullptr;
};

struct Fault {
    const char* name;
    const char* text;
    const char* message;
};

} // namespace

TEST_CASE("assigns in order and binds handlers where they stand")
{
    // Position comes before OnChange, so reading raises nothing; Max before Position, so
    // 200 is not clamped to the default 100.
    auto form = ReadTestForm(R"(object F: TTestForm
  object Bar: TScrollBar
    Max = 255
    Position = 200
    OnChange = Changed
  end
end)");
    auto* bar = form->Field<TScrollBar>("Bar");
    REQUIRE(bar);
    CHECK(bar->Position() == 200);
    CHECK(form->changes == 0);
    bar->SetPosition(201);
    CHECK(form->changes == 1);
}

TEST_CASE("a position after its handler raises the event")
{
    auto form = ReadTestForm(R"(object F: TTestForm
  object Bar: TScrollBar
    OnChange = Changed
    Position = 5
  end
end)");
    CHECK(form->changes == 1);
}

TEST_CASE("resolves references after all components exist")
{
    // The up-down names an edit that is created after it.
    auto form = ReadTestForm(R"(object F: TTestForm
  object UpDown: TUpDown
    Associate = Edit
    Max = 120
    Position = 96
  end
  object Edit: TEdit
    Left = 10
    Width = 41
    Height = 21
  end
end)");
    auto* upDown = form->Field<TUpDown>("UpDown");
    auto* edit = form->Field<TEdit>("Edit");
    CHECK(upDown->Associate() == edit);
    CHECK(edit->Text() == "96");
    CHECK(upDown->Left() == 51);
}

TEST_CASE("reports faults")
{
    const Fault faults[] = {
        {"unknown property", "object F: TTestForm\n object Bar: TScrollBar\n  Posiiton = 1\n end\nend",
         "test.dfm:3: Bar.Posiiton: no such property"},
        {"unknown class", "object F: TTestForm\n object Bar: TSlider\n end\nend",
         "test.dfm:2: Bar: unknown class TSlider"},
        {"unknown handler", "object F: TTestForm\n object Bar: TScrollBar\n  OnChange = Nowhere\n end\nend",
         "test.dfm:3: Bar.OnChange: the form has no handler named Nowhere"},
        {"handler of the wrong kind", "object F: TTestForm\n object UpDown: TUpDown\n  OnChanging = Changed\n end\nend",
         "test.dfm:3: UpDown.OnChanging: handler Changed does not fit this event"},
        {"string for an integer", "object F: TTestForm\n Left = '5'\nend",
         "test.dfm:2: F.Left: integer expected, found a string"},
        {"integer out of range", "object F: TTestForm\n object UpDown: TUpDown\n  Max = 40000\n end\nend",
         "test.dfm:3: UpDown.Max: value 40000 out of range -32768..32767"},
        {"coordinate beyond the screen", "object F: TTestForm\n object Edit: TEdit\n  Left = 2147483647\n end\nend",
         "test.dfm:3: Edit.Left: value 2147483647 out of range -32768..32767"},
        {"negative size", "object F: TTestForm\n object Edit: TEdit\n  Width = -1\n end\nend",
         "test.dfm:3: Edit.Width: value -1 out of range 0..32767"},
        {"form wider than any screen", "object F: TTestForm\n ClientWidth = 40000\nend",
         "test.dfm:2: F.ClientWidth: value 40000 out of range 0..32767"},
        {"not a boolean", "object F: TTestForm\n object Edit: TEdit\n  Enabled = Yes\n end\nend",
         "test.dfm:3: Edit.Enabled: True or False expected, found Yes"},
        {"unknown enum value", "object F: TTestForm\n BorderStyle = bsRound\nend",
         "test.dfm:2: F.BorderStyle: unknown value bsRound"},
        // Borders the layer does not draw are refused rather than shown as another kind.
        {"border without a frame", "object F: TTestForm\n BorderStyle = bsNone\nend",
         "test.dfm:2: F.BorderStyle: unknown value bsNone"},
        {"dialog border", "object F: TTestForm\n BorderStyle = bsDialog\nend",
         "test.dfm:2: F.BorderStyle: unknown value bsDialog"},
        {"unknown colour", "object F: TTestForm\n object Shape: TShape\n  Brush.Color = clPink\n end\nend",
         "test.dfm:3: Shape.Brush.Color: unknown colour clPink"},
        {"unknown set member", "object F: TTestForm\n Font.Style = [fsBlink]\nend",
         "test.dfm:2: F.Font.Style: unknown value fsBlink"},
        {"setter refuses", "object F: TTestForm\n object Bar: TScrollBar\n  Min = 5\n  Max = 1\n end\nend",
         "test.dfm:4: Bar.Max: Scroll bar property out of range"},
        {"unresolved reference", "object F: TTestForm\n object UpDown: TUpDown\n  Associate = Nothing\n end\nend",
         "test.dfm:3: UpDown.Associate: no component named Nothing"},
        {"reference to a non-windowed control",
         "object F: TTestForm\n object UpDown: TUpDown\n  Associate = Label\n end\n object Label: TLabel\n end\nend",
         "test.dfm:3: UpDown.Associate: Label cannot be associated"},
        {"up-down associated with itself",
         "object F: TTestForm\n object UpDown: TUpDown\n  Associate = UpDown\n end\nend",
         "test.dfm:3: UpDown.Associate: UpDown cannot be associated"},
        {"up-down associated with its window",
         "object F: TTestForm\n object UpDown: TUpDown\n  Associate = F\n end\nend",
         "test.dfm:3: UpDown.Associate: F cannot be associated"},
        {"duplicate name", "object F: TTestForm\n object Edit: TEdit\n end\n object Edit: TEdit\n end\nend",
         "test.dfm:4: Edit: A component named Edit already exists"},
        {"nested components", "object F: TTestForm\n object Edit: TEdit\n  object Bar: TScrollBar\n  end\n end\nend",
         "test.dfm:3: Bar: Edit cannot hold other components"},
        {"another form's description", "object G: TOtherForm\nend",
         "test.dfm:1: G: the description is of class TOtherForm, the form of class TTestForm"},
        {"syntax error", "object F: TTestForm\n Caption = 'open\nend", "test.dfm:2: F.Caption: unterminated string"},
    };
    for (const Fault& fault : faults) {
        CAPTURE(fault.name);
        CHECK(ReadErrorOf([&] { ReadTestForm(fault.text); }) == fault.message);
        // Whatever was created before the fault went with the form.
        CHECK(Application->ComponentCount() == 0);
    }
}

TEST_CASE("reports components with no field to hold them")
{
    const Fault faults[] = {
        {"no such field", "object F: TOneEditForm\n object Missing: TEdit\n end\nend",
         "test.dfm:2: Missing: the form has no field named Missing"},
        {"field of another class", "object F: TOneEditForm\n object Edit: TButton\n end\nend",
         "test.dfm:2: Edit: the form's field Edit cannot hold a TButton"},
    };
    for (const Fault& fault : faults) {
        CAPTURE(fault.name);
        CHECK(ReadErrorOf([&] {
                  TOneEditForm form(Application);
                  ReadFormText(form, fault.text, "test.dfm");
              }) == fault.message);
        CHECK(Application->ComponentCount() == 0);
    }
}
