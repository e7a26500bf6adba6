// The scroll bar's one rule for every request: clamp to Min then Max, nothing for an equal value,
// otherwise store, move the thumb and raise OnChange; asked for as each operator action asks.
#include <climits>
#include <doctest/doctest.h>
#include <limits>

#include "testform.h"
#include "vcl/edit.h"
#include "vcl/scrollbar.h"

namespace {

// A bar as wide as the IR bar, over min..max at position, with OnChange bound, after an edit
// in the Tab cycle.
std::unique_ptr<TTestForm> MakeBar(int min, int max, int position, int largeChange = 1)
{
    return ReadTestForm(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 60
  object Bar: TScrollBar
    Left = 10
    Top = 10
    Width = 121
    Height = 17
    Min = )" + std::to_string(min) +
                        R"(
    Max = )" + std::to_string(max) +
                        R"(
    Position = )" + std::to_string(position) +
                        R"(
    LargeChange = )" + std::to_string(largeChange) +
                        R"(
    TabOrder = 1
    OnChange = Changed
  end
  object Edit: TEdit
    Left = 10
    Top = 30
    TabOrder = 0
  end
end)");
}

} // namespace

TEST_CASE("starts with the classic defaults")
{
    TScrollBar fresh(nullptr);
    CHECK(fresh.Min() == 0);
    CHECK(fresh.Max() == 100);
    CHECK(fresh.Position() == 0);
    CHECK(fresh.SmallChange() == 1);
    CHECK(fresh.LargeChange() == 1);
    CHECK(fresh.TabStop());
    fresh.SetPosition(100);
    CHECK(fresh.Position() == 100);
}

TEST_CASE("a position from code follows the rule")
{
    struct Case {
        const char* name;
        int request;
        int position;
        int events;
    };
    const Case cases[] = {
        {"inside", 37, 37, 1},
        {"equal", 100, 100, 0},
        {"below Min", -5, 0, 1},
        {"above Max", 1000, 255, 1},
        {"lowest integer", std::numeric_limits<int>::min(), 0, 1},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        auto form = MakeBar(0, 255, 100);
        auto* bar = form->Field<TScrollBar>("Bar");
        bar->SetPosition(c.request);
        CHECK(bar->Position() == c.position);
        CHECK(form->changes == c.events);
    }
}

TEST_CASE("each operator request steps by its change and stops at the ends")
{
    struct Case {
        const char* name; // the operator's actions that ask for it
        int start;
        int largeChange;
        TScrollCode code;
        int position;
    };
    const Case cases[] = {
        {"right arrow, Right, Down", 100, 1, TScrollCode::scLineDown, 101},
        {"left arrow, Left, Up", 90, 1, TScrollCode::scLineUp, 89},
        {"trough right of the thumb, Page Down", 100, 1, TScrollCode::scPageDown, 101},
        {"trough left of the thumb, Page Up", 100, 1, TScrollCode::scPageUp, 99},
        {"trough by LargeChange", 100, 10, TScrollCode::scPageDown, 110},
        {"Home", 100, 1, TScrollCode::scTop, 0},
        {"End", 100, 1, TScrollCode::scBottom, 255},
        {"right arrow at Max", 255, 1, TScrollCode::scLineDown, 255},
        {"left arrow at Min", 0, 1, TScrollCode::scLineUp, 0},
        {"Home at Min", 0, 1, TScrollCode::scTop, 0},
        {"trough at Max", 250, 10, TScrollCode::scPageDown, 255},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        auto form = MakeBar(0, 255, c.start, c.largeChange);
        auto* bar = form->Field<TScrollBar>("Bar");
        bar->Scroll(c.code);
        CHECK(bar->Position() == c.position);
        CHECK(form->changes == (c.position == c.start ? 0 : 1));
    }
}

TEST_CASE("a drag raises one event per new position")
{
    auto form = MakeBar(0, 1, 0); // like the bumper: every position the drag reports is 0 or 1
    auto* bar = form->Field<TScrollBar>("Bar");
    for (int thumb : {0, 0, 1, 1, 1})
        bar->Scroll(TScrollCode::scTrack, thumb);
    CHECK(bar->Position() == 1);
    CHECK(form->changes == 1);
    bar->Scroll(TScrollCode::scPosition, 1);
    CHECK(form->changes == 1);                // none at the release where it was last tracked
    bar->Scroll(TScrollCode::scTrack, 40000); // beyond the range: the end
    CHECK(bar->Position() == 1);
}

TEST_CASE("the wheel steps by SmallChange a notch")
{
    auto form = MakeBar(0, 255, 100);
    auto* bar = form->Field<TScrollBar>("Bar");
    bar->Wheel(-120); // rolled toward the operator
    CHECK(bar->Position() == 101);
    bar->Wheel(60); // half a notch: nothing yet
    CHECK(bar->Position() == 101);
    bar->Wheel(180);
    CHECK(bar->Position() == 99);
    CHECK(form->changes == 2);
    // A device may report any int; the largest, twice over, stop at the ends and never wrap.
    bar->Wheel(INT_MAX);
    bar->Wheel(INT_MAX);
    CHECK(bar->Position() == 0);
    bar->Wheel(INT_MIN);
    bar->Wheel(INT_MIN);
    CHECK(bar->Position() == 255);
}

TEST_CASE("the bar is a Tab stop")
{
    auto form = MakeBar(0, 255, 100);
    form->Show();
    CHECK(form->ActiveControl() == form->Field<TEdit>("Edit"));
    form->SelectNext();
    CHECK(form->ActiveControl() == form->Field<TScrollBar>("Bar"));
}

TEST_CASE("refuses Max below Min")
{
    auto form = MakeBar(0, 255, 100);
    auto* bar = form->Field<TScrollBar>("Bar");
    CHECK_THROWS_AS(bar->SetMax(-1), Exception);
    CHECK(bar->Max() == 255);
    CHECK(bar->Position() == 100);
    CHECK_THROWS_AS(bar->SetSmallChange(0), Exception);
    CHECK_THROWS_AS(bar->SetLargeChange(0), Exception);
}

TEST_CASE("narrowing the range moves the position")
{
    auto form = MakeBar(0, 255, 100);
    auto* bar = form->Field<TScrollBar>("Bar");
    bar->SetMax(50);
    CHECK(bar->Position() == 50);
    CHECK(form->changes == 1);
}
