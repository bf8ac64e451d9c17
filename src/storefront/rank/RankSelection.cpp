/*
 * Reads and clears the rank selection text kept in user defaults under the store front's key. It
 * splits that text on commas into a page index and a billboard id.
 */
#include "ReaderMoxSDK/storefront/rank/RankSelection.h"

#include "ReaderMoxSDK/storefront/cells/StoreFrontRouting.h"

#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"

#include <QStringList>

namespace moxsdk {

namespace RankSelection {

std::optional<QString> stored()
{
    return UserDefaults::standard().string(StoreFrontRouting::kSeletedRank);
}

void clear()
{
    UserDefaults::standard().removeObject(StoreFrontRouting::kSeletedRank);
}

int pageIndex(const QString& selection)
{
    // Only the first field is compared: "2,45" gives 1 and "1,45" gives 0.
    return selection.split(QLatin1Char(',')).first() == QLatin1String("2") ? 1 : 0;
}

std::optional<qint64> billboardId(const QString& selection)
{
    bool ok = false;
    // A text without a comma is parsed whole, so "45" gives 45.
    const qint64 id = selection.split(QLatin1Char(',')).last().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

} // namespace RankSelection

} // namespace moxsdk
