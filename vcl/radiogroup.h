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

    TRadioGroupPeer& Peer() const { return PeerAs<TRadioGroupPeer>(); }

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(const std::vector<std::string>& items);
    // -1 while no item is selected.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    // From the peer: the operator clicked the item (or pressed Space on it): it is selected.
    void ItemClicked(int item);
    // The item an arrow key moves to from `item`: the next one, or the previous one, round the end.
    int ItemAfter(int item, bool forward) const;

    int FocusParts() const override { return static_cast<int>(items_.size()); }
    bool TabStopAt(int item) const override { return TabStop() && item == itemIndex_; }

    const TPropertyTable& Properties() const override;

protected:
    void ApplyTabStop() override;

private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
};
