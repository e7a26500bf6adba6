#include "vcl/control.h"

#include <algorithm>

#include "vcl/properties.h"
#include "vcl/wincontrol.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_([this] { FontPropertyChanged(); }) {}

TControl::~TControl()
{
    if (parent_)
        parent_->RemoveControl(this);
}

void TControl::SetPeer(std::unique_ptr<TControlPeer> peer)
{
    peer_ = std::move(peer);
    peer_->SetFont(font_);
}

void TControl::NameChanged()
{
    peer_->SetName(Name());
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    peer_->SetParent(parent ? &parent->Peer() : nullptr); // shows with the parent, which may still be hidden
    if (parent) {
        parent->InsertControl(this);
        ParentFontChanged();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    left = std::clamp(left, MinCoordinate, MaxCoordinate);
    top = std::clamp(top, MinCoordinate, MaxCoordinate);
    width = std::clamp(width, 0, MaxExtent);
    height = std::clamp(height, 0, MaxExtent);
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    BoundsChanged();
}

void TControl::BoundsChanged()
{
    peer_->SetBounds(left_, top_, width_, height_);
}

void TControl::SetHint(const std::string& hint)
{
    if (hint == hint_)
        return;
    hint_ = hint;
    UpdateAccessibleText();
}

void TControl::AddFocusLabel(TControl* label)
{
    focusLabels_.push_back(label);
    UpdateAccessibleText();
}

void TControl::RemoveFocusLabel(TControl* label)
{
    focusLabels_.erase(std::remove(focusLabels_.begin(), focusLabels_.end(), label), focusLabels_.end());
    UpdateAccessibleText();
}

std::string TControl::AccessibleName() const
{
    const std::vector<TControl*>& labels = LabelledAs().FocusLabels();
    if (labels.empty())
        return hint_;
    // A caption such as "IR Ranger Data:" introduces the control; the colon is not its name.
    std::string name = labels.front()->Caption();
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    return name;
}

std::string TControl::AccessibleDescription() const
{
    std::string description;
    const std::vector<TControl*>& labels = LabelledAs().FocusLabels();
    for (size_t i = 1; i < labels.size(); ++i)
        description += (i > 1 ? " " : "") + labels[i]->Caption();
    return description;
}

void TControl::UpdateAccessibleText()
{
    peer_->SetAccessibleText(AccessibleName(), AccessibleDescription());
}

void TControl::Loaded()
{
    TComponent::Loaded();
    UpdateAccessibleText(); // references are fixed up: the up-down has its edit, and the edit its labels
}

void TControl::SetText(const std::string& text)
{
    if (text == text_)
        return;
    StoreText(text);
    TextChanged();
}

void TControl::TextChanged()
{
    peer_->SetText(text_);
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    peer_->SetEnabled(enabled);
}

bool TControl::EnabledInParents() const
{
    for (const TControl* control = this; control; control = control->parent_)
        if (!control->enabled_)
            return false;
    return true;
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == parentFont_)
        return;
    parentFont_ = parentFont;
    ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!parentFont_ || !parent_)
        return;
    takingParentFont_ = true;
    font_.Assign(parent_->Font());
    takingParentFont_ = false;
}

void TControl::FontPropertyChanged()
{
    // A font of its own: the control no longer follows its parent's.
    if (!takingParentFont_)
        parentFont_ = false;
    FontChanged();
}

void TControl::FontChanged()
{
    peer_->SetFont(font_);
}

const TPropertyTable& TControl::Properties() const
{
    using P = TPropertiesOf<TControl>;
    // clang-format off
    static const TPropertyTable table(TComponent::Properties(), {
        P::Integer("Left", &TControl::SetLeft, MinCoordinate, MaxCoordinate),
        P::Integer("Top", &TControl::SetTop, MinCoordinate, MaxCoordinate),
        P::Integer("Width", &TControl::SetWidth, 0, MaxExtent),
        P::Integer("Height", &TControl::SetHeight, 0, MaxExtent),
        P::Boolean("Enabled", &TControl::SetEnabled),
        P::String("Font.Name", [](TControl& c, const std::string& name) { c.Font().SetName(name); }),
        P::Integer("Font.Height", [](TControl& c, int height) { c.Font().SetHeight(height); }, -1000, 1000),
        P::Color("Font.Color", [](TControl& c, TColor color) { c.Font().SetColor(color); }),
        P::Enumeration<int>("Font.Charset", [](TControl& c, int charset) { c.Font().SetCharset(charset); },
                            {{"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}}),
        P::Set("Font.Style", [](TControl& c, unsigned style) { c.Font().SetStyle(style); },
               {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}),
        P::Boolean("ParentFont", &TControl::SetParentFont),
        P::String("Hint", &TControl::SetHint),
        P::Boolean("ShowHint", &TControl::SetShowHint),
        P::Boolean("ParentShowHint", &TControl::SetParentShowHint),
    });
    // clang-format on
    return table;
}

TProperty TControl::CaptionProperty()
{
    return TPropertiesOf<TControl>::String("Caption", &TControl::SetCaption);
}
