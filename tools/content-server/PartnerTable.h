#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace moxsdk {

// The partners the service knows: app id, secret and the host bundle
// identifier their requests are signed with.
struct Partner {
    QString appid;
    QString secret;
    QString bundleIdentifier;
};

class PartnerTable {
public:
    // Reads {"partners": [{"appid", "secret", "bundleIdentifier"}]}.
    // A missing or damaged file gives an empty table.
    static PartnerTable fromFile(const QString& path);

    std::optional<Partner> partner(const QString& appid) const;
    bool isEmpty() const { return m_partners.isEmpty(); }

private:
    QHash<QString, Partner> m_partners;
};

} // namespace moxsdk
