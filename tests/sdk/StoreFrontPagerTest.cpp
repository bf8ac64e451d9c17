/*
 * Tests the store-front tab, tab 1. Its pager shows three channels, and each channel is checked to
 * request its own page kind from the local service. A chosen channel must still be selected after
 * leaving the tab and coming back. The second test checks that the pager's title strip and its bar
 * buttons sit in the pager's navigation item.
 */
#include "KitFixture.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityContentViewController.h"
#include "ReaderMoxSDK/storefront/bookcity/BookCityViewController.h"

#include "ReaderMoxSDK/platform/ui/NavigationItem.h"
#include "ReaderMoxSDK/platform/ui/paging/PageTitleStrip.h"

namespace moxsdk {

namespace {

class StoreFrontPagerTest : public KitFixture {
protected:
    // Null when tab 1 does not hold the store-front controller.
    BookCityViewController* pager() const { return qobject_cast<BookCityViewController*>(tabRoot(1)); }

    QStringList pageKinds()
    {
        QStringList kinds;
        // For each recorded request whose path contains /page/, takes the sixth '/'-separated
        // section; e.g. /lisToRead/sdk/mox-demo/page/choice yields choice.
        for (const QJsonValue& value : service.requests()) {
            const QString path = value.toObject().value(QStringLiteral("path")).toString();
            if (path.contains(QStringLiteral("/page/")))
                kinds << path.section(QLatin1Char('/'), 5, 5);
        }
        return kinds;
    }
};

TEST_F(StoreFrontPagerTest, ChannelsRequestTheirKindAndTheChosenChannelStays)
{
    kit().openTavSdkFromViewController(host);
    tabBar()->setSelectedIndex(1);
    ASSERT_NE(pager(), nullptr);
    EXPECT_EQ(pager()->titlesArray(), (QStringList { "精选", "男生", "女生" }));
    EXPECT_EQ(tabBar()->location(), -1) << "the first appearance uses the tab bar's channel";
    PagedTabController* pages = pager()->pageViewController();
    EXPECT_EQ(pages->selectedIndex(), 0);
    // Exactly one page request, for choice, means the other channels are not loaded up front.
    EXPECT_TRUE(waitFor([&] { return pageKinds() == QStringList { "choice" }; }));

    pages->setSelectedIndex(1);
    EXPECT_TRUE(waitFor([&] { return pageKinds().contains(QStringLiteral("boy")); }));
    auto* boy = qobject_cast<BookCityContentViewController*>(pages->loadedPage(1));
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ(boy->title(), QStringLiteral("男生"));
    EXPECT_EQ(boy->bookCityType(), BookCityType::bkBoy);

    // The third channel is chosen and then the user leaves the tab and returns before its request
    // is checked.
    pages->setSelectedIndex(2);
    tabBar()->setSelectedIndex(0);
    tabBar()->setSelectedIndex(1);
    EXPECT_EQ(pages->selectedIndex(), 2) << "coming back keeps the user's channel";
    EXPECT_TRUE(waitFor([&] { return pageKinds().contains(QStringLiteral("girl")); }));
}

TEST_F(StoreFrontPagerTest, ThePagersTitlesSitInTheNavigationBar)
{
    kit().openTavSdkFromViewController(host);
    tabBar()->setSelectedIndex(1);
    ASSERT_NE(pager(), nullptr);
    auto* strip = qobject_cast<PageTitleStrip*>(pager()->navigationItem()->titleView());
    ASSERT_NE(strip, nullptr);
    // The pager's configured title width is expected to be 55.
    EXPECT_EQ(pager()->config().titleWidth, 55);
    EXPECT_TRUE(pager()->navigationItem()->leftBarButtonItem());
    EXPECT_TRUE(pager()->navigationItem()->rightBarButtonItem());
}

} // namespace

} // namespace moxsdk
