#pragma once
// What every headless peer has in common: it shows nothing, so it answers every call of its
// interface by doing nothing. Each kind's peer (vcl/headless/form.cpp, ...) adds what the backend
// must still do without a screen: a form's close, a label's text measured.
#include <memory>

#include "vcl/peers.h"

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

template <class Interface>
class THeadlessPeer : public Interface {
public:
    void SetParent(TWinControlPeer*) override {}
    void SetName(const std::string&) override {}
    void SetBounds(int, int, int, int) override {}
    void SetText(const std::string&) override {}
    void SetEnabled(bool) override {}
    void SetFont(const TFont&) override {}
    void SetAccessibleText(const std::string&, const std::string&) override {}
    void Invalidate() override {}
};

template <class Interface>
class THeadlessWinPeer : public THeadlessPeer<Interface> {
public:
    void SetTabStop(bool) override {}
    void SetFocus(int) override {}
};

// The peer of each control kind, one file each.
std::unique_ptr<TFormPeer> MakeHeadlessPeer(TForm& form);
std::unique_ptr<TLabelPeer> MakeHeadlessPeer(TLabel& label);
std::unique_ptr<TControlPeer> MakeHeadlessPeer(TBevel& bevel);
std::unique_ptr<TControlPeer> MakeHeadlessPeer(TShape& shape);
std::unique_ptr<TEditPeer> MakeHeadlessPeer(TEdit& edit);
std::unique_ptr<TUpDownPeer> MakeHeadlessPeer(TUpDown& upDown);
std::unique_ptr<TCheckBoxPeer> MakeHeadlessPeer(TCheckBox& box);
std::unique_ptr<TRadioGroupPeer> MakeHeadlessPeer(TRadioGroup& group);
std::unique_ptr<TScrollBarPeer> MakeHeadlessPeer(TScrollBar& bar);
std::unique_ptr<TWinControlPeer> MakeHeadlessPeer(TButton& button);
