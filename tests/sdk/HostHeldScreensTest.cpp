#include "KitFixture.h"

#include "ReaderMoxSDK/core/host/ReaderLifecycleDelegate.h"
#include "ReaderMoxSDK/platform/foundation/ClassNameProtocol.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace moxsdk {

namespace {

using Message = LifecycleMessage;

// Keeps each message with the page-table type the screen reported under.
class TypeRecordingDelegate : public ReaderLifecycleDelegate {
public:
    struct Report {
        Message message;
        const ViewController* screen;
        QString type;
    };
    bool implements(Message) const override { return true; }
    void viewWillAppear(ViewController* vc, const QVariantMap& p) override { record(Message::ViewWillAppear, vc, p); }
    void viewDidAppear(ViewController* vc, const QVariantMap& p) override { record(Message::ViewDidAppear, vc, p); }
    void viewWillDisappear(ViewController* vc, const QVariantMap& p) override { record(Message::ViewWillDisappear, vc, p); }
    void viewDidDisappear(ViewController* vc, const QVariantMap& p) override { record(Message::ViewDidDisappear, vc, p); }

    // The messages about one screen since the last call.
    QList<Message> take(const ViewController* screen, const QString& expectedType)
    {
        QList<Message> taken;
        reports.removeIf([&](const Report& report) {
            if (report.screen != screen)
                return false;
            EXPECT_EQ(report.type, expectedType);
            taken.append(report.message);
            return true;
        });
        return taken;
    }

    QList<Report> reports;

private:
    void record(Message message, ViewController* screen, const QVariantMap& parameter)
    {
        reports.append({ message, screen, parameter.value(QStringLiteral("type")).toString() });
    }
};

const QList<Message> kAppeared { Message::ViewWillAppear, Message::ViewDidAppear };
const QList<Message> kDisappeared { Message::ViewWillDisappear, Message::ViewDidDisappear };
const QString kHomeType = QStringLiteral("bookCityContent");

class HostHeldScreensTest : public KitFixture {
protected:
    void SetUp() override
    {
        KitFixture::SetUp();
        kit().setReaderLifecycleDelegate(delegate);
    }

    std::shared_ptr<TypeRecordingDelegate> delegate = std::make_shared<TypeRecordingDelegate>();
};

// The host puts the embedded page on a page of its own stacked or tab widget:
// the page is on screen, and reports so, only while that page is current.
TEST_F(HostHeldScreensTest, EmbeddedPageOnAHostsWidgetPageReportsWhileThatPageIsShown)
{
    struct Case {
        const char* name;
        // Puts the page's view on the second page of a new host widget, the
        // first one current; returns how to turn to a page.
        std::function<std::function<void(int)>(QVBoxLayout*, QWidget* pageView)> place;
    };
    const Case cases[] = {
        { "stacked widget",
            [](QVBoxLayout* layout, QWidget* pageView) -> std::function<void(int)> {
                auto* pages = new QStackedWidget;
                pages->addWidget(new QLabel(QStringLiteral("宿主首页")));
                pages->addWidget(pageView);
                layout->addWidget(pages);
                return [pages](int index) { pages->setCurrentIndex(index); };
            } },
        { "tab widget",
            [](QVBoxLayout* layout, QWidget* pageView) -> std::function<void(int)> {
                auto* tabs = new QTabWidget;
                tabs->addTab(new QLabel(QStringLiteral("宿主首页")), QStringLiteral("首页"));
                tabs->addTab(pageView, QStringLiteral("书城"));
                layout->addWidget(tabs);
                return [tabs](int index) { tabs->setCurrentIndex(index); };
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* hostScreen = new ViewController;
        auto* layout = new QVBoxLayout(hostScreen->view());
        BaseViewController* home = kit().getHomePageVc();
        hostScreen->addChild(home);
        const std::function<void(int)> turnTo = c.place(layout, home->view());
        window->setRootViewController(hostScreen);
        drainMainQueue();
        EXPECT_TRUE(delegate->take(home, kHomeType).isEmpty()) << "on a page that is not current";
        EXPECT_FALSE(home->view()->isVisible());

        turnTo(1);
        EXPECT_TRUE(home->view()->isVisible());
        EXPECT_EQ(delegate->take(home, kHomeType), kAppeared);
        turnTo(0);
        EXPECT_EQ(delegate->take(home, kHomeType), kDisappeared);

        // The host's screen going off and on screen leaves the hidden page out.
        hostScreen->present(new ViewController, false);
        hostScreen->dismiss(false);
        EXPECT_TRUE(delegate->take(home, kHomeType).isEmpty());
        turnTo(1);
        EXPECT_EQ(delegate->take(home, kHomeType), kAppeared);
        hostScreen->present(new ViewController, false);
        EXPECT_EQ(delegate->take(home, kHomeType), kDisappeared) << "covered with the host's screen";
        hostScreen->dismiss(false);
        EXPECT_EQ(delegate->take(home, kHomeType), kAppeared);
        delegate->reports.clear();
    }
}

// The host deletes the embedded page with plain delete while its first page
// is still on the way, then goes on with its own tabs and the kit.
TEST_F(HostHeldScreensTest, EmbeddedPageDeletedWhileItLoadsLeavesTheHostWorking)
{
    auto* hostTabs = new TabBarController;
    auto* first = new ViewController;
    QPointer<BaseViewController> home = kit().getHomePageVc();
    hostTabs->setViewControllers({ first, home, new ViewController });
    window->setRootViewController(hostTabs);
    hostTabs->setSelectedIndex(1);
    const ViewController* homeScreen = home.data();
    ASSERT_EQ(delegate->take(homeScreen, kHomeType), kAppeared);

    delete home.data();
    EXPECT_EQ(delegate->take(homeScreen, kHomeType), kDisappeared) << "once, as the page went";
    EXPECT_EQ(hostTabs->viewControllers().size(), 2);
    EXPECT_EQ(hostTabs->selectedViewController(), first);
    EXPECT_TRUE(first->isAppeared());
    EXPECT_TRUE(first->view()->isVisible());

    QTest::mouseClick(hostTabs->tabBar()->button(1), Qt::LeftButton);
    EXPECT_EQ(hostTabs->selectedIndex(), 1);
    kit().openTavSdkFromViewController(hostTabs);
    ASSERT_TRUE(waitFor([&] { return outer() && outer()->isAppeared(); }));
    EXPECT_FALSE(hostTabs->isAppeared());
    hostTabs->dismiss(false);
    EXPECT_TRUE(waitFor([&] { return outer() == nullptr; }));
    EXPECT_TRUE(hostTabs->isAppeared());
    EXPECT_TRUE(hostTabs->selectedViewController()->view()->isVisible());
    drainMainQueue();
    EXPECT_TRUE(delegate->take(homeScreen, kHomeType).isEmpty());
}

// The host deletes the kit's reader: the kit's tabs come back under it, and
// the kit is dismissed as usual.
TEST_F(HostHeldScreensTest, ReaderDeletedByTheHostBringsTheKitsTabsBack)
{
    kit().openTavSdkFromViewController(host, QStringLiteral("moxpath://reader/1001"));
    QPointer<BookReaderViewController> reader;
    ASSERT_TRUE(waitFor([&] {
        reader = outer() ? dynamic_cast<BookReaderViewController*>(outer()->viewControllers().last()) : nullptr;
        return reader && reader->currentContentView() && reader->isAppeared();
    }));
    const ViewController* readerScreen = reader.data();
    delegate->reports.clear();

    delete reader.data();
    EXPECT_EQ(delegate->take(readerScreen, QStringLiteral("reader")), kDisappeared);
    EXPECT_EQ(outer()->topViewController(), tabBar());
    EXPECT_TRUE(tabBar()->isAppeared());
    EXPECT_TRUE(tabRoot(0)->view()->isVisible());

    host->presentedViewController()->dismiss(false);
    EXPECT_TRUE(waitFor([&] { return outer() == nullptr; }));
    EXPECT_TRUE(host->isAppeared());
    drainMainQueue();
}

// The host deletes the kit's tab bar: the kit's stack goes with it, the host's
// screen comes back, and the next open brings up a fresh stack.
TEST_F(HostHeldScreensTest, KitsTabBarDeletedByTheHostTakesTheStackDown)
{
    kit().openTavSdkFromViewController(host);
    ASSERT_TRUE(waitFor([&] { return outer() && outer()->isAppeared(); }));
    QPointer<NavigationController> oldStack = outer();

    delete tabBar();
    EXPECT_EQ(host->presentedViewController(), nullptr);
    EXPECT_TRUE(host->isAppeared());
    EXPECT_TRUE(host->view()->isVisible());
    EXPECT_TRUE(waitFor([&] { return oldStack.isNull(); }));

    kit().openTavSdkFromViewController(host, QStringLiteral("moxpath://book/1001"));
    ASSERT_TRUE(waitFor([&] { return outer() && outer()->isAppeared(); }));
    EXPECT_EQ(host->presentedViewController(), outer());
    EXPECT_EQ(ClassNameProtocol::className(*outer()->topViewController()), QStringLiteral("BookDetailViewController"));
    host->presentedViewController()->dismiss(false);
    EXPECT_TRUE(waitFor([&] { return outer() == nullptr; }));
    drainMainQueue();
}

}

} // namespace moxsdk
