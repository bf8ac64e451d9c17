#include "ReaderModel.h"

#include "archive/ArchiveBook.h"
#include "db/ObjectTable.h"
#include "db/ShelfRows.h"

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
