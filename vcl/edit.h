#pragma once
// TEdit: a one-line edit box that takes any text, up to MaxLength characters. With AutoSelect its
// whole text is selected when it receives the focus other than by a click.
#include "vcl/wincontrol.h"

class TEdit : public TWinControl {
public:
    // The most a line holds, in UTF-16 code units as the platforms count them: laying out a longer
    // line on every key would freeze the window.
    static constexpr int MaxLength = 32767;

    explicit TEdit(TComponent* AOwner);
    const char* ClassName() const override { return "TEdit"; }

    TEditPeer& Peer() const { return PeerAs<TEditPeer>(); }

    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    void SelectAll();

    const TPropertyTable& Properties() const override;
    void Entered(TFocusCause cause, int part = 0) override;

    // From the peer: the operator changed the text (typing, a paste, assistive technology). It is
    // stored as it is; nothing is raised.
    void TextEdited(const std::string& text);

protected:
    void StoreText(const std::string& text) override;

private:
    bool autoSelect_ = true;
};
