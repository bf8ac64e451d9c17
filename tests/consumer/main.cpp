// A host of the installed kit, written as a host's developer would: its own
// classes named like the kit's, its own ui/ and models/ headers first on its
// include path, its own application font. It places the kit's home page in
// its own layout and deletes it with plain delete while it loads, opens the
// kit, deletes a child screen of the kit's search page, types a search and
// dismisses the kit, deletes the kit's reader with plain delete, binds its
// reading handlers to its own window and deletes that window with the reader
// open, opens the reader again and quits with its reading handlers still
// set. Exits 0 when the kit reported as expected, left the host's font alone
// and never called the host after it went, 1 otherwise.
#include "HostClasses.h"
#include "models/BookListModel.h"
#include "ui/Window.h"

#include <ReaderMoxSDK/platform/ui/PlatformUI.h>
#include <ReaderMoxSDK/platform/ui/Window.h>
#include <ReaderMoxSDK/sdk/ReaderTavSDK.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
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
// type on screen, handing it that screen.
class AppearanceSteps : public moxsdk::ReaderLifecycleDelegate {
public:
    using Step = std::function<void(moxsdk::ViewController*)>;

    bool implements(Message message) const override { return message == Message::ViewDidAppear; }
    void viewDidAppear(moxsdk::ViewController* screen, const QVariantMap& parameter) override
    {
        const QString type = parameter.value(QStringLiteral("type")).toString();
        print(QStringLiteral("kit screen on screen: ") + type);
        if (type != m_awaited || !m_next)
            return;
        m_awaited.clear();
        // After the kit's own appearance handling.
        QTimer::singleShot(0, qApp, [next = std::exchange(m_next, {}), screen = QPointer(screen)] { next(screen); });
    }
    void await(const QString& type, Step next)
    {
        m_awaited = type;
        m_next = std::move(next);
    }

private:
    QString m_awaited;
    Step m_next;
};

// The host's own window class: its destructor runs before the kit's Window
// tears down the kit's screens it holds.
class HostWindow : public moxsdk::Window {
public:
    explicit HostWindow(std::shared_ptr<bool> destroying)
        : m_destroying(std::move(destroying))
    {
    }
    ~HostWindow() override { *m_destroying = true; }

private:
    std::shared_ptr<bool> m_destroying;
};

// A host screen in its own phone window, with a title over its content.
struct HostScreen {
    std::shared_ptr<bool> windowDestroying = std::make_shared<bool>(false);
    std::unique_ptr<HostWindow> window = std::make_unique<HostWindow>(windowDestroying);
    moxsdk::ViewController* screen = new moxsdk::ViewController;
    QVBoxLayout* layout = new QVBoxLayout(screen->view());
    QLabel* title;

    explicit HostScreen(const ::Window& description)
        : title(new QLabel(description.title()))
    {
        layout->addWidget(title);
        window->setRootViewController(screen);
        window->show();
    }
};

const QString kHostFontFamily = QStringLiteral("DejaVu Serif");

// Types into the search field shown in the screen's window, as a keyboard does.
void typeInto(moxsdk::ViewController* screen, const QString& text, Qt::Key finish)
{
    QLineEdit* field = nullptr;
    for (QLineEdit* candidate : screen->view()->window()->findChildren<QLineEdit*>()) {
        if (candidate->isVisible())
            field = candidate;
    }
    if (!field)
        fail(QStringLiteral("no search field on screen"));
    for (QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
    }
    QKeyEvent press(QEvent::KeyPress, finish, Qt::NoModifier);
    QApplication::sendEvent(field, &press);
    if (field->text() != text)
        fail(QStringLiteral("the search field reads \"%1\"").arg(field->text()));
}

// The host's font stays its own, application-wide and on its own widgets.
void checkHostFont(const QWidget* hostWidget, const QString& when)
{
    if (QApplication::font().family() != kHostFontFamily)
        fail(QStringLiteral("the application font is %1 %2").arg(QApplication::font().family(), when));
    if (hostWidget && QFontInfo(hostWidget->font()).family() != kHostFontFamily)
        fail(QStringLiteral("the host's label is set in %1 %2").arg(QFontInfo(hostWidget->font()).family(), when));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setFont(QFont(kHostFontFamily, 11));
    moxsdk::PlatformUI::initialize();

    moxsdk::ReaderTavSDK& kit = moxsdk::ReaderTavSDK::shared();
    const std::optional<QString> version = kit.version();
    if (!version)
        fail(QStringLiteral("the kit's bundle information was not found"));
    print(QStringLiteral("ReaderMoxSDK ") + *version);
    kit.config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
    checkHostFont(nullptr, QStringLiteral("after the kit started"));
    const auto steps = std::make_shared<AppearanceSteps>();
    kit.setReaderLifecycleDelegate(steps);
    const BookListModel book { 1001, QStringLiteral("星河剑冢") };

    // First screen: the kit's home page in the host's layout, then the kit
    // and the reader over it, with handlers bound to the host's window.
    auto first = std::make_unique<HostScreen>(::Window(QStringLiteral("宿主首页")));
    const std::shared_ptr<bool> firstGone = first->windowDestroying;
    kit.configRead(1, first->window.get(), [firstGone](const QVariantMap&) {
        if (*firstGone)
            fail(QStringLiteral("a reading cycle reached the window whose destruction began"));
    });
    kit.configReadQuit(first->window.get(), [firstGone](const QVariantMap&) {
        if (*firstGone)
            fail(QStringLiteral("the quit report reached the window whose destruction began"));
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
        steps->await(QStringLiteral("reader"), [](moxsdk::ViewController*) { QCoreApplication::quit(); });
        kit.openTavSdkFromViewController(second->screen, book.address());
    };
    // The reader over the first screen once more; the host deletes its
    // window with the reader open.
    const auto readAndDeleteTheWindow = [&] {
        steps->await(QStringLiteral("reader"), [&](moxsdk::ViewController*) {
            first.reset();
            openAgain();
        });
        kit.openTavSdkFromViewController(first->screen, book.address());
    };
    // The host deletes the kit's reader with plain delete, then dismisses the kit.
    const auto readAndDeleteTheReader = [&] {
        steps->await(QStringLiteral("reader"), [&](moxsdk::ViewController* reader) {
            if (!reader)
                fail(QStringLiteral("the reader went before the host deleted it"));
            delete reader;
            first->screen->dismiss(false, [&] { QTimer::singleShot(0, qApp, readAndDeleteTheWindow); });
        });
        kit.openTavSdkFromViewController(first->screen, book.address());
    };

    // Placed in the shown screen's layout, the page comes on screen at once;
    // the host deletes it with plain delete while it loads, then opens the
    // kit on its shelf and dismisses it.
    moxsdk::BaseViewController* home = kit.getHomePageVc();
    if (!home)
        fail(QStringLiteral("no home page"));
    first->screen->addChild(home);
    first->layout->addWidget(home->view(), 1);
    delete home;
    // The host deletes the search page's suggestions, then the user types
    // and searches, and the host dismisses the kit.
    const auto searchWithoutSuggestions = [&] {
        steps->await(QStringLiteral("search"), [&](moxsdk::ViewController* search) {
            if (!search || search->childViewControllers().isEmpty())
                fail(QStringLiteral("the search page has no child screens"));
            delete search->childViewControllers().first();
            typeInto(search, QStringLiteral("dao"), Qt::Key_Return);
            first->screen->dismiss(false, [&] { QTimer::singleShot(0, qApp, readAndDeleteTheReader); });
        });
        kit.openTavSdkFromViewController(first->screen, QStringLiteral("moxpath://search"));
    };
    steps->await(QStringLiteral("bookshelf"), [&](moxsdk::ViewController*) {
        checkHostFont(first->title, QStringLiteral("with the kit on screen"));
        searchWithoutSuggestions();
    });
    kit.openTavSdkFromViewController(first->screen);

    QTimer::singleShot(60000, &app, [] { fail(QStringLiteral("the kit's screens did not appear in time")); });
    if (app.exec() != 0)
        fail(QStringLiteral("the event loop ended with a failure"));
    if (quitReports != 1)
        fail(QStringLiteral("%1 quit reports at the application's end, not 1").arg(quitReports));
    checkHostFont(second->title, QStringLiteral("at the end"));

    // The host's objects go after its event loop, its handlers still set.
    hostGone = true;
    second.reset();
    print(QStringLiteral("consumer: done"));
    return 0;
}
