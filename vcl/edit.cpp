#include "vcl/edit.h"

#include "vcl/backend.h"
#include "vcl/properties.h"

namespace {

// The text cut to MaxLength UTF-16 code units, at a character's boundary: a character beyond the
// basic plane takes two, as a surrogate pair.
std::string Fitted(const std::string& text)
{
    int units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: its character is counted
        units += byte >= 0xF0 ? 2 : 1;
        if (units > TEdit::MaxLength)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
    SetTabStop(true);
}

void TEdit::SelectAll()
{
    Peer().SelectAll();
}

void TEdit::Entered(TFocusCause cause, int part)
{
    TWinControl::Entered(cause, part);
    // Entering by Tab or from code selects; a click places the caret, and coming back to the
    // window keeps the selection the operator left.
    if (autoSelect_ && (cause == TFocusCause::Tab || cause == TFocusCause::Code))
        SelectAll();
}

void TEdit::StoreText(const std::string& text)
{
    text_ = Fitted(text);
}

void TEdit::TextEdited(const std::string& text)
{
    StoreText(text);
    if (text_ != text)
        Peer().SetText(text_); // the platform let more through than the edit holds
}

const TPropertyTable& TEdit::Properties() const
{
    using P = TPropertiesOf<TEdit>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        P::String("Text", &TEdit::SetText),
        P::Boolean("AutoSelect", &TEdit::SetAutoSelect),
    });
    // clang-format on
    return table;
}
