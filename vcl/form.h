#pragma once
// TForm: a top-level window holding the controls read from its description.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "vcl/events.h"
#include "vcl/published.h"
#include "vcl/wincontrol.h"

// A fixed single border, or one that can be dragged. No window of this program has another kind.
enum class TFormBorderStyle { bsSingle, bsSizeable };

class TForm;
// The form a control stands on; null for a control on none.
TForm* GetParentForm(const TControl& control);

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    const char* ClassName() const override { return "TForm"; }

    TFormPeer& Peer() const { return PeerAs<TFormPeer>(); }

    // The size of the window's inside; with a fixed border it cannot be changed by dragging.
    int ClientWidth() const { return clientWidth_; }
    void SetClientWidth(int width);
    int ClientHeight() const { return clientHeight_; }
    void SetClientHeight(int height);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle borderStyle);
    // The screen density and text height the layout was made at. Kept; the platform scales by density.
    int PixelsPerInch() const { return pixelsPerInch_; }
    int TextHeight() const { return textHeight_; }

    // Shows the window; the first time, the first control of the Tab cycle takes the focus.
    void Show();
    // Closes the window; nothing can refuse.
    void Close();
    // Shown and not closed since.
    bool Visible() const { return visible_; }
    // Has a screen reader say the text now, wherever the focus is: for changes the operator did
    // not move to, such as a new motor command.
    void Announce(const std::string& text);

    // The windowed controls in Tab order: ascending TabOrder, ties in creation order.
    std::vector<TWinControl*> TabCycle() const;
    // The control that last took the keyboard focus; null while none has.
    TWinControl* ActiveControl() const { return activeControl_; }
    // What Tab (or Shift+Tab, backward) does: the focus moves to the next stop of the cycle, round
    // the end, passing over disabled controls, up-downs and radio groups with nothing selected.
    // A platform whose own keyboard handling does this follows the same cycle (SetTabOrder).
    void SelectNext(bool forward = true);

    // The fields and handlers the form's class offers to its description. None here.
    virtual const TPublished& Published() const;

    // Where the reader puts a component it created: the published field of its name.
    enum class TStoreResult { Stored, NoSuchField, WrongClass };
    virtual TStoreResult StoreField(const std::string& name, TComponent* component);
    // The published handler of that name, bound to this form; empty when there is none.
    std::optional<TMethod> FindMethod(const std::string& name);

    TNotifyEvent OnCreate;
    // Called once the window has closed, by the operator or because another program destroyed
    // it. Not an event of the program's: the application sets it on its main form, whose closing
    // ends the run.
    std::function<void()> WhenClosed;

    const TPropertyTable& Properties() const override;
    void Loaded() override;
    void TabCycleChanged() override;

    // From the peer: the window has closed.
    void Closed();
    // From a control of the form: it took the keyboard focus.
    void ControlEntered(TWinControl* control);

protected:
    void ControlRemoved(TControl* control) override;

private:
    void ApplyClientSize();
    // The first control of the Tab cycle takes the focus when the window first opens.
    void FocusFirstControl();

    int clientWidth_ = 0;
    int clientHeight_ = 0;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    bool cycleReady_ = false;
    bool shown_ = false;
    bool visible_ = false;
    TWinControl* activeControl_ = nullptr;
};
