/*
 * Builds an appid-keyed lookup of partners from the "partners" array of one JSON file and answers
 * lookups by appid with a copy of the matching entry.
 */
#include "PartnerTable.h"

#include "JsonFile.h"

#include <QJsonArray>

namespace moxsdk {

PartnerTable PartnerTable::fromFile(const QString& path)
{
    PartnerTable table;
    const QJsonArray partners = JsonFile::readObject(path).value(QStringLiteral("partners")).toArray();
    for (const QJsonValue& value : partners) {
        const QJsonObject object = value.toObject();
        Partner partner { object.value(QStringLiteral("appid")).toString(),
                          object.value(QStringLiteral("secret")).toString(),
                          object.value(QStringLiteral("bundleIdentifier")).toString() };
        // Entries without an appid are dropped, and a repeated appid replaces the earlier entry,
        // so the last one in the file wins.
        if (!partner.appid.isEmpty())
            table.m_partners.insert(partner.appid, partner);
    }
    return table;
}

std::optional<Partner> PartnerTable::partner(const QString& appid) const
{
    const auto it = m_partners.constFind(appid);
    // An unknown appid gives no partner, which the verifier turns into its unknown-partner error.
    if (it == m_partners.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace moxsdk
