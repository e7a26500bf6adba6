// What assistive technology hears of the real window: every input named by the caption that
// introduces it and related to that label, the lamps with their state, one announcement for each
// change of the motor command, the roles and states of a platform's own controls; and a window
// that stays readable on a dark desktop.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "support.h"
#include "window/announcement.h"
#include "window/mainform.h"

namespace {

// What a screen reader is told to announce: the names of the notifications shown.
QStringList announcements;

void RecordAnnouncements(QAccessibleEvent* event)
{
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && accessible && accessible->role() == QAccessible::Notification)
        announcements << accessible->text(QAccessible::Name);
}

// Runs the event loop as the program does, waiting and idle moments included.
void RunFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Long enough for an announcement to be made: the window waits 0.3 s for a burst to settle.
void Settle()
{
    RunFor(450);
}

QString Lamp(TShape* lamp)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&QtWidget(*lamp));
    QAccessibleTextInterface* shown = accessible->textInterface();
    return QStringLiteral("%1 %2 [%3]")
        .arg(accessible->text(QAccessible::Name), accessible->text(QAccessible::Description),
             shown->text(0, shown->characterCount()));
}

QAccessibleInterface* Accessible(TControl* control)
{
    return QAccessible::queryAccessibleInterface(&QtWidget(*control));
}

TControl* Control(const QString& name)
{
    return dynamic_cast<TControl*>(Form1->FindComponent(name.toStdString()));
}

// The names of the labels an object is labelled by.
QStringList LabelledBy(QAccessibleInterface* accessible)
{
    QStringList labels;
    for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DarkPalette()
{
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    return dark;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Application->Initialize();
        // As when a screen reader runs: Qt then hands out accessibility events.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(RecordAnnouncements);
    }

    void init()
    {
        TimerTicks = 0;
        Application->CreateForm(Form1);
        Application->OnIdle = TCommandAnnouncer();
        QVERIFY(ShowAndActivate(*Form1));
        RunFor(20); // the first idle moment: the command the window opened with
        announcements.clear();
    }

    void cleanup()
    {
        Application->OnIdle = nullptr;
        delete Form1;
        Form1 = nullptr;
    }

    void inputsAreNamedByTheirLabels_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("labelledBy");
        QTest::newRow("IR bar") << "IR_Scroller"
                                << "IR Ranger Data" << QStringList{"IR Ranger Data:", "xx"};
        QTest::newRow("bumper bar") << "BumperScroller"
                                    << "Bumper Switch" << QStringList{"Bumper Switch"};
        QTest::newRow("battery edit") << "G_BattVolt_Data_Edit"
                                      << "Battery Voltage (volts x 10)" << QStringList{"Battery Voltage (volts x 10)"};
        QTest::newRow("battery up-down") << "G_BattVolt_Data_UpDown"
                                         << "Battery Voltage (volts x 10)"
                                         << QStringList{"Battery Voltage (volts x 10)"};
        QTest::newRow("time edit") << "G_Time_Data_Edit"
                                   << "Timer" << QStringList{"Timer"};
        QTest::newRow("a box names itself") << "Action_Wander_Check"
                                            << "Wander" << QStringList{};
        QTest::newRow("the button names itself") << "Button1"
                                                 << "Stop" << QStringList{};
    }

    void inputsAreNamedByTheirLabels()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QStringList, labelledBy);
        QAccessibleInterface* accessible = Accessible(Control(control));
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(LabelledBy(accessible), labelledBy);
    }

    void aLabelSaysWhatItLabels()
    {
        QAccessibleInterface* label = Accessible(Form1->Label4);
        const auto labelled = label->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), &QtWidget(*Form1->G_BattVolt_Data_Edit));
    }

    void theReadoutDescribesTheIrBar()
    {
        QAccessibleInterface* bar = Accessible(Form1->IR_Scroller);
        QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("xx"));
        Form1->IR_Scroller->SetPosition(89);
        QCOMPARE(bar->text(QAccessible::Description), QStringLiteral("89"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 89);
    }

    void lampsReadTheirCommandAndState()
    {
        QCOMPARE(Lamp(Form1->Output_Motor_Forward_Shape), QStringLiteral("Forward lit [Forward lit]"));
        QCOMPARE(Lamp(Form1->Output_Motor_Left_Shape), QStringLiteral("Left dark [Left dark]"));
        Form1->IR_Scroller->SetPosition(89);
        QCOMPARE(Lamp(Form1->Output_Motor_Forward_Shape), QStringLiteral("Forward dark [Forward dark]"));
        QCOMPARE(Lamp(Form1->Output_Motor_Left_Shape), QStringLiteral("Left lit [Left lit]"));
    }

    void eachNewCommandIsAnnouncedOnce()
    {
        Form1->IR_Scroller->SetPosition(89);
        Settle();
        QCOMPARE(announcements, QStringList{"Motors Left, Collision Avoid"});
        for (int tick = 0; tick < 3; ++tick)
            Form1->Timer1Timer(Form1->Timer1); // passes that change nothing
        Form1->IR_Scroller->SetPosition(50);   // the same command
        Form1->G_BattVolt_Data_UpDown->Step(+1);
        Settle();
        QCOMPARE(announcements.size(), 1);
        Form1->BumperScroller->SetPosition(1);
        Settle();
        Form1->BumperScroller->SetPosition(0);
        Form1->IR_Scroller->SetPosition(200);
        Settle();
        QCOMPARE(announcements,
                 QStringList({"Motors Left, Collision Avoid", "Motors Reverse, Retreat", "Motors Forward, Wander"}));
    }

    void aBurstOfChangesIsHeardWhenItSettles()
    {
        // An arrow key held across 90 and back: the command ends as it began.
        Form1->IR_Scroller->SetPosition(89);
        Form1->IR_Scroller->SetPosition(95);
        Settle();
        QCOMPARE(announcements, QStringList{});
    }

    void theFocusedButtonsNewCaptionIsAnnounced()
    {
        Form1->Button1->SetFocus();
        QTest::keyClick(&QtWidget(*Form1->Button1), Qt::Key_Space);
        Settle();
        QCOMPARE(announcements, QStringList{"Go"});
        Form1->Button1->SetCaption("Stop"); // from code, the focus on the button still
        Settle();
        QCOMPARE(announcements, QStringList({"Go", "Stop"}));
    }

    void theEditReadsItsWholeText()
    {
        QAccessibleInterface* edit = Accessible(Form1->G_BattVolt_Data_Edit);
        QAccessibleTextInterface* text = edit->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("96"));
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 2)); // selected as the window opens
        text->attributes(1, &start, &end);
        QCOMPARE(QPair(start, end), QPair(0, 2)); // one run over the whole text, not one of no length
    }

    void rolesAndStatesAreTheStandardOnes()
    {
        QAccessibleInterface* window = Accessible(Form1);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tavrelo Test"));

        const QAccessible::State time = Accessible(Form1->G_Time_Data_Edit)->state();
        QVERIFY(time.disabled);
        QVERIFY(time.readOnly);
        QVERIFY(!time.editable);
        QAccessibleInterface* battery = Accessible(Form1->G_BattVolt_Data_Edit);
        QVERIFY(!battery->state().disabled);
        QVERIFY(battery->state().editable);
        // With its up-down, the edit is the spin button the focus is in; its value is spoken.
        QCOMPARE(battery->role(), QAccessible::SpinBox);
        QCOMPARE(battery->valueInterface()->currentValue().toInt(), 96);
        QCOMPARE(Accessible(Form1->G_Time_Data_Edit)->role(), QAccessible::EditableText);

        QAccessibleInterface* upDown = Accessible(Form1->G_BattVolt_Data_UpDown);
        QCOMPARE(upDown->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* value = upDown->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 96);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 120);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        QTest::mouseClick(QtWidget(*Form1->G_BattVolt_Data_UpDown).findChild<QToolButton*>("Up"), Qt::LeftButton);
        QCOMPARE(value->currentValue().toInt(), 97);
        QCOMPARE(battery->valueInterface()->currentValue().toInt(), 97);
    }

    void aDarkDesktopLeavesTheWindowLight()
    {
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(DarkPalette()); // while the window is open, as a desktop switching
        QWidget* window = &QtWidget(*Form1);
        const QColor face = window->palette().color(QPalette::Window);
        QApplication::setPalette(desktop);
        QVERIFY2(face.lightness() >= 128, qPrintable(face.name()));
        // Black headings and black lamp outlines against that face.
        QVERIFY(Contrast(QtWidget(*Form1->Label3).palette().color(QPalette::WindowText), face) >= 3.0);
        QVERIFY(Contrast(Qt::black, face) >= 3.0);
    }

    void aWindowOpenedOnADarkDesktopIsLight()
    {
        cleanup();
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        Application->CreateForm(Form1);
        const QColor face = QtWidget(*Form1).palette().color(QPalette::Window);
        const QColor heading = QtWidget(*Form1->Label3).palette().color(QPalette::WindowText);
        const QColor text = QtWidget(*Form1->Label1).palette().color(QPalette::WindowText);
        QApplication::setPalette(desktop);
        QVERIFY2(face.lightness() >= 128, qPrintable(face.name()));
        QVERIFY(Contrast(heading, face) >= 3.0);
        QVERIFY(Contrast(text, face) >= 3.0);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_qt_accessibility.moc"
