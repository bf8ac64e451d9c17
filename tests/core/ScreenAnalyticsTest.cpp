// The automatic screen-view and click events of the kit's screens.
#include "LocalContentService.h"
#include "UiTestFixture.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/core/screens/ScreenAnalytics.h"
#include "ReaderMoxSDK/core/screens/BarItems.h"
#include "ReaderMoxSDK/core/screens/BaseNavController.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/platform/ui/NavigationBar.h"
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/NavigationController.h"
#include "ReaderMoxSDK/platform/ui/TabBar.h"
#include "ReaderMoxSDK/platform/ui/TabBarController.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace moxsdk {

namespace {

// A row cell whose label text the click tests expect as the tapped row's element content, for
// example "第2本" for row index 1.
class TitledCell : public TableViewCell {
    Q_OBJECT
public:
    explicit TitledCell(QWidget* parent = nullptr)
        : TableViewCell(parent)
        , label(new QLabel(contentView()))
    {
        // 44 pixels high, to match the table's row height.
        label->setGeometry(15, 0, 300, 44);
    }
    QLabel* label;
};

// Three rows "第1本" to "第3本" filling the view.
template <class Screen>
class BookRows : public Screen, public TableViewDataSource {
public:
    // Three rows for whichever section is asked; the tests use only section 0.
    int numberOfRows(TableView*, int) override { return 3; }
    TableViewCell* cellForRow(TableView* view, const IndexPath& indexPath) override
    {
        // Works only because loadView registers this cell class first.
        auto* cell = view->dequeueReusableCell<TitledCell>();
        cell->label->setText(QStringLiteral("第%1本").arg(indexPath.row + 1));
        return cell;
    }

    // Null until loadView runs; the tests reach it only after the view exists.
    TableView* table = nullptr;

protected:
    // The table becomes the screen's whole view, with the screen as its own data source. The
    // this-> is needed because Screen is a dependent base.
    void loadView() override
    {
        table = new TableView;
        table->registerClass<TitledCell>();
        table->setRowHeight(44);
        table->setDataSource(this);
        this->setView(table);
    }
};

// A kit screen, since it derives from BaseViewController. Q_OBJECT gives it its own meta-object,
// and the tests expect its class name as $screen_name.
class ShelfProbeViewController : public BookRows<BaseViewController> {
    Q_OBJECT
};

// A host screen built on the plain ViewController with the same rows; the tests expect nothing to
// be reported for it.
class HostListController : public BookRows<ViewController> {
    Q_OBJECT
};

// Gives an empty object when the event or its properties field is missing.
QJsonObject propertiesOf(const QJsonValue& event)
{
    return event.toObject().value(QStringLiteral("properties")).toObject();
}

class ScreenAnalyticsTest : public UiTestFixture {
protected:
    void SetUp() override
    {
        UiTestFixture::SetUp();
        ASSERT_TRUE(m_service.isRunning());
        // Clears what the collector got in earlier tests, so each test sees only its own events.
        m_service.reset();
        AnalyticsConfiguration configuration;
        configuration.collectorAddress = QUrl(m_service.baseUrl() + QStringLiteral("/collect"));
        configuration.queueFilePath = m_folder.filePath(QStringLiteral("events.jsonl"));
        // A 10 ms flush keeps the waits short. Only clicks and screen views are tracked
        // automatically.
        configuration.flushIntervalMs = 10;
        configuration.autoTrackEvents = AnalyticsConfiguration::AppClick | AnalyticsConfiguration::AppViewScreen;
        AnalyticsClient::start(configuration);
    }
    // The UI fixture tears down before the shared analytics client is deleted.
    void TearDown() override
    {
        UiTestFixture::TearDown();
        delete AnalyticsClient::sharedInstance();
    }

    // The events the collector got before a marker sent after everything else.
    QJsonArray eventsBeforeMarker()
    {
        // Events reach the collector in order. Once the marker is the last one received,
        // everything tracked before it has arrived, and the marker itself is then dropped.
        AnalyticsClient::sharedInstance()->track(QStringLiteral("marker"));
        QJsonArray events;
        EXPECT_TRUE(waitFor([&] {
            events = m_service.collected();
            return !events.isEmpty()
                && events.last().toObject().value(QStringLiteral("event")).toString() == QStringLiteral("marker");
        }));
        events.removeLast();
        return events;
    }
    // Clicks the centre of a row in section 0, converted from content to viewport coordinates. A
    // row with no rectangle gives a click at the viewport's top-left corner.
    void clickRow(TableView* table, int row)
    {
        const QRectF rect = table->rectForRow({ 0, row }).value_or(QRectF());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->contentToViewport(rect.center()).toPoint());
    }

private:
    LocalContentService m_service;
    QTemporaryDir m_folder;
};

TEST_F(ScreenAnalyticsTest, KitScreenReportsItsViewAndTheTappedButtonAndCell)
{
    auto* screen = new ShelfProbeViewController;
    screen->setTitle(QStringLiteral("书架探针"));
    window->setRootViewController(new NavigationController(screen));
    showWindow();
    // Added after the window is shown, so it needs its own show(). At y 300 it sits below the
    // three 44-pixel rows, which end at 132.
    auto* button = new Button(screen->view());
    button->setTitle(QStringLiteral("加入书架"));
    button->setGeometry(20, 300, 120, 44);
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
    clickRow(screen->table, 1);

    const QJsonArray events = eventsBeforeMarker();
    QStringList names;
    for (const QJsonValue& event : events)
        names.append(event.toObject().value(QStringLiteral("event")).toString());
    // One view event, then the button tap, then the row tap, in the order they happened.
    ASSERT_EQ(names, (QStringList { "$AppViewScreen", "$AppClick", "$AppClick" }));
    const QJsonObject view = propertiesOf(events[0]);
    EXPECT_EQ(view.value(QStringLiteral("$screen_name")).toString(), QStringLiteral("ShelfProbeViewController"));
    EXPECT_EQ(view.value(QStringLiteral("$title")).toString(), QStringLiteral("书架探针"));
    const struct {
        QJsonObject properties;
        QString text;
    } clicks[] = { { propertiesOf(events[1]), QStringLiteral("加入书架") }, { propertiesOf(events[2]), QStringLiteral("第2本") } };
    // Each click repeats the screen's name and title, which ties the tap to the screen showing it.
    for (const auto& click : clicks) {
        EXPECT_EQ(click.properties.value(QStringLiteral("$screen_name")).toString(), QStringLiteral("ShelfProbeViewController"));
        EXPECT_EQ(click.properties.value(QStringLiteral("$title")).toString(), QStringLiteral("书架探针"));
        EXPECT_EQ(click.properties.value(QStringLiteral("$element_content")).toString(), click.text);
    }
}

TEST_F(ScreenAnalyticsTest, KitBarItemsAndPlaceholderButtonReportTheirTaps)
{
    auto* screen = new ShelfProbeViewController;
    screen->setTitle(QStringLiteral("书架探针"));
    window->setRootViewController(new BaseNavController(screen));
    // Bar items are created with no actions; the test still expects their taps to be reported.
    createLeftBarItem(screen, {});
    createRightBarItem(screen, {});
    showWindow();
    // Shows the failure placeholder, whose retry button is the third element tapped.
    showFaildView(screen->view(), SpaceView::PositionType(), [](QPushButton*) { });

    const struct {
        QWidget* element;
        QString text;
    } taps[] = {
        { screen->navigationItem()->leftBarButtonItem()->customView(), QStringLiteral("返回") },
        { screen->navigationItem()->rightBarButtonItem()->customView(), QStringLiteral("搜索") },
        { spaceView(screen->view())->button(), QStringLiteral("点击重试") },
    };
    for (const auto& tap : taps) {
        // A missing or hidden element fails here with its text, instead of a click being sent
        // nowhere.
        ASSERT_TRUE(tap.element && tap.element->isVisible()) << tap.text.toStdString();
        QTest::mouseClick(tap.element, Qt::LeftButton);
    }

    const QJsonArray events = eventsBeforeMarker();
    // One screen view comes before the three clicks, making four events, with the clicks at
    // indexes 1 to 3.
    ASSERT_EQ(events.size(), 1 + std::size(taps));
    for (size_t i = 0; i < std::size(taps); ++i) {
        const QJsonObject click = propertiesOf(events[int(i) + 1]);
        EXPECT_EQ(events[int(i) + 1].toObject().value(QStringLiteral("event")).toString(), QStringLiteral("$AppClick"));
        EXPECT_EQ(click.value(QStringLiteral("$screen_name")).toString(), QStringLiteral("ShelfProbeViewController"));
        EXPECT_EQ(click.value(QStringLiteral("$element_content")).toString(), taps[i].text);
    }
}

TEST_F(ScreenAnalyticsTest, HostScreenSendsNothing)
{
    // A kit screen has existed, so the kit listens to taps.
    ShelfProbeViewController kitScreen;
    auto* host = new HostListController;
    host->setTitle(QStringLiteral("宿主"));
    window->setRootViewController(new NavigationController(host));
    showWindow();
    auto* button = new Button(host->view());
    button->setTitle(QStringLiteral("宿主按钮"));
    button->setGeometry(20, 300, 120, 44);
    button->show();
    QTest::mouseClick(button, Qt::LeftButton);
    clickRow(host->table, 0);

    // Neither the host's view, its button nor its row may produce an event.
    EXPECT_TRUE(eventsBeforeMarker().isEmpty());
}

TEST_F(ScreenAnalyticsTest, ElementsBelongToTheKitScreenShowingThem)
{
    // The host's tab bar holds its own list and, in a kit stack, a kit screen
    // with a kit child screen inside.
    auto* hostList = new HostListController;
    auto* kitScreen = new ShelfProbeViewController;
    auto* kitChild = new ShelfProbeViewController;
    kitScreen->addChild(kitChild);
    // The child's view sits inside the parent's, so the innermost kit screen must win: the child's
    // viewport resolves to the child.
    kitChild->view()->setParent(kitScreen->view());
    auto* kitStack = new BaseNavController(kitScreen);
    auto* hostTabs = new TabBarController;
    hostTabs->addChild(hostList);
    hostTabs->addChild(kitStack);
    window->setRootViewController(hostTabs);
    showWindow();
    // Selects the kit stack so that a kit screen is the one shown.
    hostTabs->setSelectedIndex(1);

    EXPECT_EQ(ScreenAnalytics::screenOf(kitScreen->table->viewport()), kitScreen);
    EXPECT_EQ(ScreenAnalytics::screenOf(kitChild->table->viewport()), kitChild);
    EXPECT_EQ(ScreenAnalytics::screenOf(kitStack->navigationBar()), kitScreen) << "the kit's bar: the screen on top";
    // Host widgets resolve to no screen, even while a kit stack is shown beside them.
    EXPECT_EQ(ScreenAnalytics::screenOf(hostList->table->viewport()), nullptr);
    EXPECT_EQ(ScreenAnalytics::screenOf(hostTabs->tabBar()), nullptr) << "the host's tab bar, though a kit screen is shown";
}

} // namespace

} // namespace moxsdk

#include "ScreenAnalyticsTest.moc"
