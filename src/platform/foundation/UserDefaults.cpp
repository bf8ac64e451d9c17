#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"

#include "ReaderMoxSDK/platform/foundation/CborVariant.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QDir>

namespace moxsdk {

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults([] {
        const QString folder = FileSystemPaths::library() + QStringLiteral("/Preferences");
        QDir().mkpath(folder);
        return folder + QStringLiteral("/UserDefaults.cbor");
    }());
    return defaults;
}

UserDefaults::UserDefaults(QString path)
    : m_path(std::move(path))
{
    const std::optional<QVariant> stored = KeyedArchiver::unarchiveObject(m_path);
    if (stored && stored->metaType().id() == QMetaType::QVariantMap)
        m_values = stored->toMap();
}

std::optional<QString> UserDefaults::string(const QString& key) const
{
    return valueAs<QString>(key);
}

std::optional<qint64> UserDefaults::integer(const QString& key) const
{
    return valueAs<qint64>(key);
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    return valueAs<double>(key);
}

std::optional<bool> UserDefaults::boolean(const QString& key) const
{
    return valueAs<bool>(key);
}

std::optional<QVariantMap> UserDefaults::dictionary(const QString& key) const
{
    return valueAs<QVariantMap>(key);
}

std::optional<QVariantList> UserDefaults::array(const QString& key) const
{
    return valueAs<QVariantList>(key);
}

std::optional<QByteArray> UserDefaults::data(const QString& key) const
{
    return valueAs<QByteArray>(key);
}

std::optional<QVariant> UserDefaults::object(const QString& key) const
{
    QMutexLocker locker(&m_lock);
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    return *it;
}

bool UserDefaults::setString(const QString& key, const QString& value)
{
    return setObject(key, value);
}

bool UserDefaults::setInteger(const QString& key, qint64 value)
{
    return setObject(key, value);
}

bool UserDefaults::setDouble(const QString& key, double value)
{
    return setObject(key, value);
}

bool UserDefaults::setBoolean(const QString& key, bool value)
{
    return setObject(key, value);
}

bool UserDefaults::setDictionary(const QString& key, const QVariantMap& value)
{
    return setObject(key, value);
}

bool UserDefaults::setArray(const QString& key, const QVariantList& value)
{
    return setObject(key, value);
}

bool UserDefaults::setData(const QString& key, const QByteArray& value)
{
    return setObject(key, value);
}

bool UserDefaults::setObject(const QString& key, const QVariant& value)
{
    if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr)
        return removeObject(key);
    // Stored in the form a reload gives back (an int becomes qint64), so a
    // value reads the same before and after the next launch.
    const std::optional<QCborValue> encoded = CborVariant::toCbor(value);
    const std::optional<QVariant> stored = encoded ? CborVariant::toVariant(*encoded) : std::nullopt;
    if (!stored)
        return false;
    QMutexLocker locker(&m_lock);
    m_values.insert(key, *stored);
    return save();
}

bool UserDefaults::removeObject(const QString& key)
{
    QMutexLocker locker(&m_lock);
    m_values.remove(key);
    return save();
}

bool UserDefaults::save() const
{
    return KeyedArchiver::archiveRootObject(m_values, m_path);
}

} // namespace moxsdk
