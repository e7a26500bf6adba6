// The up-down: each step announced through OnChanging, applied only when allowed, within
// Min..Max; its position read afresh from the edit's text, whatever the operator typed there.
#include <doctest/doctest.h>
#include <limits>

#include "testform.h"
#include "vcl/edit.h"
#include "vcl/updown.h"

namespace {

struct UpDownForm {
    std::unique_ptr<TTestForm> form;
    TUpDown* upDown;
    TEdit* edit;
};

UpDownForm MakeUpDown(bool wrap = false, const std::string& handler = "Changing", int max = 120, bool thousands = true)
{
    UpDownForm made;
    made.form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 60
  object Edit: TEdit
    Left = 64
    Top = 8
    Width = 41
    Height = 21
    Text = '96'
    TabOrder = 0
  end
  object UpDown: TUpDown
    Left = 105
    Top = 8
    Width = 16
    Height = 21
    Associate = Edit
    Min = 0
    Max = )" + std::to_string(max) +
                             R"(
    Position = 96
    TabOrder = 1
    Wrap = )" + (wrap ? "True" : "False") +
                             R"(
    Thousands = )" + (thousands ? "True" : "False") +
                             R"(
    OnChanging = )" + handler +
                             R"(
  end
end)");
    made.upDown = made.form->Field<TUpDown>("UpDown");
    made.edit = made.form->Field<TEdit>("Edit");
    made.form->Show();
    return made;
}

} // namespace

TEST_CASE("announces each step before applying it")
{
    auto [form, upDown, edit] = MakeUpDown();
    upDown->Step(+1);
    CHECK(form->calls == std::vector<std::string>{"Changing(true)"});
    CHECK(form->positionSeen == 96); // read while announced: the value before the step
    CHECK(edit->Text() == "97");
    CHECK(upDown->Position() == 97);
    upDown->Step(-1);
    upDown->Step(-1);
    CHECK(edit->Text() == "95");
    CHECK(form->calls.size() == 3);
}

TEST_CASE("a refused step changes nothing")
{
    auto [form, upDown, edit] = MakeUpDown();
    form->allowChange = false;
    upDown->Step(+1);
    CHECK(form->calls.size() == 1);
    CHECK(edit->Text() == "96");
}

TEST_CASE("a failing handler refuses the step")
{
    ErrorRecorder errors;
    auto [form, upDown, edit] = MakeUpDown(false, "ThrowInChanging");
    upDown->Step(+1);
    CHECK(errors.messages == std::vector<std::string>{"Changing failed"});
    CHECK(edit->Text() == "96");
    CHECK(upDown->Position() == 96);
}

// OnClick follows each step that was applied, with its arrow, so a watcher knows which way
// it went even where an end of the range kept the position.
TEST_CASE("says which way each applied step went")
{
    auto [form, upDown, edit] = MakeUpDown();
    std::vector<std::string> clicks;
    upDown->OnClick = [&, edit = edit](TObject*, TUDBtnType button) {
        clicks.push_back((button == TUDBtnType::btNext ? "up " : "down ") + edit->Text());
    };
    upDown->Step(+1);
    CHECK(upDown->ArrowKey(-1));
    edit->SetText("120");
    upDown->Step(+1);
    form->allowChange = false;
    upDown->Step(-1);
    CHECK(clicks == std::vector<std::string>{"up 97", "down 96", "up 120"});
}

TEST_CASE("attaches without overflow at the far edge")
{
    auto [form, upDown, edit] = MakeUpDown();
    edit->SetBounds(std::numeric_limits<int>::max(), 8, std::numeric_limits<int>::max(), 21);
    upDown->SetAssociate(nullptr);
    upDown->SetAssociate(edit);
    CHECK(edit->Left() == MaxCoordinate);
    CHECK(upDown->Left() == MaxCoordinate);
}

TEST_CASE("stops at the ends unless it wraps")
{
    struct Case {
        const char* name;
        bool wrap;
        const char* start;
        int direction;
        const char* shown;
    };
    const Case cases[] = {
        {"up at Max", false, "120", +1, "120"},
        {"down at Min", false, "0", -1, "0"},
        {"up at Max, wrapping", true, "120", +1, "0"},
        {"down at Min, wrapping", true, "0", -1, "120"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        auto [form, upDown, edit] = MakeUpDown(c.wrap);
        edit->SetText(c.start);
        upDown->Step(c.direction);
        CHECK(edit->Text() == c.shown);
    }
}

TEST_CASE("the arrow keys in the edit step it while ArrowKeys is on")
{
    auto [form, upDown, edit] = MakeUpDown();
    CHECK(upDown->ArrowKey(+1));
    CHECK(edit->Text() == "97");
    CHECK(upDown->ArrowKey(-1));
    CHECK(upDown->ArrowKey(-1));
    CHECK(edit->Text() == "95");
    CHECK(form->calls.size() == 3);
    upDown->SetArrowKeys(false);
    CHECK_FALSE(upDown->ArrowKey(+1)); // left to the edit
    CHECK(edit->Text() == "95");
}

TEST_CASE("typing raises nothing")
{
    auto [form, upDown, edit] = MakeUpDown();
    edit->TextEdited("5");
    edit->TextEdited("50");
    CHECK(edit->Text() == "50");
    CHECK(form->calls.empty());
}

TEST_CASE("reads whatever the edit holds")
{
    struct Case {
        const char* typed;
        int position;
    };
    const Case cases[] = {
        {"50", 50},
        {" 42 ", 42},
        {"+7", 7},
        {"abc", 96},
        {"", 96},
        {"12abc", 96},
        {"-", 96},
        {"-7", 0},
        {"121", 120},
        {"99999999999999999999999", 120},
        {"-99999999999999999999999", 0},
        {"1,000", 120},
    };
    for (const Case& c : cases) {
        CAPTURE(c.typed);
        auto [form, upDown, edit] = MakeUpDown();
        edit->TextEdited(c.typed);
        CHECK(int(upDown->Position()) == c.position);
        // The next step starts from that number and leaves a valid one behind.
        upDown->Step(+1);
        CHECK(form->positionSeen == c.position);
        CHECK(edit->Text() == std::to_string(std::min(c.position + 1, 120)));
    }
}

// From 1000 on, the edit shows a thousands separator when Thousands is on, and the next step
// reads the number back through it.
TEST_CASE("writes thousands separators and reads them back")
{
    struct Case {
        bool thousands;
        std::vector<std::string> shown; // after each of three steps up from 998
    };
    const Case cases[] = {
        {true, {"999", "1,000", "1,001"}},
        {false, {"999", "1000", "1001"}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.thousands);
        auto [form, upDown, edit] = MakeUpDown(false, "Changing", 2000, c.thousands);
        upDown->SetPosition(998);
        std::vector<std::string> steps;
        for (int i = 0; i < 3; ++i) {
            upDown->Step(+1);
            steps.push_back(edit->Text());
        }
        CHECK(steps == c.shown);
        CHECK(int(upDown->Position()) == 1001);
    }
}

TEST_CASE("sits at the edit's right edge and takes no focus")
{
    auto [form, upDown, edit] = MakeUpDown();
    CHECK(upDown->Left() == edit->Left() + edit->Width());
    CHECK(upDown->Height() == edit->Height());
    CHECK(upDown->TabPart() == -1);
    upDown->SetFocus();
    CHECK(form->ActiveControl() == edit);
    form->SelectNext();
    CHECK(form->ActiveControl() == edit); // the only stop of the cycle
}
