#pragma once
// What a screen reader says without the focus moving, for changes the operator did not move to.
#include <QString>
#include <QTimer>
#include <QWidget>

// A notification, which a screen reader speaks each time it is shown. Nothing of it is seen: it
// is hidden, of no size, in a hidden status bar (inside one, the reader does not add the word
// "notification"). The reader reads the text when it gets round to the event, so texts that come
// close together are joined into the last of them: a burst (an arrow key held down) is heard
// once, when it settles.
class AnnouncementWidget final : public QWidget {
public:
    // A child of the window it speaks for.
    explicit AnnouncementWidget(QWidget* window);

    void Announce(const QString& text);
    // What the reader hears: the last text announced.
    const QString& Text() const { return text_; }

private:
    QString text_;
    QString pending_;
    QTimer pause_;
};
