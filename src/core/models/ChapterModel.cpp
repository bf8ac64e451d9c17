#include "ChapterModel.h"

#include "archive/ArchiveBook.h"

void ChapterModel::saveToLocal() const
{
    ArchiveBook archive(bookId);
    archive.setChapterId(chapterId);
    archive.readKeyedArchiver(*this);
}
