#include "ReaderMoxSDK/core/models/ReaderModel.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/db/ShelfRows.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"

#include "ReaderMoxSDK/platform/foundation/NotificationCenter.h"

namespace moxsdk {

namespace {

// The catalogue's chapters after the given one; none when it is not listed.
std::optional<qint64> chaptersAfter(const QList<Volume>& volumes, qint64 chapterId)
{
    std::optional<qint64> after;
    for (const Volume& volume : volumes) {
        for (const ChapterList& chapter : volume.chapterList) {
            if (after)
                ++*after;
            else if (chapter.chapterId == chapterId)
                after = 0;
        }
    }
    return after;
}

} // namespace

void ReaderModel::updateReadModel() const
{
    const qint64 bookId = bookListModel ? bookListModel->bookId : 0;
    ArchiveBook archive(bookId, bookListModel ? bookListModel->bookName : QString());
    archive.readKeyedArchiver(*this);

    if (!readerRecord || !readerRecord->chapterListModel)
        return;
    {
        ObjectTable<BookShelfDBModel> table;
        const qint64 chapterId = readerRecord->chapterListModel->chapterId;
        // The shelf row tells the unread chapters of the reader's place until
        // the service's shelf brings its own count of it.
        markShelfRowRead(table, bookId, chapterId, volumes ? chaptersAfter(*volumes, chapterId) : std::nullopt);
    }
    // Observers read the tables: the store is free again here.
    NotificationCenter::defaultCenter().post(ShelfRowReadNotification);
}

} // namespace moxsdk
