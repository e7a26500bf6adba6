// libFuzzer target: any text through the description parser, then through the reader into a
// throwaway form that accepts every component the text names. EReadError is the expected answer
// to a bad text; a crash, a sanitizer report, any other exception (a plain Exception too: it would
// reach the operator without the line and property at fault), a hang, or a component or widget
// left behind after the form is gone is a finding.
#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "vcl/application.h"
#include "vcl/dfm.h"
#include "vcl/form.h"
#include "vcl/reader.h"

namespace {

// Takes the class name the description asks for (so the reader goes past its first check) and
// publishes one field for each component named at the top level, plus handlers of both kinds
// under the names the seeds use.
class TFuzzForm : public TForm {
public:
    TFuzzForm(TComponent* owner, const TDfmObject& description) : TForm(owner), className_(description.className)
    {
        std::set<std::string> names;
        for (const TDfmObject& child : description.children)
            if (names.insert(child.name).second)
                published_.fields.push_back({child.name, [name = child.name](TForm& form, TComponent* component) {
                                                 static_cast<TFuzzForm&>(form).fields[name] = component;
                                                 return true;
                                             }});
        for (const char* name : {"Changed", "Created", "FormCreate", "Timer1Timer", "IR_ScrollerChange",
                                 "G_Bumper_Data_CheckBoxClick", "Button1Click"})
            published_.methods.push_back(PublishMethod(name, &TFuzzForm::Notified));
        for (const char* name : {"Changing", "G_BattVolt_Data_UpDownChanging"})
            published_.methods.push_back(PublishMethod(name, &TFuzzForm::Changing));
        published_.methods.push_back(PublishMethod("ThrowException", &TFuzzForm::ThrowException));
        published_.methods.push_back(PublishMethod("ThrowStdException", &TFuzzForm::ThrowStdException));
        published_.methods.push_back(PublishMethod("ThrowInt", &TFuzzForm::ThrowInt));
    }

    const char* ClassName() const override { return className_.c_str(); }
    const TPublished& Published() const override { return published_; }

    std::map<std::string, TComponent*> fields;

private:
    void Notified(TObject*) { ++events_; }
    // Refuses every other change, so both answers are exercised.
    void Changing(TObject*, bool& allow) { allow = ++events_ % 2 == 0; }
    void ThrowException(TObject*) { throw Exception("handler failed"); }
    void ThrowStdException(TObject*) { throw std::runtime_error("handler failed"); }
    void ThrowInt(TObject*) { throw 42; }

    std::string className_;
    TPublished published_;
    int events_ = 0;
};

[[noreturn]] void Finding(const char* what, const std::exception* e = nullptr)
{
    std::fprintf(stderr, "fuzz_reader: %s", what);
    if (e)
        std::fprintf(stderr, ": %s: %s", typeid(*e).name(), e->what());
    std::fprintf(stderr, "\n");
    std::abort();
}

// Qt's warnings about odd geometry would flood the fuzzer's output; a fatal message still aborts.
void QuietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application->Initialize();
    qInstallMessageHandler(QuietMessages);
    // An exception from a handler would open a modal error box and wait for an operator.
    Application->OnException = [](TObject*, const Exception&) {};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TDfmObject description;
    try {
        description = ParseDfm(text, "fuzz.dfm");
    } catch (const EReadError&) {
        return 0;
    } catch (const std::exception& e) {
        Finding("the parser let an exception other than EReadError through", &e);
    } catch (...) {
        Finding("the parser let a non-standard exception through");
    }

    const auto widgets = QApplication::allWidgets().size();
    auto* form = new TFuzzForm(Application, description);
    try {
        ReadFormText(*form, text, "fuzz.dfm");
    } catch (const EReadError&) {
        // Refused: most texts end here.
    } catch (const std::exception& e) {
        Finding("the reader let an exception other than EReadError through", &e);
    } catch (...) {
        Finding("the reader let a non-standard exception through");
    }
    delete form;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (Application->ComponentCount() != 0)
        Finding("a component outlived its form");
    if (QApplication::allWidgets().size() != widgets)
        Finding("a widget outlived its form");
    return 0;
}
