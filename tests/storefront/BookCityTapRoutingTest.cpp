/*
 * Checks what tapping storefront cells and section header buttons does on the choice page
 * (bkSelected) and the embedded home page (bkHome). Each check reads three results: the address
 * recorded in the fixture's `opened` list, whether that entry carries a tabIndex parameter, and
 * whether the page became KitHost's presentingViewController. Cases reset `opened` and the
 * presenter first, find a module's section by its moduleType key, then click the cell or header
 * that `shown` returns; one test calls BookCityTapRouting::route directly instead. One test
 * rewrites the local service's catalogue so the home page gains billboard tabs, then serves it
 * from a second service through MOXSDK_SERVICE_URL.
 */
#include "StorefrontFixture.h"

#include "ReaderMoxSDK/storefront/bookcity/BookCityTapRouting.h"
#include "ReaderMoxSDK/storefront/cells/BookCityGuideCell.h"
#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"
#include "ReaderMoxSDK/storefront/sections/BookCitySectionHeaderView.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QTemporaryDir>

namespace moxsdk {

namespace {

// Adds no members; it exists so TEST_F can reach the StorefrontFixture helpers such as showPage,
// sectionOf, shown, opened, host and service.
class BookCityTapRoutingTest : public StorefrontFixture { };

TEST_F(BookCityTapRoutingTest, TapsLeadByModuleAndPageKind)
{
    // One tap: page kind, module key, row inside that module, expected address prefix, and
    // expected tabIndex.
    struct Case {
        BookCityType page;
        const char* key;
        int row;
        // "book" stands for the tapped item's detail address.
        const char* url;
        // A null tabIndex means the opened entry must not carry the parameter at all, which is not
        // the same as carrying an empty one.
        const char* tabIndex;
    };
    // A null url means the tap must open nothing: new_cms_guidance row 0 leads nowhere while rows
    // 1 to 3 lead to rank, category and search. On bkHome, home_guidance rows 0 and 1 expect an
    // empty address with tabIndex "0" and "2".
    const QList<Case> cases = {
        { BookCityType::bkSelected, "four_book_change_vertical", 0, "book", nullptr },
        { BookCityType::bkSelected, "eight_book_more", 3, "book", nullptr },
        { BookCityType::bkSelected, "group_billboard_tab", 1, "book", nullptr },
        { BookCityType::bkSelected, "five_book", 4, "book", nullptr },
        { BookCityType::bkSelected, "new_cms_guidance", 1, "moxpath://rank?rank=0", nullptr },
        { BookCityType::bkSelected, "new_cms_guidance", 2, "moxpath://category/0", nullptr },
        { BookCityType::bkSelected, "new_cms_guidance", 3, "moxpath://search", nullptr },
        { BookCityType::bkSelected, "new_cms_guidance", 0, nullptr, nullptr },
        { BookCityType::bkSelected, "top_banner", 0, nullptr, nullptr },
        { BookCityType::bkSelected, "group_billboard", 0, nullptr, nullptr },
        { BookCityType::bkHome, "four_book_change_vertical", 1, "book", "1" },
        { BookCityType::bkHome, "home_guidance", 0, "", "0" },
        { BookCityType::bkHome, "home_guidance", 1, "", "2" },
        { BookCityType::bkHome, "home_guidance", 2, "moxpath://rank", "1" },
    };
    // Each page kind is shown once and reused by later cases; binding a reference into the hash
    // lets the null check below fill the slot in place.
    QHash<int, BookCityContentViewController*> pages;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 row %2 on %3").arg(QLatin1String(c.key)).arg(c.row).arg(int(c.page)).toStdString());
        BookCityContentViewController*& page = pages[int(c.page)];
        if (!page)
            page = showPage(c.page);
        // Both are cleared before every tap so one case's navigation or presenter cannot satisfy
        // the next case's expectations.
        opened.clear();
        KitHost::shared().presentingViewController = nullptr;
        const int section = sectionOf(page, QLatin1String(c.key));
        // ASSERT returns from the whole test body, so a module missing from the page stops all
        // remaining cases, not just this one.
        ASSERT_GE(section, 0);
        ReusableView* cell = shown(page, ElementKind::Cell, section, c.row);
        ASSERT_TRUE(cell);
        // A point of the cell that its own controls leave to the list.
        QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(2, cell->height() - 2));
        // A case with no expected address only checks that nothing opened; continue skips the
        // address, tabIndex and presenter checks.
        if (!c.url) {
            EXPECT_TRUE(opened.isEmpty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1);
        const BookCityModel& module = *page->bookCityModels().at(section);
        const QString url = QLatin1String(c.url) == QLatin1String("book")
            ? QStringLiteral("moxpath://book/%1").arg(BookCityModuleLayout::item(module, c.row)->bookId)
            : QString::fromUtf8(c.url);
        // The kit's tab level has no address.
        EXPECT_TRUE(url.isEmpty() ? opened.first().url.isEmpty() : opened.first().url.startsWith(url))
            << opened.first().url.toStdString();
        if (c.tabIndex) {
            EXPECT_EQ(opened.first().params.value(QStringLiteral("tabIndex")), QLatin1String(c.tabIndex));
        } else {
            EXPECT_FALSE(opened.first().params.contains(QStringLiteral("tabIndex")));
        }
        // Only the embedded page makes itself the presenter, and only because the presenter was
        // reset to null before this tap; the choice page leaves it null.
        EXPECT_EQ(KitHost::shared().presentingViewController, c.page == BookCityType::bkHome ? page : nullptr);
    }
}

// A presenter set before the tap must survive a tap on the embedded page rather than be replaced
// by the page.
TEST_F(BookCityTapRoutingTest, OnTheEmbeddedPageASetPresenterStays)
{
    auto* page = showPage(BookCityType::bkHome);
    // host is a fixture view controller distinct from page, so the final check can tell the two
    // apart.
    KitHost::shared().presentingViewController = host;
    const int section = sectionOf(page, QStringLiteral("eight_book_more"));
    ReusableView* cell = shown(page, ElementKind::Cell, section, 0);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(KitHost::shared().presentingViewController, host);
}

} // namespace

namespace {

// Rows -1, 1 and 99 each fall outside a module that holds a single item. Routing them on both page
// kinds must open nothing and leave the presenter null.
TEST_F(BookCityTapRoutingTest, APositionWithoutAnItemLeadsNowhere)
{
    BookCityModel tabs;
    tabs.moduleType = QStringLiteral("group_billboard_tab");
    // selectedIdx 3 points past the single billboard in items.
    tabs.selectedIdx = 3;
    BookListModel billboard;
    billboard.items.append(BookListModel());
    tabs.items.append(billboard);
    BookCityModel books;
    books.moduleType = QStringLiteral("five_book");
    books.items.append(BookListModel());
    for (const BookCityModel& module : { tabs, books }) {
        for (int row : { -1, 1, 99 }) {
            BookCityTapRouting::route(module, row, BookCityType::bkSelected, nullptr);
            BookCityTapRouting::route(module, row, BookCityType::bkHome, nullptr);
        }
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(KitHost::shared().presentingViewController, nullptr);
}

// The embedded page's section actions and the presenter: "更多" makes the
// page the presenter when none is set, "完整榜单" leaves it alone; both
// store the billboard to show.
TEST_F(BookCityTapRoutingTest, OnTheEmbeddedPageOnlyTheMoreActionTakesThePresenter)
{
    // The service's home page, with the choice page's billboard tabs added.
    QTemporaryDir data;
    // Writes a fresh catalogue into the temporary directory so the edit below does not touch the
    // fixture service's data.
    ASSERT_TRUE(LocalContentService::writeCatalogue(data.path(), 0));
    QFile storefront(data.filePath(QStringLiteral("storefront.json")));
    ASSERT_TRUE(storefront.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(storefront.readAll()).object();
    storefront.close();
    // QJsonObject and QJsonArray are values. Each edited level must therefore be written back into
    // its parent, from the inner array out to root, or the change is lost.
    QJsonObject pages = root.value(QStringLiteral("pages")).toObject();
    QJsonArray home = pages.value(QStringLiteral("home")).toArray();
    QJsonArray homeFirst = home.at(0).toArray();
    // Only modules of type group_billboard_tab are copied from the choice page's first section
    // into the home page's first section.
    for (const QJsonValue& module : pages.value(QStringLiteral("choice")).toArray().at(0).toArray()) {
        if (module.toObject().value(QStringLiteral("moduleType")) == QStringLiteral("group_billboard_tab"))
            homeFirst.append(module);
    }
    home.replace(0, homeFirst);
    pages.insert(QStringLiteral("home"), home);
    root.insert(QStringLiteral("pages"), pages);
    // The old file is removed and rewritten, so the service started next reads the edited
    // catalogue.
    ASSERT_TRUE(storefront.remove());
    ASSERT_TRUE(storefront.open(QIODevice::WriteOnly));
    ASSERT_GT(storefront.write(QJsonDocument(root).toJson()), 0);
    storefront.close();
    // The page shown next loads through the environment variable, so it reads this second service
    // and not the fixture's.
    LocalContentService homeWithTabs(data.path());
    ASSERT_TRUE(homeWithTabs.isRunning());
    qputenv("MOXSDK_SERVICE_URL", homeWithTabs.baseUrl().toUtf8());

    auto* page = showPage(BookCityType::bkHome);
    // stored is the kSeletedRank value expected after the tap. In "1,11" the first field is the
    // 1-based page and the second the billboard id, as the rank screen tests read it.
    struct Case {
        const char* key;
        QString url;
        std::optional<QString> tabIndex;
        bool takesPresenter;
        QString stored;
    };
    const QList<Case> cases = {
        { "eight_book_more", QStringLiteral("moxpath://rank"), QStringLiteral("1"), true, QStringLiteral("1,11") },
        { "group_billboard_tab", QStringLiteral("moxpath://rank"), std::nullopt, false, QStringLiteral("1,11") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        opened.clear();
        KitHost::shared().presentingViewController = nullptr;
        // Cleared so the stored value checked below can only have come from this tap.
        UserDefaults::standard().removeObject(StoreFrontRouting::kSeletedRank);
        const int section = sectionOf(page, QLatin1String(c.key));
        ASSERT_GE(section, 0);
        auto* header = qobject_cast<BookCitySectionHeaderView*>(shown(page, ElementKind::Header, section));
        ASSERT_TRUE(header);
        // A hidden button would ignore the click, so visibility is asserted before clicking.
        ASSERT_TRUE(header->btnChange()->isVisible());
        QTest::mouseClick(header->btnChange(), Qt::LeftButton);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().url, c.url);
        const QVariant tabIndex = opened.first().params.value(QStringLiteral("tabIndex"));
        // Wrapping both sides in std::optional tells an absent tabIndex apart from one that is
        // present but empty.
        EXPECT_EQ(tabIndex.isValid() ? std::optional(tabIndex.toString()) : std::nullopt, c.tabIndex);
        EXPECT_EQ(KitHost::shared().presentingViewController, c.takesPresenter ? page : nullptr);
        EXPECT_EQ(UserDefaults::standard().string(StoreFrontRouting::kSeletedRank), c.stored);
    }
    // Both the stored selection and the service address are restored, so later tests neither
    // inherit the selection nor reach homeWithTabs, which ends with this scope.
    UserDefaults::standard().removeObject(StoreFrontRouting::kSeletedRank);
    qputenv("MOXSDK_SERVICE_URL", service.baseUrl().toUtf8());
}

// Each guidance tile of the embedded page shows its title under its image.
TEST_F(BookCityTapRoutingTest, TheEmbeddedPagesGuidanceTilesShowTheirTitles)
{
    // Uses the fixture's home page without the catalogue edit; its home_guidance tiles are
    // expected in the order of the titles below.
    auto* page = showPage(BookCityType::bkHome);
    const int section = sectionOf(page, QStringLiteral("home_guidance"));
    ASSERT_GE(section, 0);
    const QStringList titles { QStringLiteral("书架"), QStringLiteral("分类"), QStringLiteral("排行") };
    for (int row = 0; row < titles.size(); ++row) {
        SCOPED_TRACE(row);
        auto* tile = qobject_cast<BookCityGuideCell*>(shown(page, ElementKind::Cell, section, row));
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->lbTitle()->text(), titles.at(row));
        EXPECT_TRUE(tile->lbTitle()->isVisible());
        // The label must start at or below the image container's bottom edge and end inside the
        // cell's own rect, so the title sits under the image without being clipped.
        EXPECT_GE(tile->lbTitle()->geometry().top(), tile->containerView()->geometry().bottom());
        EXPECT_LE(tile->lbTitle()->geometry().bottom(), tile->rect().bottom());
    }
}

} // namespace

} // namespace moxsdk
