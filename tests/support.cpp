/*
 * Supplies a form whose handlers log their calls or throw, a recorder for exceptions that reach
 * the application, and helpers for working real widgets. ReadTestForm builds the form from text;
 * StoreField files components under their names, and Published offers the handlers by name. What
 * the handlers see gathers in the form's public fields and stays there from call to call.
 */
#include "support.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "vcl/reader.h"
#include "vcl/updown.h"

const TPublished& TTestForm::Published() const
{
    // Static because a reference is returned; it is built on the first call and shared by all test
    // forms.
    static const TPublished table{
        {},
        {
            PublishMethod("Changed", &TTestForm::Changed),
            PublishMethod("Changing", &TTestForm::Changing),
            PublishMethod("Created", &TTestForm::Created),
            PublishMethod("ThrowException", &TTestForm::ThrowException),
            PublishMethod("ThrowStdException", &TTestForm::ThrowStdException),
            PublishMethod("ThrowInt", &TTestForm::ThrowInt),
            PublishMethod("ThrowInChanging", &TTestForm::ThrowInChanging),
        },
    };
    return table;
}

TForm::TStoreResult TTestForm::StoreField(const std::string& name, TComponent* component)
{
    // A second component with the same name replaces the first.
    fields[name] = component;
    return TStoreResult::Stored;
}

void TTestForm::Changed(TObject* sender)
{
    ++changes;
    calls << QString::fromStdString(static_cast<TComponent*>(sender)->Name());
}

void TTestForm::Changing(TObject* sender, bool& allow)
{
    calls << QStringLiteral("Changing(%1)").arg(allow ? "true" : "false");
    // The cast is unchecked, so this handler fits only events sent by a TUpDown.
    positionSeen = static_cast<TUpDown*>(sender)->Position();
    allow = allowChange;
}

void TTestForm::Created(TObject*)
{
    calls << QStringLiteral("Created");
}

void TTestForm::ThrowException(TObject*)
{
    throw Exception("Handler failed");
}

void TTestForm::ThrowStdException(TObject*)
{
    throw std::runtime_error("Standard failure");
}

void TTestForm::ThrowInt(TObject*)
{
    // An int belongs to no exception class, so only catch (int) or catch (...) can take it.
    throw 42;
}

void TTestForm::ThrowInChanging(TObject*, bool&)
{
    throw Exception("Changing failed");
}

std::unique_ptr<TTestForm> ReadTestForm(const char* text)
{
    auto form = std::make_unique<TTestForm>(Application);
    ReadFormText(*form, text, "test.dfm");
    return form;
}

ErrorRecorder::ErrorRecorder()
{
    // The handler holds this, so the recorder must stay where it is; the destructor removes the
    // handler before messages goes away.
    Application->OnException = [this](TObject*, const Exception& E) {
        messages << QString::fromStdString(E.Message());
    };
}

ErrorRecorder::~ErrorRecorder()
{
    Application->OnException = nullptr;
}

QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part)
{
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand; the style
    // works out the part's place from these values.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

bool ShowAndActivate(TForm& form)
{
    form.Show();
    form.Handle()->activateWindow();
    // False when the window has not become active before Qt's timeout.
    return QTest::qWaitForWindowActive(form.Handle());
}
