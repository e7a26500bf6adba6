#include "vcl/form.h"

#include <algorithm>

#include "vcl/backend.h"
#include "vcl/properties.h"

TForm* GetParentForm(const TControl& control)
{
    for (TWinControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* form = dynamic_cast<TForm*>(parent))
            return form;
    return nullptr;
}

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
    ApplyClientSize();
}

TForm::~TForm()
{
    cycleReady_ = false;
    DestroyComponents(); // the controls' peers go before the window that holds them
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
    Peer().SetClientSize(clientWidth_, clientHeight_, borderStyle_ == TFormBorderStyle::bsSingle);
}

void TForm::Show()
{
    cycleReady_ = true;
    TabCycleChanged();
    if (!shown_) {
        shown_ = true;
        FocusFirstControl();
    }
    visible_ = true;
    Peer().Show();
}

void TForm::Close()
{
    Peer().Close();
}

void TForm::Closed()
{
    visible_ = false;
    if (WhenClosed)
        WhenClosed();
}

void TForm::Announce(const std::string& text)
{
    Peer().Announce(text);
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

void TForm::SelectNext(bool forward)
{
    struct TStop {
        TWinControl* control;
        int part;
    };
    std::vector<TStop> stops;
    for (TWinControl* control : TabCycle())
        if (const int part = control->TabPart(); part >= 0)
            stops.push_back({control, part});
    if (stops.empty())
        return;
    // From where the focus is; from before the first stop (after the last, backward) when it is
    // on none of them.
    const auto here = std::find_if(stops.begin(), stops.end(), [this](const TStop& stop) {
        return stop.control == activeControl_ && stop.part == activeControl_->FocusedPart();
    });
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = 0;
    if (here != stops.end())
        next = ((here - stops.begin()) + (forward ? 1 : count - 1)) % count;
    else if (!forward)
        next = count - 1;
    const TStop& stop = stops[static_cast<std::size_t>(next)];
    stop.control->Peer().SetFocus(stop.part);
    stop.control->Entered(TFocusCause::Tab, stop.part);
}

void TForm::TabCycleChanged()
{
    if (!cycleReady_)
        return;
    std::vector<TWinControlPeer*> peers;
    for (TWinControl* control : TabCycle())
        peers.push_back(&control->Peer());
    Peer().SetTabOrder(peers);
}

void TForm::ControlEntered(TWinControl* control)
{
    activeControl_ = control;
}

void TForm::ControlRemoved(TControl* control)
{
    if (control == activeControl_)
        activeControl_ = nullptr;
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    cycleReady_ = true;
    TabCycleChanged();
}

void TForm::FocusFirstControl()
{
    // Set before the window shows; the platform hands it the focus when the window becomes active.
    for (TWinControl* control : TabCycle())
        if (control->TabPart() >= 0) {
            control->SetFocus();
            return;
        }
}

const TPublished& TForm::Published() const
{
    static const TPublished none;
    return none;
}

TForm::TStoreResult TForm::StoreField(const std::string& name, TComponent* component)
{
    for (const TPublishedField& field : Published().fields)
        if (field.name == name)
            return field.store(*this, component) ? TStoreResult::Stored : TStoreResult::WrongClass;
    return TStoreResult::NoSuchField;
}

std::optional<TMethod> TForm::FindMethod(const std::string& name)
{
    for (const TPublishedMethod& method : Published().methods)
        if (method.name == name)
            return method.bind(*this);
    return std::nullopt;
}

const TPropertyTable& TForm::Properties() const
{
    using P = TPropertiesOf<TForm>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        CaptionProperty(),
        P::Integer("ClientWidth", &TForm::SetClientWidth, 0, MaxExtent),
        P::Integer("ClientHeight", &TForm::SetClientHeight, 0, MaxExtent),
        P::Enumeration<TFormBorderStyle>("BorderStyle", &TForm::SetBorderStyle,
                                         {{"bsSingle", TFormBorderStyle::bsSingle},
                                          {"bsSizeable", TFormBorderStyle::bsSizeable}}),
        P::Integer("PixelsPerInch", [](TForm& form, int ppi) { form.pixelsPerInch_ = ppi; }, 1, 10000),
        P::Integer("TextHeight", [](TForm& form, int height) { form.textHeight_ = height; }, 1, 10000),
        P::Event("OnCreate", &TForm::OnCreate),
    });
    // clang-format on
    return table;
}
