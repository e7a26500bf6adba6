#include "vcl/updown.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "vcl/backend.h"
#include "vcl/form.h"
#include "vcl/properties.h"
#include "vcl/sysutils.h"

namespace {

// A whole number with an optional sign, blanks around it and, when allowed, thousands
// separators; saturated far beyond any 16-bit range. Empty when the text is no number.
std::optional<long long> ParseWholeNumber(const std::string& text, bool thousands)
{
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            // Saturating at every digit keeps the product near ten billion at most, so however
            // long the text is, the sum cannot overflow.
            value = std::min(value * 10 + (c - '0'), 1'000'000'000LL);
            digits = true;
        } else if (!(thousands && c == ',' && digits)) {
            // Commas are skipped only after a digit, and their spacing is not checked: "1,234"
            // gives 1234, while ",5" stops here with no digits.
            break;
        }
    }
    skipBlanks();
    // Anything left after the closing blanks makes the whole text invalid: "12 " is 12, but "12 3"
    // is no number.
    if (!digits || i != text.size())
        return std::nullopt;
    return negative ? -value : value;
}

std::string FormatPosition(int position, bool thousands)
{
    // The sign is kept apart so that it does not count as a digit in the grouping below, which
    // would turn -123 into "-,123".
    const std::string digits = IntToStr(std::abs(position));
    std::string text = position < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: in 12345 that is at
        // index 2, with three left, giving "12,345".
        if (thousands && i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

} // namespace

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
}

void TUpDown::SetAssociate(TWinControl* associate)
{
    if (associate == associate_)
        return;
    associate_ = associate;
    Peer().SetAssociate(associate_ ? &associate_->Peer() : nullptr);
    if (associate_) {
        AttachToAssociate();
        ShowPosition();
    }
    UpdateAccessibleText();
}

void TUpDown::SetMin(std::int16_t min)
{
    if (min > max_)
        throw Exception("Up-down property out of range");
    min_ = min;
    // Brings the stored position into the new range and shows it; the limit must already be in
    // place for the clamp to use it.
    SetPosition(position_);
}

void TUpDown::SetMax(std::int16_t max)
{
    if (max < min_)
        throw Exception("Up-down property out of range");
    max_ = max;
    SetPosition(position_);
}

std::int16_t TUpDown::Position() const
{
    // Reading also stores the result, which is why the field is mutable, but leaves the edit
    // alone: with Max 100 and "250" typed, the position becomes 100 while the edit still shows
    // 250.
    if (associate_)
        if (const auto number = ParseWholeNumber(associate_->Text(), thousands_))
            position_ = static_cast<std::int16_t>(std::clamp<long long>(*number, min_, max_));
    return position_;
}

void TUpDown::SetPosition(int position)
{
    // Clamped while still an int: 40000 becomes Max, where narrowing it first could wrap to a
    // negative number.
    position_ = static_cast<std::int16_t>(std::clamp<int>(position, min_, max_));
    ShowPosition();
}

void TUpDown::Step(int direction)
{
    // Taken before OnChanging is raised, so the step counts from what was in the edit at that
    // moment.
    const int from = Position();
    bool allowChange = true;
    // A handler that fails refuses the step, as one that clears AllowChange does.
    if (!CallEvent(OnChanging, this, allowChange) || !allowChange)
        return;
    // Computed in 64 bits so that a large increment cannot overflow. With a range of 0..100 and an
    // increment of 30, a step up from 90 gives 120, which becomes 100, or 0 with Wrap; the
    // overshoot is not carried over.
    long long to = from + static_cast<long long>(direction) * increment_;
    if (to > max_)
        to = wrap_ ? min_ : max_;
    else if (to < min_)
        to = wrap_ ? max_ : min_;
    SetPosition(static_cast<int>(to));
    // Raised last, so a handler that reads Position finds the new one.
    CallEvent(OnClick, this, direction > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

bool TUpDown::ArrowKey(int direction)
{
    if (!arrowKeys_)
        return false;
    Step(direction);
    return true;
}

void TUpDown::ShowPosition()
{
    if (associate_)
        associate_->SetText(FormatPosition(position_, thousands_));
    Peer().SetPosition(position_, min_, max_);
}

const TControl& TUpDown::LabelledAs() const
{
    if (associate_)
        return *associate_;
    return *this;
}

void TUpDown::AttachToAssociate()
{
    // Only the width is the up-down's own; the place and height follow the edit.
    if (associate_)
        SetBounds(associate_->Left() + associate_->Width(), associate_->Top(), Width(), associate_->Height());
}

TUpDown* AttachedUpDown(const TWinControl& control)
{
    const TComponent* owner = control.Owner();
    for (int i = 0; owner && i < owner->ComponentCount(); ++i)
        if (auto* upDown = dynamic_cast<TUpDown*>(owner->Components(i)); upDown && upDown->Associate() == &control)
            return upDown;
    return nullptr;
}

void TUpDown::ComponentRemoved(TComponent* component)
{
    TWinControl::ComponentRemoved(component);
    if (component == associate_) {
        associate_ = nullptr;
        Peer().SetAssociate(nullptr); // its peer is gone already
    }
}

const TPropertyTable& TUpDown::Properties() const
{
    using P = TPropertiesOf<TUpDown>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        P::Reference("Associate", [](TUpDown& upDown, TComponent* component) {
            // An edit box, or another windowed control beside it; not the up-down, nor its window.
            auto* control = dynamic_cast<TWinControl*>(component);
            // SetAssociate does not repeat these checks, so code that calls it directly has to
            // keep to them.
            if (!control || control == &upDown || dynamic_cast<TForm*>(control))
                throw Exception(component->Name() + " cannot be associated");
            upDown.SetAssociate(control);
        }),
        P::Integer("Min", &TUpDown::SetMin, -32768, 32767),
        P::Integer("Max", &TUpDown::SetMax, -32768, 32767),
        P::Integer("Position", &TUpDown::SetPosition, -32768, 32767),
        P::Integer("Increment", &TUpDown::SetIncrement, 1, 32767),
        P::Boolean("Wrap", &TUpDown::SetWrap),
        P::Boolean("ArrowKeys", &TUpDown::SetArrowKeys),
        P::Boolean("Thousands", &TUpDown::SetThousands),
        P::Event("OnChanging", &TUpDown::OnChanging),
    });
    // clang-format on
    return table;
}
