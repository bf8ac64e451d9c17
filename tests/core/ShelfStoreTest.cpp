/*
 * Covers the shelf and browse-history storage through StoreFixture: the files and table
 * declarations the mapper writes, round trips of every column, and turning a server entry into a
 * row. It also covers insertBook's update rules, listing by current user, and reconciling the
 * local shelf with a server list. Further tests cover history trimming, text bound as values,
 * rejected column names, carrying rows from an earlier versioned file, and an unusable database.
 * The reconciliation tests share one fixture in which user 7 owns books 10, 11 and 12, each with
 * an archive folder, and user 8 owns book 20.
 */
#include "ManualClock.h"
#include "StoreFixture.h"

#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/db/ShelfReconciler.h"
#include "ReaderMoxSDK/core/db/ShelfRows.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <sqlite3.h>

namespace moxsdk {

namespace {

// A minimal row whose name is derived from the id, so book 10 is named 书10.
BookShelfDBModel shelfRow(qint64 userId, qint64 bookId, qint64 updateTimeValue = 0)
{
    BookShelfDBModel row;
    row.userId = userId;
    row.bookId = bookId;
    row.bookName = QStringLiteral("书") + QString::number(bookId);
    row.updateTimeValue = updateTimeValue;
    return row;
}

// Sets only the user, the book id and the last chapter's update time; everything else keeps its
// defaults.
BookShelfModel serverEntry(qint64 userId, qint64 bookId, qint64 updateTimeValue)
{
    BookShelfModel entry;
    entry.userId = userId;
    entry.book = BookListModel();
    entry.book->bookId = bookId;
    entry.lastUpdateChapter = LastUpdateChapter();
    entry.lastUpdateChapter->updateTimeValue = updateTimeValue;
    return entry;
}

// Sorted so comparisons ignore listing order. A failed select gives an empty list, the same as an
// empty shelf.
QList<qint64> bookIds(const std::optional<QList<BookShelfDBModel>>& rows)
{
    QList<qint64> ids;
    for (const BookShelfDBModel& row : rows.value_or(QList<BookShelfDBModel>()))
        ids.append(row.bookId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Reads what SQLite keeps of a table's declaration.
QString storedDeclaration(const QString& databasePath, const QString& table)
{
    sqlite3* db = nullptr;
    QString sql;
    // Opened read-only, so the check cannot create the file. An empty string comes back when the
    // file cannot be opened or has no such table.
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &statement, nullptr);
        const QByteArray name = table.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the name for the statement's use.
        sqlite3_bind_text(statement, 1, name.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    // Also runs after a failed open, since SQLite may return a handle even then; closing a null
    // handle does nothing.
    sqlite3_close(db);
    return sql;
}

// The folder holds a file, so removing it means removing a non-empty folder.
QString makeArchiveFolder(qint64 userId, qint64 bookId)
{
    const QString folder = SdkPaths::bookFolder(userId, bookId);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/book_") + QString::number(bookId));
    file.open(QIODevice::WriteOnly);
    file.write("archive");
    return folder;
}

} // namespace

using ShelfStore = StoreFixture;

TEST_F(ShelfStore, DatabaseFilesAndTablesAreDeclaredAsTheMapperKeepsThem)
{
    WCDBManager::insertBook(shelfRow(1, 10));
    WCDBManager::insertHistory(BrowseHistory { 10, QStringLiteral("书"), 1000 });

    // Each model has its own file under MoxSdkTables in the caches folder, named after the model
    // with a _v4 suffix.
    const QString folder = FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables/");
    const QString shelfFile = folder + QStringLiteral("ReaderMoxSDK.BookShelfDBModel_v4.sqlite");
    const QString historyFile = folder + QStringLiteral("ReaderMoxSDK.BrowseHistory_v4.sqlite");
    ASSERT_TRUE(QFileInfo::exists(shelfFile));
    ASSERT_TRUE(QFileInfo::exists(historyFile));

    // The exact stored text is pinned, including the type name INTERGER. SQLite gives any declared
    // type containing INT integer affinity, so these columns still store integers.
    EXPECT_EQ(storedDeclaration(shelfFile, QStringLiteral("TavBookShelf")),
        QStringLiteral("CREATE TABLE TavBookShelf(_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "userId INTERGER DEFAULT 0, categoryId INTERGER DEFAULT 0, progress INTERGER DEFAULT 0, "
                       "bookmarkChapter INTERGER DEFAULT 0, bookmarkTimeValue INTERGER DEFAULT 0, "
                       "bookId INTERGER DEFAULT 0, wordCount INTERGER DEFAULT 0, bookName TEXT DEFAULT NULL, "
                       "coverImageUrl TEXT DEFAULT NULL, introduction TEXT DEFAULT NULL, "
                       "authorPenname TEXT DEFAULT NULL, bookStatus TEXT DEFAULT NULL, "
                       "categoryName TEXT DEFAULT NULL, className TEXT DEFAULT NULL, channelName TEXT DEFAULT NULL, "
                       "chapterId INTERGER DEFAULT 0, updateTimeValue INTERGER DEFAULT 0, "
                       "chapterName TEXT DEFAULT NULL, lastReadTime DOUBLE DEFAULT 0.0, isRead INTERGER DEFAULT 0, "
                       "unReadChapterCount INTERGER DEFAULT 0)"));
    EXPECT_EQ(storedDeclaration(historyFile, QStringLiteral("TavBrowseHistory")),
        QStringLiteral("CREATE TABLE TavBrowseHistory(_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "bookId INTERGER DEFAULT 0, bookName TEXT DEFAULT NULL, updateTimeValue INTERGER DEFAULT 0)"));
}

TEST_F(ShelfStore, RowsRoundTripEveryColumn)
{
    BookShelfDBModel row = shelfRow(3, 42, 5000);
    row.categoryId = 2;
    row.progress = 37;
    row.wordCount = 123456;
    row.coverImageUrl = QStringLiteral("http://127.0.0.1/c.jpg");
    row.introduction = QStringLiteral("简介");
    row.authorPenname = QStringLiteral("作者");
    row.bookStatus = QStringLiteral("01");
    row.categoryName = QStringLiteral("玄幻");
    row.className = QStringLiteral("男生");
    row.channelName = QStringLiteral("频道");
    row.chapterId = 77;
    row.chapterName = QStringLiteral("第一章");
    row.lastReadTime = 1700000000000.0;
    row.isRead = false;
    row.unReadChapterCount = 4;
    ObjectTable<BookShelfDBModel>().insert(row);

    const auto found = WCDBManager::selectBook(42);
    ASSERT_TRUE(found);
    // Each schema column is read back through its property and compared with what was written, so
    // a column added to the schema is covered without changing this test.
    for (const TableSchema::Column& column : ObjectTable<BookShelfDBModel>::schema().columns()) {
        SCOPED_TRACE(column.name.toStdString());
        EXPECT_EQ(column.property.readOnGadget(&*found), column.property.readOnGadget(&row));
    }
}

TEST_F(ShelfStore, RowFromServerEntryTakesEachPartOrItsDefaults)
{
    const BookShelfModel full = BookShelfModel::fromJson(QJsonDocument::fromJson(R"({
        "userId": 7, "categoryId": 2, "progress": 40, "unReadChapterCount": 3,
        "book": {"id": 12, "wordCount": 900, "bookName": "书名", "cover": "http://127.0.0.1/c.jpg",
                 "introduction": "简介", "authorPenname": "作者", "bookStatus": "01", "categoryName": "玄幻",
                 "className": "男频", "channelName": "频道"},
        "bookmarkChapter": {"chapterId": 345},
        "lastUpdateChapter": {"updateTimeValue": 2000, "chapterName": "第九章"}})").object());
    // The names differ between the two shapes: book.id becomes bookId, cover becomes
    // coverImageUrl, and bookmarkChapter.chapterId becomes chapterId. The last chapter gives
    // updateTimeValue and chapterName, and the converted row is read, with no read time and
    // bookmarkChapter 0.
    const BookShelfDBModel row(full);
    EXPECT_EQ(row.userId, 7);
    EXPECT_EQ(row.categoryId, 2);
    EXPECT_EQ(row.progress, 40);
    EXPECT_EQ(row.unReadChapterCount, 3);
    EXPECT_EQ(row.bookId, 12);
    EXPECT_EQ(row.wordCount, 900);
    EXPECT_EQ(row.bookName, QStringLiteral("书名"));
    EXPECT_EQ(row.coverImageUrl, QStringLiteral("http://127.0.0.1/c.jpg"));
    EXPECT_EQ(row.introduction, QStringLiteral("简介"));
    EXPECT_EQ(row.authorPenname, QStringLiteral("作者"));
    EXPECT_EQ(row.bookStatus, QStringLiteral("01"));
    EXPECT_EQ(row.categoryName, QStringLiteral("玄幻"));
    EXPECT_EQ(row.className, QStringLiteral("男频"));
    EXPECT_EQ(row.channelName, QStringLiteral("频道"));
    EXPECT_EQ(row.chapterId, 345);
    EXPECT_EQ(row.updateTimeValue, 2000);
    EXPECT_EQ(row.chapterName, QStringLiteral("第九章"));
    EXPECT_EQ(row.lastReadTime, 0.0);
    EXPECT_TRUE(row.isRead);
    EXPECT_EQ(row.bookmarkChapter, 0);

    // With no book or chapter parts, the ids fall back to 0 and the name to empty.
    const BookShelfDBModel bare(BookShelfModel::fromJson(QJsonObject { { QStringLiteral("userId"), 7 } }));
    EXPECT_EQ(bare.bookId, 0);
    EXPECT_EQ(bare.chapterId, 0);
    EXPECT_TRUE(bare.bookName.isEmpty());
}

// No current user is set, so selectBook is expected to find a row whatever its user; an absent id
// finds nothing.
TEST_F(ShelfStore, SelectBookFindsTheRowOfAnyUserAndNothingWithoutAnId)
{
    WCDBManager::insertBook(shelfRow(8, 10));
    EXPECT_FALSE(WCDBManager::selectBook(std::nullopt));
    EXPECT_FALSE(WCDBManager::selectBook(11));
    ASSERT_TRUE(WCDBManager::selectBook(10));
    EXPECT_EQ(WCDBManager::selectBook(10)->userId, 8);
}

TEST_F(ShelfStore, InsertBookUpdateRules)
{
    struct Case {
        const char* name;
        qint64 storedUpdateTime;
        bool storedIsRead;
        qint64 newUpdateTime;
        bool expectedIsRead;
    };
    // The read mark is cleared only when the stored update time is non-zero and the synced one is
    // newer. So 1000 to 2000 clears it, 0 to 2000 does not, and an unread row stays unread.
    const Case cases[] = {
        { "newer chapter clears the read mark", 1000, true, 2000, false },
        { "unchanged chapter keeps the read mark", 1000, true, 1000, true },
        { "unchanged chapter keeps an unread mark", 1000, false, 1000, false },
        { "row stored before any sync never clears", 0, true, 2000, true },
        { "an unread mark is never set back by a sync", 1000, false, 3000, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the fixture setup again so each case starts from the same initial store.
        SetUp();
        setCurrentUser(1);
        BookShelfDBModel stored = shelfRow(1, 10, c.storedUpdateTime);
        stored.isRead = c.storedIsRead;
        stored.lastReadTime = 1600000000000.0;
        ObjectTable<BookShelfDBModel>().insert(stored);

        // The synced row differs in user, name, read time and read mark; the expectations below
        // show which of these replace the stored values.
        BookShelfDBModel synced = shelfRow(2, 10, c.newUpdateTime);
        synced.bookName = QStringLiteral("新名");
        synced.lastReadTime = 0;
        synced.isRead = true;
        WCDBManager::insertBook(synced);

        const auto rows = ObjectTable<BookShelfDBModel>().select();
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1);
        EXPECT_EQ(rows->first().isRead, c.expectedIsRead);
        // The stored read time survives a sync that carries 0, while the update time, name and
        // user come from the synced row.
        EXPECT_EQ(rows->first().lastReadTime, 1600000000000.0);
        EXPECT_EQ(rows->first().updateTimeValue, c.newUpdateTime);
        EXPECT_EQ(rows->first().bookName, QStringLiteral("新名"));
        EXPECT_EQ(rows->first().userId, 2) << "the book is taken over by the row's user";
    }
}

TEST_F(ShelfStore, ReadTimeMarksTheBookReadAndListsItFirst)
{
    setCurrentUser(1);
    BookShelfDBModel older = shelfRow(1, 10, 1000);
    older.lastReadTime = 1000.0;
    older.isRead = false;
    WCDBManager::insertBook(older);
    BookShelfDBModel newer = shelfRow(1, 11, 1000);
    newer.lastReadTime = 2000.0;
    WCDBManager::insertBook(newer);
    // Another user's book, which the listing must leave out, giving two rows.
    WCDBManager::insertBook(shelfRow(2, 12));

    auto listed = WCDBManager::selectAllBooks();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    // Listed by read time, newest first, so 2000 comes before 1000.
    EXPECT_EQ(listed->at(0).bookId, 11);

    ManualClock clock;
    const QDateTime readAt(QDate(2025, 5, 6), QTime(7, 8, 9, 999));
    clock.setCurrentDateTime(readAt);
    WCDBManager::updateReadTime(10);
    WCDBManager::updateReadTime(99); // not on the shelf: nothing happens
    listed = WCDBManager::selectAllBooks();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    EXPECT_EQ(listed->at(0).bookId, 10);
    EXPECT_TRUE(listed->at(0).isRead);
    // updateReadTime marks the book read and stores the clock in milliseconds built from whole
    // seconds, so the 999 milliseconds of the set time are dropped.
    EXPECT_EQ(listed->at(0).lastReadTime, double(readAt.toSecsSinceEpoch()) * 1000.0) << "whole seconds of the clock";
}

TEST_F(ShelfStore, NoCurrentUserListsNothingAndReconcilesWithoutDeleting)
{
    WCDBManager::insertBook(shelfRow(5, 10));
    // The fallback holds one row, so a failed select would show as size 1 and only a real empty
    // list passes.
    EXPECT_EQ(WCDBManager::selectAllBooks().value_or(QList<BookShelfDBModel> { shelfRow(0, 1) }).size(), 0);

    // Without a current user, a complete list deletes nothing but still adds its entries; the
    // default entry adds a row for book 0.
    EXPECT_EQ(WCDBManager::filterRemoveLocalBook({ serverEntry(6, 11, 0), BookShelfModel() }, ShelfListCompleteness::Complete),
        ShelfReconciliation::Reconciled);
    EXPECT_EQ(bookIds(ObjectTable<BookShelfDBModel>().select()), (QList<qint64> { 0, 10, 11 }));
}

class ShelfReconciliationTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        setCurrentUser(7);
        // Every book gets update time 1000 and an archive folder, so the tests can see rows and
        // folders being removed.
        for (qint64 bookId : { 10, 11, 12 }) {
            WCDBManager::insertBook(shelfRow(7, bookId, 1000));
            m_folders.append(makeArchiveFolder(7, bookId));
        }
        WCDBManager::insertBook(shelfRow(8, 20)); // another user's book stays
    }

    // Book 11 comes back with a newer chapter, 2000 against 1000, and book 13 is new; books 10 and
    // 12 are missing.
    QList<BookShelfModel> serverShelf() const { return { serverEntry(7, 11, 2000), serverEntry(7, 13, 1000) }; }

    QStringList m_folders;
};

TEST_F(ShelfReconciliationTest, CompleteListRemovesMissingBooksWithTheirFolders)
{
    EXPECT_EQ(WCDBManager::filterRemoveLocalBook(serverShelf(), ShelfListCompleteness::Complete),
        ShelfReconciliation::Reconciled);
    // Books 10 and 12 go along with their folders, 11 keeps its folder, 13 is added, and user 8's
    // book 20 stays.
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 11, 13 }));
    EXPECT_TRUE(WCDBManager::selectBook(20));
    EXPECT_FALSE(QFileInfo::exists(m_folders[0]));
    EXPECT_TRUE(QFileInfo::exists(m_folders[1]));
    EXPECT_FALSE(QFileInfo::exists(m_folders[2]));
    EXPECT_FALSE(WCDBManager::selectBook(11)->isRead) << "book 11 got a newer chapter";
}

// A list not known to be whole refreshes the books it names and removes none.
TEST_F(ShelfReconciliationTest, IncompleteListRemovesNothing)
{
    EXPECT_EQ(WCDBManager::filterRemoveLocalBook(serverShelf(), ShelfListCompleteness::Partial),
        ShelfReconciliation::Reconciled);
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 10, 11, 12, 13 }));
    for (const QString& folder : m_folders)
        EXPECT_TRUE(QFileInfo::exists(folder));
    EXPECT_FALSE(WCDBManager::selectBook(11)->isRead) << "book 11 got a newer chapter";
}

// Removing "this user's row of a book" leaves the row when another device
// user holds it; all of a filter's conditions must hold.
TEST_F(ShelfReconciliationTest, RowsAreRemovedOnlyForTheirOwnUser)
{
    ObjectTable<BookShelfDBModel> table;
    // Each remove must match both user and book. These two pairs match no row, so remove reports
    // success without deleting anything.
    EXPECT_TRUE(table.remove(usersShelfRowOfBook(7, 20)));
    EXPECT_TRUE(table.remove(usersShelfRowOfBook(8, 10)));
    EXPECT_EQ(table.select({ .where = usersShelfRowOfBook(8, 20) })->size(), 1);
    EXPECT_EQ(table.select({ .where = usersShelfRowOfBook(7, 20) })->size(), 0);
    // All four fixture rows remain.
    EXPECT_EQ(table.select()->size(), 4);
    EXPECT_TRUE(table.remove(usersShelfRowOfBook(8, 20)));
    EXPECT_EQ(table.select()->size(), 3);
    // A condition column that is not a plain column name makes remove fail outright and leaves the
    // table unchanged.
    EXPECT_FALSE(table.remove(shelfRowsOfBook(10).alsoWhere(QStringLiteral("userId OR 1=1"), 7)));
    EXPECT_EQ(table.select()->size(), 3);
}

// Books a shelf write changed while the list was on its way keep their rows
// as they are: not removed when missing (10), not refreshed when listed (11).
TEST_F(ShelfReconciliationTest, BooksLeftAloneKeepTheirRows)
{
    // Scoped to user 7 and leaves books 10 and 11 untouched. Book 12 is still removed and book 13
    // added.
    const ShelfListScope scope { 7, { 10, 11 } };
    EXPECT_EQ(WCDBManager::filterRemoveLocalBook(serverShelf(), ShelfListCompleteness::Complete, scope),
        ShelfReconciliation::Reconciled);
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 10, 11, 13 }));
    EXPECT_TRUE(QFileInfo::exists(m_folders[0]));
    EXPECT_FALSE(QFileInfo::exists(m_folders[2]));
    EXPECT_EQ(WCDBManager::selectBook(11)->updateTimeValue, 1000) << "not refreshed";
    EXPECT_TRUE(WCDBManager::selectBook(11)->isRead);
}

// A list read for another device user than the current one changes nothing,
// whether it is whole or not.
TEST_F(ShelfReconciliationTest, ListOfAnotherUserChangesNothing)
{
    for (ShelfListCompleteness completeness : { ShelfListCompleteness::Complete, ShelfListCompleteness::Partial }) {
        // The scope names user 8 while user 7 is current, so the result is OtherUser: book 13 is
        // not added and no row or folder changes.
        EXPECT_EQ(WCDBManager::filterRemoveLocalBook(serverShelf(), completeness, { 8, {} }),
            ShelfReconciliation::OtherUser);
        EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 10, 11, 12 }));
        EXPECT_FALSE(WCDBManager::selectBook(13));
        EXPECT_EQ(WCDBManager::selectBook(20)->userId, 8);
        for (const QString& folder : m_folders)
            EXPECT_TRUE(QFileInfo::exists(folder));
    }
}

TEST_F(ShelfReconciliationTest, FailureAtAnyStepLeavesTheOldShelf)
{
    // Steps: two deletes (10, 12), then two upserts (11, 13).
    for (int failingStep = 0; failingStep < 4; ++failingStep) {
        SCOPED_TRACE(failingStep);
        int step = 0;
        // The gate is called once per step and counts it. Returning false at the chosen step makes
        // the reconciler stop and report Failed.
        const ShelfReconciler reconciler([&] { return step++ != failingStep; });
        const QList<BookShelfDBModel> rows { BookShelfDBModel(serverShelf()[0]), BookShelfDBModel(serverShelf()[1]) };
        EXPECT_EQ(reconciler.reconcile(rows, ShelfListCompleteness::Complete), ShelfReconciliation::Failed);
        // Nothing of the failed run remains: the rows, book 11's read mark and every folder are as
        // before. Even a failure at the second delete keeps book 10's folder, so folders go only
        // after every step succeeds.
        EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 10, 11, 12 }));
        EXPECT_TRUE(WCDBManager::selectBook(11)->isRead);
        for (const QString& folder : m_folders)
            EXPECT_TRUE(QFileInfo::exists(folder));
    }
}

TEST_F(ShelfStore, HistoryKeepsOneRowPerBookAndListsTheTwentyNewest)
{
    for (qint64 bookId = 1; bookId <= 25; ++bookId)
        WCDBManager::insertHistory(BrowseHistory { bookId, QStringLiteral("书"), 1000 * bookId });
    // Book 3 is written again with a later time. The table keeps one row for it, now at 99000.
    WCDBManager::insertHistory(BrowseHistory { 3, QStringLiteral("书"), 99000 }); // reopened
    // An absent history entry is ignored.
    WCDBManager::insertHistory(std::nullopt);

    const auto history = WCDBManager::selectHistory();
    ASSERT_TRUE(history);
    // Only the 20 newest by update time are listed: book 3 first at 99000, then books 25 down to 7
    // (25 minus 18). All 25 rows stay stored.
    ASSERT_EQ(history->size(), 20);
    EXPECT_EQ(history->at(0).bookId, 3);
    EXPECT_EQ(history->at(0).updateTimeValue, 99000);
    EXPECT_EQ(history->at(1).bookId, 25);
    EXPECT_EQ(history->at(19).bookId, 7);
    EXPECT_EQ(ObjectTable<BrowseHistory>().select()->size(), 25);
}

TEST_F(ShelfStore, HostileTextIsStoredVerbatimAndNeverRunAsSql)
{
    // Text made of quotes, semicolons, SQL keywords and path parts.
    const QStringList attacks = {
        QStringLiteral("x'); DROP TABLE TavBookShelf; --"),
        QStringLiteral("1 OR 1=1"),
        QStringLiteral("../../../../etc/passwd"),
        QStringLiteral("\" ; DELETE FROM TavBookShelf; \""),
    };
    setCurrentUser(1);
    qint64 bookId = 1;
    // Each text is used as the book name, the chapter name and the history name.
    for (const QString& attack : attacks) {
        BookShelfDBModel row = shelfRow(1, bookId++);
        row.bookName = attack;
        row.chapterName = attack;
        WCDBManager::insertBook(row);
        WCDBManager::insertHistory(BrowseHistory { row.bookId, attack, 1000 });
    }
    const auto rows = WCDBManager::selectAllBooks();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), attacks.size());
    QStringList names;
    for (const BookShelfDBModel& row : *rows)
        names.append(row.bookName);
    for (const QString& attack : attacks)
        EXPECT_TRUE(names.contains(attack));
    // Every insert landed and both tables still exist, so the text was stored as values.
    EXPECT_EQ(WCDBManager::selectHistory()->size(), attacks.size());
}

TEST_F(ShelfStore, QueriesOnUnknownColumnsFailInsteadOfRunning)
{
    WCDBManager::insertBook(shelfRow(1, 10));
    ObjectTable<BookShelfDBModel> table;
    // Where and order columns that are not plain column names make select return nothing and
    // remove fail, and the single row remains.
    EXPECT_FALSE(table.select({ .where = RowFilter { QStringLiteral("1=1 OR bookId"), 10 } }));
    EXPECT_FALSE(table.select({ .orderBy = RowOrder { QStringLiteral("bookId; DROP TABLE TavBookShelf") } }));
    EXPECT_FALSE(table.remove({ QStringLiteral("bookId OR 1=1 --"), 0 }));
    EXPECT_EQ(table.select()->size(), 1);
}

namespace {

// Writes an earlier versioned shelf file from raw SQL. A failed ASSERT here returns only from this
// helper, not from the test.
void makeEarlierShelfFile(int version, const char* sql)
{
    const QString folder = FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/ReaderMoxSDK.BookShelfDBModel_v%1.sqlite").arg(version);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

TEST_F(ShelfStore, RowsOfTheNewestEarlierVersionAreCarriedIntoANewFile)
{
    // Version 2 holds book 99, which must not appear, because only the newest earlier file,
    // version 3, is carried.
    makeEarlierShelfFile(2, "CREATE TABLE TavBookShelf(_id INTEGER PRIMARY KEY AUTOINCREMENT, userId INTEGER, bookId INTEGER);"
                            "INSERT INTO TavBookShelf(userId, bookId) VALUES(7, 99);");
    // Version 3 has a column the current table lacks, is missing most current columns, and holds
    // book 10 twice.
    makeEarlierShelfFile(3, "CREATE TABLE TavBookShelf(_id INTEGER PRIMARY KEY AUTOINCREMENT, userId INTERGER,"
                            " bookId INTERGER, bookName TEXT, retiredColumn TEXT);"
                            "INSERT INTO TavBookShelf(userId, bookId, bookName, retiredColumn) VALUES"
                            " (7, 10, 'old', 'x'), (7, 11, '乙', 'y'), (7, 10, '甲', 'z');");
    setCurrentUser(7);
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 10, 11 }));
    const auto book = WCDBManager::selectBook(10);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->bookName, QStringLiteral("甲")) << "the later of two rows of one book wins";
    // Columns absent from the earlier file take their defaults.
    EXPECT_EQ(book->chapterId, 0);
    EXPECT_EQ(book->lastReadTime, 0.0);

    // A later write must not import the earlier file again, which would list its books twice.
    WCDBManager::insertBook(shelfRow(7, 12));
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 10, 11, 12 })) << "carried only once";
}

TEST_F(ShelfStore, AnUnusableEarlierFileLeavesAnEmptyShelf)
{
    // The earlier file has no shelf table. It is ignored, and the new file starts empty but
    // usable.
    makeEarlierShelfFile(3, "CREATE TABLE Unrelated(x INTEGER);");
    setCurrentUser(7);
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), QList<qint64>());
    WCDBManager::insertBook(shelfRow(7, 12));
    EXPECT_EQ(bookIds(WCDBManager::selectAllBooks()), (QList<qint64> { 12 }));
}

TEST_F(ShelfStore, AnUnusableDatabaseGivesNothingAndChangesNothing)
{
    // A folder where the database files belong: SQLite cannot open them.
    const QString folder = FileSystemPaths::caches() + QStringLiteral("/MoxSdkTables/");
    // A directory at each database path makes every open fail.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("ReaderMoxSDK.BookShelfDBModel_v4.sqlite")));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("ReaderMoxSDK.BrowseHistory_v4.sqlite")));
    setCurrentUser(7);
    const QString folderOfBook = makeArchiveFolder(7, 10);

    // None of these writes can be seen afterwards. Reads return no result rather than an empty
    // list, and reconciliation reports Failed without touching the book's folder.
    WCDBManager::insertBook(shelfRow(7, 10));
    WCDBManager::updateReadTime(10);
    WCDBManager::insertHistory(BrowseHistory { 10, QStringLiteral("书"), 1000 });
    EXPECT_FALSE(WCDBManager::selectBook(10));
    EXPECT_FALSE(WCDBManager::selectAllBooks());
    EXPECT_FALSE(WCDBManager::selectHistory());
    EXPECT_EQ(WCDBManager::filterRemoveLocalBook({}, ShelfListCompleteness::Complete), ShelfReconciliation::Failed);
    EXPECT_TRUE(QFileInfo::exists(folderOfBook));
}

} // namespace moxsdk
