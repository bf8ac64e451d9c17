/*
 * Checks how book analytics turns a book and its screen context into event properties and sends
 * them. setStatPage, setStatModule and setStatBookModel attach context to QObjects. statProperties
 * combines that context with an index path and an optional book argument into a QVariantMap, or
 * returns nothing when there is no usable book. stat and statDidSelect build the same properties
 * and hand them to the running AnalyticsClient. Before AnalyticsClient::start they send nothing,
 * and the last test reads the delivered events from a LocalContentService collector.
 */
#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/BookAnalytics.h"
#include "ReaderMoxSDK/platform/ui/list/CollectionView.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"

#include "LocalContentService.h"
#include "WaitFor.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

using namespace BookAnalytics;

namespace {

// Builds a list entry with fixed text fields. The status defaults to "01", which the tests show
// reads as 连载 in book_type, while "02" and an empty status read as 完结.
BookListModel book(qint64 bookId, const QString& status = QStringLiteral("01"))
{
    BookListModel model;
    model.bookId = bookId;
    model.bookName = QStringLiteral("书名");
    model.authorPenname = QStringLiteral("作者");
    model.className = QStringLiteral("男频");
    model.channelName = QStringLiteral("玄幻");
    model.bookStatus = status;
    return model;
}

// The Source's page name wins over any page set on the cell or the screen, even when that name is
// empty.
BookListModel sourcedBook(qint64 bookId, const QString& page, const QString& module)
{
    BookListModel model = book(bookId);
    model.source = Source();
    model.source->sourcePageName = page;
    model.source->sourceModelName = module;
    return model;
}

} // namespace

TEST(BookAnalytics, PropertiesFromTheBookAndItsContext)
{
    QObject screen;
    setStatPage(&screen, QStringLiteral("书城"));
    setStatModule(&screen, QStringLiteral("精选"));
    QObject cell;
    setStatBookModel(&cell, book(7, QStringLiteral("02")));

    // The cell carries the book and the screen carries page and module. With the index path {2,
    // 5}, the expected map puts 2 in rowPos and 5 in both colPos and module_sort.
    const auto properties = statProperties(&cell, &screen, { 2, 5 }, std::nullopt);
    ASSERT_TRUE(properties);
    const QVariantMap expected {
        { QStringLiteral("novelID"), qint64(7) },
        { QStringLiteral("novelName"), QStringLiteral("书名") },
        { QStringLiteral("authorByname"), QStringLiteral("作者") },
        { QStringLiteral("novelFirstType"), QStringLiteral("男频") },
        { QStringLiteral("novelSecondType"), QStringLiteral("玄幻") },
        { QStringLiteral("book_type"), QStringLiteral("完结") },
        { QStringLiteral("pageName"), QStringLiteral("书城") },
        { QStringLiteral("moduleName"), QStringLiteral("精选") },
        { QStringLiteral("rowPos"), 2 },
        { QStringLiteral("colPos"), 5 },
        { QStringLiteral("module_sort"), 5 },
    };
    EXPECT_EQ(*properties, expected);
}

// A list screen holds the list views and the book events side by side: the
// index path a table hands its delegate goes into the event as it is.
TEST(BookAnalytics, ListIndexPathsGoStraightIntoTheEvent)
{
    struct ShelfDelegate : TableViewDelegate {
        void didSelectRow(TableView*, const IndexPath& indexPath) override
        {
            properties = statProperties(nullptr, &screen, indexPath, book(7));
        }
        QObject screen;
        std::optional<QVariantMap> properties;
    };
    ShelfDelegate delegate;
    // forItem(4, 2) arrives as rowPos 2 and colPos 4, so forItem's first argument is what lands in
    // colPos.
    delegate.didSelectRow(nullptr, IndexPath::forItem(4, 2));
    ASSERT_TRUE(delegate.properties);
    EXPECT_EQ(delegate.properties->value(QStringLiteral("rowPos")), 2);
    EXPECT_EQ(delegate.properties->value(QStringLiteral("colPos")), 4);
}

TEST(BookAnalytics, BookAndNameResolution)
{
    QObject screen;
    setStatPage(&screen, QStringLiteral("书城"));
    QObject cellWithPage;
    setStatPage(&cellWithPage, QStringLiteral("排行"));
    setStatBookModel(&cellWithPage, book(3));
    QObject bareCell;

    struct Case {
        const char* name;
        const QObject* cell;
        const QObject* delegate;
        std::optional<BookListModel> book;
        std::optional<qint64> novelID; // none: nothing is sent
        std::optional<QString> pageName; // none: no "pageName" key
    };
    // Together the cases fix the order of resolution: the book argument beats the cell's stored
    // book, a book's Source page beats the cell's page, and the cell's page beats the screen's. A
    // book with id 0 counts as no book.
    const Case cases[] = {
        { "cell's own book", &cellWithPage, &screen, std::nullopt, 3, QStringLiteral("排行") },
        { "the argument wins over the cell's book", &cellWithPage, &screen, book(9), 9, QStringLiteral("排行") },
        { "screen's page when the cell has none", &bareCell, &screen, book(9), 9, QStringLiteral("书城") },
        { "no page anywhere", &bareCell, nullptr, book(9), 9, std::nullopt },
        { "a source wins even when its page is empty", &cellWithPage, &screen, sourcedBook(4, QString(), QStringLiteral("m")), 4, QString() },
        { "no book", &bareCell, &screen, std::nullopt, std::nullopt, std::nullopt },
        { "placeholder book with id 0", &bareCell, &screen, book(0), std::nullopt, std::nullopt },
        { "no responder at all", nullptr, nullptr, book(5), 5, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto properties = statProperties(c.cell, c.delegate, { 0, 1 }, c.book);
        ASSERT_EQ(properties.has_value(), c.novelID.has_value());
        if (!properties)
            continue;
        EXPECT_EQ(properties->value(QStringLiteral("novelID")).toLongLong(), *c.novelID);
        EXPECT_EQ(properties->contains(QStringLiteral("pageName")), c.pageName.has_value());
        if (c.pageName) {
            EXPECT_EQ(properties->value(QStringLiteral("pageName")).toString(), *c.pageName);
        }
    }
    // With no screen and no page, book_type still follows the status alone: "01" gives 连载 and an
    // empty status gives 完结.
    EXPECT_EQ(statProperties(&bareCell, nullptr, {}, book(1, QStringLiteral("01")))->value(QStringLiteral("book_type")),
        QStringLiteral("连载"));
    EXPECT_EQ(statProperties(&bareCell, nullptr, {}, book(1, QString()))->value(QStringLiteral("book_type")),
        QStringLiteral("完结"));
}

TEST(BookAnalytics, ContextValuesOfOtherKindsReadAsAbsent)
{
    QObject cell;
    setStatPage(&cell, QStringLiteral("书架"));
    EXPECT_EQ(statPage(&cell), QStringLiteral("书架"));
    setStatPage(&cell, std::nullopt);
    EXPECT_FALSE(statPage(&cell));
    // The context lives in dynamic properties on the object. A value of the wrong type, here an
    // int under the module key or a string under the book key, reads as absent and is not
    // converted.
    cell.setProperty("_moxStatModule", 12);
    EXPECT_FALSE(statModule(&cell));
    cell.setProperty("_moxStatBookModel", QStringLiteral("not a book"));
    EXPECT_FALSE(statBookModel(&cell));
    EXPECT_FALSE(statPage(nullptr));
}

TEST(BookAnalytics, EventsGoThroughTheStartedClientOnly)
{
    LocalContentService service;
    ASSERT_TRUE(service.isRunning());
    // Empties what the service has collected so far, so the counts below see only this test's
    // events.
    service.reset();
    QObject cell;
    stat(&cell, nullptr, { 0, 0 }, kShowBook, book(1)); // no client yet: nothing, no failure
    statDidSelect(&cell, nullptr, { 0, 0 }, book(1));

    QTemporaryDir dir;
    AnalyticsConfiguration configuration;
    configuration.collectorAddress = QUrl(service.baseUrl() + QStringLiteral("/collect"));
    configuration.queueFilePath = dir.filePath(QStringLiteral("events.jsonl"));
    configuration.flushIntervalMs = 10;
    AnalyticsClient* client = AnalyticsClient::start(configuration);

    stat(&cell, nullptr, { 1, 2 }, kShowBook, book(11));
    // statProperties still builds properties with no responder, but statDidSelect with a null cell
    // sends nothing. Of these three calls only books 11 and 13 arrive, so exactly two events are
    // expected.
    statDidSelect(nullptr, nullptr, { 1, 2 }, book(12)); // the cell left the screen
    statDidSelect(&cell, nullptr, { 1, 3 }, book(13));

    QJsonArray collected;
    ASSERT_TRUE(waitFor([&] {
        collected = service.collected();
        return collected.size() >= 2;
    }));
    // Events arrive in call order: the show event first, then the click with colPos 3.
    ASSERT_EQ(collected.size(), 2);
    const QJsonObject shown = collected[0].toObject();
    EXPECT_EQ(shown.value(QStringLiteral("event")).toString(), kShowBook);
    EXPECT_EQ(shown.value(QStringLiteral("properties")).toObject().value(QStringLiteral("novelID")).toInt(), 11);
    const QJsonObject clicked = collected[1].toObject();
    EXPECT_EQ(clicked.value(QStringLiteral("event")).toString(), kClickBook);
    EXPECT_EQ(clicked.value(QStringLiteral("properties")).toObject().value(QStringLiteral("colPos")).toInt(), 3);
    // The test owns the client returned by start and deletes it while the temporary directory
    // holding its queue file still exists.
    delete client;
}

} // namespace moxsdk
