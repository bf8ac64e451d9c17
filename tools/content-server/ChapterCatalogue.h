#pragma once

#include "Catalogue.h"
#include "ChapterGenerator.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace moxsdk {

// A book's chapters: ids, catalogue entries grouped in volumes, and contents.
// Chapter ids are the book id times 100000 plus the 1-based chapter index.
class ChapterCatalogue {
public:
    static constexpr int ChaptersPerVolume = 40;

    explicit ChapterCatalogue(ChapterGenerator generator);

    static qint64 chapterId(const Book& book, int index);
    // The 1-based index of a chapter of the book, none for another book's or an unknown id.
    static std::optional<int> chapterIndex(const Book& book, qint64 chapterId);

    // A chapter entry (bookId, chapterId, isVIP, chapterName, updateDate, chapterIndex,
    // volumeCode, volumeId, updateTimeValue, createTimeValue).
    QJsonObject chapterEntry(const Book& book, int index) const;
    // The volumes (volumeId, bookId, volumeName, bookName, chapterList).
    QJsonArray volumes(const Book& book) const;
    // The chapter-content record (bookId, chapterId, bookName, chapterName, isVIP,
    // chapterContent, chapterIndex, wordCount).
    QJsonObject content(const Book& book, int index) const;
    // The first chapter as the detail page shows it (chapterId, chapterName, content, nextChapterId).
    QJsonObject firstChapter(const Book& book) const;

private:
    ChapterGenerator m_generator;
};

} // namespace moxsdk
