#pragma once
// TControl: a visible component with a place, a size, a font and a text, shown by a peer that
// the backend makes (vcl/peers.h).
#include <memory>
#include <string>
#include <vector>

#include "vcl/component.h"
#include "vcl/graphics.h"
#include "vcl/peers.h"

class TCanvas;
class TWinControl;
struct TProperty;

// The coordinates and sizes a control may have: the window systems' 16-bit range, so that no
// sum of a coordinate and a size can overflow, here or inside a platform.
constexpr int MinCoordinate = -32768;
constexpr int MaxCoordinate = 32767;
constexpr int MaxExtent = 32767;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    const char* ClassName() const override { return "TControl"; }

    // The peer that shows the control, as a window handle would be: the backends and their tests
    // reach the platform through it; the program above the layer never does.
    TControlPeer& Peer() const { return *peer_; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
    void SetTop(int top) { SetBounds(left_, top, width_, height_); }
    void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
    void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
    // Values outside the coordinate and size ranges are brought into them.
    virtual void SetBounds(int left, int top, int width, int height);

    // The control's text: a caption for labels, boxes and buttons, the contents of an edit.
    const std::string& Caption() const { return text_; }
    void SetCaption(const std::string& caption) { SetText(caption); }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and so is every control it stands on.
    bool EnabledInParents() const;

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    // A short text the control is known by, such as a lamp's motor command: it names a control
    // that no label names, for assistive technology. ShowHint and ParentShowHint are kept as the
    // description sets them and change nothing: no control shows its hint as a tooltip.
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool showHint) { showHint_ = showHint; }
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint) { parentShowHint_ = parentShowHint; }

    const TPropertyTable& Properties() const override;
    void Loaded() override;
    // The Caption entry, for the classes that publish one.
    static TProperty CaptionProperty();

    // Takes the parent's font again when ParentFont is on.
    void ParentFontChanged();

    // The labels whose FocusControl this control is, in the order they were linked.
    const std::vector<TControl*>& FocusLabels() const { return focusLabels_; }
    void AddFocusLabel(TControl* label);
    void RemoveFocusLabel(TControl* label);
    // What assistive technology calls the control, and what more it says of it: the first
    // label that points here names it and the others describe it; with no such label the
    // hint names it; with neither, the platform names it by its own caption.
    std::string AccessibleName() const;
    std::string AccessibleDescription() const;
    // The control whose labels speak for this one: itself, or the edit an up-down belongs to.
    virtual const TControl& LabelledAs() const { return *this; }
    // Hands both to the peer; called whenever a label, a caption or the hint they come from changes.
    void UpdateAccessibleText();

    // From the peer: draws the control, for the kinds that paint themselves (lamps, bevels).
    virtual void Paint(TCanvas&) const {}

protected:
    // Each control makes its peer in its constructor and hands it over here.
    void SetPeer(std::unique_ptr<TControlPeer> peer);
    template <class Peer>
    Peer& PeerAs() const
    {
        return static_cast<Peer&>(*peer_);
    }
    void NameChanged() override;
    // Where the text is stored; an edit keeps only what fits.
    virtual void StoreText(const std::string& text) { text_ = text; }
    virtual void TextChanged();
    virtual void FontChanged();
    virtual void BoundsChanged();

    std::string text_;

private:
    void FontPropertyChanged();

    std::unique_ptr<TControlPeer> peer_;
    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool enabled_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool takingParentFont_ = false;
    std::string hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    std::vector<TControl*> focusLabels_;
};
