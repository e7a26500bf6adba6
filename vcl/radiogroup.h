#pragma once
// TRadioGroup: a framed, captioned column of radio buttons, one per item. Choosing an item
// clears the others. Only the selected item takes part in the Tab cycle, so a group with no
// selection is skipped by Tab.
#include <string>
#include <vector>

#include "vcl/wincontrol.h"

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* AOwner);
    const char* ClassName() const override { return "TRadioGroup"; }

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    // -1 while no item is selected.
    int ItemIndex() const;
    void SetItemIndex(int index);

    const TPropertyTable& Properties() const override;
    std::vector<QWidget*> FocusWidgets() const override;

protected:
    void TextChanged() override;
    void FontChanged() override;
    void BoundsChanged() override;
    void ApplyTabStop() override;

private:
    void ArrangeButtons();

    std::vector<std::string> items_;
};
