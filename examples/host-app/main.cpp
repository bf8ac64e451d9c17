// moxsdk-host-app: a host app that embeds the kit in a phone-sized window.
// Its screen opens the kit each way the host API offers; its delegates log
// what the kit reports. --screenshots visits the screens headless and saves
// a PNG of each; --console runs the kit's client, shelf and chapter list
// without screens.
#include "ConsoleDemo.h"
#include "HostApp.h"
#include "HostScreen.h"
#include "ReaderMoxSDK/sdk/ReaderTavSDK.h"
#include "ScreenshotTour.h"

#include "ReaderMoxSDK/core/settings/KitSettings.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/Window.h"
#include "ReaderMoxSDK/core/user/UserManager.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

using namespace moxsdk;

int main(int argc, char** argv)
{
    // The kit's web page screen (customer service) runs Qt WebEngine, which
    // takes these before the application object exists; as root it runs
    // only without its sandbox.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("moxsdk-host-app"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption serviceOption(QStringLiteral("service"), QStringLiteral("Content service address."),
        QStringLiteral("URL"));
    const QCommandLineOption appidOption(QStringLiteral("appid"), QStringLiteral("Partner app id."),
        QStringLiteral("ID"), QStringLiteral("mox-demo"));
    const QCommandLineOption secretOption(QStringLiteral("secret"), QStringLiteral("Partner secret."),
        QStringLiteral("SECRET"), QStringLiteral("demo-secret"));
    const QCommandLineOption bookOption(QStringLiteral("book"), QStringLiteral("Book id."), QStringLiteral("ID"),
        QStringLiteral("1001"));
    const QCommandLineOption openOption(QStringLiteral("open"), QStringLiteral("Route address to open at start."),
        QStringLiteral("ADDRESS"));
    const QCommandLineOption screenshotsOption(QStringLiteral("screenshots"),
        QStringLiteral("Visit the screens, save a PNG of each into DIR and exit."), QStringLiteral("DIR"));
    const QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("Quit after SECONDS."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption consoleOption(QStringLiteral("console"),
        QStringLiteral("Print the device user, shelf, history and a book's chapters, then exit."));
    parser.addOptions(
        { serviceOption, appidOption, secretOption, bookOption, openOption, screenshotsOption, quitOption, consoleOption });
    parser.process(app);

    if (parser.isSet(serviceOption))
        qputenv("MOXSDK_SERVICE_URL", parser.value(serviceOption).toUtf8());
    const qint64 bookId = parser.value(bookOption).toLongLong();
    ConsoleDemo::printLine(QStringLiteral("content service: ") + KitSettings::serviceBaseAddress());
    ConsoleDemo::printLine(QStringLiteral("kit version: ") + ReaderTavSDK::shared().version().value_or(QString()));
    // The shelf's customer-service entry opens the local service's help page.
    const QVariantMap options { { QStringLiteral("servcie"),
        KitSettings::serviceBaseAddress() + QStringLiteral("/pages/help.html") } };
    ReaderTavSDK::shared().config(parser.value(appidOption), parser.value(secretOption), options);

    int exitCode = 0;
    const auto finish = [&exitCode](int code) {
        exitCode = code;
        QApplication::exit(code);
    };
    if (parser.isSet(consoleOption)) {
        ConsoleDemo::whenUserRegistered(&app, [bookId, finish](bool) { ConsoleDemo::run(bookId, finish); });
        app.exec();
        return exitCode;
    }

    PlatformUI::initialize();
    HostApp host(bookId);
    ConsoleDemo::whenUserRegistered(&host, [&host](bool registered) {
        host.log(registered ? QStringLiteral("device user: %1").arg(UserManager::shared().currentUserId())
                            : QStringLiteral("the device user was not registered"));
    });
    host.window()->show();

    std::unique_ptr<ScreenshotTour> tour;
    if (parser.isSet(screenshotsOption)) {
        PlatformUI::setAnimationsEnabled(false);
        tour = std::make_unique<ScreenshotTour>(&host, parser.value(screenshotsOption),
            [finish](bool allSaved) { finish(allSaved ? 0 : 1); });
        QTimer::singleShot(0, tour.get(), &ScreenshotTour::start);
    } else if (parser.isSet(openOption)) {
        const QString address = parser.value(openOption);
        QTimer::singleShot(0, &host, [&host, address] {
            ReaderTavSDK::shared().openTavSdkFromViewController(host.hostScreen(), address);
        });
    }
    if (parser.isSet(quitOption)) {
        bool valid = false;
        const double seconds = parser.value(quitOption).toDouble(&valid);
        if (!valid || seconds < 0) {
            std::fprintf(stderr, "--quit-after takes a number of seconds\n");
            return 2;
        }
        // As a host's Quit action ends: the windows close, then the loop.
        QTimer::singleShot(qRound(seconds * 1000), &app, [] { QCoreApplication::quit(); });
    }
    app.exec();
    return exitCode;
}
