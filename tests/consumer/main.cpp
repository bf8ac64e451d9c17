// A host of the installed kit, written as a host's developer would: its own
// classes named like the kit's, its own ui/ and models/ headers first on its
// include path. It places the kit's home page in its own layout, opens the
// reader, deletes its own screens with the reader open, opens the reader
// again and quits with its reading handlers still set. Exits 0 when the kit
// reported as expected and never called the host after it went, 1 otherwise.
#include "HostClasses.h"
#include "models/BookListModel.h"
#include "ui/Window.h"

#include <ReaderMoxSDK/platform/ui/PlatformUI.h>
#include <ReaderMoxSDK/platform/ui/Window.h>
#include <ReaderMoxSDK/sdk/ReaderTavSDK.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

[[noreturn]] void fail(const QString& reason)
{
    print(QStringLiteral("consumer: ") + reason);
    std::_Exit(1);
}

// Runs the host's next step once the kit reports a screen of a page-table
// type on screen.
class AppearanceSteps : public moxsdk::ReaderLifecycleDelegate {
public:
    bool implements(Message message) const override { return message == Message::ViewDidAppear; }
    void viewDidAppear(moxsdk::ViewController*, const QVariantMap& parameter) override
    {
        const QString type = parameter.value(QStringLiteral("type")).toString();
        print(QStringLiteral("kit screen on screen: ") + type);
        if (type != m_awaited || !m_next)
            return;
        m_awaited.clear();
        // After the kit's own appearance handling.
        QTimer::singleShot(0, qApp, std::exchange(m_next, {}));
    }
    void await(const QString& type, std::function<void()> next)
    {
        m_awaited = type;
        m_next = std::move(next);
    }

private:
    QString m_awaited;
    std::function<void()> m_next;
};

// A host screen in its own phone window, with a title over its content.
struct HostScreen {
    std::unique_ptr<moxsdk::Window> window = std::make_unique<moxsdk::Window>();
    moxsdk::ViewController* screen = new moxsdk::ViewController;
    QVBoxLayout* layout = new QVBoxLayout(screen->view());

    explicit HostScreen(const ::Window& description)
    {
        layout->addWidget(new QLabel(description.title()));
        window->setRootViewController(screen);
        window->show();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    moxsdk::PlatformUI::initialize();

    moxsdk::ReaderTavSDK& kit = moxsdk::ReaderTavSDK::shared();
    const std::optional<QString> version = kit.version();
    if (!version)
        fail(QStringLiteral("the kit's bundle information was not found"));
    print(QStringLiteral("ReaderMoxSDK ") + *version);
    kit.config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
    const auto steps = std::make_shared<AppearanceSteps>();
    kit.setReaderLifecycleDelegate(steps);
    const BookListModel book { 1001, QStringLiteral("星河剑冢") };

    // First screen: the kit's home page in the host's layout, then the
    // reader over it, with handlers bound to the screen.
    auto first = std::make_unique<HostScreen>(::Window(QStringLiteral("宿主首页")));
    bool firstGone = false;
    kit.configRead(1, first->screen, [&firstGone](const QVariantMap&) {
        if (firstGone)
            fail(QStringLiteral("a reading cycle reached the screen that went"));
    });
    kit.configReadQuit(first->screen, [&firstGone](const QVariantMap&) {
        if (firstGone)
            fail(QStringLiteral("the quit report reached the screen that went"));
    });

    // Second screen: the reader again, with handlers of the host as a whole,
    // still set when it quits.
    std::unique_ptr<HostScreen> second;
    int quitReports = 0;
    bool hostGone = false;
    const auto openAgain = [&] {
        second = std::make_unique<HostScreen>(::Window(QStringLiteral("宿主第二页")));
        kit.configRead(1, [&hostGone](const QVariantMap&) {
            if (hostGone)
                fail(QStringLiteral("a reading cycle reached the host that went"));
        });
        kit.configReadQuit([&hostGone, &quitReports](const QVariantMap& report) {
            if (hostGone)
                fail(QStringLiteral("the quit report reached the host that went"));
            ++quitReports;
            print(QStringLiteral("reading quit: %1 ms").arg(report.value(QStringLiteral("time")).toLongLong()));
        });
        steps->await(QStringLiteral("reader"), [] { QApplication::exit(0); });
        kit.openTavSdkFromViewController(second->screen, book.address());
    };
    steps->await(QStringLiteral("bookCityContent"), [&] {
        steps->await(QStringLiteral("reader"), [&] {
            // The host deletes its screens with the reader open.
            firstGone = true;
            first.reset();
            openAgain();
        });
        kit.openTavSdkFromViewController(first->screen, book.address());
    });

    // Placed in the shown screen's layout, the page comes on screen at once.
    moxsdk::BaseViewController* home = kit.getHomePageVc();
    if (!home)
        fail(QStringLiteral("no home page"));
    first->screen->addChild(home);
    first->layout->addWidget(home->view(), 1);

    QTimer::singleShot(30000, &app, [] { fail(QStringLiteral("the kit's screens did not appear in time")); });
    if (app.exec() != 0)
        fail(QStringLiteral("the event loop ended with a failure"));
    if (quitReports != 1)
        fail(QStringLiteral("%1 quit reports at the application's end, not 1").arg(quitReports));

    // The host's objects go after its event loop, its handlers still set.
    hostGone = true;
    second.reset();
    print(QStringLiteral("consumer: done"));
    return 0;
}
