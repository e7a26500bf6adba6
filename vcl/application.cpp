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

#include "vcl/qt/accessible.h"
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

// Qt ends the process from inside QApplication's constructor when no display answers; the
// operator gets one line instead of Qt's advice and an abort.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        display = std::getenv("WAYLAND_DISPLAY");
    if (display && *display)
        std::fprintf(stderr, "%s: cannot open display %s\n", Application->Title().c_str(), display);
    else
        std::fprintf(stderr, "%s: no display to open (DISPLAY is not set)\n", Application->Title().c_str());
    std::_Exit(1);
}

} // namespace

Exception CaughtException()
{
    try {
        throw;
    } catch (const Exception& E) {
        return E;
    } catch (const std::exception& e) {
        return Exception(e.what());
    } catch (...) {
        return Exception("An unknown error occurred");
    }
}

void HandleEventException(TObject* Sender, const Exception& E) noexcept
{
    Application->HandleException(Sender, E);
}

TApplication::TApplication() : TComponent(nullptr), title_(ExecutableName()) {}

void TApplication::Initialize()
{
    if (!QApplication::instance()) {
        // Qt sees only the program's name, so no option can change the program.
        static std::string programName = title_;
        static char* arguments[] = {programName.data(), nullptr};
        static int argumentCount = 1;
        const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
        new QApplication(argumentCount, arguments);
        qInstallMessageHandler(previous);
        ownsQt_ = true;
    }
    // The proxy takes over the desktop style Qt has chosen, rather than building a second one.
    QApplication::setStyle(new TClassicStyle(QApplication::style()));
    InstallAccessibleInterfaces();
    if (!watchingIdle_) {
        watchingIdle_ = true;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
            bool done = true;
            CallEvent(OnIdle, this, done);
        });
    }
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
    if (!mainForm_)
        mainForm_ = &form;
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

void TApplication::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == mainForm_)
        mainForm_ = nullptr;
}
