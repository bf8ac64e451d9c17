#pragma once

#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace moxsdk {

// Generic-password items, one per (service, account), kept in one keyed
// archive readable by its owner only (mode 0600, in a folder of mode 0700).
// A file that cannot be read or written is reported as an absent password or
// false, never thrown. Passwords are never logged.
class Keychain {
public:
    // The kit's keychain: "Keychains/keychain.cbor" in
    // FileSystemPaths::library(), so under MOXSDK_HOME when it is set.
    static Keychain& defaultKeychain();

    // A keychain kept in the given file; its folder must exist.
    explicit Keychain(QString path);

    Keychain(const Keychain&) = delete;
    Keychain& operator=(const Keychain&) = delete;

    QString path() const { return m_path; }

    std::optional<QString> password(const QString& service, const QString& account) const;
    // Adds or replaces the item.
    bool setPassword(const QString& service, const QString& account, const QString& password);
    // True when no such item is left, whether or not there was one.
    bool deletePassword(const QString& service, const QString& account);

private:
    // All items by service, then account. Absent when the file exists but
    // cannot be read; a damaged file reads as empty so it can be replaced.
    std::optional<QVariantMap> load() const;
    bool store(const QVariantMap& services) const;

    const QString m_path;
    mutable QMutex m_lock;
};

} // namespace moxsdk
