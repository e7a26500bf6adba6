#pragma once
// A lamp to assistive technology: named by its hint (a motor command), it says in a word whether
// it is lit, as its description and in the text it shows, which is what a screen reader's review
// of the window reads ("Forward lit"). Its colour is never read out.
#include <QAccessibleWidget>
#include <functional>

class LampAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // `lit` answers whether the lamp is lit now.
    LampAccessible(QWidget* lamp, std::function<bool()> lit);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;

    // The text shown: the name and the state. No caret, no selection.
    QString text(int start, int end) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void setSelection(int, int, int) override {}
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    QString attributes(int offset, int* start, int* end) const override;
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}

private:
    QString State() const;
    QString Shown() const;

    std::function<bool()> lit_;
};
