#pragma once

#include <QObject>
#include <QString>

namespace moxsdk {

class BookShelfModel;

// A row of the shelf table. The device keeps one row per book: a book added
// by another device user is taken over by the current one.
struct BookShelfDBModel {
    Q_GADGET
    Q_CLASSINFO("table", "TavBookShelf")
    Q_CLASSINFO("version", "4")
    Q_CLASSINFO("unique", "bookId")
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(qint64 categoryId MEMBER categoryId)
    Q_PROPERTY(qint64 progress MEMBER progress)
    Q_PROPERTY(qint64 bookmarkChapter MEMBER bookmarkChapter)
    Q_PROPERTY(qint64 bookmarkTimeValue MEMBER bookmarkTimeValue)
    Q_PROPERTY(qint64 bookId MEMBER bookId)
    Q_PROPERTY(qint64 wordCount MEMBER wordCount)
    Q_PROPERTY(QString bookName MEMBER bookName)
    Q_PROPERTY(QString coverImageUrl MEMBER coverImageUrl)
    Q_PROPERTY(QString introduction MEMBER introduction)
    Q_PROPERTY(QString authorPenname MEMBER authorPenname)
    Q_PROPERTY(QString bookStatus MEMBER bookStatus)
    Q_PROPERTY(QString categoryName MEMBER categoryName)
    Q_PROPERTY(QString className MEMBER className)
    Q_PROPERTY(QString channelName MEMBER channelName)
    Q_PROPERTY(qint64 chapterId MEMBER chapterId)
    Q_PROPERTY(qint64 updateTimeValue MEMBER updateTimeValue)
    Q_PROPERTY(QString chapterName MEMBER chapterName)
    Q_PROPERTY(double lastReadTime MEMBER lastReadTime)
    Q_PROPERTY(bool isRead MEMBER isRead)
    Q_PROPERTY(qint64 unReadChapterCount MEMBER unReadChapterCount)

public:
    BookShelfDBModel() = default;
    bool operator==(const BookShelfDBModel&) const = default;
    // A row from a server shelf entry; parts the entry lacks keep the
    // defaults. The read time is 0 and the book counts as read.
    explicit BookShelfDBModel(const BookShelfModel& book);

    qint64 userId = 0;
    qint64 categoryId = 0;
    qint64 progress = 0;
    qint64 bookmarkChapter = 0;
    qint64 bookmarkTimeValue = 0;
    qint64 bookId = 0;
    qint64 wordCount = 0;
    QString bookName;
    QString coverImageUrl;
    QString introduction;
    QString authorPenname;
    QString bookStatus;
    QString categoryName;
    QString className;
    QString channelName;
    qint64 chapterId = 0;
    qint64 updateTimeValue = 0;
    QString chapterName;
    // Milliseconds since 1970 at whole-second resolution.
    double lastReadTime = 0;
    bool isRead = true;
    qint64 unReadChapterCount = 0;
};

} // namespace moxsdk
