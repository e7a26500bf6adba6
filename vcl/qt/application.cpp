// The Qt backend's application: QApplication started with nothing from the command line, the
// style, the idle moment, the icon, the event loop, the error box, and Qt's notes, among which
// the news that the display has gone.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBuffer>
#include <QEventLoop>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "vcl/qt/backend.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/peer.h"
#include "vcl/qt/platformclock.h"
#include "vcl/qt/style.h"
#include "vcl/resources.h"

namespace {

// What the application said as it started: the program's name, the status without a display,
// whom to tell that the display has gone and whether Qt's notes may be shown.
const TStartup* starting = nullptr;
// The handler that was there before ours, which shows the notes that may be shown.
QtMessageHandler shownBy = nullptr;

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
    const char* title = starting->title.c_str();
    if (display.value)
        std::fprintf(stderr, "%s: cannot open display %s\n", title, display.value);
    else
        std::fprintf(stderr, "%s: no display to open (%s is not set)\n", title, display.variable);
    std::_Exit(starting->noDisplayStatus);
}

// Qt says the display has gone in a note ("The X11 connection broke ..."), then ends the process
// itself. The program hears it first, and may wind up its work there.
void MessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("connection broke")) && starting->displayLost)
        starting->displayLost();
    if (shownBy && (!starting->platformNotes || starting->platformNotes()))
        shownBy(type, context, message);
}

// The program's icon, compiled in as the resource MAINICON, one PNG per size. They are read as
// PNG, which Qt decodes itself: left to guess the format, the reader would load every image
// format plugin installed to ask each one first.
QIcon ProgramIcon()
{
    QIcon icon;
    for (const TResourceFile& file : FindResource("MAINICON")) {
        QBuffer bytes;
        bytes.setData(QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size())));
        QImageReader reader(&bytes, "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

void TQtBackend::SetDesktopFileName(const std::string& name)
{
    QGuiApplication::setDesktopFileName(ToQString(name));
}

void TQtBackend::Start(const TStartup& startup)
{
    startup_ = startup;
    if (!QApplication::instance()) {
        // Qt sees only the program's name, so no option can change the program.
        static std::string programName = startup_.title;
        static char* arguments[] = {programName.data(), nullptr};
        static int argumentCount = 1;
        starting = &startup_;
        const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
        new QApplication(argumentCount, arguments);
        qInstallMessageHandler(previous);
        ownsQt_ = true;
    }
    // QApplication takes the C library's locale from the environment; numbers the program writes
    // with the C library (a report's "0.131 s") keep their point in every language.
    std::setlocale(LC_NUMERIC, "C");
    if (!watchingMessages_) {
        watchingMessages_ = true;
        starting = &startup_;
        shownBy = qInstallMessageHandler(MessageHandler);
    }
    // The proxy takes over the desktop style Qt has chosen, rather than building a second one.
    QApplication::setStyle(new TClassicStyle(QApplication::style()));
    if (!watchingIdle_) {
        watchingIdle_ = true;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [this] {
            if (startup_.idle)
                startup_.idle();
        });
    }
    if (const QIcon icon = ProgramIcon(); !icon.isNull())
        QApplication::setWindowIcon(icon);
}

void TQtBackend::Run()
{
    QApplication::exec();
}

void TQtBackend::Terminate()
{
    QCoreApplication::quit();
}

void TQtBackend::ProcessMessages()
{
    QCoreApplication::processEvents();
    // What was set aside to go once the events in hand were handled goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TQtBackend::HandleMessagesFor(int milliseconds)
{
    QEventLoop wait;
    QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
    wait.exec();
}

void TQtBackend::ShowError(const std::string& title, const std::string& message, TFormPeer* window)
{
    if (!QApplication::instance()) {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, ToQString(title), ToQString(message), QMessageBox::Ok,
                    window ? &QtWidget(*window) : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string TQtBackend::ProgramPath() const
{
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

TClock& TQtBackend::Clock()
{
    return PlatformClock();
}

void TQtBackend::Stop()
{
    if (ownsQt_) {
        delete QApplication::instance();
        ownsQt_ = false;
        watchingIdle_ = false; // the next application has an event dispatcher of its own
    }
    if (watchingMessages_) { // after Qt's last words, which are heard as the ones before
        qInstallMessageHandler(shownBy);
        watchingMessages_ = false;
    }
}
