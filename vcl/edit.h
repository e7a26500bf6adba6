#pragma once
// TEdit: a one-line edit box that takes any text. With AutoSelect its whole text is selected
// when it receives the focus other than by a click.
#include "vcl/wincontrol.h"

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    const char* ClassName() const override { return "TEdit"; }

    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    void SelectAll();

    const TPropertyTable& Properties() const override;
    void FocusEntered() override;

protected:
    std::string GetText() const override;
    void StoreText(const std::string& text) override;

private:
    bool autoSelect_ = true;
};
