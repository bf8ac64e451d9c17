/*
 * Copies a server shelf entry into one table row.
 */
#include "ReaderMoxSDK/core/db/BookShelfDBModel.h"

#include "ReaderMoxSDK/core/models/BookShelfModel.h"

namespace moxsdk {

BookShelfDBModel::BookShelfDBModel(const BookShelfModel& entry)
    : userId(entry.userId)
    , categoryId(entry.categoryId)
    , progress(entry.progress)
    , unReadChapterCount(entry.unReadChapterCount)
{
    // The book, bookmark and last-update parts are optional. A missing part leaves its fields at
    // their defaults, so a row without a book keeps bookId 0.
    if (entry.book) {
        const BookListModel& book = *entry.book;
        categoryName = book.categoryName;
        bookId = book.bookId;
        wordCount = book.wordCount;
        bookName = book.bookName;
        coverImageUrl = book.coverImageUrl;
        introduction = book.introduction;
        authorPenname = book.authorPenname;
        bookStatus = book.bookStatus;
        className = book.className;
        channelName = book.channelName;
    }
    if (entry.bookmarkChapter)
        chapterId = entry.bookmarkChapter->chapterId;
    if (entry.lastUpdateChapter) {
        updateTimeValue = entry.lastUpdateChapter->updateTimeValue;
        chapterName = entry.lastUpdateChapter->chapterName;
    }
}

} // namespace moxsdk
