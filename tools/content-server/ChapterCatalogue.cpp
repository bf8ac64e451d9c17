/*
 * Builds the JSON records the content service sends about a book's chapters without storing any
 * chapter. Ids come from arithmetic on the book id and index, names and texts come from the
 * ChapterGenerator held by value, and update times are spread backwards from the book's last
 * update. volumes groups chapterEntry records into blocks of ChaptersPerVolume, while content and
 * firstChapter pair the generated text with its name. The records depend only on the Book passed
 * in and the generator, so repeated calls give the same records.
 */
#include "ChapterCatalogue.h"

#include <QDateTime>
#include <QTimeZone>

namespace moxsdk {

namespace {

// Multiplier that leaves five decimal digits for the chapter index inside a chapter id: for book
// 7, chapter 12 has id 700012.
constexpr qint64 ChapterIdFactor = 100000;
// Chapters of the sample books came out six hours apart.
constexpr qint64 ChapterIntervalMs = 6LL * 3600 * 1000;

} // namespace

ChapterCatalogue::ChapterCatalogue(ChapterGenerator generator)
    : m_generator(std::move(generator))
{
}

qint64 ChapterCatalogue::chapterId(const Book& book, int index)
{
    // No range check on index here; chapterIndex is the inverse only for indexes in 1..chapterNum.
    return book.id * ChapterIdFactor + index;
}

std::optional<int> ChapterCatalogue::chapterIndex(const Book& book, qint64 chapterId)
{
    // Reverses chapterId: for book 7 and id 700012 the index is 12, while an id from another book
    // lands outside 1..chapterNum and is rejected.
    const qint64 index = chapterId - book.id * ChapterIdFactor;
    if (index < 1 || index > book.chapterNum)
        return std::nullopt;
    return int(index);
}

QJsonObject ChapterCatalogue::chapterEntry(const Book& book, int index) const
{
    // 1-based volume of the chapter: with 40 chapters per volume, chapters 1..40 give 1 and
    // chapter 41 gives 2.
    const int volumeCode = (index - 1) / ChaptersPerVolume + 1;
    // The last chapter gets the book's last update time and each earlier one is six hours older:
    // with 100 chapters, chapter 98 is 12 hours earlier.
    const qint64 time = book.lastUpdateChapterTime - (book.chapterNum - index) * ChapterIntervalMs;
    // updateDate writes that instant at UTC+8, while the two time values stay in milliseconds
    // since the epoch; volumeId is the book id times 100 plus the volume code, matching volumes().
    return { { QStringLiteral("bookId"), book.id },
             { QStringLiteral("chapterId"), chapterId(book, index) },
             { QStringLiteral("isVIP"), QStringLiteral("0") },
             { QStringLiteral("chapterName"), m_generator.chapterName(book.id, index) },
             { QStringLiteral("updateDate"),
               QDateTime::fromMSecsSinceEpoch(time, QTimeZone(8 * 3600)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
             { QStringLiteral("chapterIndex"), index },
             { QStringLiteral("volumeCode"), volumeCode },
             { QStringLiteral("volumeId"), book.id * 100 + volumeCode },
             { QStringLiteral("updateTimeValue"), time },
             { QStringLiteral("createTimeValue"), time } };
}

QJsonArray ChapterCatalogue::volumes(const Book& book) const
{
    QJsonArray volumes;
    // Steps through the first chapter of each volume: 85 chapters give starts 1, 41 and 81, so the
    // last volume holds five chapters.
    for (int first = 1; first <= book.chapterNum; first += ChaptersPerVolume) {
        const int volumeCode = (first - 1) / ChaptersPerVolume + 1;
        QJsonArray chapters;
        // Stops at the volume's end or the book's last chapter, whichever comes first.
        for (int index = first; index < first + ChaptersPerVolume && index <= book.chapterNum; ++index)
            chapters.append(chapterEntry(book, index));
        volumes.append(QJsonObject { { QStringLiteral("volumeId"), book.id * 100 + volumeCode },
                                     { QStringLiteral("bookId"), book.id },
                                     { QStringLiteral("volumeName"), m_generator.volumeName(book.id, volumeCode) },
                                     { QStringLiteral("bookName"), book.name },
                                     { QStringLiteral("chapterList"), chapters } });
    }
    return volumes;
}

QJsonObject ChapterCatalogue::content(const Book& book, int index) const
{
    // The text is generated once and reused for both chapterContent and wordCount, so the count
    // matches what is sent, name line included.
    const QString text = m_generator.chapterText(book.id, index);
    return { { QStringLiteral("bookId"), book.id },
             { QStringLiteral("chapterId"), chapterId(book, index) },
             { QStringLiteral("bookName"), book.name },
             { QStringLiteral("chapterName"), m_generator.chapterName(book.id, index) },
             { QStringLiteral("isVIP"), QStringLiteral("0") },
             { QStringLiteral("chapterContent"), text },
             { QStringLiteral("chapterIndex"), index },
             { QStringLiteral("wordCount"), ChapterGenerator::wordCount(text) } };
}

QJsonObject ChapterCatalogue::firstChapter(const Book& book) const
{
    // The detail page puts the name above the text itself, so the text comes without it.
    const QString name = m_generator.chapterName(book.id, 1);
    QString text = m_generator.chapterText(book.id, 1);
    // chapterText begins with the chapter name, so it is cut off here; trimmed() then drops the
    // blank line that followed it.
    if (text.startsWith(name))
        text.remove(0, name.size());
    QJsonObject first { { QStringLiteral("chapterId"), chapterId(book, 1) },
                        { QStringLiteral("chapterName"), name },
                        { QStringLiteral("content"), text.trimmed() } };
    // A one-chapter book gets no nextChapterId key at all.
    if (book.chapterNum > 1)
        first.insert(QStringLiteral("nextChapterId"), chapterId(book, 2));
    return first;
}

} // namespace moxsdk
