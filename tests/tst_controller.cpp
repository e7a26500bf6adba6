// The controller on the real window: inputs by channel, the motor lamps, and which behaviour
// each arbitration pass puts in charge, with exactly the boxes that pass writes.
#include <QTest>
#include <limits>

#include "controller/arbiter.h"
#include "controller/inputs.h"
#include "controller/motors.h"
#include "shown.h"
#include "vcl/application.h"
#include "window/mainform.h"

namespace {

// Puts the three boxes that the arbitration tests compare into a known state before a pass, so
// that what they show afterwards comes from that pass. Action_CallHelp_Check is left out on
// purpose of the comparison: the sequence test checks separately that it stays unchecked.
void SetBoxes(bool retreat, bool collAvoid, bool wander)
{
    Form1->Action_Retreat_Check->SetChecked(retreat);
    Form1->Action_CollAvoid_Check->SetChecked(collAvoid);
    Form1->Action_Wander_Check->SetChecked(wander);
}

// "checked" or "unchecked" for a box a pass wrote, "kept" for one it left alone: a written box
// ends the same whichever state it started in.
QString Written(bool afterFromUnchecked, bool afterFromChecked)
{
    // A kept box ends false after the run that began unchecked and true after the one that began
    // checked, so the two results differ. This relies on a pass setting a box to a fixed state or
    // not touching it.
    if (afterFromUnchecked != afterFromChecked)
        return QStringLiteral("kept");
    return afterFromChecked ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

} // namespace

// Qt Test runs the private slots in declaration order on one shared Form1, and the input values
// are globals as well. Nothing is reset between tests, so a test has to set the inputs, boxes and
// lamps it depends on. A slot whose name ends in _data fills the table for the slot of the same
// name, which then runs once per row and reads it with QFETCH.
class TestController : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Initialize comes before the form is created. From here on the tests, and the helpers
        // that look at the window, reach it through the global Form1.
        Application->Initialize();
        Application->CreateForm(Form1);
    }
    void cleanupTestCase()
    {
        // This runs inside the test run, while the application object made by QTEST_MAIN still
        // exists; widgets must not outlive it. Clearing the pointer keeps later code from reaching
        // the deleted form.
        delete Form1;
        Form1 = nullptr;
    }

    void initInputsSetsTheDefaults()
    {
        // The four values differ from the defaults expected below (7 against 100, 1 against 0, 3
        // against 96, 9 against 0), so an input that InitInputs forgot would show up.
        SetInput(INPUT_IR, 7);
        SetInput(INPUT_BUMPER, 1);
        SetInput(INPUT_BATTVOLT, 3);
        SetInput(INPUT_TIME, 9);
        InitInputs();
        QCOMPARE(G_IR_Data, 100);
        QCOMPARE(G_Bumper_Data, 0);
        QCOMPARE(G_BattVolt_Data, 96);
        QCOMPARE(G_Time_Data, 0);
    }

    void setInputStoresUnchangedOnItsChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        // The whole set of inputs is listed, not just the one written, so a value stored on the
        // wrong channel fails too.
        QTest::addColumn<QList<int>>("inputs"); // IR, bumper, battery, time afterwards
        // The lowest 32-bit value shows that SetInput does not clamp to the range the window
        // offers: the battery has to hold exactly this number afterwards.
        const int lowest = std::numeric_limits<std::int32_t>::min();
        QTest::newRow("IR") << INPUT_IR << -5 << QList<int>{-5, 0, 96, 0};
        QTest::newRow("bumper") << INPUT_BUMPER << 7 << QList<int>{100, 7, 96, 0};
        QTest::newRow("battery") << INPUT_BATTVOLT << lowest << QList<int>{100, 0, lowest, 0};
        QTest::newRow("time") << INPUT_TIME << 3 << QList<int>{100, 0, 96, 3};
        // From here on the channel numbers belong to no input. The value 1 must vanish and the
        // four defaults 100, 0, 96, 0 must remain.
        QTest::newRow("channel 100") << 100 << 1 << QList<int>{100, 0, 96, 0};
        QTest::newRow("channel 105") << 105 << 1 << QList<int>{100, 0, 96, 0};
        QTest::newRow("channel 0") << 0 << 1 << QList<int>{100, 0, 96, 0};
        QTest::newRow("channel -101") << -101 << 1 << QList<int>{100, 0, 96, 0};
    }

    void setInputStoresUnchangedOnItsChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(QList<int>, inputs);
        // Gives the inputs that the row does not write their defaults, since earlier rows have
        // left other values in the globals.
        InitInputs();
        SetInput(channel, value);
        // The extra parentheses are needed because the preprocessor would otherwise take the
        // commas inside the braces for separators between macro arguments.
        QCOMPARE((QList<int>{G_IR_Data, G_Bumper_Data, G_BattVolt_Data, G_Time_Data}), inputs);
    }

    void setMotorsLightsOneLamp_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("lit");
        QTest::newRow("forward") << MOTOR_FORWARD << "Forward";
        QTest::newRow("reverse") << MOTOR_REVERSE << "Reverse";
        QTest::newRow("left") << MOTOR_LEFT << "Left";
        QTest::newRow("right") << MOTOR_RIGHT << "Right";
        QTest::newRow("off") << MOTOR_OFF << "Off";
        // Commands that stand for no lamp must also put out the one that was lit, so the expected
        // answer is "none" and not the previous lamp.
        QTest::newRow("400") << 400 << "none";
        QTest::newRow("406") << 406 << "none";
        QTest::newRow("0") << 0 << "none";
        QTest::newRow("-1") << -1 << "none";
    }

    void setMotorsLightsOneLamp()
    {
        QFETCH(int, command);
        QFETCH(QString, lit);
        // Starting from several lamps shows that the old one goes out. Ending the list with the
        // command itself covers a repeat: for MOTOR_LEFT the last round sends left twice, and the
        // Left lamp must stay lit.
        for (int before : {MOTOR_FORWARD, MOTOR_REVERSE, MOTOR_OFF, command}) {
            SetMotors(before);
            SetMotors(command);
            QCOMPARE(LitLamps(), lit);
        }
    }

    // The window's table is read by the controller and by these tests alike, so it is checked
    // against the window itself: the lamp a command lights stands at its place in the cross and
    // is named by its hint as the table names it.
    void eachCommandLightsItsOwnLamp_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QPoint>("place");
        // The centre of the cross is (480, 80). Forward and reverse stand 16 pixels above and
        // below it, at 64 and 96; left and right stand 24 pixels to the sides, at 456 and 504.
        QTest::newRow("forward, on top") << MOTOR_FORWARD << "Output_Motor_Forward_Shape" << QPoint(480, 64);
        QTest::newRow("reverse, below") << MOTOR_REVERSE << "Output_Motor_Reverse_Shape" << QPoint(480, 96);
        QTest::newRow("left") << MOTOR_LEFT << "Output_Motor_Left_Shape" << QPoint(456, 80);
        QTest::newRow("right") << MOTOR_RIGHT << "Output_Motor_Right_Shape" << QPoint(504, 80);
        QTest::newRow("off, in the centre") << MOTOR_OFF << "Output_Motor_Off_Shape" << QPoint(480, 80);
    }

    void eachCommandLightsItsOwnLamp()
    {
        QFETCH(int, command);
        QFETCH(QString, lamp);
        QFETCH(QPoint, place);
        SetMotors(command);
        // Looks at the five shapes by component name instead of through LitLamps(), so a mistake
        // in the shared table cannot hide itself. The lamps that should be dark are checked along
        // with the lit one.
        for (const char* name : {"Output_Motor_Forward_Shape", "Output_Motor_Reverse_Shape", "Output_Motor_Left_Shape",
                                 "Output_Motor_Right_Shape", "Output_Motor_Off_Shape"}) {
            auto* shape = dynamic_cast<TShape*>(Form1->FindComponent(name));
            // Comparing a QString with a char pointer compares the characters, not the addresses.
            // One shape is expected red and the other four black.
            QCOMPARE(shape->Brush().Color(), lamp == name ? clRed : clBlack);
        }
        auto* lit = dynamic_cast<TShape*>(Form1->FindComponent(lamp.toStdString()));
        QCOMPARE(QPoint(lit->Left(), lit->Top()), place);
        // Ties the two views together: the name LitLamps() takes from the table must equal the
        // hint the window gives the same shape.
        QCOMPARE(LitLamps(), QString::fromStdString(lit->Hint()));
    }

    void theActionBoxesStandTopToBottomUnderTheirCaptions()
    {
        // Starting at -1 lets the first box stand at 0. The comparison below is strict, so two
        // boxes at the same height fail as well as two in the wrong order.
        int above = -1;
        for (const TActionBox& entry : ActionBoxes) {
            // The table holds pointers to members, so an entry names a box without needing a form;
            // ->* applies it to the current Form1.
            TCheckBox* box = Form1->*entry.box;
            QCOMPARE(box->Caption(), std::string(entry.caption));
            QVERIFY2(box->Top() > above, entry.caption);
            above = box->Top();
        }
    }

    // The ranges and captions the runner reads from window/indicators.h are the window's own.
    void theInputRangesAndCaptionsAreTheWindows()
    {
        QCOMPARE(Form1->IR_Scroller->Min(), IrRange.lowest);
        QCOMPARE(Form1->IR_Scroller->Max(), IrRange.highest);
        QCOMPARE(Form1->BumperScroller->Min(), BumperRange.lowest);
        QCOMPARE(Form1->BumperScroller->Max(), BumperRange.highest);
        // QCOMPARE wants the same type on both sides, hence the conversion of the up-down's limits
        // to int.
        QCOMPARE(int(Form1->G_BattVolt_Data_UpDown->Min()), BatteryRange.lowest);
        QCOMPARE(int(Form1->G_BattVolt_Data_UpDown->Max()), BatteryRange.highest);
        QCOMPARE(Form1->Button1->Caption(), std::string(StopCaption));
        // The first click turns the caption from stop to go and the second turns it back. The
        // second also matters to the tests that follow, because they use the same form.
        Form1->Button1->Click();
        QCOMPARE(Form1->Button1->Caption(), std::string(GoCaption));
        Form1->Button1->Click();
        QCOMPARE(Form1->Button1->Caption(), std::string(StopCaption));
    }

    void arbitrationPicksTheWinner_data()
    {
        QTest::addColumn<int>("ir");
        QTest::addColumn<int>("bumper");
        QTest::addColumn<QString>("lamp");
        QTest::addColumn<QString>("retreat");
        QTest::addColumn<QString>("collAvoid");
        QTest::addColumn<QString>("wander");
        for (int bumper : {0, 2, -1}) { // only exactly 1 is "on"
            const QByteArray b = QByteArray::number(bumper);
            // The rows walk the edge of the collision rule: 89 still gives Left and 90 already
            // gives Forward. The box columns show where a pass ends. When Collision Avoid wins,
            // Retreat has been unchecked and Wander is not reached, so it is kept.
            QTest::newRow("IR 0, bumper " + b) << 0 << bumper << "Left"
                                               << "unchecked"
                                               << "checked"
                                               << "kept";
            QTest::newRow("IR 89, bumper " + b) << 89 << bumper << "Left"
                                                << "unchecked"
                                                << "checked"
                                                << "kept";
            QTest::newRow("IR 90, bumper " + b) << 90 << bumper << "Forward"
                                                << "unchecked"
                                                << "unchecked"
                                                << "checked";
            QTest::newRow("IR 255, bumper " + b) << 255 << bumper << "Forward"
                                                 << "unchecked"
                                                 << "unchecked"
                                                 << "checked";
        }
        // A negative reading counts as below 90. Compared as an unsigned number it would be huge
        // and would give Forward.
        QTest::newRow("IR -1 (signed), bumper 0") << -1 << 0 << "Left"
                                                  << "unchecked"
                                                  << "checked"
                                                  << "kept";
        // With the bumper at 1 Retreat wins on both sides of the IR edge, and the pass stops
        // there, leaving the other two boxes as they were.
        for (int ir : {0, 89, 90, 255})
            QTest::newRow(QByteArray("IR ") + QByteArray::number(ir) + ", bumper 1") << ir << 1 << "Reverse"
                                                                                     << "checked"
                                                                                     << "kept"
                                                                                     << "kept";
    }

    void arbitrationPicksTheWinner()
    {
        QFETCH(int, ir);
        QFETCH(int, bumper);
        QFETCH(QString, lamp);
        QFETCH(QString, retreat);
        QFETCH(QString, collAvoid);
        QFETCH(QString, wander);
        SetInput(INPUT_IR, ir);
        SetInput(INPUT_BUMPER, bumper);

        // The same inputs are arbitrated twice, from boxes all unchecked and then all checked. For
        // IR 0 and bumper 0 the first run ends unchecked, checked, unchecked and the second
        // unchecked, checked, checked, which Written() reads as unchecked, checked, kept.
        SetBoxes(false, false, false);
        Arbitrate();
        QCOMPARE(LitLamps(), lamp);
        // The states must be copied now, because the second run overwrites the boxes.
        const bool fromUnchecked[] = {Form1->Action_Retreat_Check->Checked(), Form1->Action_CollAvoid_Check->Checked(),
                                      Form1->Action_Wander_Check->Checked()};
        SetBoxes(true, true, true);
        Arbitrate();
        QCOMPARE(LitLamps(), lamp);
        QCOMPARE(Written(fromUnchecked[0], Form1->Action_Retreat_Check->Checked()), retreat);
        QCOMPARE(Written(fromUnchecked[1], Form1->Action_CollAvoid_Check->Checked()), collAvoid);
        QCOMPARE(Written(fromUnchecked[2], Form1->Action_Wander_Check->Checked()), wander);
    }

    void behavioursReportWhetherTheyFired()
    {
        SetInput(INPUT_BUMPER, 0);
        SetInput(INPUT_IR, 90);
        // Off is the lamp that none of the three behaviours lights here, so a command issued by
        // Retreat or CollisionAvoid would be seen.
        SetMotors(MOTOR_OFF);
        QCOMPARE(Retreat(), 0);
        QCOMPARE(CollisionAvoid(), 0);
        QCOMPARE(LitLamps(), QStringLiteral("Off")); // a behaviour that does not fire issues nothing
        QCOMPARE(Wander(), 1);
        QCOMPARE(LitLamps(), QStringLiteral("Forward"));
    }

    void theSequenceLeavesAStaleCheckBehind_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("boxes"); // Retreat, Collision Avoid, Wander
        QTest::addColumn<QString>("lamp");
        // Step 0 has left "--X". IR 50 makes Collision Avoid win: Retreat is unchecked, Collision
        // Avoid checked, and the check on Wander remains from the step before.
        QTest::newRow("1 IR to 50") << INPUT_IR << 50 << "-XX"
                                    << "Left";
        QTest::newRow("2 bumper on") << INPUT_BUMPER << 1 << "XXX"
                                     << "Reverse";
        QTest::newRow("3 IR to 200") << INPUT_IR << 200 << "XXX"
                                     << "Reverse"; // Collision Avoid stays checked
        // Now nothing above Wander fires, so the pass goes through to the end, unchecks the two
        // higher boxes and checks Wander.
        QTest::newRow("4 bumper off") << INPUT_BUMPER << 0 << "--X"
                                      << "Forward";
    }

    void theSequenceLeavesAStaleCheckBehind()
    {
        // Each row starts from the start state and replays the rows before it.
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(QString, boxes);
        QFETCH(QString, lamp);
        SetBoxes(false, false, false);
        // Command 0 leaves no lamp lit, so the Forward expected after step 0 must come from the
        // pass itself.
        SetMotors(0);
        InitInputs();
        Arbitrate(); // step 0, as the window opens
        QCOMPARE(LitLamps(), QStringLiteral("Forward"));
        // These steps repeat the channel and value of the data rows in the same order and have to
        // be changed together with them. The loop stops after the step that matches the row; a row
        // without a match would run through to the last step.
        const std::pair<int, int> steps[] = {{INPUT_IR, 50}, {INPUT_BUMPER, 1}, {INPUT_IR, 200}, {INPUT_BUMPER, 0}};
        for (const auto& [stepChannel, stepValue] : steps) {
            SetInput(stepChannel, stepValue);
            Arbitrate();
            if (stepChannel == channel && stepValue == value)
                break;
        }
        auto mark = [](TCheckBox* box) { return box->Checked() ? 'X' : '-'; };
        // The empty QString in front makes each + append a character. Without it the first two
        // marks would be added as numbers.
        const QString shown = QString() + mark(Form1->Action_Retreat_Check) + mark(Form1->Action_CollAvoid_Check) +
            mark(Form1->Action_Wander_Check);
        QCOMPARE(shown, boxes);
        QCOMPARE(LitLamps(), lamp);
        QVERIFY(!Form1->Action_CallHelp_Check->Checked());
    }

    void batteryAndTimeChangeNoDecision()
    {
        // One reading on each side of the edge at 90, with the bumper at its default 0: 50 gives
        // Left and 150 gives Forward.
        for (int ir : {50, 150}) {
            InitInputs();
            SetInput(INPUT_IR, ir);
            SetBoxes(false, false, false);
            Arbitrate();
            const QString lamp = LitLamps();
            const bool boxes[] = {Form1->Action_Retreat_Check->Checked(), Form1->Action_CollAvoid_Check->Checked(),
                                  Form1->Action_Wander_Check->Checked()};
            // The boxes are not reset before these passes. A repeated pass has to arrive at the
            // same lamp and boxes, whatever the battery and the time hold.
            SetInput(INPUT_BATTVOLT, 0);
            Arbitrate();
            SetInput(INPUT_TIME, 12345);
            Arbitrate();
            QCOMPARE(LitLamps(), lamp);
            QCOMPARE(Form1->Action_Retreat_Check->Checked(), boxes[0]);
            QCOMPARE(Form1->Action_CollAvoid_Check->Checked(), boxes[1]);
            QCOMPARE(Form1->Action_Wander_Check->Checked(), boxes[2]);
        }
    }
};

// Supplies main(), which builds the application object before the slots run. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestController)
#include "tst_controller.moc"
