#include "ReaderMoxSDK/core/models/ChapterModel.h"

#include "ReaderMoxSDK/core/archive/ArchiveBook.h"

namespace moxsdk {

// The chapter id is set before archiving so the copy is stored under it.
void ChapterModel::saveToLocal() const
{
    ArchiveBook archive(bookId);
    archive.setChapterId(chapterId);
    archive.readKeyedArchiver(*this);
}

} // namespace moxsdk
