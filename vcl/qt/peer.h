#pragma once
// What every Qt peer has in common: the widget that shows the control, owned by the peer, and
// what any widget shows (place, parent, font, enabled, name for assistive technology). Each kind's
// peer (vcl/qt/scrollbar.cpp, ...) derives from TQtPeer or TQtWinPeer over its peer interface,
// and adds what only its kind shows.
#include <QWidget>
#include <memory>
#include <vector>

#include "vcl/peers.h"
#include "vcl/qt/convert.h"
#include "vcl/wincontrol.h"

class TControl;

// The widgets behind a Qt peer, whatever its kind: how the form's peer orders the Tab cycle and
// how the Qt backend's tests reach a control's widget.
class TQtWidgets {
public:
    virtual ~TQtWidgets() = default;
    virtual QWidget& Widget() const = 0;
    // The widgets Tab visits for the control, in order.
    virtual std::vector<QWidget*> FocusWidgets() const { return {&Widget()}; }
};

// The widget behind a control's peer, for the Qt backend's own code and tests.
QWidget& QtWidget(const TControl& control);
QWidget& QtWidget(const TControlPeer& peer);
// The focus widgets behind a windowed control's peer.
std::vector<QWidget*> QtFocusWidgets(const TControlPeer& peer);

template <class Interface>
class TQtPeer : public Interface, public TQtWidgets {
public:
    // Takes the widget over; the font is the control's own, set right after.
    explicit TQtPeer(QWidget* widget) : widget_(widget) {}
    ~TQtPeer() override = default;

    QWidget& Widget() const override { return *widget_; }

    void SetParent(TWinControlPeer* parent) override
    {
        widget_->setParent(parent ? &QtWidget(*parent) : nullptr);
        if (parent)
            widget_->show(); // shows with the parent, which may still be hidden
    }

    void SetName(const std::string& name) override { widget_->setObjectName(ToQString(name)); }
    void SetBounds(int left, int top, int width, int height) override
    {
        widget_->setGeometry(left, top, width, height);
    }
    void SetText(const std::string&) override {}
    void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
    void SetFont(const TFont& font) override { ApplyFont(*widget_, font); }

    void SetAccessibleText(const std::string& name, const std::string& description) override
    {
        // Setting them tells a screen reader, so only what changed is set.
        const QString accessibleName = ToQString(name);
        if (accessibleName != widget_->accessibleName())
            widget_->setAccessibleName(accessibleName);
        const QString accessibleDescription = ToQString(description);
        if (accessibleDescription != widget_->accessibleDescription())
            widget_->setAccessibleDescription(accessibleDescription);
    }

    void Invalidate() override { widget_->update(); }

private:
    std::unique_ptr<QWidget> widget_;
};

template <class Interface>
class TQtWinPeer : public TQtPeer<Interface> {
public:
    using TQtPeer<Interface>::TQtPeer;

    void SetTabStop(bool tabStop) override
    {
        for (QWidget* widget : this->FocusWidgets())
            widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    void SetFocus(int part) override
    {
        const std::vector<QWidget*> widgets = this->FocusWidgets();
        if (part >= 0 && part < static_cast<int>(widgets.size()))
            widgets[static_cast<std::size_t>(part)]->setFocus(Qt::OtherFocusReason);
    }
};

// Where a focus-in came from, in the control's terms.
TFocusCause FocusCause(Qt::FocusReason reason);
