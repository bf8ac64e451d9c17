#include "ReaderMoxSDK/core/models/ReaderModel.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"
#include "ReaderMoxSDK/core/db/ObjectTable.h"
#include "ReaderMoxSDK/core/db/ShelfRows.h"

namespace moxsdk {

void ReaderModel::updateReadModel() const
{
    const qint64 bookId = bookListModel ? bookListModel->bookId : 0;
    ArchiveBook archive(bookId, bookListModel ? bookListModel->bookName : QString());
    archive.readKeyedArchiver(*this);

    if (!readerRecord || !readerRecord->chapterListModel)
        return;
    ObjectTable<BookShelfDBModel> table;
    markShelfRowRead(table, bookId, readerRecord->chapterListModel->chapterId);
}

} // namespace moxsdk
