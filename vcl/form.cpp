#include "vcl/form.h"

#include <QCloseEvent>
#include <QWidget>
#include <algorithm>

#include "vcl/application.h"
#include "vcl/qt/convert.h"
#include "vcl/reader.h"

namespace {

class FormWidget final : public QWidget {
public:
    explicit FormWidget(TForm& form) : form_(form) {}

protected:
    // Nothing can refuse: closing the main window ends the application.
    void closeEvent(QCloseEvent* event) override
    {
        event->accept();
        if (Application->MainForm() == &form_)
            Application->Terminate();
    }

private:
    TForm& form_;
};

} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner)
{
    SetHandle(new FormWidget(*this));
    ApplyClientSize();
}

TForm::~TForm()
{
    cycleReady_ = false;
    DestroyComponents(); // the controls' widgets go before the window that holds them
}

void TForm::SetClientWidth(int width)
{
    if (width == clientWidth_)
        return;
    clientWidth_ = width;
    ApplyClientSize();
}

void TForm::SetClientHeight(int height)
{
    if (height == clientHeight_)
        return;
    clientHeight_ = height;
    ApplyClientSize();
}

void TForm::SetBorderStyle(TFormBorderStyle borderStyle)
{
    if (borderStyle == borderStyle_)
        return;
    borderStyle_ = borderStyle;
    ApplyClientSize();
}

void TForm::ApplyClientSize()
{
    QWidget& window = *Handle();
    if (borderStyle_ == TFormBorderStyle::bsSizeable) {
        window.setMinimumSize(0, 0);
        window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window.resize(clientWidth_, clientHeight_);
    } else {
        window.setFixedSize(clientWidth_, clientHeight_);
    }
}

void TForm::BoundsChanged()
{
    // Left and Top place the window's outer corner on the screen; the inside has its own size.
    Handle()->move(Left(), Top());
}

void TForm::TextChanged()
{
    Handle()->setWindowTitle(ToQString(Caption()));
}

void TForm::Show()
{
    cycleReady_ = true;
    TabCycleChanged();
    if (!shown_) {
        shown_ = true;
        FocusFirstControl();
    }
    Handle()->show();
}

void TForm::Close()
{
    Handle()->close();
}

std::vector<TWinControl*> TForm::TabCycle() const
{
    std::vector<TWinControl*> cycle;
    for (int i = 0; i < ControlCount(); ++i)
        if (auto* control = dynamic_cast<TWinControl*>(Controls(i)))
            cycle.push_back(control);
    std::stable_sort(cycle.begin(), cycle.end(),
                     [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
    return cycle;
}

void TForm::TabCycleChanged()
{
    if (!cycleReady_)
        return;
    QWidget* previous = nullptr;
    for (TWinControl* control : TabCycle())
        for (QWidget* widget : control->FocusWidgets()) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    cycleReady_ = true;
    TabCycleChanged();
}

void TForm::FocusFirstControl()
{
    // Set before the window shows; Qt hands it the focus when the window becomes active.
    for (TWinControl* control : TabCycle())
        if (control->TabTarget()) {
            control->SetFocus();
            return;
        }
}

const TPublished& TForm::Published() const
{
    static const TPublished none;
    return none;
}

bool TForm::AssignProperty(TReader& reader, const std::string& name, const TDfmValue& value)
{
    if (name == "Caption")
        SetCaption(reader.ReadString(value));
    else if (name == "ClientWidth")
        SetClientWidth(reader.ReadInteger(value, 0, 1 << 16));
    else if (name == "ClientHeight")
        SetClientHeight(reader.ReadInteger(value, 0, 1 << 16));
    else if (name == "BorderStyle")
        SetBorderStyle(reader.ReadEnum<TFormBorderStyle>(value, {{"bsNone", TFormBorderStyle::bsNone},
                                                                 {"bsSingle", TFormBorderStyle::bsSingle},
                                                                 {"bsSizeable", TFormBorderStyle::bsSizeable},
                                                                 {"bsDialog", TFormBorderStyle::bsDialog}}));
    else if (name == "PixelsPerInch")
        pixelsPerInch_ = reader.ReadInteger(value, 1, 10000);
    else if (name == "TextHeight")
        textHeight_ = reader.ReadInteger(value, 1, 10000);
    else if (name == "OnCreate")
        OnCreate = reader.ReadNotifyEvent(value);
    else
        return TWinControl::AssignProperty(reader, name, value);
    return true;
}
