#pragma once

#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"

#include <QByteArray>
#include <QMetaObject>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace moxsdk {

// A typed key-value store kept in one keyed archive (see KeyedArchiver).
// Text, integers (qint64), floating point (double), Booleans, dictionaries,
// arrays and raw data stay apart: a value read as another kind is absent.
//
// A change is kept in memory at once; the file follows off the caller's
// thread, so a setting never waits on the disk. The writer queue gets a copy
// of every value and replaces the file atomically; changes made while a write
// waits go out with it. A failed write is logged, and the next change writes
// everything again. What is not on disk yet is written at a normal quit of
// the application and when the store is destroyed (synchronize() for a caller
// that needs it sooner).
//
// Used on the main thread; a mutex keeps a reader on another thread safe.
// A missing or damaged file reads as empty.
class UserDefaults {
public:
    // The kit's store: "Preferences/UserDefaults.cbor" in
    // FileSystemPaths::library(), so under MOXSDK_HOME when it is set.
    static UserDefaults& standard();

    // A store kept in the given file; its folder must exist. Its writes run
    // on `writer`, by default a serial queue the stores share.
    explicit UserDefaults(QString path, std::shared_ptr<DispatchQueue> writer = nullptr);
    ~UserDefaults();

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

    // The setters keep the value at once and return whether they took it:
    // false, and the old value kept, for a kind the store does not keep.
    bool setString(const QString& key, const QString& value);
    bool setInteger(const QString& key, qint64 value);
    bool setDouble(const QString& key, double value);
    bool setBoolean(const QString& key, bool value);
    bool setDictionary(const QString& key, const QVariantMap& value);
    bool setArray(const QString& key, const QVariantList& value);
    bool setData(const QString& key, const QByteArray& value);
    // Stores any tree of the kinds above. An invalid or null value removes
    // the key.
    bool setObject(const QString& key, const QVariant& value);
    bool removeObject(const QString& key);

    // Writes the changes not on disk yet, on the calling thread, and returns
    // whether the file now holds every change made.
    bool synchronize();

private:
    struct Disk;

    template <typename T>
    std::optional<T> valueAs(const QString& key) const
    {
        const std::optional<QVariant> value = object(key);
        if (!value || value->metaType() != QMetaType::fromType<T>())
            return std::nullopt;
        return value->value<T>();
    }
    void changed(); // caller holds m_lock

    const QString m_path;
    mutable QMutex m_lock;
    QVariantMap m_values;
    // Counts the changes; the disk knows the last one it holds.
    quint64 m_generation = 0;
    const std::shared_ptr<Disk> m_disk;
    const std::shared_ptr<DispatchQueue> m_writer;
    QMetaObject::Connection m_quitConnection;
};

} // namespace moxsdk
