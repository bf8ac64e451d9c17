/*
 * Keeps the search history in memory and mirrors each change to its archive file. The list is read
 * once in the constructor, and submit, remove and clear each end by calling save.
 */
#include "ReaderMoxSDK/books/search/SearchHistories.h"

#include "ReaderMoxSDK/platform/foundation/KeyedArchiver.h"

#include <QDir>
#include <QFileInfo>

namespace moxsdk {

namespace {

QStringList readEntries(const QString& path)
{
    const std::optional<QVariant> root = KeyedArchiver::unarchiveObject(path);
    // A string list or a variant list is accepted. One non-text element anywhere empties the whole
    // history.
    if (!root || (root->typeId() != QMetaType::QStringList && root->typeId() != QMetaType::QVariantList))
        return {};
    QStringList entries;
    for (const QVariant& entry : root->toList()) {
        if (entry.typeId() != QMetaType::QString)
            return {};
        entries.append(entry.toString());
    }
    return entries;
}

} // namespace

SearchHistories::SearchHistories(QString path)
    : m_path(std::move(path))
    , m_entries(readEntries(m_path))
{
}

void SearchHistories::submit(const QString& query)
{
    // Dropping the earlier copy first keeps the list free of duplicates. Submitting b to [a, b, c]
    // gives [b, a, c].
    m_entries.removeOne(query);
    m_entries.prepend(query);
    if (m_entries.size() > kMaximum)
        m_entries.resize(kMaximum);
    save();
}

bool SearchHistories::remove(const QString& entry)
{
    const bool removed = m_entries.removeOne(entry);
    // Saves even when nothing was removed.
    save();
    return removed;
}

void SearchHistories::clear()
{
    m_entries.clear();
    save();
}

void SearchHistories::save() const
{
    // Creates the file's folder first, so the first save works in a new location.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    KeyedArchiver::archiveRootObject(m_entries, m_path);
}

} // namespace moxsdk
