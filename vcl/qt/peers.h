#pragma once
// The Qt peer of each control kind, one file each (vcl/qt/form.cpp, vcl/qt/scrollbar.cpp, ...),
// made by the Qt backend's factory (vcl/qt/backend.cpp).
#include <QFocusEvent>
#include <memory>
#include <utility>

#include "vcl/peers.h"
#include "vcl/qt/peer.h"

class TBevel;
class TButton;
class TCheckBox;
class TEdit;
class TForm;
class TLabel;
class TRadioGroup;
class TScrollBar;
class TShape;
class TUpDown;

std::unique_ptr<TFormPeer> MakeQtPeer(TForm& form);
std::unique_ptr<TLabelPeer> MakeQtPeer(TLabel& label);
std::unique_ptr<TControlPeer> MakeQtPeer(TBevel& bevel);
std::unique_ptr<TControlPeer> MakeQtPeer(TShape& shape);
std::unique_ptr<TEditPeer> MakeQtPeer(TEdit& edit);
std::unique_ptr<TUpDownPeer> MakeQtPeer(TUpDown& upDown);
std::unique_ptr<TCheckBoxPeer> MakeQtPeer(TCheckBox& box);
std::unique_ptr<TRadioGroupPeer> MakeQtPeer(TRadioGroup& group);
std::unique_ptr<TScrollBarPeer> MakeQtPeer(TScrollBar& bar);
std::unique_ptr<TWinControlPeer> MakeQtPeer(TButton& button);

// A widget that tells its control when it takes the keyboard focus, and how.
template <class Widget>
class TReportsFocus : public Widget {
public:
    template <class... Args>
    explicit TReportsFocus(TWinControl& control, int part, Args&&... args)
        : Widget(std::forward<Args>(args)...),
          control_(control),
          part_(part)
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        Widget::focusInEvent(event);
        control_.Entered(FocusCause(event->reason()), part_);
    }

private:
    TWinControl& control_;
    int part_;
};
