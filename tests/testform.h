#pragma once
// Helpers for the layer's tests on every backend: a form that publishes every component its
// description names, handlers that record what they see, and the errors the program would show.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/dfm.h"
#include "vcl/form.h"

// Takes a component of any name into its fields, and publishes a few handlers that record
// their calls.
class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner) : TForm(owner) {}
    const char* ClassName() const override { return "TTestForm"; }
    const TPublished& Published() const override;
    TStoreResult StoreField(const std::string& name, TComponent* component) override;

    template <class T>
    T* Field(const std::string& name) const
    {
        auto found = fields.find(name);
        return found == fields.end() ? nullptr : dynamic_cast<T*>(found->second);
    }

    // Recorded by the handlers.
    std::vector<std::string> calls;
    int changes = 0;
    int positionSeen = 0;    // what Changing read from its up-down
    bool allowChange = true; // what Changing leaves in AllowChange

    std::map<std::string, TComponent*> fields;

    void Changed(TObject* sender);
    void Changing(TObject* sender, bool& allow);
    void Created(TObject* sender);
    void ThrowException(TObject* sender);
    void ThrowStdException(TObject* sender);
    void ThrowInt(TObject* sender);
    void ThrowInChanging(TObject* sender, bool& allow);
};

// Reads a description into a new test form owned by the application.
std::unique_ptr<TTestForm> ReadTestForm(const std::string& text);

// Records what reaches the application's error box instead of showing it.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    std::vector<std::string> messages;
};

// The message of the read error the call raises; "no error" when it raises none.
template <class Read>
std::string ReadErrorOf(Read&& read)
{
    try {
        read();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return "no error";
}
