#include "vcl/qt/peer.h"

#include "vcl/control.h"

QWidget& QtWidget(const TControlPeer& peer)
{
    return dynamic_cast<const TQtWidgets&>(peer).Widget();
}

QWidget& QtWidget(const TControl& control)
{
    return QtWidget(control.Peer());
}

std::vector<QWidget*> QtFocusWidgets(const TControlPeer& peer)
{
    return dynamic_cast<const TQtWidgets&>(peer).FocusWidgets();
}

TFocusCause FocusCause(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        return TFocusCause::Tab;
    case Qt::MouseFocusReason:
        return TFocusCause::Click;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        return TFocusCause::Window;
    default:
        return TFocusCause::Code;
    }
}
