/*
 * Tests the end-of-book recommendation page, which the kit opens from an end-page address and
 * fills from the fake service's answer. The fixture opens the page through the kit's stack and
 * looks up its collection cells after a layout pass. The tests go through several paths in turn:
 * routing the address to a book id, showing four books under a header and opening a tapped book,
 * showing the failure view and retrying, and sizing the host's advertisement slot from the size
 * callbacks that FakeEndAds keeps. The route handler is swapped during the tap test and restored
 * afterwards, so later tests route as usual.
 */
#include "KitFixture.h"

#include "ReaderMoxSDK/storefront/cells/BookCityVerticalCell.h"
#include "ReaderMoxSDK/reader/endpage/BookPageEndViewController.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/core/route/QHRoute.h"
#include "ReaderMoxSDK/core/screens/SpaceView.h"
#include "ReaderMoxSDK/core/screens/SpaceViews.h"
#include "ReaderMoxSDK/core/utils/ScreenConstants.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace moxsdk {

namespace {

// The service path of the recommendation request, used as the key when the failure test makes the
// fake service corrupt only this answer.
const QString kEndPagePath = QStringLiteral("/lisToRead/sdk/mox-demo/book/endPageRecommend");

// The host's end-of-book advertisement; each request's size callback is kept.
class FakeEndAds : public ReaderAdDelegate {
public:
    // Answers yes only for the end-of-book view, so this fake offers the page no other kind of
    // advertisement.
    bool implements(Message message) const override { return message == Message::ReaderEndAdView; }
    // Keeps the size callback without calling it, so each test decides when, and with which size,
    // the host "renders". The last entry is always the newest request.
    QWidget* readerEndAdView(ViewController*, const QVariantMap&, std::function<void(QSize)> rendered) override
    {
        callbacks.append(std::move(rendered));
        views.append(new QLabel(QStringLiteral("书末广告")));
        return views.last();
    }
    QList<std::function<void(QSize)>> callbacks;
    // These pointers turn null once the page deletes a view it was given; the late-size test waits
    // for that.
    QList<QPointer<QWidget>> views;
};

class BookPageEndTest : public KitFixture {
protected:
    // Opens the end page of the book through the kit's stack.
    BookPageEndViewController* openEndPage(const QString& address)
    {
        // The kit pushes the end page onto its own stack, presented over the host screen.
        kit().openTavSdkFromViewController(host, address);
        // When no outer stack came up, returning null lets the caller's ASSERT_NE stop the test
        // instead of dereferencing.
        if (!outer())
            return nullptr;
        // qobject_cast gives null when the screen on top of the stack is of another kind.
        return qobject_cast<BookPageEndViewController*>(outer()->viewControllers().last());
    }

    static ReusableView* cell(BookPageEndViewController* page, int section, int row)
    {
        // The cell lookup only finds cells that a layout pass has placed, so the layout is forced
        // first.
        page->pageEndCv()->layoutIfNeeded();
        return page->pageEndCv()->cellForItem({ section, row });
    }
};

TEST_F(BookPageEndTest, TheRouteTakesTheBookIdFromTheAddress)
{
    struct Case {
        const char* address;
        bool matches;
        qint64 bookId;
    };
    // A numeric id matches the end-page pattern and yields 12; letters in the same place match
    // nothing.
    for (const Case& c : QList<Case> { { "moxpath://endpage/12", true, 12 }, { "moxpath://endpage/ab", false, 0 } }) {
        const QHRoute::Parsed parsed = QHRoute::routeParsing(QLatin1String(c.address));
        EXPECT_EQ(parsed.pattern == BookPageEndViewController::routeRegexKey(), c.matches) << c.address;
        // The captures are only dereferenced after a match.
        if (!c.matches)
            continue;
        BookPageEndViewController page({}, *parsed.captures);
        EXPECT_EQ(page.bookId(), c.bookId);
    }
}

TEST_F(BookPageEndTest, FourOfTheRecommendationsShowUnderTheirHeaderAndOpenTheirBooks)
{
    BookPageEndViewController* page = openEndPage(QStringLiteral("moxpath://endpage/1001"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->title(), QStringLiteral("阅读完毕"));
    EXPECT_FALSE(page->pageEndCv()->isVisible()) << "nothing shows before the answer";
    // Loading is asynchronous; the fake answer carries six books.
    ASSERT_TRUE(waitFor([&] { return page->booksArray().size() == 6; }));
    EXPECT_TRUE(page->pageEndCv()->isVisible());
    EXPECT_EQ(page->pageEndCv()->numberOfSections(), 2) << "no advertisement without a host that offers one";
    EXPECT_EQ(page->pageEndCv()->numberOfItems(0), 1);
    // Section 1 shows only four of the six books, and section 0 holds a single item.
    EXPECT_EQ(page->pageEndCv()->numberOfItems(1), 4);
    auto* header = qobject_cast<BookCitySectionHeaderView*>(
        page->pageEndCv()->visibleView({ ElementKind::Header, { 1, 0 } }));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->lbTitle()->text(), QStringLiteral("你可能还喜欢"));
    EXPECT_FALSE(header->btnChange()->isVisible());
    EXPECT_FALSE(header->containerMoreView()->isVisible());
    // Row 2 of section 1 shows entry 2 of the book list, so rows index the list directly.
    auto* third = qobject_cast<BookCityVerticalCell*>(cell(page, 1, 2));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->lbBookName()->text(), page->booksArray().at(2).bookName);
    // A book cell is one item width wide and twice that plus 20 high; an item width of 100 gives a
    // 100 by 220 cell.
    EXPECT_EQ(third->size(), QSizeF(kItemWidth(), 2 * kItemWidth() + 20).toSize());

    const qint64 tapped = page->booksArray().at(2).bookId;
    QString openedAddress;
    // The replacement handler records the address. The screen built for that address is deleted
    // here because nothing shows it.
    QHRoute::setUrlRouteHandleOver([&](BaseViewController* screen, const QString& url, std::optional<bool>, const QVariantMap&) {
        delete screen;
        openedAddress = url;
    });
    QTest::mouseClick(third, Qt::LeftButton, {}, QPoint(5, 5));
    // Puts back the default handler so later tests route as usual.
    QHRoute::initUrlRouteHandler();
    EXPECT_EQ(openedAddress, QStringLiteral("moxpath://book/%1").arg(tapped));

    // A pull-down replaces the books rather than adding to them.
    QSignalSpy loaded(page->loader(), &PagedListLoader::pageLoaded);
    // The spy exists before the refresh starts, so the single pageLoaded signal cannot be missed.
    // Six books afterwards, not twelve, shows that the list was replaced.
    page->refreshData();
    ASSERT_TRUE(waitFor([&] { return loaded.count() == 1; }));
    EXPECT_EQ(page->booksArray().size(), 6);
}

TEST_F(BookPageEndTest, AnUnusableAnswerShowsTheFailureViewWhoseRetryLoadsThePage)
{
    // Only answers for the end-page path come back malformed; other requests stay usable.
    service.setFault({ { "path", kEndPagePath }, { "malformed", true } });
    BookPageEndViewController* page = openEndPage(QStringLiteral("moxpath://endpage/1001"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return spaceView(page->view()) && spaceView(page->view())->isVisible(); }));
    SpaceView* failure = spaceView(page->view());
    EXPECT_EQ(failure->button()->text(), QStringLiteral("点击重试"));
    EXPECT_FALSE(page->pageEndCv()->isVisible());
    // Resets the fault entry for this path to one with no fault flag, so the retry gets a usable
    // answer.
    service.setFault({ { "path", kEndPagePath } });
    QTest::mouseClick(failure->button(), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return page->booksArray().size() == 6; }));
    EXPECT_TRUE(page->pageEndCv()->isVisible());
    EXPECT_FALSE(failure->isVisible());
}

TEST_F(BookPageEndTest, TheHostsAdvertisementTakesItsFirstUsableSize)
{
    auto ads = std::make_shared<FakeEndAds>();
    kit().setReaderAdDelegate(ads);
    BookPageEndViewController* page = openEndPage(QStringLiteral("moxpath://endpage/1001"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->booksArray().size() == 6; }));
    EXPECT_EQ(page->pageEndCv()->numberOfSections(), 3);
    ASSERT_NE(cell(page, 2, 0), nullptr);
    ASSERT_FALSE(ads->callbacks.isEmpty());
    // 0.01 is the slot's height before any usable size has arrived.
    EXPECT_EQ(page->adHeight(), 0.01);
    ads->callbacks.last()(QSize(0, 250));
    // A zero width would divide the height by nothing, so such a size leaves the height alone.
    EXPECT_EQ(page->adHeight(), 0.01) << "a size without width scales nothing";
    ads->callbacks.last()(QSize(300, 250));
    // The slot spans the screen width less 30 and keeps the host's aspect ratio. On a 375-wide
    // screen this is 250 / 300 × 345 = 287.5.
    EXPECT_DOUBLE_EQ(page->adHeight(), 250.0 / 300 * (kScreenWidth() - 30));
    ads->callbacks.last()(QSize(300, 100));
    EXPECT_DOUBLE_EQ(page->adHeight(), 250.0 / 300 * (kScreenWidth() - 30)) << "only the first size counts";
    page->pageEndCv()->layoutIfNeeded();
    // The collection's layout takes its cell height from adHeight.
    EXPECT_NEAR(page->pageEndCv()->frame({ ElementKind::Cell, { 2, 0 } })->height(), page->adHeight(), 1e-6);
    ReusableView* slot = cell(page, 2, 0);
    ASSERT_NE(slot, nullptr);
    // Exactly one direct QLabel child shows that the host view was not added twice to the reused
    // cell.
    EXPECT_EQ(slot->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 1) << "one host view in the slot";
}

TEST_F(BookPageEndTest, ASizeFromAViewThePageLetGoChangesNothing)
{
    auto ads = std::make_shared<FakeEndAds>();
    kit().setReaderAdDelegate(ads);
    BookPageEndViewController* page = openEndPage(QStringLiteral("moxpath://endpage/1001"));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->booksArray().size() == 6; }));
    ASSERT_NE(cell(page, 2, 0), nullptr);
    ASSERT_FALSE(ads->callbacks.isEmpty());
    // Keeps the first request's callback and view so the test can deliver their size after the
    // page has moved on.
    const std::function<void(QSize)> former = ads->callbacks.last();
    const QPointer<QWidget> formerView = ads->views.last();

    // A pull-down before the host rendered: the advertisement cell asks
    // again and lets the view it showed go.
    const qsizetype asked = ads->callbacks.size();
    QSignalSpy loaded(page->loader(), &PagedListLoader::pageLoaded);
    page->refreshData();
    ASSERT_TRUE(waitFor([&] { return loaded.count() == 1; }));
    ASSERT_NE(cell(page, 2, 0), nullptr);
    // The refreshed advertisement cell made a new request of the host.
    ASSERT_GT(ads->callbacks.size(), asked);
    EXPECT_TRUE(waitFor([&] { return formerView.isNull(); }));

    // That view's size comes late, after the new request.
    former(QSize(300, 100));
    EXPECT_EQ(page->adHeight(), 0.01);
    // The newest request's size is the first usable one and sets the height.
    ads->callbacks.last()(QSize(300, 250));
    EXPECT_DOUBLE_EQ(page->adHeight(), 250.0 / 300 * (kScreenWidth() - 30));
    page->pageEndCv()->layoutIfNeeded();
    EXPECT_NEAR(page->pageEndCv()->frame({ ElementKind::Cell, { 2, 0 } })->height(), page->adHeight(), 1e-6);
    ReusableView* slot = cell(page, 2, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size(), 1) << "one host view in the slot";
}

} // namespace

} // namespace moxsdk
