#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <optional>

namespace moxsdk {

// A typed key-value store kept in one keyed archive (see KeyedArchiver).
// Text, integers (qint64), floating point (double), Booleans, dictionaries,
// arrays and raw data stay apart: a value read as another kind is absent.
// Every change is written through to the file atomically, so there is nothing
// to synchronize. Used on the main thread; a mutex keeps a reader on another
// thread safe. A missing or damaged file reads as empty.
class UserDefaults {
public:
    // The kit's store: "Preferences/UserDefaults.cbor" in
    // FileSystemPaths::library(), so under MOXSDK_HOME when it is set.
    static UserDefaults& standard();

    // A store kept in the given file; its folder must exist.
    explicit UserDefaults(QString path);

    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    QString path() const { return m_path; }

    std::optional<QString> string(const QString& key) const;
    std::optional<qint64> integer(const QString& key) const;
    std::optional<double> doubleValue(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<QVariantMap> dictionary(const QString& key) const;
    std::optional<QVariantList> array(const QString& key) const;
    std::optional<QByteArray> data(const QString& key) const;
    // The stored value as it is, whatever its kind; absent when not stored.
    std::optional<QVariant> object(const QString& key) const;

    // The setters return whether the change reached the file; the value is
    // kept for this run either way.
    bool setString(const QString& key, const QString& value);
    bool setInteger(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setBoolean(const QString& key, bool value);
    bool setDictionary(const QString& key, const QVariantMap& value);
    bool setArray(const QString& key, const QVariantList& value);
    bool setData(const QString& key, const QByteArray& value);
    // Stores any tree of the kinds above; false and nothing stored for other
    // kinds. An invalid or null value removes the key.
    bool setObject(const QString& key, const QVariant& value);
    bool removeObject(const QString& key);

private:
    template <typename T>
    std::optional<T> valueAs(const QString& key) const
    {
        const std::optional<QVariant> value = object(key);
        if (!value || value->metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return value->value<T>();
    }
    bool save() const; // caller holds m_lock

    const QString m_path;
    mutable QMutex m_lock;
    QVariantMap m_values;
};

} // namespace moxsdk
