#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"

#include "ReaderMoxSDK/platform/foundation/CborVariant.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QCoreApplication>
#include <QDir>

#include <mutex>
#include <utility>

namespace moxsdk {

// The file's side of a store, shared with the writes still queued: they hold
// no pointer to the store, which may be gone when they run. A write gets a
// copy of the values made on the store's thread and touches nothing else.
struct UserDefaults::Disk {
    explicit Disk(QString path)
        : path(std::move(path))
    {
    }

    // Hands the latest values to the next write; true when no write is
    // queued yet, so the caller queues one.
    bool offer(QVariantMap values, quint64 generation)
    {
        std::lock_guard lock(handOff);
        offered = std::move(values);
        offeredGeneration = generation;
        return !std::exchange(queued, true);
    }

    // A queued write: whatever was offered last.
    void writeOffered()
    {
        QVariantMap values;
        quint64 generation = 0;
        {
            std::lock_guard lock(handOff);
            queued = false;
            values = std::exchange(offered, QVariantMap());
            generation = offeredGeneration;
        }
        write(values, generation);
    }

    // Replaces the file unless it already holds this change or a later one.
    // A failure leaves the generation on disk behind, so the next write,
    // whoever makes it, writes everything again.
    bool write(const QVariantMap& values, quint64 generation)
    {
        std::lock_guard lock(writing);
        if (generation <= written)
            return true;
        if (!KeyedArchiver::archiveRootObject(values, path)) {
            MOX_PRINT(QStringLiteral("the user defaults could not be written to ") + path);
            return false;
        }
        written = generation;
        return true;
    }

    const QString path;
    std::mutex handOff;
    QVariantMap offered;
    quint64 offeredGeneration = 0;
    bool queued = false;
    std::mutex writing; // one write of the file at a time
    quint64 written = 0;
};

namespace {

std::shared_ptr<DispatchQueue> sharedWriter()
{
    static const std::shared_ptr<DispatchQueue> queue = DispatchQueue::serial(QStringLiteral("moxsdk.userdefaults"));
    return queue;
}

} // namespace

UserDefaults& UserDefaults::standard()
{
    static UserDefaults defaults([] {
        const QString folder = FileSystemPaths::library() + QStringLiteral("/Preferences");
        QDir().mkpath(folder);
        return folder + QStringLiteral("/UserDefaults.cbor");
    }());
    // The kit's own quit handlers may still change a setting after this
    // store wrote at the quit: what they set is written when the application
    // object goes, while Qt is whole (this store lives on until the exit).
    [[maybe_unused]] static const bool writesAtTheEnd = [] {
        qAddPostRoutine([] { standard().synchronize(); });
        return true;
    }();
    return defaults;
}

UserDefaults::UserDefaults(QString path, std::shared_ptr<DispatchQueue> writer)
    : m_path(std::move(path))
    , m_disk(std::make_shared<Disk>(m_path))
    , m_writer(writer ? std::move(writer) : sharedWriter())
{
    const std::optional<QVariant> stored = KeyedArchiver::unarchiveObject(m_path);
    if (stored && stored->metaType().id() == QMetaType::QVariantMap)
        m_values = stored->toMap();
    if (QCoreApplication* application = QCoreApplication::instance()) {
        m_quitConnection = QObject::connect(application, &QCoreApplication::aboutToQuit, application,
            [this] { synchronize(); });
    }
}

UserDefaults::~UserDefaults()
{
    QObject::disconnect(m_quitConnection);
    synchronize();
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
    changed();
    return true;
}

bool UserDefaults::removeObject(const QString& key)
{
    QMutexLocker locker(&m_lock);
    if (m_values.remove(key) > 0)
        changed();
    return true;
}

bool UserDefaults::synchronize()
{
    QVariantMap values;
    quint64 generation = 0;
    {
        QMutexLocker locker(&m_lock);
        values = m_values;
        generation = m_generation;
    }
    return m_disk->write(values, generation);
}

void UserDefaults::changed()
{
    // A write already queued takes these values with it when it runs.
    if (m_disk->offer(m_values, ++m_generation))
        m_writer->async([disk = m_disk] { disk->writeOffered(); });
}

} // namespace moxsdk
