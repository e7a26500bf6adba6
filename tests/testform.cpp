#include "testform.h"

#include <stdexcept>

#include "vcl/dfm.h"
#include "vcl/reader.h"
#include "vcl/updown.h"

const TPublished& TTestForm::Published() const
{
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
    fields[name] = component;
    return TStoreResult::Stored;
}

void TTestForm::Changed(TObject* sender)
{
    ++changes;
    calls.push_back(static_cast<TComponent*>(sender)->Name());
}

void TTestForm::Changing(TObject* sender, bool& allow)
{
    calls.push_back(allow ? "Changing(true)" : "Changing(false)");
    positionSeen = static_cast<TUpDown*>(sender)->Position();
    allow = allowChange;
}

void TTestForm::Created(TObject*)
{
    calls.push_back("Created");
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
    throw 42;
}

void TTestForm::ThrowInChanging(TObject*, bool&)
{
    throw Exception("Changing failed");
}

std::unique_ptr<TTestForm> ReadTestForm(const std::string& text)
{
    auto form = std::make_unique<TTestForm>(Application);
    ReadFormText(*form, text, "test.dfm");
    return form;
}

ErrorRecorder::ErrorRecorder()
{
    Application->OnException = [this](TObject*, const Exception& E) { messages.push_back(E.Message()); };
}

ErrorRecorder::~ErrorRecorder()
{
    Application->OnException = nullptr;
}
