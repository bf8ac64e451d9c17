// A kept bookmark (a place the service has not taken yet) that cannot be
// read, cannot be replaced on disk, or belongs to a removed book never
// undoes what the user did, in this run or the next.
#include "RegisteredShelfFixture.h"
#include "ServiceShelf.h"

#include "ReaderMoxSDK/books/shelf/BookManageViewController.h"
#include "ReaderMoxSDK/core/db/WCDBManager.h"
#include "ReaderMoxSDK/core/shelf/PendingBookmarks.h"
#include "ReaderMoxSDK/platform/ui/NavigationBar.h"
#include "ReaderMoxSDK/platform/ui/list/TableView.h"
#include "ReaderMoxSDK/platform/ui/refresh/RefreshHeader.h"
#include "ReaderMoxSDK/platform/ui/views/PopupMenu.h"

#include <QFile>
#include <QJsonDocument>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace moxsdk {

namespace {

// A file or folder nobody may change, not even root, for as long as it lives.
class Immutable {
public:
    explicit Immutable(const QString& path)
        : m_path(path)
    {
        m_set = setFlag(true);
    }
    ~Immutable()
    {
        if (m_set)
            setFlag(false);
    }
    bool isSet() const { return m_set; }

private:
    bool setFlag(bool on) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_set = false;
};

class KeptBookmarkFixture : public RegisteredShelfFixture {
protected:
    QString bookmarkFile() const { return SdkPaths::bookFolder(m_userId, kBookId) + QStringLiteral("/bookmark"); }
    void refuseBookmarks()
    {
        service.setFault({ { "path", kBookmarkPath }, { "code", 3 }, { "msg", "稍后再试" } });
        // The shelf's list and removals are answered as usual.
        service.setFault({ { "path", kBookmarkPath + QStringLiteral("list/") }, { "delayMs", 1 } });
        service.setFault({ { "path", kBookmarkPath + QStringLiteral("remove/") }, { "delayMs", 1 } });
    }
    // The place the reader posts when it goes, answered before this returns.
    void postPlace(qint64 chapterId)
    {
        PendingBookmarks::shared().post({ kBookId, chapterId, 0 });
        awaitWrites();
    }
    // The next start, with the shelf tab on screen after its sync.
    void restartOnTheShelf()
    {
        restart();
        if (HasFatalFailure())
            return;
        kit().openTavSdkFromViewController(host);
        ASSERT_NE(shelf(), nullptr);
        awaitShelfSync();
    }
    // The chapters of the bookmark posts the service received, oldest first.
    QList<qint64> postedChapters()
    {
        QList<qint64> chapters;
        for (const QJsonValue& request : service.requests()) {
            const QJsonObject object = request.toObject();
            const QString path = object.value(QStringLiteral("path")).toString();
            if (!path.contains(kBookmarkPath) || path.contains(QStringLiteral("/list/")) || path.contains(QStringLiteral("/remove/")))
                continue;
            const QJsonObject body = QJsonDocument::fromJson(object.value(QStringLiteral("body")).toString().toUtf8()).object();
            chapters.append(body.value(QStringLiteral("bookmarkChapter")).toObject().value(QStringLiteral("chapterId")).toInteger());
        }
        return chapters;
    }
};

struct UnreadableFile {
    const char* name;
    QByteArray content;

    friend void PrintTo(const UnreadableFile& c, std::ostream* os) { *os << c.name; }
};

class UnreadableKeptBookmark : public KeptBookmarkFixture, public ::testing::WithParamInterface<UnreadableFile> { };
class KeptBookmarkTest : public KeptBookmarkFixture { };

} // namespace

// A kept bookmark that cannot be read counts as none: the next start drops
// it, sends nothing, and the shelf follows the service's place of the book.
TEST_P(UnreadableKeptBookmark, GoesAndTheShelfFollowsTheService)
{
    openShelfWithTheBookmarkAtChapter2();
    if (HasFatalFailure())
        return;
    // The device holds a later place than the service, with a file for it
    // that cannot be read.
    BookShelfDBModel row = *WCDBManager::selectBook(kBookId);
    row.chapterId = chapterIdOf(5);
    row.unReadChapterCount = 35;
    WCDBManager::insertBook(row);
    ASSERT_TRUE(QDir().mkpath(SdkPaths::bookFolder(m_userId, kBookId)));
    QFile file(bookmarkFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();

    restartOnTheShelf();
    if (HasFatalFailure())
        return;

    EXPECT_FALSE(QFile::exists(bookmarkFile()));
    EXPECT_TRUE(postedChapters().size() == 1) << "only the service's own place was ever posted";
    EXPECT_EQ(WCDBManager::selectBook(kBookId)->chapterId, chapterIdOf(2));
    EXPECT_TRUE(waitFor([&] { return firstStatus() == QStringLiteral("38章未读"); })) << firstStatus().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableKeptBookmark,
    ::testing::Values(UnreadableFile { "empty", "" },
        UnreadableFile { "truncated", R"({"bookId":1011,"chapterId":101100005,"prog)" },
        UnreadableFile { "notJson", "chapter 5, page 1" },
        UnreadableFile { "anotherFormat", R"([1011,101100005,0])" },
        UnreadableFile { "textFields", R"({"bookId":"1011","chapterId":"101100005","progress":"0"})" },
        UnreadableFile { "anotherBook", R"({"bookId":1012,"chapterId":101200005,"progress":0})" }),
    [](const ::testing::TestParamInfo<UnreadableFile>& info) { return std::string(info.param.name); });

// The book's folder refuses writes between an older refused place and a
// newer taken one: the older one never goes again, and the service stays at
// the newer place after the next config and a sync. Where the old file
// cannot be changed either, that holds for the rest of the run.
TEST_F(KeptBookmarkTest, AnOlderPlaceNeverFollowsANewerOneThatCouldNotBeKept)
{
    const struct {
        const char* name;
        bool fileUnchangeable;
    } cases[] = {
        { "folder refuses", false },
        { "folder and file refuse", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service.reset();
        QDir(SdkPaths::kSdkRootPath()).removeRecursively();
        bool posted = false;
        AddBookShelf::post({ kBookId, chapterIdOf(2), 0 }, nullptr, [&](bool added) { posted = added; });
        ASSERT_TRUE(waitFor([&] { return posted; }));

        refuseBookmarks();
        postPlace(chapterIdOf(3));
        ASSERT_TRUE(QFile::exists(bookmarkFile()));
        comeUp();
        {
            Immutable folder(SdkPaths::bookFolder(m_userId, kBookId));
            std::optional<Immutable> file;
            if (c.fileUnchangeable)
                file.emplace(bookmarkFile());
            if (!folder.isSet() || (file && !file->isSet()))
                GTEST_SKIP() << "this file system cannot make a folder unwritable";
            postPlace(chapterIdOf(5));
            EXPECT_EQ(serviceBookmark(m_userId, kBookId), (ServiceBookmark { chapterIdOf(5), 0 }));
            PendingBookmarks::shared().resendAll();
            awaitWrites();
        }
        if (!c.fileUnchangeable) {
            // What the next start reads holds no older place.
            QFile file(bookmarkFile());
            EXPECT_TRUE(!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty());
        }

        kit().config(QStringLiteral("mox-demo"), QStringLiteral("demo-secret"), std::nullopt);
        awaitShelfSync();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(serviceBookmark(m_userId, kBookId), (ServiceBookmark { chapterIdOf(5), 0 }));
        EXPECT_EQ(postedChapters(), (QList<qint64> { chapterIdOf(2), chapterIdOf(3), chapterIdOf(5) }));
        EXPECT_TRUE(PendingBookmarks::shared().pendingBooks(m_userId).isEmpty());
    }
}

namespace {

enum class WhileTheRemovalIsSlow { ShelfPulled, Killed };

class RemovedBookWithAKeptBookmark : public KeptBookmarkFixture, public ::testing::WithParamInterface<WhileTheRemovalIsSlow> {
protected:
    // Batch manage from the shelf's menu, the first book selected and "删除" tapped.
    BookManageViewController* removeTheFirstBook()
    {
        click(shelf()->btnMore());
        PopupMenu* menu = shelf()->dropMenu();
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return nullptr;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->rowRect(int(menu->titles().indexOf(QStringLiteral("批量管理")))).center());
        auto* manage = qobject_cast<BookManageViewController*>(shelf()->navigationController()->topViewController());
        EXPECT_NE(manage, nullptr);
        if (!manage || !waitFor([&] { return manage->view()->isVisible(); }))
            return nullptr;
        TableView* table = manage->manageTv();
        table->layoutIfNeeded();
        click(table->cellForRow({ 0, 0 }));
        click(manage->btnDel());
        return manage;
    }
};

} // namespace

// A book whose last place the service refused is removed in batch manage
// while the removal's answer is slow: neither the shelf's sync meanwhile nor
// the next start after a kill before the answer sends that place again (its
// add would put the book back), so the book ends on neither shelf.
TEST_P(RemovedBookWithAKeptBookmark, StaysRemoved)
{
    openShelfWithTheBookmarkAtChapter2();
    if (HasFatalFailure())
        return;
    refuseBookmarks();
    postPlace(chapterIdOf(3));
    ASSERT_TRUE(PendingBookmarks::shared().pendingBooks(m_userId).contains(kBookId));
    comeUp();
    service.setFault({ { "path", kBookmarkPath + QStringLiteral("remove/") }, { "delayMs", 2500 } });

    BookManageViewController* manage = removeTheFirstBook();
    ASSERT_NE(manage, nullptr);
    ASSERT_TRUE(waitFor([&] { return requestCount(QStringLiteral("/collect/book/remove/")) == 1; }));
    if (GetParam() == WhileTheRemovalIsSlow::ShelfPulled) {
        click(shelf()->navigationController()->navigationBar()->backButton());
        ASSERT_TRUE(waitFor([&] { return shelf()->view()->isVisible(); }));
        RefreshHeader::of(shelf()->collectionView())->beginRefreshing();
        awaitShelfSync();
        if (HasFatalFailure())
            return;
    }
    restartOnTheShelf();
    if (HasFatalFailure())
        return;

    EXPECT_EQ(postedChapters(), (QList<qint64> { chapterIdOf(2), chapterIdOf(3) }));
    EXPECT_FALSE(serviceBookmark(m_userId, kBookId).has_value()) << "on the service's shelf";
    EXPECT_FALSE(WCDBManager::selectBook(kBookId).has_value()) << "on the device's shelf";
    EXPECT_TRUE(shelf()->bookshelfs().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Removal, RemovedBookWithAKeptBookmark,
    ::testing::Values(WhileTheRemovalIsSlow::ShelfPulled, WhileTheRemovalIsSlow::Killed),
    [](const ::testing::TestParamInfo<WhileTheRemovalIsSlow>& info) {
        return std::string(info.param == WhileTheRemovalIsSlow::ShelfPulled ? "ShelfPulled" : "Killed");
    });

} // namespace moxsdk
