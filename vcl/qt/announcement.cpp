/*
 * Delays announcements until they settle, then raises a show event for the hidden widget. The text
 * waits in pending_ and moves to text_ when the timer fires; the accessible interface gives text_
 * as its name, so a text still waiting is not exposed.
 */
#include "vcl/qt/announcement.h"

#include <QAccessibleWidget>
#include <QStatusBar>

#include "vcl/qt/accessible.h"

namespace {

// Texts within this many milliseconds of each other are heard as the last of them.
constexpr int settleMilliseconds = 300;

class AnnouncementAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(AnnouncementWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<AnnouncementWidget*>(widget())->Text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibleAnnouncement(const QString&, QObject* object)
{
    if (auto* widget = dynamic_cast<AnnouncementWidget*>(object))
        return new AnnouncementAccessible(widget);
    return nullptr;
}

} // namespace

// The window owns the new status bar and the bar owns this widget, so Qt's parent chain deletes
// both.
AnnouncementWidget::AnnouncementWidget(QWidget* window) : QWidget(new QStatusBar(window))
{
    InstallAccessibleFactory(AccessibleAnnouncement);
    parentWidget()->setGeometry(0, 0, 0, 0);
    parentWidget()->hide();
    setGeometry(0, 0, 0, 0);
    hide();
    pause_.setSingleShot(true);
    pause_.setInterval(settleMilliseconds);
    QObject::connect(&pause_, &QTimer::timeout, [this] {
        text_ = pending_;
        // Shown to a screen reader only: the widget itself stays hidden.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    });
}

void AnnouncementWidget::Announce(const QString& text)
{
    pending_ = text;
    // Starting a running timer restarts it: calls at 0, 200 and 400 ms raise one event at about
    // 700 ms, with the third text.
    pause_.start();
}
