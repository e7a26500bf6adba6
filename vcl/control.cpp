#include "vcl/control.h"

#include <QWidget>

#include "vcl/qt/convert.h"
#include "vcl/reader.h"
#include "vcl/wincontrol.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_([this] { FontPropertyChanged(); }) {}

TControl::~TControl()
{
    if (parent_)
        parent_->RemoveControl(this);
    delete handle_;
}

void TControl::SetHandle(QWidget* widget)
{
    handle_ = widget;
    ApplyFont(*handle_, font_);
}

void TControl::NameChanged()
{
    handle_->setObjectName(ToQString(Name()));
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_)
        parent_->RemoveControl(this);
    parent_ = parent;
    handle_->setParent(parent ? parent->Handle() : nullptr);
    if (parent) {
        parent->InsertControl(this);
        handle_->show(); // shows with the parent, which may still be hidden
        ParentFontChanged();
    }
}

void TControl::SetBounds(int left, int top, int width, int height)
{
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
    handle_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetText(const std::string& text)
{
    if (text == GetText())
        return;
    text_ = text;
    TextChanged();
}

void TControl::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    handle_->setEnabled(enabled);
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
    ApplyFont(*handle_, font_);
}

bool TControl::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Left")
        SetLeft(reader.ReadInteger(value));
    else if (name == "Top")
        SetTop(reader.ReadInteger(value));
    else if (name == "Width")
        SetWidth(reader.ReadInteger(value, 0, 1 << 16));
    else if (name == "Height")
        SetHeight(reader.ReadInteger(value, 0, 1 << 16));
    else if (name == "Enabled")
        SetEnabled(reader.ReadBoolean(value));
    else if (name == "Font.Name")
        font_.SetName(reader.ReadString(value));
    else if (name == "Font.Height")
        font_.SetHeight(reader.ReadInteger(value, -1000, 1000));
    else if (name == "Font.Color")
        font_.SetColor(reader.ReadColor(value));
    else if (name == "Font.Charset")
        font_.SetCharset(reader.ReadEnum<int>(value, {{"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET}}));
    else if (name == "Font.Style")
        font_.SetStyle(reader.ReadSet(
            value, {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
    else if (name == "ParentFont")
        SetParentFont(reader.ReadBoolean(value));
    else if (name == "ShowHint")
        showHint_ = reader.ReadBoolean(value);
    else if (name == "ParentShowHint")
        parentShowHint_ = reader.ReadBoolean(value);
    else
        return TComponent::AssignProperty(reader, name, value);
    return true;
}
