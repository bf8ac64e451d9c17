/*
 * Tests for PagedTabController. A host screen, Channels, owns the pager and serves as its data
 * source and delegate. It records each page index it is asked to build and each index reported as
 * selected, while Page counts how often its view appeared. Together the tests check that pages are
 * built lazily and reused, how sideways drags snap, and how out-of-range selections are handled.
 * The constructor flag moves the title strip between the pager and the host's navigation bar.
 */
#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/PlatformUI.h"
#include "ReaderMoxSDK/platform/ui/paging/PageContainer.h"
#include "ReaderMoxSDK/platform/ui/Window.h"
#include "ReaderMoxSDK/platform/ui/paging/PagedTabController.h"

#include "WaitFor.h"

#include <QTest>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

class Page : public ViewController {
    Q_OBJECT
public:
    // Incremented by every viewDidAppear, so a reused page shows a count above one.
    int appeared = 0;

protected:
    void viewDidAppear(bool) override { ++appeared; }
};

// A screen hosting the pager, as the store front's channel pager.
class Channels : public ViewController, public PagedTabDataSource, public PagedTabDelegate {
    Q_OBJECT
public:
    // The config is complete before it is passed to the PagedTabController constructor. Here the
    // title width is 55 and `inBar` chooses where the strip goes.
    explicit Channels(bool inBar)
    {
        PagedTabConfig config;
        config.titlesInNavigationBar = inBar;
        config.titleWidth = 55;
        pager = new PagedTabController(config);
        pager->setDataSource(this);
        pager->setDelegate(this);
    }
    // Three titles make three pages, and the title strip is expected to list exactly these.
    QStringList titles { "精选", "男生", "女生" };
    QList<int> made;
    QList<int> selected;
    PagedTabController* pager;

    int numberOfPages(PagedTabController*) override { return int(titles.size()); }
    QString titleForPage(PagedTabController*, int index) override { return titles[index]; }
    // `made` gains one entry per build, so a repeated index would reveal a page built twice.
    ViewController* viewControllerForPage(PagedTabController*, int index) override
    {
        made.append(index);
        return new Page;
    }
    void didSelectPage(PagedTabController*, int index) override { selected.append(index); }

protected:
    // The pager is attached only when the host's view loads. Until then no page is asked for, as
    // the navigation-bar test shows.
    void viewDidLoad() override
    {
        addChild(pager);
        pager->view()->setParent(view());
        pager->view()->setGeometry(0, 0, 375, 600);
        pager->view()->show();
    }
};

TEST(PagedTabController, PagesAreMadeOnceEachWhenFirstShown)
{
    Window window;
    auto* channels = new Channels(false);
    window.setRootViewController(channels);
    window.resize(375, 667);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PagedTabController* pager = channels->pager;
    // After the window is shown, only page 0 has been built.
    EXPECT_EQ(channels->made, (QList<int> { 0 }));
    EXPECT_EQ(pager->titleStrip()->titles(), channels->titles);
    auto* first = qobject_cast<Page*>(pager->loadedPage(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->appeared, 1);

    // Four selections are made in a row: a click on title 2, then 0, then 2, then 7. Index 7 is
    // past the last page, and the checks below show it is ignored.
    QTest::mouseClick(pager->titleStrip(), Qt::LeftButton, {}, pager->titleStrip()->titleRect(2).center());
    pager->setSelectedIndex(0);
    pager->setSelectedIndex(2);
    pager->setSelectedIndex(7);
    EXPECT_EQ(channels->made, (QList<int> { 0, 2 }));
    // The out-of-range 7 adds no delegate report, and the selection stays at 2.
    EXPECT_EQ(channels->selected, (QList<int> { 2, 0, 2 }));
    EXPECT_EQ(pager->selectedIndex(), 2);
    EXPECT_EQ(pager->titleStrip()->selectedIndex(), 2);
    EXPECT_EQ(pager->loadedPage(2)->view()->x(), 0);
    EXPECT_FALSE(pager->pageContainer()->viewport()->rect().intersects(first->view()->geometry()));
    // Page 0 is not rebuilt, and its appearance count rises when it is selected again.
    EXPECT_EQ(first->appeared, 2) << "coming back shows the same page again";
    EXPECT_EQ(pager->loadedPage(1), nullptr);
}

// With a 375 wide page, a quarter is about 94 points. A 60 point drag snaps back to page 0, while
// a 150 point drag turns to page 1. Animations are off so each snap finishes at once.
TEST(PagedTabController, DraggingSidewaysTurnsToTheNextPageOnlyPastAQuarter)
{
    PlatformUI::setAnimationsEnabled(false);
    Window window;
    auto* channels = new Channels(false);
    window.setRootViewController(channels);
    window.resize(375, 667);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PagedTabController* pager = channels->pager;
    QWidget* pages = pager->pageContainer()->viewport();
    // The drag is a press at (200, 300), a move halfway, then a move and release at the full
    // distance.
    auto drag = [pages](int dx) {
        QTest::mousePress(pages, Qt::LeftButton, {}, QPoint(200, 300));
        QTest::mouseMove(pages, QPoint(200 + dx / 2, 300));
        QTest::mouseMove(pages, QPoint(200 + dx, 300));
        QTest::mouseRelease(pages, Qt::LeftButton, {}, QPoint(200 + dx, 300));
    };
    drag(-60);
    EXPECT_EQ(pager->selectedIndex(), 0);
    EXPECT_EQ(pager->pageContainer()->contentOffset().x(), 0);
    EXPECT_EQ(channels->made, (QList<int> { 0, 1 })) << "the next page is made as it comes into view";

    drag(-150);
    EXPECT_EQ(pager->selectedIndex(), 1);
    EXPECT_EQ(channels->selected, (QList<int> { 1 }));
    EXPECT_EQ(pager->titleStrip()->selectedIndex(), 1);
    EXPECT_EQ(pager->loadedPage(1)->view()->x(), 0);
    EXPECT_EQ(qobject_cast<Page*>(pager->loadedPage(1))->appeared, 1);
    PlatformUI::setAnimationsEnabled(true);
}

// Here the host has no window. Selecting index 1 before view() loads means only page 1 is ever
// built, and the strip becomes the host's navigation-item title view.
TEST(PagedTabController, TitlesInTheNavigationBarGoToTheHostScreensItem)
{
    Channels channels(true);
    channels.pager->setSelectedIndex(1);
    channels.view();
    EXPECT_EQ(channels.navigationItem()->titleView(), channels.pager->titleStrip());
    EXPECT_EQ(channels.pager->selectedIndex(), 1);
    EXPECT_EQ(channels.made, (QList<int> { 1 }));
}

} // namespace

} // namespace moxsdk

#include "PagedTabControllerTest.moc"
