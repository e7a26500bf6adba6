// Forms and the application on the Qt backend: Qt's Tab order and first focus, a fixed border that
// maximises, the window's place on the screen, the error box, a window another program destroys,
// a display that goes away and Qt's notes kept quiet, and errors from handlers shown without
// unwinding Qt.
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <clocale>
#include <cstdio>
#include <xcb/xcb.h>

#include "support.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/dfm.h"
#include "vcl/edit.h"
#include "vcl/qt/placement.h"
#include "vcl/radiogroup.h"
#include "vcl/reader.h"
#include "vcl/scrollbar.h"

// data/created.dfm, compiled in as the resource TCREATEDFORM.
#include "resources/TCREATEDFORM.h"

// Hands a widget a native event as the platform would.
void SendNativeEvent(QWidget& widget, const QByteArray& type, void* message, qintptr* result)
{
    struct Access : QWidget {
        using QWidget::nativeEvent;
    };
    (widget.*&Access::nativeEvent)(type, message, result);
}

// A form with a description compiled in as the resource TCREATEDFORM.
class TCreatedForm : public TForm {
public:
    explicit TCreatedForm(TComponent* owner) : TForm(owner) {}
    const char* ClassName() const override { return "TCreatedForm"; }
    const TPublished& Published() const override
    {
        static const TPublished table{{PublishField("Edit", &TCreatedForm::Edit)},
                                      {PublishMethod("Created", &TCreatedForm::Created)}};
        return table;
    }

    TEdit* Edit = nullptr;
    void Created(TObject* sender);

    static inline bool failInCreate = false;
    static inline bool sawItselfInReference = false;
};

TCreatedForm* Created = nullptr;

void TCreatedForm::Created(TObject*)
{
    sawItselfInReference = ::Created == this && Edit != nullptr;
    if (failInCreate)
        throw Exception("Create failed");
}

class TestForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application->Initialize(); }

    void tabFollowsTabOrderNotCreationOrder()
    {
        auto form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 300
  ClientHeight = 200
  object Edit: TEdit
    Top = 10
    TabOrder = 2
  end
  object Edit2: TEdit
    Top = 40
    Enabled = False
    TabOrder = 1
  end
  object Check: TCheckBox
    Top = 70
    Caption = 'Check'
    TabOrder = 0
  end
  object Group: TRadioGroup
    Top = 100
    Width = 120
    Height = 60
    Items.Strings = (
      'One'
      'Two')
    TabOrder = 3
  end
  object Button: TButton
    Top = 170
    Caption = 'Go'
    TabOrder = 4
  end
end)");
        QVERIFY(ShowAndActivate(*form));
        QWidget* check = &QtWidget(*form->Field<TCheckBox>("Check"));
        QWidget* edit = &QtWidget(*form->Field<TEdit>("Edit"));
        QWidget* button = &QtWidget(*form->Field<TButton>("Button"));
        const auto items = QtWidget(*form->Field<TRadioGroup>("Group")).findChildren<QRadioButton*>();
        auto tabFrom = [](QWidget* from) {
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Tab);
            return QApplication::focusWidget();
        };
        QCOMPARE(QApplication::focusWidget(), check); // the first of the cycle
        QCOMPARE(tabFrom(check), edit);               // the disabled edit is passed over
        QCOMPARE(tabFrom(edit), button);              // the group has nothing selected
        QCOMPARE(tabFrom(button), check);
        QTest::mouseClick(items[1], Qt::LeftButton);
        QCOMPARE(tabFrom(edit), items[1]); // now the selected item is a stop
        QCOMPARE(tabFrom(items[1]), button);
    }

    void firstFocusSelectsTheEditsText()
    {
        auto form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Edit: TEdit
    Text = '96'
    TabOrder = 0
  end
end)");
        QVERIFY(ShowAndActivate(*form));
        auto* line = static_cast<QLineEdit*>(&QtWidget(*form->Field<TEdit>("Edit")));
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(line->selectedText(), QStringLiteral("96"));
    }

    void singleBorderMaximisesTheFaceOnlyAndTheTitleIsTheCaption()
    {
        auto form = ReadTestForm(R"(object F: TTestForm
  Left = 251
  Top = 311
  Caption = 'Tavrelo Test'
  ClientWidth = 613
  ClientHeight = 373
  BorderStyle = bsSingle
  PixelsPerInch = 96
  TextHeight = 13
  object Button: TButton
    Left = 530
    Top = 340
    Width = 75
    Height = 25
    Caption = 'Stop'
  end
end)");
        QVERIFY(ShowAndActivate(*form));
        QWidget* window = &QtWidget(*form);
        QCOMPARE(window->size(), QSize(613, 373));
        QCOMPARE(window->minimumSize(), QSize(613, 373));                         // the designed size is the least
        QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)); // and there is no most
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Tavrelo Test"));
        QCOMPARE(form->PixelsPerInch(), 96);
        QCOMPARE(form->TextHeight(), 13);

        // Maximising enlarges the face; the control in its corner keeps its place and size.
        const QRect button = QtWidget(*form->Field<TButton>("Button")).geometry();
        window->showMaximized();
        QTRY_VERIFY(window->width() > 613 && window->height() > 373);
        QCOMPARE(QtWidget(*form->Field<TButton>("Button")).geometry(), button);
        window->showNormal();
        QTRY_COMPARE(window->size(), QSize(613, 373));
    }

    void errorsInHandlersAreShownAndTheProgramGoesOn()
    {
        ErrorRecorder errors;
        auto form = ReadTestForm(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 100
  object Button: TButton
    Width = 60
    Height = 25
    Caption = 'Throw'
    OnClick = ThrowException
  end
  object Check: TCheckBox
    Top = 30
    Width = 97
    Height = 17
    Caption = 'Throw'
    OnClick = ThrowStdException
  end
  object Bar: TScrollBar
    Top = 60
    Width = 121
    Height = 17
    OnChange = ThrowInt
  end
  object Check2: TCheckBox
    Top = 80
    Width = 97
    Height = 17
    Caption = 'Works'
    OnClick = Changed
  end
end)");
        QVERIFY(ShowAndActivate(*form));
        QTest::mouseClick(&QtWidget(*form->Field<TButton>("Button")), Qt::LeftButton);
        QTest::mouseClick(&QtWidget(*form->Field<TCheckBox>("Check")), Qt::LeftButton);
        auto* bar = static_cast<QScrollBar*>(&QtWidget(*form->Field<TScrollBar>("Bar")));
        QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(*bar, QStyle::SC_ScrollBarAddLine).center());
        QCOMPARE(Strings(errors.messages),
                 QStringList({"Handler failed", "Standard failure", "An unknown error occurred"}));
        // The control that raised the error still did its part, and the next event is handled.
        QVERIFY(form->Field<TCheckBox>("Check")->Checked());
        QCOMPARE(form->Field<TScrollBar>("Bar")->Position(), 1);
        QTest::mouseClick(&QtWidget(*form->Field<TCheckBox>("Check2")), Qt::LeftButton);
        QCOMPARE(form->changes, 1);
    }

    void theErrorBoxShowsTheMessageUnderTheProgramsName()
    {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            format = box->textFormat();
            box->accept();
        });
        Application->ShowException(Exception("Not enough timers available <b>"));
        QCOMPARE(title, QStringLiteral("tst_qt_form")); // the executable's file name
        QCOMPARE(text, QStringLiteral("Not enough timers available <b>"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(format, Qt::PlainText); // a message is never read as markup
    }

    void aWindowDestroyedByAnotherProgramEndsTheRun()
    {
        // What the X server sends when another program destroys the window (xdotool windowclose).
        TCreatedForm::failInCreate = false;
        Application->CreateForm(Created);
        bool timedOut = false;
        QTimer::singleShot(0, [] {
            xcb_destroy_notify_event_t event{};
            event.response_type = XCB_DESTROY_NOTIFY;
            event.event = event.window = static_cast<xcb_window_t>(QtWidget(*Created).winId());
            qintptr result = 0;
            SendNativeEvent(QtWidget(*Created), "xcb_generic_event_t", &event, &result);
        });
        QTimer::singleShot(5000, [&] {
            timedOut = true;
            QCoreApplication::quit();
        });
        Application->Run();
        delete Created;
        Created = nullptr;
        QVERIFY(!timedOut);
    }

    void aLostDisplayIsHeardThroughTheApplication()
    {
        // Qt's words when the X server has gone, before it ends the process itself.
        const char* const broke = "The X11 connection broke (error 1). Did the X11 server die?";
        int heard = 0;
        Application->OnDisplayLost = [&heard](TObject* sender) { heard += sender == Application ? 1 : 100; };
        QTest::ignoreMessage(QtWarningMsg, broke); // still shown, as Qt shows it
        qWarning("%s", broke);
        QCOMPARE(heard, 1);
        QTest::ignoreMessage(QtWarningMsg, "a note of another kind");
        qWarning("a note of another kind");
        QCOMPARE(heard, 1);
        // With the display gone there is no error box for a handler's error: it goes no further.
        Application->OnDisplayLost = [&heard](TObject*) {
            ++heard;
            throw Exception("nothing to show it in");
        };
        QTest::ignoreMessage(QtWarningMsg, broke);
        qWarning("%s", broke);
        QCOMPARE(heard, 2);
        Application->OnDisplayLost = nullptr;
        QTest::ignoreMessage(QtWarningMsg, broke);
        qWarning("%s", broke);
    }

    void thePlatformsNotesCanBeKeptOffStandardError()
    {
        int heard = 0;
        Application->OnDisplayLost = [&heard](TObject*) { ++heard; };
        Application->PlatformNotes = false;
        QTest::failOnWarning(QRegularExpression("quiet|connection broke"));
        qWarning("a note kept quiet");
        qWarning("The X11 connection broke (error 1). Did the X11 server die?");
        QCOMPARE(heard, 1); // heard all the same
        Application->PlatformNotes = true;
        Application->OnDisplayLost = nullptr;
        QTest::ignoreMessage(QtWarningMsg, "a note shown");
        qWarning("a note shown");
    }

    // CTest starts this program with Turkish numbers (tests/CMakeLists.txt), which QApplication
    // hands the C library: a decimal number in a report the runner writes while its window is
    // shown would read "1,5" there.
    void numbersKeepTheirPointInEveryLanguage()
    {
        if (qgetenv("LC_NUMERIC") != "tr_TR.UTF-8" || !std::setlocale(LC_NUMERIC, nullptr))
            QSKIP("started without Turkish numbers");
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        QCOMPARE(QString(text), QString("1.5"));
    }

    void opensWhereTheWholeWindowIsSeen_data()
    {
        // The designed window: frame corner at 251, 311, inside 613 x 373, in logical pixels.
        // The screen, its panels and the window manager's frame are in device pixels, as the
        // X server has them; the frames are openbox's at each density.
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<double>("scale");    // device pixels per logical pixel
        QTest::addColumn<QMargins>("panels"); // taken from the screen's edges
        QTest::addColumn<QMargins>("frame");  // round the window
        QTest::addColumn<QPoint>("opensAt");  // logical
        const QMargins none;
        const QSize sxga(1280, 1024);
        QTest::newRow("fits at 96 dpi") << sxga << 1.0 << none << QMargins(1, 20, 1, 1) << QPoint(251, 311);
        QTest::newRow("fits under a top panel")
            << sxga << 1.0 << QMargins(0, 32, 0, 0) << QMargins(1, 20, 1, 1) << QPoint(251, 311);
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.0 << none << QMargins(1, 20, 1, 1) << QPoint(185, 206);
        QTest::newRow("left panel in the way")
            << sxga << 1.0 << QMargins(300, 0, 0, 0) << QMargins(1, 20, 1, 1) << QPoint(300, 311);
        QTest::newRow("no frame") << QSize(800, 600) << 1.0 << none << none << QPoint(187, 227);
        // At a fractional scale Qt's logical figures are rounded, so the window keeps a device
        // pixel or two clear of the edge it was moved to.
        QTest::newRow("fits at 1.25x") << sxga << 1.25 << none << QMargins(1, 22, 1, 1) << QPoint(251, 311);
        QTest::newRow("1.25x on 800 x 600")
            << QSize(800, 600) << 1.25 << none << QMargins(1, 22, 1, 1) << QPoint(25, 88);
        QTest::newRow("1.5x on 1280 x 1024") << sxga << 1.5 << none << QMargins(1, 26, 1, 1) << QPoint(237, 291);
        QTest::newRow("1.5x on 1366 x 768")
            << QSize(1366, 768) << 1.5 << none << QMargins(1, 26, 1, 1) << QPoint(251, 120);
        QTest::newRow("left panel in the way at 1.5x")
            << QSize(1920, 1080) << 1.5 << QMargins(400, 0, 0, 0) << QMargins(1, 26, 1, 1) << QPoint(268, 311);
        QTest::newRow("1.75x on 1280 x 1024") << sxga << 1.75 << none << QMargins(1, 28, 1, 1) << QPoint(115, 194);
        QTest::newRow("top panel at 1.75x")
            << sxga << 1.75 << QMargins(0, 45, 0, 0) << QMargins(1, 28, 1, 1) << QPoint(115, 194);
        QTest::newRow("2x on 1280 x 1024") << sxga << 2.0 << none << QMargins(1, 32, 1, 1) << QPoint(24, 121);
        QTest::newRow("2x on 1920 x 1080")
            << QSize(1920, 1080) << 2.0 << none << QMargins(1, 32, 1, 1) << QPoint(251, 149);
        QTest::newRow("screen smaller than the window")
            << QSize(1024, 768) << 2.0 << none << QMargins(1, 32, 1, 1) << QPoint(0, 0);
    }

    void opensWhereTheWholeWindowIsSeen()
    {
        QFETCH(QSize, screen);
        QFETCH(double, scale);
        QFETCH(QMargins, panels);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, opensAt);
        // What Qt reports of device figures: each rounded to the nearest logical pixel.
        auto logical = [scale](int device) { return qRound(device / scale); };
        const QRect area = QRect(QPoint(0, 0), screen).marginsRemoved(panels);
        const QMargins logicalFrame(logical(frame.left()), logical(frame.top()), logical(frame.right()),
                                    logical(frame.bottom()));
        const QPoint corner = PlaceInside(
            QPoint(251, 311), QSize(613, 373), logicalFrame,
            QRect(logical(area.x()), logical(area.y()), logical(area.width()), logical(area.height())), scale);
        QCOMPARE(corner, opensAt);
        // Where the frame then lies on the screen: Qt moves the window's inside, the corner plus
        // the logical frame, to the nearest device pixel, and sizes it the same way.
        const QPoint inside((QPointF(corner + QPoint(logicalFrame.left(), logicalFrame.top())) * scale).toPoint());
        const QRect frameOnScreen = QRect(inside, (QSizeF(613, 373) * scale).toSize()).marginsAdded(frame);
        if (frameOnScreen.width() <= area.width() && frameOnScreen.height() <= area.height())
            QVERIFY2(area.contains(frameOnScreen), "the frame is off the screen");
        else
            QVERIFY2(area.contains(frameOnScreen.topLeft()), "the title bar is off the screen");
    }

    void aShownFormLiesWithinTheScreen()
    {
        // The test screen is 800 pixels wide with framed windows: the designed place would cut
        // off the right edge.
        auto form = ReadTestForm(R"(object F: TTestForm
  Left = 251
  Top = 311
  ClientWidth = 613
  ClientHeight = 373
  BorderStyle = bsSingle
end)");
        QVERIFY(ShowAndActivate(*form));
        const QRect available = QtWidget(*form).screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(QtWidget(*form).frameGeometry()), "the frame is off the screen");
        QCOMPARE(form->Left(), 251); // the designed place is kept
    }
};

QTEST_MAIN(TestForm)
#include "tst_qt_form.moc"
