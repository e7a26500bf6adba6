#include "vcl/application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "vcl/qt/convert.h"
#include "vcl/qt/style.h"
#include "vcl/reader.h"

TApplication* Application = new TApplication;

namespace {

std::string ExecutableName()
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error || path.filename().empty() ? std::string("application") : path.filename().string();
}

// The display Qt was to open, named by its variable: Wayland's when QT_QPA_PLATFORM asks for
// Wayland, X11's when it asks for xcb; left to Qt, X11's if set, else Wayland's if set.
struct Display {
    const char* variable;
    const char* value; // null when not set
};

Display DisplayAsked()
{
    auto variable = [](const char* name) -> Display {
        const char* value = std::getenv(name);
        return {name, value && *value ? value : nullptr};
    };
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string_view asked = platform ? platform : "";
    if (asked.substr(0, 7) == "wayland")
        return variable("WAYLAND_DISPLAY");
    const Display x11 = variable("DISPLAY");
    if (x11.value || asked.substr(0, 3) == "xcb")
        return x11;
    const Display wayland = variable("WAYLAND_DISPLAY");
    return wayland.value ? wayland : x11;
}

// Qt ends the process from inside QApplication's constructor when no display answers; the
// operator gets one line instead of Qt's advice and an abort.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    const Display display = DisplayAsked();
    if (display.value)
        std::fprintf(stderr, "%s: cannot open display %s\n", Application->Title().c_str(), display.value);
    else
        std::fprintf(stderr, "%s: no display to open (%s is not set)\n", Application->Title().c_str(),
                     display.variable);
    std::_Exit(Application->NoDisplayStatus);
}

void ShowThroughApplication(TObject* Sender, const Exception& E) noexcept
{
    Application->HandleException(Sender, E);
}

} // namespace

TApplication::TApplication() : TComponent(nullptr), title_(ExecutableName())
{
    SetEventErrorHandler(ShowThroughApplication);
}

void TApplication::Initialize()
{
    StartQt();
    InstallStyle();
    WatchIdle();
    LoadIcon();
}

void TApplication::StartQt()
{
    if (QApplication::instance())
        return;
    // Qt sees only the program's name, so no option can change the program.
    static std::string programName = title_;
    static char* arguments[] = {programName.data(), nullptr};
    static int argumentCount = 1;
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    new QApplication(argumentCount, arguments);
    qInstallMessageHandler(previous);
    ownsQt_ = true;
}

void TApplication::InstallStyle()
{
    // The proxy takes over the desktop style Qt has chosen, rather than building a second one.
    QApplication::setStyle(new TClassicStyle(QApplication::style()));
}

void TApplication::WatchIdle()
{
    if (watchingIdle_)
        return;
    watchingIdle_ = true;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
        bool done = true;
        CallEvent(OnIdle, this, done);
    });
}

void TApplication::LoadIcon()
{
    // The program's icon is compiled in as the resource folder MAINICON, one PNG per size. They
    // are read as PNG, which Qt decodes itself: left to guess the format, the reader would load
    // every image format plugin installed to ask each one first.
    const QDir iconSizes(QStringLiteral(":/MAINICON"));
    QIcon icon;
    for (const QString& file : iconSizes.entryList(QDir::Files)) {
        QImageReader reader(iconSizes.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

void TApplication::SetDesktopFileName(const std::string& name)
{
    QGuiApplication::setDesktopFileName(ToQString(name));
}

void TApplication::LoadForm(TForm& form)
{
    ReadFormResource(form);
    CallEvent(form.OnCreate, &form);
    if (!mainForm_) {
        mainForm_ = &form;
        form.WhenClosed = [this] { Terminate(); };
    }
}

void TApplication::Run()
{
    if (!mainForm_)
        return;
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate()
{
    QCoreApplication::quit();
}

void TApplication::ShowException(const Exception& E)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), E.Message().c_str());
        return;
    }
    QWidget* parent = mainForm_ && mainForm_->Handle()->isVisible() ? mainForm_->Handle() : nullptr;
    QMessageBox box(QMessageBox::Critical, ToQString(title_), ToQString(E.Message()), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TApplication::HandleException(TObject* Sender, const Exception& E) noexcept
{
    try {
        if (OnException)
            OnException(Sender, E);
        else
            ShowException(E);
    } catch (...) {
        // The error box itself failed; there is nothing left to show it with.
    }
}

void TApplication::Shutdown()
{
    DestroyComponents();
    if (ownsQt_) {
        delete QApplication::instance();
        ownsQt_ = false;
    }
}

void TApplication::ComponentRemoved(TComponent* component)
{
    TComponent::ComponentRemoved(component);
    if (component == mainForm_)
        mainForm_ = nullptr;
}
