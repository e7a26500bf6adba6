// The scroll bar on the Qt backend: Qt's mouse, keys and wheel reach the control's one rule, the
// thumb shows its position, and the style's hints it relies on hold; driven as the operator drives it.
#include <QScrollBar>
#include <QTest>
#include <climits>

#include "support.h"
#include "vcl/edit.h"
#include "vcl/scrollbar.h"

class TestScrollBar : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestForm> form;
    TScrollBar* bar = nullptr;
    QScrollBar* widget = nullptr;

    // A bar 121 x 17, as wide as the IR bar, over min..max at position, with OnChange bound.
    void makeBar(int min, int max, int position, int largeChange = 1)
    {
        const QByteArray text = QStringLiteral(R"(object F: TTestForm
  ClientWidth = 200
  ClientHeight = 60
  object Bar: TScrollBar
    Left = 10
    Top = 10
    Width = 121
    Height = 17
    Min = %1
    Max = %2
    Position = %3
    LargeChange = %4
    TabOrder = 1
    OnChange = Changed
  end
  object Edit: TEdit
    Left = 10
    Top = 30
    TabOrder = 0
  end
end)")
                                    .arg(min)
                                    .arg(max)
                                    .arg(position)
                                    .arg(largeChange)
                                    .toUtf8();
        form = ReadTestForm(text.constData());
        bar = form->Field<TScrollBar>("Bar");
        widget = &static_cast<QScrollBar&>(QtWidget(*bar));
        QVERIFY(ShowAndActivate(*form));
    }

    void click(QStyle::SubControl part, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(widget, button, modifiers, ScrollBarPart(*widget, part).center());
    }

private slots:
    void initTestCase() { Application->Initialize(); }
    void cleanup() { form.reset(); }

    void startsWithTheClassicDefaults()
    {
        TScrollBar fresh(nullptr);
        auto& qt = static_cast<QScrollBar&>(QtWidget(fresh));
        QCOMPARE(qt.maximum(), 100);                 // not Qt's 99
        QCOMPARE(qt.focusPolicy(), Qt::StrongFocus); // a Tab stop
        fresh.SetPosition(100);
        QCOMPARE(qt.value(), 100);
    }

    void theThumbShowsThePosition_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("position");
        QTest::newRow("inside") << 37 << 37;
        QTest::newRow("below Min") << -5 << 0;
        QTest::newRow("above Max") << 1000 << 255;
    }

    void theThumbShowsThePosition()
    {
        QFETCH(int, request);
        QFETCH(int, position);
        makeBar(0, 255, 100);
        bar->SetPosition(request);
        QCOMPARE(widget->value(), position);
        QCOMPARE(widget->minimum(), 0);
        QCOMPARE(widget->maximum(), 255);
    }

    void mouseOnEachPart_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("largeChange");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("position");
        QTest::newRow("right arrow") << 100 << 1 << int(QStyle::SC_ScrollBarAddLine) << 101;
        QTest::newRow("left arrow") << 90 << 1 << int(QStyle::SC_ScrollBarSubLine) << 89;
        QTest::newRow("trough right of the thumb") << 100 << 1 << int(QStyle::SC_ScrollBarAddPage) << 101;
        QTest::newRow("trough left of the thumb") << 100 << 1 << int(QStyle::SC_ScrollBarSubPage) << 99;
        QTest::newRow("trough by LargeChange") << 100 << 10 << int(QStyle::SC_ScrollBarAddPage) << 110;
        QTest::newRow("right arrow at Max") << 255 << 1 << int(QStyle::SC_ScrollBarAddLine) << 255;
        QTest::newRow("left arrow at Min") << 0 << 1 << int(QStyle::SC_ScrollBarSubLine) << 0;
        QTest::newRow("trough at Max") << 250 << 10 << int(QStyle::SC_ScrollBarAddPage) << 255;
    }

    void mouseOnEachPart()
    {
        QFETCH(int, start);
        QFETCH(int, largeChange);
        QFETCH(int, part);
        QFETCH(int, position);
        makeBar(0, 255, start, largeChange);
        click(QStyle::SubControl(part));
        QCOMPARE(bar->Position(), position);
        QCOMPARE(form->changes, position == start ? 0 : 1);
        QCOMPARE(widget->value(), position);
    }

    void troughClicksNeverJumpToThePointer()
    {
        makeBar(0, 255, 100);
        const QRect trough = ScrollBarPart(*widget, QStyle::SC_ScrollBarAddPage);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(trough.right() - 1, trough.center().y()));
        QCOMPARE(bar->Position(), 101);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(trough.right() - 1, trough.center().y()));
        QCOMPARE(bar->Position(), 102);
        QTest::mouseClick(widget, Qt::MiddleButton, {}, QPoint(trough.right() - 1, trough.center().y()));
        QCOMPARE(bar->Position(), 102);
    }

    void theThumbStaysSquareWhateverTheStep()
    {
        makeBar(0, 255, 100, 1);
        const QRect small = ScrollBarPart(*widget, QStyle::SC_ScrollBarSlider);
        bar->SetLargeChange(100);
        widget->update();
        QCOMPARE(ScrollBarPart(*widget, QStyle::SC_ScrollBarSlider).size(), small.size());
        QCOMPARE(small.width(), widget->height());
    }

    void keys_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("Left toward Min") << 100 << int(Qt::Key_Left) << 99;
        QTest::newRow("Right toward Max") << 100 << int(Qt::Key_Right) << 101;
        QTest::newRow("Up") << 100 << int(Qt::Key_Up) << 99;
        QTest::newRow("Down") << 100 << int(Qt::Key_Down) << 101;
        QTest::newRow("Page Up") << 100 << int(Qt::Key_PageUp) << 99;
        QTest::newRow("Page Down") << 100 << int(Qt::Key_PageDown) << 101;
        QTest::newRow("Home") << 100 << int(Qt::Key_Home) << 0;
        QTest::newRow("End") << 100 << int(Qt::Key_End) << 255;
        QTest::newRow("Home at Min") << 0 << int(Qt::Key_Home) << 0;
        QTest::newRow("Right at Max") << 255 << int(Qt::Key_Right) << 255;
    }

    void keys()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, position);
        makeBar(0, 255, start);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key));
        QCOMPARE(bar->Position(), position);
        QCOMPARE(form->changes, position == start ? 0 : 1);
    }

    void tabReachesTheBar()
    {
        makeBar(0, 255, 100);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    void dragRaisesOneEventPerNewPosition()
    {
        makeBar(0, 1, 0); // like the bumper: every position the drag reports is 0 or 1
        const QRect thumb = ScrollBarPart(*widget, QStyle::SC_ScrollBarSlider);
        const QRect groove = ScrollBarPart(*widget, QStyle::SC_ScrollBarGroove);
        QPoint at = thumb.center();
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        for (int x = at.x(); x <= groove.right(); ++x) {
            at.setX(x);
            QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(widget, &move);
        }
        QCOMPARE(bar->Position(), 1);
        QCOMPARE(form->changes, 1);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        QCOMPARE(form->changes, 1); // none at the release where it was last tracked
    }

    void holdingAnArrowRepeats()
    {
        makeBar(0, 255, 100);
        const QPoint arrow = ScrollBarPart(*widget, QStyle::SC_ScrollBarAddLine).center();
        QTest::mousePress(widget, Qt::LeftButton, {}, arrow);
        QTRY_VERIFY(form->changes >= 3);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, arrow);
        const int changes = form->changes;
        QCOMPARE(bar->Position(), 100 + changes);
    }

    void holdingInTheTroughStopsUnderThePointer_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("at"); // where in the groove the pointer is held, 0 to 1
        QTest::newRow("right of the thumb") << 2 << 0.75;
        QTest::newRow("left of the thumb") << 18 << 0.25;
    }

    void holdingInTheTroughStopsUnderThePointer()
    {
        QFETCH(int, start);
        QFETCH(double, at);
        makeBar(0, 20, start);
        const QRect groove = ScrollBarPart(*widget, QStyle::SC_ScrollBarGroove);
        const QPoint pointer(groove.left() + static_cast<int>(groove.width() * at), groove.center().y());
        QTest::mousePress(widget, Qt::LeftButton, {}, pointer);
        QTRY_VERIFY(ScrollBarPart(*widget, QStyle::SC_ScrollBarSlider).contains(pointer));
        const int stopped = bar->Position();
        QTest::qWait(300); // several repeats more
        QTest::mouseRelease(widget, Qt::LeftButton, {}, pointer);
        QCOMPARE(bar->Position(), stopped);
        QCOMPARE(form->changes, std::abs(stopped - start)); // one step, one event
    }

    void aClickedBarShowsItsFocus()
    {
        makeBar(0, 255, 100);
        const QRect thumb = ScrollBarPart(*widget, QStyle::SC_ScrollBarSlider);
        QTest::mouseClick(widget, Qt::LeftButton, {}, thumb.center()); // takes the focus, moves nothing
        QCOMPARE(QApplication::focusWidget(), widget);
        QCOMPARE(bar->Position(), 100);
        const QImage focused = widget->grab().toImage();
        form->Field<TEdit>("Edit")->SetFocus();
        QVERIFY(widget->grab().toImage() != focused);
    }

    void wheelStepsBySmallChange()
    {
        makeBar(0, 255, 100);
        auto roll = [this](int turn) { // in eighths of a degree, away from the operator
            const QPoint at = widget->rect().center();
            QWheelEvent event(at, widget->mapToGlobal(at), {}, QPoint(0, turn), Qt::NoButton, {}, Qt::NoScrollPhase,
                              false);
            QApplication::sendEvent(widget, &event);
        };
        roll(-120);
        QCOMPARE(bar->Position(), 101);
        roll(240);
        QCOMPARE(bar->Position(), 99);
        QCOMPARE(form->changes, 2);
        // A device may report any int; the largest, twice over, stop at the ends and never wrap.
        roll(INT_MAX);
        roll(INT_MAX);
        QCOMPARE(bar->Position(), 0);
        roll(INT_MIN);
        roll(INT_MIN);
        QCOMPARE(bar->Position(), 255);
    }

    void aValueSetOnQtsBarGoesThroughTheRule()
    {
        // The context menu's "Scroll here" sets Qt's value directly.
        makeBar(0, 255, 100);
        widget->setValue(40);
        QCOMPARE(bar->Position(), 40);
        QCOMPARE(form->changes, 1);
    }
};

QTEST_MAIN(TestScrollBar)
#include "tst_qt_scrollbar.moc"
