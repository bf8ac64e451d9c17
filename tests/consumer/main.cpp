// A minimal host of the installed kit: configures it, sets a lifecycle
// delegate, opens a book's detail page from its own screen and exits 0 once
// the page has appeared (1 when the kit's resources or the page are missing).
#include <ReaderMoxSDK/platform/ui/PlatformUI.h>
#include <ReaderMoxSDK/platform/ui/ViewController.h>
#include <ReaderMoxSDK/platform/ui/Window.h>
#include <ReaderMoxSDK/sdk/ReaderTavSDK.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// Quits once the kit reports the detail page on screen.
class QuitOnDetailPage : public moxsdk::ReaderLifecycleDelegate {
public:
    bool implements(Message message) const override { return message == Message::ViewDidAppear; }
    void viewDidAppear(moxsdk::ViewController*, const QVariantMap& parameter) override
    {
        std::printf("kit screen on screen: %s\n", qPrintable(parameter.value(QStringLiteral("type")).toString()));
        if (parameter.value(QStringLiteral("type")) == QStringLiteral("bookDetail"))
            QApplication::exit(0);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    moxsdk::PlatformUI::initialize();

    moxsdk::ReaderTavSDK& kit = moxsdk::ReaderTavSDK::shared();
    const std::optional<QString> version = kit.version();
    if (!version) {
        std::fprintf(stderr, "the kit's bundle information was not found\n");
        return 1;
    }
    std::printf("ReaderMoxSDK %s\n", qPrintable(*version));
    kit.config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
    const auto lifecycle = std::make_shared<QuitOnDetailPage>();
    kit.setReaderLifecycleDelegate(lifecycle);

    moxsdk::Window window;
    auto* hostScreen = new moxsdk::ViewController;
    window.setRootViewController(hostScreen);
    window.show();
    kit.openTavSdkFromViewController(hostScreen, qint64(1001));

    QTimer::singleShot(15000, &app, [] {
        std::fprintf(stderr, "the kit's detail page did not appear\n");
        QApplication::exit(1);
    });
    return app.exec();
}
