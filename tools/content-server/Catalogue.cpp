/*
 * Loads the sample catalogue from three JSON files and answers the service's queries over it.
 * Books are kept in file order with a hash from id to position for lookup, and each book query
 * returns pointers into that list. Book records are built on demand, with cover addresses under
 * the caller's origin, view counts shown in units of ten thousand, and dates at UTC+8. The free
 * functions listSlice and pagedItems cut any JSON array into one page.
 */
#include "Catalogue.h"

#include "JsonFile.h"

#include <algorithm>
#include <QDateTime>
#include <QDir>
#include <QTimeZone>

namespace moxsdk {

namespace {

// Average generated chapter length; the records carry an estimate rather
// than generating every chapter at start-up.
constexpr qint64 WordsPerChapter = 2400;

// Missing fields become zero or empty. chapterNum is raised to at least 1, so the word estimate
// always covers one chapter.
Book bookFromJson(const QJsonObject& object)
{
    Book book;
    book.id = object.value(QStringLiteral("id")).toInteger();
    book.name = object.value(QStringLiteral("bookName")).toString();
    book.author = object.value(QStringLiteral("authorPenname")).toString();
    book.subCategoryId = object.value(QStringLiteral("subCategoryId")).toInteger();
    book.categoryName = object.value(QStringLiteral("categoryName")).toString();
    book.className = object.value(QStringLiteral("className")).toString();
    book.channelName = object.value(QStringLiteral("channelName")).toString();
    book.channel = object.value(QStringLiteral("channel")).toString();
    book.bookStatus = object.value(QStringLiteral("bookStatus")).toString();
    book.chapterNum = qMax(1, object.value(QStringLiteral("chapterNum")).toInt());
    book.introduction = object.value(QStringLiteral("introduction")).toString();
    book.keyWord = object.value(QStringLiteral("keyWord")).toString();
    // pageViewNum is stored as text and parsed here. Non-numeric text gives 0.
    book.pageViews = object.value(QStringLiteral("pageViewNum")).toString().toLongLong();
    book.lastUpdateChapterTime = object.value(QStringLiteral("lastUpdateChapterTime")).toInteger();
    // The id remainder keeps books with equal chapter counts from sharing a word count. For
    // example, 100 chapters and id 1234 give 100 × 2400 + 234 = 240234.
    book.wordCount = book.chapterNum * WordsPerChapter + book.id % 1000;
    return book;
}

// Below 10,000 views the count is shown as it is. From 10,000 up it is shown in tens of thousands
// with one truncated decimal. For example, 123456 gives tenths 123 and the text "12.3", while
// 120000 gives "12" because a zero decimal is dropped.
QJsonObject showBookData(qint64 views)
{
    if (views < 10000)
        return { { QStringLiteral("dataNum"), views }, { QStringLiteral("simpleDataNum"), QString::number(views) },
                 { QStringLiteral("showUnit"), QStringLiteral("人气") } };
    const qint64 tenths = views / 1000;
    QString simple = QString::number(tenths / 10);
    if (tenths % 10 != 0)
        simple += QLatin1Char('.') + QString::number(tenths % 10);
    return { { QStringLiteral("dataNum"), views }, { QStringLiteral("simpleDataNum"), simple },
             { QStringLiteral("showUnit"), QStringLiteral("万人气") } };
}

} // namespace

Catalogue Catalogue::fromFolder(const QString& dataFolder)
{
    const QDir folder(dataFolder);
    Catalogue catalogue;
    for (const QJsonValue& value : JsonFile::readObject(folder.filePath(QStringLiteral("books.json")))
                                       .value(QStringLiteral("books"))
                                       .toArray()) {
        const Book book = bookFromJson(value.toObject());
        // Books without a positive id are skipped, and so are repeated ids, so the first record
        // with a given id wins.
        if (book.id <= 0 || catalogue.m_bookIndex.contains(book.id))
            continue;
        // The index stores the position the book is about to take, which stays correct because
        // books are only ever appended.
        catalogue.m_bookIndex.insert(book.id, catalogue.m_books.size());
        catalogue.m_books.append(book);
    }
    // Categories and billboards are taken as they are, with no id checks. An absent key gives an
    // empty array and so an empty list.
    for (const QJsonValue& value : JsonFile::readObject(folder.filePath(QStringLiteral("categories.json")))
                                       .value(QStringLiteral("categories"))
                                       .toArray()) {
        const QJsonObject object = value.toObject();
        catalogue.m_subCategories.append({ object.value(QStringLiteral("id")).toInteger(),
                                           object.value(QStringLiteral("name")).toString(),
                                           object.value(QStringLiteral("className")).toString(),
                                           object.value(QStringLiteral("channel")).toString() });
    }
    for (const QJsonValue& value : JsonFile::readObject(folder.filePath(QStringLiteral("billboards.json")))
                                       .value(QStringLiteral("billboards"))
                                       .toArray())
        catalogue.m_billboards.append(value.toObject());
    return catalogue;
}

const Book* Catalogue::book(qint64 id) const
{
    const auto it = m_bookIndex.constFind(id);
    // The pointer points into m_books and stays valid while the catalogue is unchanged. Unknown
    // ids give null.
    return it == m_bookIndex.constEnd() ? nullptr : &m_books.at(*it);
}

std::optional<QJsonObject> Catalogue::billboard(qint64 id) const
{
    // A linear scan, so when ids repeat the first billboard wins.
    for (const QJsonObject& billboard : m_billboards) {
        if (billboard.value(QStringLiteral("id")).toInteger() == id)
            return billboard;
    }
    return std::nullopt;
}

QList<const Book*> Catalogue::billboardBooks(const QJsonObject& billboard) const
{
    QList<const Book*> books;
    // Ids that are missing from the catalogue are dropped, so the result can be shorter than
    // bookIds while keeping rank order.
    for (const QJsonValue& id : billboard.value(QStringLiteral("bookIds")).toArray()) {
        if (const Book* found = book(id.toInteger()))
            books.append(found);
    }
    return books;
}

QString Catalogue::imageAddress(const QString& origin, const QString& name)
{
    return origin + QStringLiteral("/covers/") + name + QStringLiteral(".png");
}

QJsonObject Catalogue::bookRecord(const Book& book, const QString& origin) const
{
    // The update time is rendered at a fixed UTC+8 offset whatever the machine's zone, so the date
    // text is the same on every host.
    const QDateTime updated = QDateTime::fromMSecsSinceEpoch(book.lastUpdateChapterTime, QTimeZone(8 * 3600));
    // status is always 1. pageViewNum goes out as text and cpPageViewNum as a number, both from
    // the same count.
    return {
        { QStringLiteral("id"), book.id },
        { QStringLiteral("bookName"), book.name },
        { QStringLiteral("authorPenname"), book.author },
        { QStringLiteral("cover"), imageAddress(origin, QString::number(book.id)) },
        { QStringLiteral("wordCount"), book.wordCount },
        { QStringLiteral("status"), 1 },
        { QStringLiteral("channelName"), book.channelName },
        { QStringLiteral("categoryName"), book.categoryName },
        { QStringLiteral("className"), book.className },
        { QStringLiteral("introduction"), book.introduction },
        { QStringLiteral("chapterNum"), book.chapterNum },
        { QStringLiteral("lastUpdateChapterDate"), updated.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) },
        { QStringLiteral("lastUpdateChapterTime"), book.lastUpdateChapterTime },
        { QStringLiteral("bookStatus"), book.bookStatus },
        { QStringLiteral("keyWord"), book.keyWord },
        { QStringLiteral("pageViewNum"), QString::number(book.pageViews) },
        { QStringLiteral("cpPageViewNum"), book.pageViews },
        { QStringLiteral("showBookData"), showBookData(book.pageViews) },
    };
}

QJsonArray Catalogue::bookRecords(const QList<const Book*>& books, const QString& origin) const
{
    QJsonArray records;
    for (const Book* book : books)
        records.append(bookRecord(*book, origin));
    return records;
}

QList<const Book*> Catalogue::filtered(qint64 subCategoryId, const QString& status, qint64 startWord,
                                       qint64 endWord) const
{
    // Bounded so that the scaling cannot overflow.
    const qint64 lowest = std::clamp<qint64>(startWord, 0, 1000000000) * 10000;
    const qint64 highest = std::clamp<qint64>(endWord, 0, 1000000000) * 10000;
    QList<const Book*> books;
    for (const Book& book : m_books) {
        // A sub-category of 0 and an empty status each switch their check off.
        if (subCategoryId != 0 && book.subCategoryId != subCategoryId)
            continue;
        if (!status.isEmpty() && book.bookStatus != status)
            continue;
        if (book.wordCount < lowest || (highest > 0 && book.wordCount > highest))
            continue;
        books.append(&book);
    }
    return books;
}

QList<const Book*> Catalogue::search(const QString& text) const
{
    QList<const Book*> books;
    const QString needle = text.trimmed();
    // Blank or whitespace-only text matches nothing, rather than every book.
    if (needle.isEmpty())
        return books;
    for (const Book& book : m_books) {
        // The break stops at the first matching field, so a book is added once even when several
        // of its fields hold the text.
        for (const QString* field : { &book.name, &book.author, &book.keyWord, &book.categoryName }) {
            if (field->contains(needle, Qt::CaseInsensitive)) {
                books.append(&book);
                break;
            }
        }
    }
    return books;
}

QList<const Book*> Catalogue::suggestions(const QString& text, int limit) const
{
    QList<const Book*> books;
    const QString needle = text.trimmed();
    if (needle.isEmpty())
        return books;
    for (const Book& book : m_books) {
        // Stops once limit books are found, in catalogue order. A limit of 0 or less returns
        // nothing.
        if (books.size() >= limit)
            break;
        if (book.name.contains(needle, Qt::CaseInsensitive) || book.author.contains(needle, Qt::CaseInsensitive))
            books.append(&book);
    }
    return books;
}

QList<const Book*> Catalogue::recommendations(const Book& book, int limit) const
{
    QList<const Book*> books;
    // The walk starts after the book's own position and wraps around the list, so the book itself
    // is never picked and each book gets a different set. A book not in the index takes position
    // 0.
    const qsizetype start = m_bookIndex.value(book.id);
    // With 10 books, start 8 and limit 6, positions 9, 0, 1 and so on are tried until six books
    // share the channel or all nine others have been seen.
    for (qsizetype step = 1; step < m_books.size() && books.size() < limit; ++step) {
        const Book& candidate = m_books.at((start + step) % m_books.size());
        if (candidate.channel == book.channel)
            books.append(&candidate);
    }
    return books;
}

QJsonObject listSlice(const QJsonArray& all, qint64 offset, qint64 count)
{
    // A negative offset starts at 0, and count is held to the range 1 to 100. hasMore compares the
    // window's end with the total, so an offset past the end gives no items and false.
    const qint64 first = std::max<qint64>(0, offset);
    const qint64 size = std::clamp<qint64>(count, 1, 100);
    QJsonArray items;
    for (qint64 i = first; i < all.size() && i < first + size; ++i)
        items.append(all.at(i));
    return { { QStringLiteral("items"), items },
             { QStringLiteral("total"), all.size() },
             { QStringLiteral("hasMore"), first + size < all.size() } };
}

QJsonObject pagedItems(const QJsonArray& all, qint64 pageNumber, qint64 pageSize)
{
    const qint64 size = std::clamp<qint64>(pageSize, 1, 100);
    // Bounded so that the offset cannot overflow.
    const qint64 page = std::clamp<qint64>(pageNumber, 1, 1000000);
    return listSlice(all, (page - 1) * size, size);
}

} // namespace moxsdk
