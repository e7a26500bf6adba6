/*
 * Builds a fixed-size window from stock Qt widgets placed by pixel coordinates, with one small
 * layout stacking the two arrow buttons. MakePlainWindow creates the top-level widget first and
 * parents everything else to it, directly or through a container, so the returned pointer owns the
 * whole tree. A QApplication must exist before the call, and showing the window is left to the
 * caller. Once an event loop runs, a timer counts in the time field; the other controls have no
 * handlers connected.
 */
#include "plain_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

namespace {

// Changing color does not schedule a repaint: it is set here before the window is shown, and a
// later change would need update() to appear.
class Lamp final : public QWidget {
public:
    using QWidget::QWidget;
    QColor color = Qt::black;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The outline extends one pixel beyond the rectangle's size, so a 25 by 17 lamp draws 24
        // by 16 to keep its right and bottom edges visible.
        painter.setPen(Qt::black);
        painter.setBrush(color);
        painter.drawRoundedRect(QRect(0, 0, width() - 1, height() - 1), 2, 2);
    }
};

// Sized in pixels rather than points, so the text keeps its proportion to the pixel coordinates
// whatever the screen's DPI.
QFont Face(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void Label(QWidget* window, const char* text, int x, int y, bool heading = false)
{
    auto* label = new QLabel(QString::fromLatin1(text), window);
    label->setFont(Face(heading ? 13 : 11, heading));
    label->move(x, y);
    // Must follow setFont, as the fitting size depends on the font.
    label->adjustSize();
}

} // namespace

std::unique_ptr<QWidget> MakePlainWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Tavrelo Test"));
    window->setFont(Face(11));
    window->move(251, 311);
    window->setFixedSize(613, 373);
    QWidget* w = window.get();

    Label(w, "IR Ranger Data:", 48, 56);
    Label(w, "Timer", 64, 168);
    Label(w, "Inputs (sensors)", 48, 16, true);
    Label(w, "Battery Voltage (volts x 10)", 64, 112);
    for (int x : {200, 400}) {
        auto* bevel = new QFrame(w);
        bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
        bevel->setGeometry(x, 16, 9, 329);
    }
    Label(w, "Actions", 272, 16, true);
    Label(w, "Outputs", 480, 16, true);
    for (QRect place : {QRect(480, 64, 25, 17), QRect(480, 80, 25, 17), QRect(456, 80, 25, 17), QRect(504, 80, 25, 17),
                        QRect(480, 96, 25, 17)}) {
        auto* lamp = new Lamp(w);
        lamp->setGeometry(place);
        lamp->color = place.top() == 64 ? Qt::red : Qt::black; // Forward lit, as at start
    }
    Label(w, "Bumper Switch", 64, 232);
    Label(w, "Off", 64, 264);
    Label(w, "On", 120, 264);
    Label(w, "Motors", 424, 48);
    Label(w, "xx", 128, 56);

    auto* time = new QLineEdit(QStringLiteral("0"), w);
    time->setGeometry(64, 184, 33, 21);
    time->setEnabled(false);
    auto* battery = new QLineEdit(QStringLiteral("96"), w);
    battery->setGeometry(64, 128, 41, 21);
    auto* upDown = new QWidget(w);
    upDown->setGeometry(105, 128, 16, 21);
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(upDown);
        button->setArrowType(arrow);
        // Ignoring the buttons' size hints lets the layout squeeze both into 21 pixels of height.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        arrows->addWidget(button);
    }
    int y = 104;
    for (const char* caption : {"Retreat", "Collision Avoid", "Call For Help", "Wander"}) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), w);
        box->setGeometry(248, y, 97, 17);
        // The boxes stand at 104, 128, 152 and 176, so the last, Wander, starts checked.
        box->setChecked(y == 176);
        y += 24;
    }
    const std::pair<const char*, std::array<const char*, 4>> groups[] = {
        {"Speaker", {"Low Tone", "High Tone", "High Beep", "Off"}},
        {"Red LED", {"Fast Flash", "Slow Flash", "On", "Off"}}};
    y = 152;
    for (const auto& [title, items] : groups) {
        auto* group = new QGroupBox(QString::fromLatin1(title), w);
        group->setGeometry(424, y, 137, 89);
        auto* exclusive = new QButtonGroup(group);
        // Read after the title and geometry are set, since both shape the area left inside.
        const QRect inside = group->contentsRect();
        int row = 0;
        for (const char* item : items) {
            auto* radio = new QRadioButton(QString::fromLatin1(item), group);
            // Multiplying before dividing keeps rounding from accumulating: an inner height of 70
            // puts rows at 0, 17, 35 and 52.
            radio->setGeometry(inside.left() + 6, inside.top() + row++ * inside.height() / 4, inside.width() - 8,
                               inside.height() / 4);
            exclusive->addButton(radio);
        }
        y += 96;
    }
    for (QRect place : {QRect(64, 248, 73, 17), QRect(48, 72, 121, 17)}) {
        auto* bar = new QScrollBar(Qt::Horizontal, w);
        bar->setGeometry(place);
        // Width tells the bars apart: the 73-pixel one gets 0 to 1, the 121-pixel one 0 to 255,
        // starting at 100.
        bar->setRange(0, place.width() > 100 ? 255 : 1);
        bar->setValue(place.width() > 100 ? 100 : 0);
        // A scroll bar takes no keyboard focus by default.
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    auto* button = new QPushButton(QStringLiteral("Stop"), w);
    button->setGeometry(96, 184, 33, 25);

    // The tick: once a second the time display counts up, as in the test bench.
    auto* timer = new QTimer(w);
    timer->setTimerType(Qt::PreciseTimer);
    // The field's text is itself the counter, so no separate count can drift from it.
    QObject::connect(timer, &QTimer::timeout, [time] { time->setText(QString::number(time->text().toInt() + 1)); });
    timer->start(1000);
    battery->setFocus();
    return window;
}
