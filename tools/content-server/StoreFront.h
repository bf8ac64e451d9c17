#pragma once

#include "Catalogue.h"

#include <QJsonArray>
#include <QJsonObject>

namespace moxsdk {

// The module pages of storefront.json ("choice", "boy", "girl", "class",
// "home", "search"), expanded into the service's module records.
//
// A module of the file names its content in one of these ways:
// - "bookIds": its items are the book records of those books;
// - "billboardIds": its items are billboards as module items (name, colours,
//   "topLabelType", "targetBillboardId" and the ranked books under "items");
// - "channel": its items are the sub-category tiles of that channel;
// - "items": literal items; "book" names a book whose record the item starts
//   from, and image names under "imgPath", "buttonImgPath" or "cover" become
//   addresses.
// Every other key is passed through.
class StoreFront {
public:
    static StoreFront fromFile(const QString& path);

    // The modules of one page of a page kind; empty beyond the last page or for an unknown kind.
    QJsonArray page(const QString& kind, qint64 pageNumber, const Catalogue& catalogue, const QString& origin) const;

    // A billboard as the rank-list answer gives it, with its first page of books.
    static QJsonObject billboardRecord(const QJsonObject& billboard, const Catalogue& catalogue,
                                       const QString& origin, int firstPageSize);

private:
    static QJsonObject expandModule(const QJsonObject& entry, const Catalogue& catalogue, const QString& origin);
    static QJsonObject billboardItem(const QJsonObject& billboard, const Catalogue& catalogue, const QString& origin);
    static QJsonObject literalItem(const QJsonObject& entry, const Catalogue& catalogue, const QString& origin);

    QJsonObject m_pages;
};

} // namespace moxsdk
