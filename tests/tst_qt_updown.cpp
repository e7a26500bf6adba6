// The up-down on the Qt backend: its arrows, held or clicked, and Up and Down in the edit reach
// the control's steps; the arrows take no focus; what the operator types reaches the control.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "support.h"
#include "vcl/edit.h"
#include "vcl/updown.h"

class TestUpDown : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestForm> form;
    TUpDown* upDown = nullptr;
    TEdit* edit = nullptr;
    QLineEdit* line = nullptr;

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
        form = ReadTestForm(text.constData());
        upDown = form->Field<TUpDown>("UpDown");
        edit = form->Field<TEdit>("Edit");
        line = &static_cast<QLineEdit&>(QtWidget(*edit));
        QVERIFY(ShowAndActivate(*form));
    }

    QToolButton* arrow(const char* name) { return QtWidget(*upDown).findChild<QToolButton*>(name); }

private slots:
    void initTestCase() { Application->Initialize(); }
    void cleanup() { form.reset(); }

    void announcesEachStepBeforeApplyingIt()
    {
        makeUpDown();
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(Strings(form->calls), QStringList{"Changing(true)"});
        QCOMPARE(form->positionSeen, 96); // read while announced: the value before the step
        QCOMPARE(edit->Text(), std::string("97"));
        QCOMPARE(upDown->Position(), 97);
        QTest::mouseClick(arrow("Down"), Qt::LeftButton);
        QTest::mouseClick(arrow("Down"), Qt::LeftButton);
        QCOMPARE(edit->Text(), std::string("95"));
        QCOMPARE(form->calls.size(), size_t(3));
    }

    void aFailingHandlerRefusesTheStep()
    {
        ErrorRecorder errors;
        makeUpDown(false, "ThrowInChanging");
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(Strings(errors.messages), QStringList{"Changing failed"});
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
        edit->SetText("120");
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        form->allowChange = false;
        QTest::mouseClick(arrow("Down"), Qt::LeftButton);
        QCOMPARE(clicks, (QStringList{"up 97", "down 96", "up 120"}));
    }

    void attachesWithoutOverflowAtTheFarEdge()
    {
        makeUpDown();
        edit->SetBounds(std::numeric_limits<int>::max(), 8, std::numeric_limits<int>::max(), 21);
        upDown->SetAssociate(nullptr);
        upDown->SetAssociate(edit);
        QCOMPARE(edit->Left(), MaxCoordinate);
        QCOMPARE(upDown->Left(), MaxCoordinate);
        QVERIFY(QtWidget(*upDown).geometry().right() >= QtWidget(*upDown).geometry().left());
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
        QCOMPARE(form->calls.size(), size_t(3));
        upDown->SetArrowKeys(false);
        QTest::keyClick(line, Qt::Key_Up);
        QCOMPARE(edit->Text(), std::string("95"));
    }

    void typingRaisesNothing()
    {
        makeUpDown();
        line->selectAll();
        QTest::keyClicks(line, "50");
        QCOMPARE(edit->Text(), std::string("50"));
        QVERIFY(form->calls.empty());
    }

    void holdingAnArrowRepeats()
    {
        makeUpDown();
        QTest::mousePress(arrow("Down"), Qt::LeftButton);
        QTRY_VERIFY(form->calls.size() >= 3u);
        QTest::mouseRelease(arrow("Down"), Qt::LeftButton);
        QCOMPARE(int(upDown->Position()), 96 - int(form->calls.size()));
    }

    void sitsAtTheEditsRightEdgeAndTakesNoFocus()
    {
        makeUpDown();
        QCOMPARE(upDown->Left(), edit->Left() + edit->Width());
        QCOMPARE(upDown->Height(), edit->Height());
        QCOMPARE(arrow("Up")->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(arrow("Up"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), line);
    }
};

QTEST_MAIN(TestUpDown)
#include "tst_qt_updown.moc"
