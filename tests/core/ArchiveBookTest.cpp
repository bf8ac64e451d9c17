/*
 * Tests ArchiveBook, which keeps chapters and reading documents as keyed-archive files in a
 * <user>/<book> folder under the SDK root, using the current user. Models are saved through
 * saveToLocal and updateReadModel. Reading uses an ArchiveBook for a book id whose file name comes
 * from setChapterId or from the type being read, and missing, mismatched or unreadable files read
 * as empty.
 */
#include "StoreFixture.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QDirIterator>
#include <QFileInfo>

namespace moxsdk {

namespace {

// A chapter with a fixed name; only the ids and the content vary.
ChapterModel chapter(qint64 bookId, qint64 chapterId, const QString& content)
{
    ChapterModel model;
    model.bookId = bookId;
    model.chapterId = chapterId;
    model.chapterName = QStringLiteral("第一章");
    model.chapterContent = content;
    return model;
}

// Without a chapter id the document has no reading record, which updateReadModel treats as having
// no position.
ReaderModel readerDocument(qint64 bookId, const QString& bookName, std::optional<qint64> chapterId)
{
    ReaderModel document;
    document.bookListModel = BookListModel();
    document.bookListModel->bookId = bookId;
    document.bookListModel->bookName = bookName;
    if (chapterId) {
        document.readerRecord = ReaderRecordModel();
        document.readerRecord->pageNum = 3;
        document.readerRecord->chapterListModel = ChapterList();
        document.readerRecord->chapterListModel->chapterId = *chapterId;
    }
    return document;
}

QStringList filesUnderRoot()
{
    QStringList files;
    // Lists every file below the root as a path relative to it, sorted, so tests can compare the
    // whole tree.
    QDirIterator it(SdkPaths::kSdkRootPath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next().mid(SdkPaths::kSdkRootPath().size() + 1));
    files.sort();
    return files;
}

} // namespace

using ArchiveStore = StoreFixture;

TEST_F(ArchiveStore, ChaptersLandInTheCurrentUsersBookFolder)
{
    // Saved as user 0, as the tree below shows.
    chapter(12, 345, QStringLiteral("甲")).saveToLocal();
    setCurrentUser(7);
    chapter(12, 345, QStringLiteral("乙")).saveToLocal();
    EXPECT_EQ(filesUnderRoot(), (QStringList { QStringLiteral("0/12/345"), QStringLiteral("7/12/345") }));

    ArchiveBook archive(12);
    archive.setChapterId(345);
    // Reads from the current user's folder, 7, so it gets the second content.
    const auto read = archive.unarchiverWithClass<ChapterModel>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->chapterContent, QStringLiteral("乙"));
    EXPECT_EQ(read->chapterName, QStringLiteral("第一章"));

    chapter(12, 345, QStringLiteral("丙")).saveToLocal();
    // The same ArchiveBook object sees the overwrite, so the file is read again on each call.
    EXPECT_EQ(archive.unarchiverWithClass<ChapterModel>()->chapterContent, QStringLiteral("丙"));
}

TEST_F(ArchiveStore, BookArchiveIsNamedAfterTheBookAndReadBack)
{
    readerDocument(12, QStringLiteral("书"), 99).updateReadModel();
    ArchiveBook archive(12);
    // The chapter id set here is not used for a ReaderModel; chapter_id shows that book_12 is read
    // instead.
    archive.setChapterId(1);
    const auto document = archive.unarchiverWithClass<ReaderModel>();
    EXPECT_EQ(archive.chapter_id(), QStringLiteral("book_12"));
    ASSERT_TRUE(document);
    ASSERT_TRUE(document->readerRecord && document->readerRecord->chapterListModel);
    EXPECT_EQ(document->readerRecord->chapterListModel->chapterId, 99);
    EXPECT_EQ(document->readerRecord->pageNum, 3);
    EXPECT_EQ(document->bookListModel->bookName, QStringLiteral("书"));

    ArchiveBook record(12);
    // Writing a ReaderRecordModel switches the name to record_12 and creates that file in user 0's
    // folder.
    record.readKeyedArchiver(ReaderRecordModel());
    EXPECT_EQ(record.chapter_id(), QStringLiteral("record_12"));
    EXPECT_TRUE(QFileInfo::exists(SdkPaths::kSdkRootPath() + QStringLiteral("/0/12/record_12")));
}

TEST_F(ArchiveStore, MissingOrForeignArchivesReadAsNothing)
{
    ArchiveBook archive(12);
    archive.setChapterId(7);
    EXPECT_FALSE(archive.unarchiverWithClass<ChapterModel>());

    QDir().mkpath(SdkPaths::bookFolder(0, 12));
    // A valid archive that holds a list instead of a chapter must also read as nothing.
    ASSERT_TRUE(KeyedArchiver::archiveRootObject(QVariantList { 1, 2 }, SdkPaths::bookFolder(0, 12) + QStringLiteral("/7")));
    EXPECT_FALSE(archive.unarchiverWithClass<ChapterModel>());

    QFile garbage(SdkPaths::bookFolder(0, 12) + QStringLiteral("/book_12"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not an archive");
    garbage.close();
    EXPECT_FALSE(archive.unarchiverWithClass<ReaderModel>());
}

TEST_F(ArchiveStore, RemoveBookDeletesOnlyThatBooksFolder)
{
    setCurrentUser(7);
    chapter(12, 1, QStringLiteral("甲")).saveToLocal();
    chapter(13, 1, QStringLiteral("乙")).saveToLocal();
    ArchiveBook::removeBook(12);
    ArchiveBook::removeBook(99); // no folder: nothing happens
    EXPECT_EQ(filesUnderRoot(), (QStringList { QStringLiteral("7/13/1") }));

    // Puts a plain file where book 14's folder would be.
    QFile stray(SdkPaths::bookFolder(7, 14));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    ArchiveBook::removeBook(14);
    EXPECT_FALSE(QFileInfo::exists(SdkPaths::bookFolder(7, 14))) << "a file in the folder's place goes too";
    // Once the stray file is gone, saving recreates the folder normally.
    chapter(14, 1, QStringLiteral("丙")).saveToLocal();
    EXPECT_EQ(filesUnderRoot(), (QStringList { QStringLiteral("7/13/1"), QStringLiteral("7/14/1") }));
}

TEST_F(ArchiveStore, UpdateReadModelMovesTheShelfRowOnlyWithAPosition)
{
    setCurrentUser(7);
    BookShelfDBModel row;
    row.userId = 7;
    row.bookId = 12;
    row.chapterId = 1;
    row.isRead = false;
    WCDBManager::insertBook(row);

    // Without a reading position, the shelf row keeps chapter 1 and stays unread.
    readerDocument(12, QStringLiteral("书"), std::nullopt).updateReadModel();
    EXPECT_EQ(WCDBManager::selectBook(12)->chapterId, 1);
    EXPECT_FALSE(WCDBManager::selectBook(12)->isRead);

    readerDocument(12, QStringLiteral("书"), 345).updateReadModel();
    const auto updated = WCDBManager::selectBook(12);
    EXPECT_EQ(updated->chapterId, 345);
    EXPECT_TRUE(updated->isRead);
    // The read time is checked only to be set, that is, positive.
    EXPECT_GT(updated->lastReadTime, 0.0);

    readerDocument(40, QStringLiteral("不在书架"), 5).updateReadModel(); // archive only
    EXPECT_FALSE(WCDBManager::selectBook(40));
    EXPECT_TRUE(QFileInfo::exists(SdkPaths::kSdkRootPath() + QStringLiteral("/7/40/book_40")));
}

TEST_F(ArchiveStore, HostileBookNamesNeverShapeAPath)
{
    const QStringList names = { QStringLiteral("../../../escape"), QStringLiteral("/etc/passwd"),
        QStringLiteral("a/../../b"), QStringLiteral("..") };
    qint64 bookId = 1;
    for (const QString& name : names)
        readerDocument(bookId++, name, 1).updateReadModel();
    // Files are named after book ids, so whatever the name is, each book ends up as book_<id>
    // inside its own folder.
    EXPECT_EQ(filesUnderRoot(),
        (QStringList { QStringLiteral("0/1/book_1"), QStringLiteral("0/2/book_2"), QStringLiteral("0/3/book_3"),
            QStringLiteral("0/4/book_4") }));
    // Nothing may appear outside the root either.
    EXPECT_FALSE(QFileInfo::exists(FileSystemPaths::documents() + QStringLiteral("/escape")));
}

} // namespace moxsdk
