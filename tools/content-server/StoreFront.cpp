#include "StoreFront.h"

#include "JsonFile.h"

namespace moxsdk {

// Holds the "pages" object of a storefront file and, per request, expands one page's module
// entries into records. Books and billboards are looked up in the catalogue, and image names
// become addresses under the request's origin. page picks the entry list, expandModule chooses how
// each module's items are built, and billboardItem and literalItem shape single items.
// billboardRecord serves the rank-list answer separately.
StoreFront StoreFront::fromFile(const QString& path)
{
    StoreFront storeFront;
    storeFront.m_pages = JsonFile::readObject(path).value(QStringLiteral("pages")).toObject();
    return storeFront;
}

QJsonArray StoreFront::page(const QString& kind, qint64 pageNumber, const Catalogue& catalogue,
                            const QString& origin) const
{
    const QJsonArray pages = m_pages.value(kind).toArray();
    // Page numbers count from 1, and anything below 1 reads as the first page: 3 gives index 2,
    // while 0 and -5 both give index 0. An unknown kind has no pages and so gives an empty list.
    const qint64 index = std::max<qint64>(1, pageNumber) - 1;
    QJsonArray modules;
    if (index >= pages.size())
        return modules;
    for (const QJsonValue& entry : pages.at(index).toArray())
        modules.append(expandModule(entry.toObject(), catalogue, origin));
    return modules;
}

QJsonObject StoreFront::expandModule(const QJsonObject& entry, const Catalogue& catalogue, const QString& origin)
{
    QJsonObject module = entry;
    QJsonArray items;
    // Keys are tested in this order, so a module naming several sources uses only the first.
    // take() removes the source key so it is not passed through, and ids the catalogue lacks are
    // skipped.
    if (module.contains(QStringLiteral("bookIds"))) {
        for (const QJsonValue& id : module.take(QStringLiteral("bookIds")).toArray()) {
            if (const Book* book = catalogue.book(id.toInteger()))
                items.append(catalogue.bookRecord(*book, origin));
        }
    } else if (module.contains(QStringLiteral("billboardIds"))) {
        for (const QJsonValue& id : module.take(QStringLiteral("billboardIds")).toArray()) {
            if (const auto billboard = catalogue.billboard(id.toInteger()))
                items.append(billboardItem(*billboard, catalogue, origin));
        }
    } else if (module.contains(QStringLiteral("channel"))) {
        const QString channel = module.take(QStringLiteral("channel")).toString();
        for (const SubCategory& category : catalogue.subCategories()) {
            if (category.channel == channel)
                items.append(QJsonObject { { QStringLiteral("id"), category.id },
                                           { QStringLiteral("name"), category.name },
                                           { QStringLiteral("className"), category.className },
                                           { QStringLiteral("imgPath"),
                                             Catalogue::imageAddress(origin, QStringLiteral("category-%1").arg(category.id)) } });
        }
    } else {
        for (const QJsonValue& item : module.value(QStringLiteral("items")).toArray())
            items.append(literalItem(item.toObject(), catalogue, origin));
    }
    // The built items replace any "items" the entry carried, which the literal branch has already
    // read.
    module.insert(QStringLiteral("items"), items);
    return module;
}

QJsonObject StoreFront::billboardItem(const QJsonObject& billboard, const Catalogue& catalogue, const QString& origin)
{
    const qint64 id = billboard.value(QStringLiteral("id")).toInteger();
    // targetBillboardId repeats the billboard's own id, and "items" holds the records of every
    // book billboardBooks returns, with no paging applied.
    return { { QStringLiteral("id"), id },
             { QStringLiteral("name"), billboard.value(QStringLiteral("billboardName")) },
             { QStringLiteral("topLabelType"), billboard.value(QStringLiteral("topLabelType")) },
             { QStringLiteral("targetBillboardId"), id },
             { QStringLiteral("topBarStart"), billboard.value(QStringLiteral("topBarStart")) },
             { QStringLiteral("topBarEnd"), billboard.value(QStringLiteral("topBarEnd")) },
             { QStringLiteral("contentBg"), billboard.value(QStringLiteral("contentBg")) },
             { QStringLiteral("numberBg"), billboard.value(QStringLiteral("numberBg")) },
             { QStringLiteral("items"), catalogue.bookRecords(catalogue.billboardBooks(billboard), origin) } };
}

QJsonObject StoreFront::literalItem(const QJsonObject& entry, const Catalogue& catalogue, const QString& origin)
{
    QJsonObject item;
    QJsonObject rest = entry;
    // The "book" key is taken out before copying, so it never reaches the item. The remaining keys
    // overwrite any field of the book record with the same key.
    if (const Book* book = catalogue.book(rest.take(QStringLiteral("book")).toInteger()))
        item = catalogue.bookRecord(*book, origin);
    for (auto it = rest.constBegin(); it != rest.constEnd(); ++it) {
        const bool isImage = it.key() == QStringLiteral("imgPath") || it.key() == QStringLiteral("buttonImgPath")
            || it.key() == QStringLiteral("cover");
        item.insert(it.key(), isImage ? QJsonValue(Catalogue::imageAddress(origin, it.value().toString())) : it.value());
    }
    return item;
}

QJsonObject StoreFront::billboardRecord(const QJsonObject& billboard, const Catalogue& catalogue,
                                        const QString& origin, int firstPageSize)
{
    const QJsonArray books = catalogue.bookRecords(catalogue.billboardBooks(billboard), origin);
    // The record keeps all of the billboard's own keys except "bookIds", whose books appear
    // instead under "bookList". That list holds only the first page, of firstPageSize records,
    // taken from pagedItems.
    QJsonObject record = billboard;
    record.remove(QStringLiteral("bookIds"));
    record.insert(QStringLiteral("status"), 1);
    record.insert(QStringLiteral("bookList"), pagedItems(books, 1, firstPageSize).value(QStringLiteral("items")));
    return record;
}

} // namespace moxsdk
