#include "vcl/radiogroup.h"

#include "vcl/backend.h"
#include "vcl/properties.h"

TRadioGroup::TRadioGroup(TComponent* AOwner) : TWinControl(AOwner)
{
    SetPeer(Backend().CreatePeer(*this));
    SetTabStop(true);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    if (items == items_)
        return;
    const int selected = itemIndex_;
    items_ = items;
    itemIndex_ = -1;
    Peer().SetItems(items_);
    SetItemIndex(selected < static_cast<int>(items_.size()) ? selected : -1);
    ApplyTabStop();
    if (Parent())
        Parent()->TabCycleChanged(); // the form takes the new items into its cycle
}

void TRadioGroup::SetItemIndex(int index)
{
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    Peer().SetItemIndex(index);
    ApplyTabStop();
}

void TRadioGroup::ItemClicked(int item)
{
    if (EnabledInParents())
        SetItemIndex(item);
}

int TRadioGroup::ItemAfter(int item, bool forward) const
{
    const int count = static_cast<int>(items_.size());
    if (count == 0)
        return -1;
    return (item + (forward ? 1 : count - 1)) % count;
}

void TRadioGroup::ApplyTabStop()
{
    // The selected item is the group's Tab stop; the others take the focus only by a click.
    for (int item = 0; item < static_cast<int>(items_.size()); ++item)
        Peer().SetItemTabStop(item, TabStopAt(item));
}

const TPropertyTable& TRadioGroup::Properties() const
{
    using P = TPropertiesOf<TRadioGroup>;
    // clang-format off
    static const TPropertyTable table(TWinControl::Properties(), {
        CaptionProperty(),
        P::Strings("Items.Strings", &TRadioGroup::SetItems),
        P::Integer("ItemIndex", &TRadioGroup::SetItemIndex, -1, 32767),
    });
    // clang-format on
    return table;
}
