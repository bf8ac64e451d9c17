/*
 * Persists the filter's sub-category list as a keyed archive of JSON-shaped maps. write flattens
 * each model into a variant map under the SDK root, and read rebuilds the models from those maps.
 */
#include "ReaderMoxSDK/storefront/category/CategoryArchive.h"

#include "ReaderMoxSDK/core/archive/SdkPaths.h"

#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QDir>
#include <QJsonObject>

namespace moxsdk {

namespace CategoryArchive {

std::optional<QList<BookListModel>> read()
{
    const std::optional<QVariant> stored = KeyedArchiver::unarchiveObject(SdkPaths::kCategory());
    if (!stored || stored->metaType() != QMetaType::fromType<QVariantList>())
        return std::nullopt;
    QList<BookListModel> categorys;
    for (const QVariant& entry : stored->toList()) {
        // A single entry that is not a map drops the whole result rather than returning a partial
        // list.
        if (entry.metaType() != QMetaType::fromType<QVariantMap>())
            return std::nullopt;
        categorys.append(BookListModel::fromJson(QJsonObject::fromVariantMap(entry.toMap())));
    }
    return categorys;
}

bool write(const QList<BookListModel>& categorys)
{
    QVariantList list;
    list.reserve(categorys.size());
    for (const BookListModel& category : categorys)
        list.append(category.toJson().toVariantMap());
    // The root directory is created first, so the archive can be written when it does not exist
    // yet.
    QDir().mkpath(SdkPaths::kSdkRootPath());
    return KeyedArchiver::archiveRootObject(list, SdkPaths::kCategory());
}

} // namespace CategoryArchive

} // namespace moxsdk
