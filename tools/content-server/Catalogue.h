#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace moxsdk {

// One book of the sample catalogue.
struct Book {
    qint64 id = 0;
    QString name;
    QString author;
    qint64 subCategoryId = 0;
    QString categoryName;
    QString className;
    QString channelName;
    QString channel; // "boy" or "girl"
    QString bookStatus; // "01" ongoing, "03" finished
    int chapterNum = 0;
    QString introduction;
    QString keyWord;
    qint64 pageViews = 0;
    qint64 lastUpdateChapterTime = 0; // ms since 1970
    qint64 wordCount = 0;
};

struct SubCategory {
    qint64 id = 0;
    QString name;
    QString className;
    QString channel;
};

// The books, sub-categories and billboards of data/, and the book records
// the service's answers carry.
class Catalogue {
public:
    // Reads books.json, categories.json and billboards.json from the data folder.
    static Catalogue fromFolder(const QString& dataFolder);

    bool isEmpty() const { return m_books.isEmpty(); }
    const QList<Book>& books() const { return m_books; }
    const Book* book(qint64 id) const;
    const QList<SubCategory>& subCategories() const { return m_subCategories; }
    const QList<QJsonObject>& billboards() const { return m_billboards; }
    std::optional<QJsonObject> billboard(qint64 id) const;
    // The books of a billboard, in rank order.
    QList<const Book*> billboardBooks(const QJsonObject& billboard) const;

    // The book record of the service's answers, with the cover as an address under origin.
    QJsonObject bookRecord(const Book& book, const QString& origin) const;
    QJsonArray bookRecords(const QList<const Book*>& books, const QString& origin) const;
    // The address of an image of data/covers/ by its file name without ".png".
    static QString imageAddress(const QString& origin, const QString& name);

    // Books of a sub-category (0: all) whose status matches (empty: any) and
    // whose word count lies between the bounds, given in units of 10,000 words
    // (an upper bound of 0 or less is no bound).
    QList<const Book*> filtered(qint64 subCategoryId, const QString& status, qint64 startWord, qint64 endWord) const;
    // Books whose name, author, keywords or category hold the text.
    QList<const Book*> search(const QString& text) const;
    // Books whose name or author hold the text.
    QList<const Book*> suggestions(const QString& text, int limit) const;
    // Other books of the same channel, for the end-of-book page.
    QList<const Book*> recommendations(const Book& book, int limit) const;

private:
    QList<Book> m_books;
    QHash<qint64, qsizetype> m_bookIndex;
    QList<SubCategory> m_subCategories;
    QList<QJsonObject> m_billboards;
};

// Part of a list: {"items", "total", "hasMore"}; at most 100 items.
QJsonObject listSlice(const QJsonArray& all, qint64 offset, qint64 count);
// One page of a list; pages count from 1.
QJsonObject pagedItems(const QJsonArray& all, qint64 pageNumber, qint64 pageSize);

} // namespace moxsdk
