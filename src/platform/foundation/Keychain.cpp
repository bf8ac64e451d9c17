/*
 * Keeps passwords in one archived map of service to account to text. Every call reloads the file,
 * edits the map and writes it back whole under a mutex, so calls within the process never lose
 * each other's changes.
 */
#include "ReaderMoxSDK/platform/foundation/Keychain.h"

#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QDir>
#include <QFile>

namespace moxsdk {

Keychain& Keychain::defaultKeychain()
{
    static Keychain keychain([] {
        const QString folder = FileSystemPaths::library() + QStringLiteral("/Keychains");
        QDir().mkpath(folder);
        // Makes the folder owner-only (0700), so other users cannot list or enter it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return folder + QStringLiteral("/keychain.cbor");
    }());
    return keychain;
}

Keychain::Keychain(QString path)
    : m_path(std::move(path))
{
}

std::optional<QString> Keychain::password(const QString& service, const QString& account) const
{
    QMutexLocker locker(&m_lock);
    const std::optional<QVariantMap> services = load();
    if (!services)
        return std::nullopt;
    const QVariant item = services->value(service).toMap().value(account);
    // An item stored as anything but text reads as absent.
    if (item.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return item.toString();
}

bool Keychain::setPassword(const QString& service, const QString& account, const QString& password)
{
    QMutexLocker locker(&m_lock);
    std::optional<QVariantMap> services = load();
    // An unreadable file stops the write, so existing items are not overwritten with a fresh map.
    if (!services)
        return false;
    QVariantMap accounts = services->value(service).toMap();
    accounts.insert(account, password);
    services->insert(service, accounts);
    return store(*services);
}

bool Keychain::deletePassword(const QString& service, const QString& account)
{
    QMutexLocker locker(&m_lock);
    std::optional<QVariantMap> services = load();
    if (!services)
        return false;
    QVariantMap accounts = services->value(service).toMap();
    // With nothing to remove, it returns true without rewriting the file.
    if (!accounts.contains(account))
        return true;
    accounts.remove(account);
    // A service with no accounts left is dropped rather than kept as an empty map.
    if (accounts.isEmpty())
        services->remove(service);
    else
        services->insert(service, accounts);
    return store(*services);
}

std::optional<QVariantMap> Keychain::load() const
{
    QFile file(m_path);
    // A missing file means first use: an empty keychain, not an error.
    if (!file.exists())
        return QVariantMap();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QVariant> stored = KeyedArchiver::unarchiveObjectWithData(file.readAll());
    if (!stored || stored->metaType().id() != QMetaType::QVariantMap)
        return QVariantMap();
    return stored->toMap();
}

bool Keychain::store(const QVariantMap& services) const
{
    const std::optional<QByteArray> data = KeyedArchiver::archivedData(services);
    return data && AtomicFile::write(m_path, *data, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace moxsdk
