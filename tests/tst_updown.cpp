// The up-down: each step announced through OnChanging, applied only when allowed, within
// Min..Max; its position read afresh from the edit's text, whatever the operator typed there.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "support.h"
#include "vcl/edit.h"
#include "vcl/updown.h"

// Drives a real edit and up-down pair, built from form text, with synthetic clicks and keys, then
// compares the edit's text, the position and the form's record of handler calls. Each test calls
// makeUpDown before touching a control, as that fills the form and the pointers shared by the
// tests and arrow(). A test steers the OnChanging handler through form fields such as allowChange
// and reads what the handler saw from calls and positionSeen. The form lives until cleanup(), so
// nothing carries over from one test or data row to the next.
class TestUpDown : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestForm> form;
    // Plain pointers into the current form, usable only from makeUpDown until cleanup() resets it;
    // this class never deletes them.
    TUpDown* upDown = nullptr;
    TEdit* edit = nullptr;
    QLineEdit* line = nullptr;

    // Returns nothing and leaves its results in the members, because QVERIFY needs a function
    // returning void. The handler is bound by its name in the form text. The first arg() call
    // fills %1 and %2 together and each later one takes the lowest marker left, so the calls must
    // keep the order Max, then Thousands.
    void makeUpDown(bool wrap = false, const char* handler = "Changing", int max = 120, bool thousands = true)
    {
        const QByteArray text = QStringLiteral(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 60
  object Edit: TEdit
    Left = 64
    Top = 8
    Width = 41
    Height = 21
    Text = '96'
    TabOrder = 0
  end
  object UpDown: TUpDown
    Left = 105
    Top = 8
    Width = 16
    Height = 21
    Associate = Edit
    Min = 0
    Max = %3
    Position = 96
    TabOrder = 1
    Wrap = %1
    Thousands = %4
    OnChanging = %2
  end
end)")
                                    .arg(wrap ? "True" : "False", handler)
                                    .arg(max)
                                    .arg(thousands ? "True" : "False")
                                    .toUtf8();
        // The bytes are held in a named variable so that constData() stays valid during the read.
        form = ReadTestForm(text.constData());
        upDown = form->Field<TUpDown>("UpDown");
        edit = form->Field<TEdit>("Edit");
        line = static_cast<QLineEdit*>(edit->Handle());
        // Without an active window QApplication::focusWidget() would be null, and the focus checks
        // would fail.
        QVERIFY(ShowAndActivate(*form));
    }

    QToolButton* arrow(const char* name) { return upDown->Handle()->findChild<QToolButton*>(name); }

private slots:
    void initTestCase() { Application->Initialize(); }
    // Qt Test runs this after every test function and every data row, failed ones included.
    void cleanup() { form.reset(); }

    void announcesEachStepBeforeApplyingIt()
    {
        makeUpDown();
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(form->calls, QStringList{"Changing(true)"});
        QCOMPARE(form->positionSeen, 96); // read while announced: the value before the step
        QCOMPARE(edit->Text(), std::string("97"));
        QCOMPARE(upDown->Position(), 97);
        QTest::mouseClick(arrow("Down"), Qt::LeftButton);
        QTest::mouseClick(arrow("Down"), Qt::LeftButton);
        // 96 went up to 97, then down twice to 95; each click was announced once, which makes
        // three calls.
        QCOMPARE(edit->Text(), std::string("95"));
        QCOMPARE(form->calls.size(), 3);
    }

    void aRefusedStepChangesNothing()
    {
        makeUpDown();
        // Set after makeUpDown because the flag belongs to the form just created. The step is
        // still announced, hence one call, but the text stays at 96.
        form->allowChange = false;
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(form->calls.size(), 1);
        QCOMPARE(edit->Text(), std::string("96"));
    }

    void aFailingHandlerRefusesTheStep()
    {
        // In place before the click, so that the handler's exception is recorded as a message.
        ErrorRecorder errors;
        makeUpDown(false, "ThrowInChanging");
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(errors.messages, QStringList{"Changing failed"});
        QCOMPARE(edit->Text(), std::string("96"));
        QCOMPARE(upDown->Position(), 96);
    }

    // OnClick follows each step that was applied, with its arrow, so a watcher knows which way
    // it went even where an end of the range kept the position.
    void saysWhichWayEachAppliedStepWent()
    {
        makeUpDown();
        QStringList clicks;
        upDown->OnClick = [&](TObject*, TUDBtnType button) {
            clicks << QStringLiteral("%1 %2").arg(button == TUDBtnType::btNext ? "up" : "down",
                                                  QString::fromStdString(edit->Text()));
        };
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QTest::keyClick(line, Qt::Key_Down);
        // Writing the text directly moves the next step's starting point to Max. The click up then
        // keeps 120 yet still reports "up 120", while the refused click down adds no entry.
        edit->SetText("120");
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        form->allowChange = false;
        QTest::mouseClick(arrow("Down"), Qt::LeftButton);
        QCOMPARE(clicks, (QStringList{"up 97", "down 96", "up 120"}));
    }

    void attachesWithoutOverflowAtTheFarEdge()
    {
        makeUpDown();
        // With both left and width at the largest int, adding them for the edit's right edge would
        // overflow. Detaching and attaching again makes the up-down place itself from these
        // bounds.
        edit->SetBounds(std::numeric_limits<int>::max(), 8, std::numeric_limits<int>::max(), 21);
        upDown->SetAssociate(nullptr);
        upDown->SetAssociate(edit);
        QCOMPARE(edit->Left(), MaxCoordinate);
        QCOMPARE(upDown->Left(), MaxCoordinate);
        // QRect derives right() from left and width, so a left too near the int limit would put
        // right() below it.
        QVERIFY(upDown->Handle()->geometry().right() >= upDown->Handle()->geometry().left());
    }

    void stopsAtTheEndsUnlessItWraps_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::newRow("up at Max") << false << "120"
                                   << "Up"
                                   << "120";
        QTest::newRow("down at Min") << false << "0"
                                     << "Down"
                                     << "0";
        QTest::newRow("up at Max, wrapping") << true << "120"
                                             << "Up"
                                             << "0";
        QTest::newRow("down at Min, wrapping") << true << "0"
                                               << "Down"
                                               << "120";
    }

    void stopsAtTheEndsUnlessItWraps()
    {
        QFETCH(bool, wrap);
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        makeUpDown(wrap);
        // The start goes in through the edit, since the step counts from the text found there.
        edit->SetText(start.toStdString());
        QTest::mouseClick(arrow(button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(edit->Text()), shown);
    }

    void arrowKeysInTheEditStepIt()
    {
        makeUpDown();
        QCOMPARE(QApplication::focusWidget(), line);
        QTest::keyClick(line, Qt::Key_Up);
        QCOMPARE(edit->Text(), std::string("97"));
        QTest::keyClick(line, Qt::Key_Down);
        QTest::keyClick(line, Qt::Key_Down);
        QCOMPARE(edit->Text(), std::string("95"));
        QCOMPARE(form->calls.size(), 3);
        // With arrow keys off, Key_Up no longer steps and the text stays at 95.
        upDown->SetArrowKeys(false);
        QTest::keyClick(line, Qt::Key_Up);
        QCOMPARE(edit->Text(), std::string("95"));
    }

    void typingRaisesNothing()
    {
        makeUpDown();
        // Selected first so that the typed 50 replaces the 96 instead of joining it.
        line->selectAll();
        QTest::keyClicks(line, "50");
        QCOMPARE(edit->Text(), std::string("50"));
        QVERIFY(form->calls.isEmpty());
    }

    // Text that is not wholly a number, such as "12abc", falls back to the last position, 96. A
    // number outside 0..120 is held to the nearer end, however many digits it has: "1,000" reads
    // as 1000 and gives 120.
    void readsWhateverTheEditHolds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::newRow("a number") << "50" << 50;
        QTest::newRow("blanks around") << " 42 " << 42;
        QTest::newRow("plus sign") << "+7" << 7;
        QTest::newRow("letters") << "abc" << 96;
        QTest::newRow("empty") << "" << 96;
        QTest::newRow("number then letters") << "12abc" << 96;
        QTest::newRow("only a sign") << "-" << 96;
        QTest::newRow("negative") << "-7" << 0;
        QTest::newRow("above Max") << "121" << 120;
        QTest::newRow("huge") << "99999999999999999999999" << 120;
        QTest::newRow("huge negative") << "-99999999999999999999999" << 0;
        QTest::newRow("thousands separator") << "1,000" << 120;
    }

    void readsWhateverTheEditHolds()
    {
        QFETCH(QString, typed);
        QFETCH(int, position);
        makeUpDown();
        edit->SetText(typed.toStdString());
        QCOMPARE(int(upDown->Position()), position);
        // The next step starts from that number and leaves a valid one behind.
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(form->positionSeen, position);
        // "-7" reads as 0 and steps to 1, "abc" steps from 96 to 97, and "121" reads as 120 and
        // stays there because Wrap is off.
        QCOMPARE(edit->Text(), std::to_string(std::min(position + 1, 120)));
    }

    // From 1000 on, the edit shows a thousands separator when Thousands is on, and the next step
    // reads the number back through it.
    void writesThousandsSeparatorsAndReadsThemBack_data()
    {
        QTest::addColumn<bool>("thousands");
        QTest::addColumn<QStringList>("shown"); // after each of three steps up from 998
        QTest::newRow("Thousands on") << true << QStringList{"999", "1,000", "1,001"};
        QTest::newRow("Thousands off") << false << QStringList{"999", "1000", "1001"};
    }

    void writesThousandsSeparatorsAndReadsThemBack()
    {
        QFETCH(bool, thousands);
        QFETCH(QStringList, shown);
        // Max is raised to 2000 because the default 120 would stop the steps long before a
        // separator appears.
        makeUpDown(false, "Changing", 2000, thousands);
        upDown->SetPosition(998);
        QStringList steps;
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(arrow("Up"), Qt::LeftButton);
            steps << QString::fromStdString(edit->Text());
        }
        QCOMPARE(steps, shown);
        QCOMPARE(int(upDown->Position()), 1001);
    }

    void holdingAnArrowRepeats()
    {
        makeUpDown();
        QTest::mousePress(arrow("Down"), Qt::LeftButton);
        QTRY_VERIFY(form->calls.size() >= 3);
        QTest::mouseRelease(arrow("Down"), Qt::LeftButton);
        // How many repeats occur depends on timing, so the expected position comes from the calls
        // recorded: three give 93. The button is released first so that no further step comes
        // between the two readings.
        QCOMPARE(upDown->Position(), 96 - form->calls.size());
    }

    void sitsAtTheEditsRightEdgeAndTakesNoFocus()
    {
        makeUpDown();
        QCOMPARE(upDown->Left(), edit->Left() + edit->Width());
        QCOMPARE(upDown->Height(), edit->Height());
        QCOMPARE(arrow("Up")->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        // The click leaves the focus in the edit, so typing and arrow keys still reach it.
        QCOMPARE(QApplication::focusWidget(), line);
    }
};

QTEST_MAIN(TestUpDown)
#include "tst_updown.moc"
