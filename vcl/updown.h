#pragma once
// TUpDown: a pair of arrow buttons attached to the right edge of an edit box (its Associate).
// Each step (an arrow click, each repeat while held, Up or Down in the edit) is announced
// through OnChanging first and applied only if the handler leaves AllowChange true; OnClick then
// says which way it went.
#include <cstdint>

#include "vcl/events.h"
#include "vcl/wincontrol.h"

class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* AOwner);
    const char* ClassName() const override { return "TUpDown"; }

    TUpDownPeer& Peer() const { return PeerAs<TUpDownPeer>(); }

    TWinControl* Associate() const { return associate_; }
    void SetAssociate(TWinControl* associate);
    std::int16_t Min() const { return min_; }
    void SetMin(std::int16_t min);
    std::int16_t Max() const { return max_; }
    void SetMax(std::int16_t max);
    // Read afresh from the edit's text, so a number the operator typed counts. Text that is no
    // number yields the last valid position; a number outside Min..Max is clamped.
    std::int16_t Position() const;
    void SetPosition(int position);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    bool ArrowKeys() const { return arrowKeys_; }
    void SetArrowKeys(bool arrowKeys) { arrowKeys_ = arrowKeys; }
    bool Thousands() const { return thousands_; }
    void SetThousands(bool thousands) { thousands_ = thousands; }

    // One step up (+1) or down (-1), announced first. From the peer too: an arrow clicked, or
    // held and repeating.
    void Step(int direction);
    // From the peer: Up (+1) or Down (-1) pressed in the associated edit. Steps while ArrowKeys
    // is on; false when the key is left to the edit.
    bool ArrowKey(int direction);

    TUDChangingEvent OnChanging;
    // Raised after each step that was allowed, with its arrow, also where an end of the range kept
    // the position; not after a refused step. The description does not bind it: it is for
    // watching the up-down from outside.
    TUDClickEvent OnClick;

    const TPropertyTable& Properties() const override;
    // The arrows never take the focus: it stays in the edit.
    int FocusParts() const override { return 0; }
    // Named as its edit is: the label that introduces the edit introduces the pair.
    const TControl& LabelledAs() const override;

protected:
    void ComponentRemoved(TComponent* component) override;
    void ApplyTabStop() override {}

private:
    void AttachToAssociate();
    void ShowPosition();

    TWinControl* associate_ = nullptr;
    std::int16_t min_ = 0;
    std::int16_t max_ = 100;
    mutable std::int16_t position_ = 0; // the last valid position read or set
    int increment_ = 1;
    bool wrap_ = false;
    bool arrowKeys_ = true;
    bool thousands_ = true;
};

// The up-down attached to the control, if any (an edit with one is a spin button).
TUpDown* AttachedUpDown(const TWinControl& control);
