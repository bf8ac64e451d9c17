#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// A bundle's information dictionary. The kit's own bundle reads a JSON
// resource compiled into the library; the host's main bundle is filled by the
// host (identifier and version), empty otherwise.
class Bundle {
public:
    // A bundle whose information is the JSON object in the given resource
    // (":/..." path) or file. A missing or unreadable file gives no dictionary.
    static Bundle fromInfoFile(const QString& path);
    static Bundle& main();

    std::optional<QVariantMap> infoDictionary() const { return m_info; }
    void setInfoDictionary(const QVariantMap& info) { m_info = info; }

    // The text value of a key, absent when missing or not text.
    std::optional<QString> text(const QString& key) const;

    // A deployment setting: the environment variable when set and not empty,
    // else the text under the key, else empty.
    QString setting(const QString& key, const char* environmentVariable) const;

    QString bundleIdentifier() const { return text(QStringLiteral("CFBundleIdentifier")).value_or(QString()); }

private:
    std::optional<QVariantMap> m_info;
};

} // namespace moxsdk
