// The test bench end to end on the Qt backend: the real form read from the real description,
// driven with Qt's mouse and keys as the operator drives it, checked on what the operator sees.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <limits>

#include "controller/inputs.h"
#include "shown.h"
#include "support.h"
#include "window/mainform.h"

namespace {

QScrollBar* Bar(TScrollBar* bar)
{
    return &static_cast<QScrollBar&>(QtWidget(*bar));
}

void Click(TScrollBar* bar, QStyle::SubControl part)
{
    QTest::mouseClick(Bar(bar), Qt::LeftButton, {}, ScrollBarPart(*Bar(bar), part).center());
}

void Click(TControl* control)
{
    QTest::mouseClick(&QtWidget(*control), Qt::LeftButton);
}

QToolButton* Arrow(const char* name)
{
    return QtWidget(*Form1->G_BattVolt_Data_UpDown).findChild<QToolButton*>(name);
}

QString LitLampNames()
{
    return QString::fromStdString(LitLamps());
}

QString BoxMarks()
{
    return QString::fromStdString(Boxes());
}

QString Text(TControl* control)
{
    return QString::fromStdString(control->Text());
}

} // namespace

class TestWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void init()
    {
        TimerTicks = 0;
        Application->CreateForm(Form1);
        QVERIFY(ShowAndActivate(*Form1));
    }

    void cleanup()
    {
        delete Form1;
        Form1 = nullptr;
    }

    void opensShowingWanderInCharge()
    {
        QCOMPARE(LitLampNames(), QStringLiteral("Forward"));
        QCOMPARE(BoxMarks(), QStringLiteral("---X"));
        QCOMPARE(Text(Form1->Label10), QStringLiteral("xx"));
        QCOMPARE(Text(Form1->G_BattVolt_Data_Edit), QStringLiteral("96"));
        QCOMPARE(Text(Form1->G_Time_Data_Edit), QStringLiteral("0"));
        QVERIFY(!QtWidget(*Form1->G_Time_Data_Edit).isEnabled());
        QCOMPARE(Text(Form1->Button1), QStringLiteral("Stop"));
        QCOMPARE(Form1->Output_Speaker_Group->ItemIndex(), -1);
        QCOMPARE(Form1->Output_RedLED_Group->ItemIndex(), -1);
        QCOMPARE(Form1->IR_Scroller->Position(), 100);
        QCOMPARE(Form1->BumperScroller->Position(), 0);
        QCOMPARE(Form1->G_BattVolt_Data_UpDown->Position(), 96);
        QCOMPARE((QList<int>{G_IR_Data, G_Bumper_Data, G_BattVolt_Data, G_Time_Data}), (QList<int>{100, 0, 96, 0}));
        auto* battery = static_cast<QLineEdit*>(&QtWidget(*Form1->G_BattVolt_Data_Edit));
        QCOMPARE(QApplication::focusWidget(), battery);
        QCOMPARE(battery->selectedText(), QStringLiteral("96"));
        QVERIFY(Form1->Timer1->Enabled());
        QCOMPARE(Form1->Timer1->Interval(), 1000u);
    }

    void windowCarriesTheProgramsIconInEveryWindowIconSize()
    {
        const QList<QSize> sizes = QtWidget(*Form1).windowIcon().availableSizes();
        for (int size : {16, 22, 24, 32, 48, 64})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    void everyControlStandsWhereItWasDesigned_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        const std::pair<const char*, QRect> places[] = {
            {"Bevel1", {200, 16, 9, 329}},
            {"Bevel2", {400, 16, 9, 329}},
            {"Output_Motor_Forward_Shape", {480, 64, 25, 17}},
            {"Output_Motor_Off_Shape", {480, 80, 25, 17}},
            {"Output_Motor_Left_Shape", {456, 80, 25, 17}},
            {"Output_Motor_Right_Shape", {504, 80, 25, 17}},
            {"Output_Motor_Reverse_Shape", {480, 96, 25, 17}},
            {"G_Time_Data_Edit", {64, 184, 33, 21}},
            {"G_BattVolt_Data_Edit", {64, 128, 41, 21}},
            {"G_BattVolt_Data_UpDown", {105, 128, 16, 21}},
            {"Action_CollAvoid_Check", {248, 128, 97, 17}},
            {"Action_Retreat_Check", {248, 104, 97, 17}},
            {"Action_CallHelp_Check", {248, 152, 97, 17}},
            {"Action_Wander_Check", {248, 176, 97, 17}},
            {"Output_Speaker_Group", {424, 152, 137, 89}},
            {"Output_RedLED_Group", {424, 248, 137, 89}},
            {"BumperScroller", {64, 248, 73, 17}},
            {"IR_Scroller", {48, 72, 121, 17}},
            {"Button1", {96, 184, 33, 25}},
        };
        for (const auto& [name, place] : places)
            QTest::newRow(name) << name << place;
    }

    void everyControlStandsWhereItWasDesigned()
    {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        auto* component = dynamic_cast<TControl*>(Form1->FindComponent(control.toStdString()));
        QVERIFY(component);
        QCOMPARE(QtWidget(*component).geometry(), place);
    }

    void everyCaptionFitsItsPlace_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("endsBefore"); // where the next control along the line starts
        QTest::newRow("IR Ranger Data:") << "Label1" << QPoint(48, 56) << 128;
        QTest::newRow("Timer") << "Label2" << QPoint(64, 168) << 200;
        QTest::newRow("Inputs (sensors)") << "Label3" << QPoint(48, 16) << 200;
        QTest::newRow("Battery Voltage") << "Label4" << QPoint(64, 112) << 200;
        QTest::newRow("Actions") << "Label5" << QPoint(272, 16) << 400;
        QTest::newRow("Outputs") << "Label6" << QPoint(480, 16) << 613;
        QTest::newRow("Bumper Switch") << "bumperLabel" << QPoint(64, 232) << 200;
        QTest::newRow("Off") << "Label7" << QPoint(64, 264) << 120;
        QTest::newRow("On") << "Label8" << QPoint(120, 264) << 200;
        QTest::newRow("Motors") << "Label9" << QPoint(424, 48) << 613;
        QTest::newRow("xx") << "Label10" << QPoint(128, 56) << 200;
    }

    void everyCaptionFitsItsPlace()
    {
        QFETCH(QString, label);
        QFETCH(QPoint, topLeft);
        QFETCH(int, endsBefore);
        auto* component = dynamic_cast<TLabel*>(Form1->FindComponent(label.toStdString()));
        QVERIFY(component);
        const QRect geometry = QtWidget(*component).geometry();
        QCOMPARE(geometry.topLeft(), topLeft);
        QVERIFY2(geometry.right() < endsBefore, qPrintable(QStringLiteral("ends at %1").arg(geometry.right())));
    }

    void elevenLeftArrowClicksBringCollisionAvoid()
    {
        for (int click = 1; click <= 11; ++click) {
            Click(Form1->IR_Scroller, QStyle::SC_ScrollBarSubLine);
            QCOMPARE(Text(Form1->Label10), QString::number(100 - click));
            QCOMPARE(G_IR_Data, 100 - click);
            QCOMPARE(LitLampNames(), click < 11 ? QStringLiteral("Forward") : QStringLiteral("Left"));
        }
        QCOMPARE(BoxMarks(), QStringLiteral("-X-X")); // Wander keeps its check from earlier passes
    }

    void nothingHappensAtEitherEndOfTheIrBar_data()
    {
        QTest::addColumn<int>("toEnd");
        QTest::addColumn<int>("part"); // the request that changes nothing, or 0 for the same key again
        QTest::newRow("left arrow at 0") << int(Qt::Key_Home) << int(QStyle::SC_ScrollBarSubLine);
        QTest::newRow("Home at 0") << int(Qt::Key_Home) << 0;
        QTest::newRow("right arrow at 255") << int(Qt::Key_End) << int(QStyle::SC_ScrollBarAddLine);
        QTest::newRow("End at 255") << int(Qt::Key_End) << 0;
    }

    void nothingHappensAtEitherEndOfTheIrBar()
    {
        QFETCH(int, toEnd);
        QFETCH(int, part);
        QScrollBar* bar = Bar(Form1->IR_Scroller);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key(toEnd));
        const QString shown = Text(Form1->Label10);
        QCOMPARE(shown, toEnd == Qt::Key_Home ? QStringLiteral("0") : QStringLiteral("255"));
        // A box the next pass would write, unticked by hand, shows whether a pass runs.
        TCheckBox* written = toEnd == Qt::Key_Home ? Form1->Action_CollAvoid_Check : Form1->Action_Wander_Check;
        Click(written);
        QVERIFY(!written->Checked());
        if (part)
            Click(Form1->IR_Scroller, QStyle::SubControl(part));
        else
            QTest::keyClick(bar, Qt::Key(toEnd));
        QCOMPARE(Text(Form1->Label10), shown);
        QVERIFY(!written->Checked());
    }

    void aTroughClickMovesTheIrBarByOne()
    {
        Click(Form1->IR_Scroller, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(Text(Form1->Label10), QStringLiteral("101"));
        Click(Form1->IR_Scroller, QStyle::SC_ScrollBarSubPage);
        Click(Form1->IR_Scroller, QStyle::SC_ScrollBarSubPage);
        QCOMPARE(Text(Form1->Label10), QStringLiteral("99"));
    }

    void theBumperPutsRetreatInCharge_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("right arrow") << "arrow";
        QTest::newRow("trough") << "trough";
        QTest::newRow("End key") << "key";
        QTest::newRow("drag") << "drag";
    }

    void theBumperPutsRetreatInCharge()
    {
        QFETCH(QString, how);
        QScrollBar* bar = Bar(Form1->BumperScroller);
        if (how == "arrow") {
            Click(Form1->BumperScroller, QStyle::SC_ScrollBarAddLine);
        } else if (how == "trough") {
            Click(Form1->BumperScroller, QStyle::SC_ScrollBarAddPage);
        } else if (how == "key") {
            bar->setFocus();
            QTest::keyClick(bar, Qt::Key_End);
        } else {
            const QPoint from = ScrollBarPart(*bar, QStyle::SC_ScrollBarSlider).center();
            const QPoint to(ScrollBarPart(*bar, QStyle::SC_ScrollBarGroove).right(), from.y());
            QTest::mousePress(bar, Qt::LeftButton, {}, from);
            QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(bar, &move);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
        }
        QCOMPARE(G_Bumper_Data, 1);
        QCOMPARE(LitLampNames(), QStringLiteral("Reverse"));
        QCOMPARE(BoxMarks(), QStringLiteral("X--X"));
        // At the right end a further click changes nothing: no pass rewrites the box.
        Click(Form1->Action_Retreat_Check);
        Click(Form1->BumperScroller, QStyle::SC_ScrollBarAddLine);
        QVERIFY(!Form1->Action_Retreat_Check->Checked());
        Click(Form1->BumperScroller, QStyle::SC_ScrollBarSubLine);
        QCOMPARE(G_Bumper_Data, 0);
        QCOMPARE(LitLampNames(), QStringLiteral("Forward"));
        QCOMPARE(BoxMarks(), QStringLiteral("---X"));
    }

    void theBatteryStepsAndStoresTheValueBeforeTheStep()
    {
        auto* battery = static_cast<QLineEdit*>(&QtWidget(*Form1->G_BattVolt_Data_Edit));
        Click(Form1->Action_Wander_Check); // unticked by hand: the step's pass sets it back
        QTest::mouseClick(Arrow("Up"), Qt::LeftButton);
        QCOMPARE(Text(Form1->G_BattVolt_Data_Edit), QStringLiteral("97"));
        QCOMPARE(G_BattVolt_Data, 96);
        QCOMPARE(LitLampNames(), QStringLiteral("Forward"));
        QCOMPARE(BoxMarks(), QStringLiteral("---X"));
        battery->setFocus();
        QTest::keyClick(battery, Qt::Key_Up);
        QCOMPARE(Text(Form1->G_BattVolt_Data_Edit), QStringLiteral("98"));
        QCOMPARE(G_BattVolt_Data, 97);
        Form1->G_BattVolt_Data_Edit->SetText("120");
        QTest::mouseClick(Arrow("Up"), Qt::LeftButton);
        QCOMPARE(Text(Form1->G_BattVolt_Data_Edit), QStringLiteral("120"));
        QCOMPARE(G_BattVolt_Data, 120);
    }

    void typingIntoTheBatteryEditRunsNoPass()
    {
        Click(Form1->Button1); // halt the tick so that no pass comes from it
        Click(Form1->Action_Wander_Check);
        auto* battery = static_cast<QLineEdit*>(&QtWidget(*Form1->G_BattVolt_Data_Edit));
        battery->setFocus();
        battery->selectAll();
        QTest::keyClicks(battery, "5x0");
        QTest::keyClick(battery, Qt::Key_Backspace);
        QTest::keyClick(battery, Qt::Key_Backspace);
        QTest::keyClicks(battery, "0");
        QTest::keyClick(battery, Qt::Key_Return);
        QCOMPARE(Text(Form1->G_BattVolt_Data_Edit), QStringLiteral("50"));
        QCOMPARE(G_BattVolt_Data, 96);
        QCOMPARE(BoxMarks(), QStringLiteral("----"));
        // The next step starts from the typed number.
        QTest::keyClick(battery, Qt::Key_Down);
        QCOMPARE(G_BattVolt_Data, 50);
        QCOMPARE(Text(Form1->G_BattVolt_Data_Edit), QStringLiteral("49"));
        QCOMPARE(BoxMarks(), QStringLiteral("---X"));
    }

    void theFirstTickComesAboutOneSecondAfterStart()
    {
        QTRY_COMPARE_WITH_TIMEOUT(Text(Form1->G_Time_Data_Edit), QStringLiteral("1"), 2500);
        QCOMPARE(TimerTicks, 1);
        QCOMPARE(G_Time_Data, 1);
        QCOMPARE(Text(Form1->Button1), QStringLiteral("Stop"));
    }

    void stopHaltsTheTickAndGoResumesTheCount()
    {
        Form1->Timer1->SetInterval(20); // a quick tick; the rules are the same
        QTRY_VERIFY(TimerTicks >= 2);
        Click(Form1->Button1);
        QCOMPARE(Text(Form1->Button1), QStringLiteral("Go"));
        QVERIFY(!Form1->Timer1->Enabled());
        const int halted = TimerTicks;
        QTest::qWait(100);
        QCOMPARE(TimerTicks, halted);
        QCOMPARE(Text(Form1->G_Time_Data_Edit), QString::number(halted));
        Form1->Timer1->SetInterval(300); // slow enough to see the next number before the one after
        Click(Form1->Button1);
        QCOMPARE(Text(Form1->Button1), QStringLiteral("Stop"));
        QTRY_COMPARE(Text(Form1->G_Time_Data_Edit), QString::number(halted + 1));
        QCOMPARE(G_Time_Data, halted + 1);
    }

    void clickingStopAndGoQuicklyLetsNoTickThrough()
    {
        // Each Go starts a full second again, so a pair of clicks every tenth of a second starves it.
        for (int i = 0; i < 10; ++i) {
            Click(Form1->Button1);
            QTest::qWait(20);
            Click(Form1->Button1);
            QTest::qWait(80);
        }
        QCOMPARE(TimerTicks, 0);
    }

    void aHandToggledBoxIsSetBackByTheNextTick()
    {
        Click(Form1->Action_Wander_Check);
        Click(Form1->Action_CallHelp_Check);
        QCOMPARE(BoxMarks(), QStringLiteral("--X-"));
        Form1->Timer1->SetInterval(20);
        QTRY_COMPARE(BoxMarks(), QStringLiteral("--XX")); // Call For Help is never written
        QCOMPARE(LitLampNames(), QStringLiteral("Forward"));
    }

    void tabVisitsTheControlsInTabOrder()
    {
        QStringList visited;
        for (int i = 0; i < 9; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited,
                 QStringList({"G_BattVolt_Data_Edit", "Action_CollAvoid_Check", "Action_Retreat_Check",
                              "Action_CallHelp_Check", "Action_Wander_Check", "BumperScroller", "IR_Scroller",
                              "Button1", "G_BattVolt_Data_Edit"}));
    }

    void theRadioGroupsAreInertButJoinTheTabCycle()
    {
        const auto items = QtWidget(*Form1->Output_Speaker_Group).findChildren<QRadioButton*>();
        QCOMPARE(items.size(), 4);
        QTest::mouseClick(items[2], Qt::LeftButton);
        QCOMPARE(Form1->Output_Speaker_Group->ItemIndex(), 2);
        QTest::mouseClick(items[0], Qt::LeftButton);
        QCOMPARE(Form1->Output_Speaker_Group->ItemIndex(), 0);
        QVERIFY(!items[2]->isChecked());
        QCOMPARE(LitLampNames(), QStringLiteral("Forward"));
        QCOMPARE(BoxMarks(), QStringLiteral("---X"));
        QCOMPARE((QList<int>{G_IR_Data, G_Bumper_Data, G_BattVolt_Data}), (QList<int>{100, 0, 96}));
        Form1->Action_Wander_Check->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), items[0]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &QtWidget(*Form1->BumperScroller));
    }

    void closingTheWindowEndsTheRun()
    {
        QTimer::singleShot(0, [] { Form1->Close(); });
        Application->Run(); // returns once the window is closed
        QVERIFY(!QtWidget(*Form1).isVisible());
    }
};

QTEST_MAIN(TestWindow)
#include "tst_qt_window.moc"
