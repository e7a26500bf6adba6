#pragma once
// Peers: what a backend makes to show each control on its platform (vcl/qt/ on Linux, vcl/win32/
// on Windows, vcl/headless/ with no screen at all). The control holds every piece of state and
// every rule; its peer shows what the control tells it below, and hands the operator's input
// back through the control's public methods marked "From the peer" in its header (a click, a
// position asked for, a step, text typed, the focus taken, a paint, a close). Nothing the program
// reads is kept in a peer.
//
// A control makes its peer in its constructor through the backend (vcl/backend.h), and destroys
// it with itself. The control calls a peer after it has stored the change, and only for a change;
// a peer never calls back into the control from inside these calls, except to read it.
#include <string>
#include <vector>

#include "vcl/graphics.h"

class TWinControlPeer;

struct TSize {
    int width = 0;
    int height = 0;
};

// What every control's peer shows.
class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    // Stands inside the parent's peer, and shows with it; null takes it out and hides it.
    virtual void SetParent(TWinControlPeer* parent) = 0;
    // The component's name, for finding the peer in the platform's own tools.
    virtual void SetName(const std::string& name) = 0;
    // In the parent's pixels (a form: its outer corner on the screen).
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    // The caption, the title, or the edit's text.
    virtual void SetText(const std::string& text) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFont(const TFont& font) = 0;
    // What assistive technology calls the control, and what more it says of it.
    virtual void SetAccessibleText(const std::string& name, const std::string& description) = 0;
    // A control that paints itself (TControl::Paint) looks different now; the peer has it paint
    // again when the platform next draws.
    virtual void Invalidate() = 0;
};

// A control that can take the keyboard focus.
class TWinControlPeer : public TControlPeer {
public:
    // A Tab stop takes the focus on Tab and on a click; other controls only on a click.
    virtual void SetTabStop(bool tabStop) = 0;
    // Moves the keyboard focus to the control's part (a radio group's item; 0 for the others).
    virtual void SetFocus(int part) = 0;
};

class TFormPeer : public TWinControlPeer {
public:
    // The size of the window's inside. A fixed border cannot be dragged; the window may still
    // maximise, which enlarges only the face.
    virtual void SetClientSize(int width, int height, bool fixedBorder) = 0;
    // The controls' peers in Tab order (vcl/form.h says which).
    virtual void SetTabOrder(const std::vector<TWinControlPeer*>& cycle) = 0;
    // Shows the window; TForm::Closed once it has closed.
    virtual void Show() = 0;
    // Closes the window; nothing can refuse. TForm::Closed once it has.
    virtual void Close() = 0;
    // Has a screen reader say the text without the focus moving.
    virtual void Announce(const std::string& text) = 0;
};

class TLabelPeer : public TControlPeer {
public:
    // The control the label introduces, for assistive technology; null for none.
    virtual void SetFocusControl(TWinControlPeer* control) = 0;
    // The size the text takes in the label's font: its advance, and its ascent and descent each
    // rounded up.
    virtual TSize TextExtent(const std::string& text) const = 0;
};

class TEditPeer : public TWinControlPeer {
public:
    virtual void SelectAll() = 0;
};

class TCheckBoxPeer : public TWinControlPeer {
public:
    virtual void SetChecked(bool checked) = 0;
};

class TRadioGroupPeer : public TWinControlPeer {
public:
    // One item a line; the group's selection is set again after.
    virtual void SetItems(const std::vector<std::string>& items) = 0;
    // -1 for none.
    virtual void SetItemIndex(int index) = 0;
    // Whether Tab stops at the item (it does at the selected one only).
    virtual void SetItemTabStop(int item, bool tabStop) = 0;
};

class TScrollBarPeer : public TWinControlPeer {
public:
    // Where the thumb stands in the range.
    virtual void SetRange(int min, int max, int position) = 0;
};

class TUpDownPeer : public TWinControlPeer {
public:
    // The control the arrows are attached to; null for none.
    virtual void SetAssociate(TWinControlPeer* associate) = 0;
    // The position now, within min..max.
    virtual void SetPosition(int position, int min, int max) = 0;
};
