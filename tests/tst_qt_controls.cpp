// The simple controls on the Qt backend: labels measured in Liberation Sans, Qt's clicks and keys
// on check boxes, buttons, radio groups and edits, the Tab stops and focus Qt is told, lamps and
// bevels as painted, and what a screen reader reads of them.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <limits>

#include "support.h"
#include "vcl/bevel.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/radiogroup.h"
#include "vcl/scrollbar.h"
#include "vcl/shape.h"

namespace {

const char* const description = R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 200
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  object Label: TLabel
    Left = 48
    Top = 56
    Width = 78
    Height = 13
    Caption = 'IR Ranger Data:'
    FocusControl = Bar
  end
  object Label3: TLabel
    Left = 8
    Top = 66
    Caption = 'Timer'
    FocusControl = Edit
  end
  object Label2: TLabel
    Left = 48
    Top = 16
    Caption = 'Inputs (sensors)'
    Font.Color = clBlack
    Font.Height = -13
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Edit: TEdit
    Left = 8
    Top = 80
    Width = 60
    Height = 21
    Text = '96'
    TabOrder = 0
  end
  object Check: TCheckBox
    Left = 8
    Top = 110
    Width = 97
    Height = 17
    Caption = 'Wander'
    TabOrder = 1
    OnClick = Changed
  end
  object Button: TButton
    Left = 120
    Top = 110
    Width = 40
    Height = 25
    Caption = 'Stop'
    TabOrder = 2
    OnClick = Changed
  end
  object Group: TRadioGroup
    Left = 170
    Top = 8
    Width = 120
    Height = 89
    Caption = 'Speaker'
    Items.Strings = (
      'Low Tone'
      'High Tone'
      'Off')
    TabOrder = 3
  end
  object Shape: TShape
    Left = 200
    Top = 120
    Width = 25
    Height = 17
    Brush.Color = clBlack
    Shape = stRoundRect
    Hint = 'Forward'
  end
  object Bevel: TBevel
    Left = 240
    Top = 110
    Width = 9
    Height = 80
    Style = bsRaised
  end
  object Bar: TScrollBar
    Left = 8
    Top = 150
    Width = 121
    Height = 17
    Max = 255
    Position = 100
    TabOrder = 4
  end
end)";

} // namespace

class TestControls : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestForm> form;

    template <class T>
    T* field(const char* name)
    {
        return form->Field<T>(name);
    }

private slots:
    void initTestCase() { Application->Initialize(); }
    void init()
    {
        form = ReadTestForm(description);
        QVERIFY(ShowAndActivate(*form));
    }
    void cleanup() { form.reset(); }

    void labelsFollowTheirCaption()
    {
        TLabel* label = field<TLabel>("Label");
        // Liberation Sans stands in for the designed face, with the same widths.
        QCOMPARE(QtWidget(*label).font().family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(label->Left(), 48);
        QVERIFY2(label->Left() + label->Width() <= 128, qPrintable(QString::number(label->Width())));
        QCOMPARE(label->Height(), 13);
        label->SetCaption("xx");
        const int narrow = label->Width();
        label->SetCaption("100");
        QVERIFY(label->Width() > narrow);
        QCOMPARE(label->Left(), 48);
        QCOMPARE(QtWidget(*label).geometry(), QRect(48, 56, label->Width(), label->Height()));
    }

    void aHeadingKeepsItsOwnFont()
    {
        TLabel* heading = field<TLabel>("Label2");
        QVERIFY(!heading->ParentFont());
        QCOMPARE(QtWidget(*heading).font().pixelSize(), 13);
        QVERIFY(QtWidget(*heading).font().bold());
        form->Font().SetHeight(-20);
        QCOMPARE(QtWidget(*heading).font().pixelSize(), 13);
        QCOMPARE(QtWidget(*field<TLabel>("Label")).font().pixelSize(), 20);
    }

    void checkBoxesToggleAndReportEveryChange()
    {
        TCheckBox* check = field<TCheckBox>("Check");
        auto* box = static_cast<QCheckBox*>(&QtWidget(*check));
        QVERIFY(!check->Checked());
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(check->Checked());
        QCOMPARE(form->changes, 1);
        check->SetChecked(true); // no change: nothing raised
        QCOMPARE(form->changes, 1);
        check->SetChecked(false);
        QVERIFY(!box->isChecked());
        QCOMPARE(form->changes, 2);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(check->Checked());
        QCOMPARE(form->changes, 3);
    }

    void buttonsClickOnMouseSpaceEnterAndFromCode()
    {
        auto* button = static_cast<QPushButton*>(&QtWidget(*field<TButton>("Button")));
        QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter);
        field<TButton>("Button")->Click();
        QCOMPARE(Strings(form->calls), QStringList({"Button", "Button", "Button", "Button", "Button"}));
        // Never a default button: Enter elsewhere does not click it; a disabled one is not pressed.
        auto* edit = &QtWidget(*field<TEdit>("Edit"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        field<TButton>("Button")->SetEnabled(false);
        field<TButton>("Button")->Click();
        QCOMPARE(form->calls.size(), size_t(5));
    }

    void radioGroupsSelectOneItem()
    {
        TRadioGroup* group = field<TRadioGroup>("Group");
        const auto buttons = QtWidget(*group).findChildren<QRadioButton*>();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(group->ItemIndex(), -1);
        for (QRadioButton* button : buttons)
            QVERIFY(!(button->focusPolicy() & Qt::TabFocus)); // skipped by Tab while nothing is selected
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        QCOMPARE(group->ItemIndex(), 1);
        QTest::mouseClick(buttons[2], Qt::LeftButton);
        QCOMPARE(group->ItemIndex(), 2);
        QVERIFY(!buttons[1]->isChecked());
        QCOMPARE(buttons[2]->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!(buttons[1]->focusPolicy() & Qt::TabFocus));
        field<TButton>("Button")->SetFocus();
        group->SetFocus(); // from code, as by Tab: to the selected item
        QCOMPARE(QApplication::focusWidget(), buttons[2]);
        group->SetItemIndex(-1);
        QCOMPARE(group->ItemIndex(), -1);
        for (QRadioButton* button : buttons)
            QVERIFY(!button->isChecked());
        // Items sit in one column inside the frame, under the caption.
        QVERIFY(buttons[0]->geometry().top() > 0);
        QVERIFY(buttons[2]->geometry().bottom() < group->Height());
        QVERIFY(buttons[1]->geometry().top() > buttons[0]->geometry().top());
    }

    void arrowKeysMoveRoundARadioGroup()
    {
        TRadioGroup* group = field<TRadioGroup>("Group");
        const auto buttons = QtWidget(*group).findChildren<QRadioButton*>();
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        QList<int> visited;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << group->ItemIndex();
            QCOMPARE(QApplication::focusWidget(), buttons[group->ItemIndex()]);
        }
        QCOMPARE(visited, (QList<int>{1, 2, 0, 2, 1}));
    }

    void editsTakeAnyTextAndSelectItWhenEntered()
    {
        TEdit* edit = field<TEdit>("Edit");
        auto* line = static_cast<QLineEdit*>(&QtWidget(*edit));
        // Up to the platform's one-line limit: a longer text keeps what fits.
        edit->SetText(std::string(32767, '7') + "89");
        QCOMPARE(edit->Text(), std::string(32767, '7'));
        edit->SetText("96");
        // By Tab or from code the whole text is selected; a click only places the caret.
        field<TButton>("Button")->SetFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier); // back over the check box
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->selectedText(), QStringLiteral("96"));
        field<TButton>("Button")->SetFocus();
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(2, line->height() / 2));
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->selectedText(), QString());
        edit->SetEnabled(false);
        QVERIFY(!line->isEnabled());
        QVERIFY(QApplication::focusWidget() != line);
    }

    void lampsPaintTheirBrushColour()
    {
        TShape* shape = field<TShape>("Shape");
        auto colourAt = [&](QPoint at) { return QtWidget(*shape).grab().toImage().pixelColor(at); };
        QCOMPARE(colourAt({12, 8}), QColor(Qt::black));
        shape->Brush().SetColor(clRed);
        QCOMPARE(colourAt({12, 8}), QColor(Qt::red));
        QCOMPARE(colourAt({12, 0}), QColor(Qt::black)); // the outline
    }

    void aLampRepaintsOnlyWhenItsColourEndsDifferent()
    {
        TShape* shape = field<TShape>("Shape");
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter;
        QtWidget(*shape).installEventFilter(&counter);
        auto settle = [] {
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        };
        settle();
        counter.paints = 0;
        shape->Brush().SetColor(clRed); // a dark step and back within one handler
        shape->Brush().SetColor(clBlack);
        settle();
        QCOMPARE(counter.paints, 0);
        shape->Brush().SetColor(clRed);
        settle();
        QCOMPARE(counter.paints, 1);
    }

    void bevelsDrawARaisedBoxAndLeaveTheInside()
    {
        QWidget* bevel = &QtWidget(*field<TBevel>("Bevel"));
        const QImage image = QtWidget(*form).grab(bevel->geometry()).toImage();
        const QPalette palette = bevel->palette();
        QCOMPARE(image.pixel(0, 10), palette.color(QPalette::Light).rgb());
        QCOMPARE(image.pixel(4, 0), palette.color(QPalette::Light).rgb());
        QCOMPARE(image.pixel(8, 10), palette.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(4, 79), palette.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(4, 40), QtWidget(*form).palette().color(QPalette::Window).rgb());
    }

    void aScreenReaderReadsEveryControl_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("label") << "Label" << int(QAccessible::StaticText) << "IR Ranger Data:";
        QTest::newRow("check box") << "Check" << int(QAccessible::CheckBox) << "Wander";
        QTest::newRow("button") << "Button" << int(QAccessible::Button) << "Stop";
        QTest::newRow("edit") << "Edit" << int(QAccessible::EditableText) << "Timer";
        QTest::newRow("scroll bar") << "Bar" << int(QAccessible::ScrollBar) << "IR Ranger Data";
        QTest::newRow("radio group") << "Group" << int(QAccessible::Grouping) << "Speaker";
        QTest::newRow("lamp") << "Shape" << int(QAccessible::StaticText) << "Forward";
    }

    void aScreenReaderReadsEveryControl()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        auto* component = form->Field<TControl>(control.toStdString());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&QtWidget(*component));
        QVERIFY(accessible);
        QCOMPARE(int(accessible->role()), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    void aScreenReaderReadsValuesAndStates()
    {
        auto* bar = QAccessible::queryAccessibleInterface(&QtWidget(*field<TScrollBar>("Bar")));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 100);
        field<TScrollBar>("Bar")->SetPosition(42);
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 42);
        field<TCheckBox>("Check")->SetChecked(true);
        QVERIFY(QAccessible::queryAccessibleInterface(&QtWidget(*field<TCheckBox>("Check")))->state().checked);
        auto* edit = QAccessible::queryAccessibleInterface(&QtWidget(*field<TEdit>("Edit")));
        QCOMPARE(edit->text(QAccessible::Value), QStringLiteral("96"));
        auto* shape = QAccessible::queryAccessibleInterface(&QtWidget(*field<TShape>("Shape")));
        QCOMPARE(shape->text(QAccessible::Description), QStringLiteral("dark")); // never its colour
        field<TShape>("Shape")->Brush().SetColor(clRed);
        QCOMPARE(shape->text(QAccessible::Description), QStringLiteral("lit"));
    }

    // Other programs on the accessibility bus edit the text through these calls, with any
    // offsets they like: each is brought into the text, and the edit's limit holds.
    void assistiveTechnologyEditsTheTextWithinIt_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result"); // from "96"
        const int lowest = std::numeric_limits<int>::min();
        const int highest = std::numeric_limits<int>::max();
        QTest::newRow("insert in the middle") << "insert" << 1 << 0 << "X"
                                              << "9X6";
        QTest::newRow("insert past the end") << "insert" << 10 << 0 << "X"
                                             << "96X";
        QTest::newRow("insert a million past the end") << "insert" << 1000000 << 0 << "X"
                                                       << "96X";
        QTest::newRow("insert at the highest offset") << "insert" << highest << 0 << "X"
                                                      << "96X";
        QTest::newRow("insert before the start") << "insert" << -5 << 0 << "X"
                                                 << "X96";
        QTest::newRow("insert beyond the limit") << "insert" << 0 << 0 << QString(40000, '7') << QString(32767, '7');
        QTest::newRow("delete the first") << "delete" << 0 << 1 << ""
                                          << "6";
        QTest::newRow("delete from before the start") << "delete" << -1 << 0 << ""
                                                      << "96";
        QTest::newRow("delete from before the start to the highest offset") << "delete" << -1 << highest << ""
                                                                            << "";
        QTest::newRow("delete backwards") << "delete" << 2 << 0 << ""
                                          << "96";
        QTest::newRow("replace the first") << "replace" << 0 << 1 << "1"
                                           << "16";
        QTest::newRow("replace from the lowest to the highest offset") << "replace" << lowest << highest << "50"
                                                                       << "50";
        QTest::newRow("replace backwards") << "replace" << 2 << 0 << "X"
                                           << "X";
    }

    void assistiveTechnologyEditsTheTextWithinIt()
    {
        QFETCH(QString, call);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, text);
        QFETCH(QString, result);
        TEdit* edit = field<TEdit>("Edit");
        edit->SetText("96");
        QAccessibleEditableTextInterface* editable =
            QAccessible::queryAccessibleInterface(&QtWidget(*edit))->editableTextInterface();
        if (call == "insert")
            editable->insertText(start, text);
        else if (call == "delete")
            editable->deleteText(start, end);
        else
            editable->replaceText(start, end, text);
        QCOMPARE(QString::fromStdString(edit->Text()), result);
    }

    void assistiveTechnologyReadsTheTextAndWhereEachCharacterIs()
    {
        TEdit* edit = field<TEdit>("Edit");
        edit->SetText("96");
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&QtWidget(*edit))->textInterface();
        const int lowest = std::numeric_limits<int>::min();
        const int highest = std::numeric_limits<int>::max();
        QCOMPARE(text->text(0, 1), QStringLiteral("9"));
        QCOMPARE(text->text(lowest, highest), QStringLiteral("96"));
        text->setSelection(0, -1, highest);
        QCOMPARE(static_cast<QLineEdit*>(&QtWidget(*edit))->selectedText(), QStringLiteral("96"));
        // Each character where the edit shows it: inside the edit, the second right of the first.
        const QRect first = text->characterRect(0);
        const QRect second = text->characterRect(1);
        const QRect shown(QtWidget(*edit).mapToGlobal(QPoint(0, 0)), QtWidget(*edit).size());
        QVERIFY(shown.contains(first));
        QVERIFY(shown.contains(second));
        QVERIFY(second.left() >= first.right());
        QVERIFY(text->characterRect(2).isNull());
        QVERIFY(text->characterRect(-1).isNull());
    }
};

QTEST_MAIN(TestControls)
#include "tst_qt_controls.moc"
