#pragma once

#include <QString>
#include <QStringList>

namespace moxsdk {

// The submitted search queries, newest first, without duplicates and at
// most kMaximum, kept in a keyed archive of their own. The file is read once
// and written whole after every change; a failed write keeps the change in
// memory.
class SearchHistories {
public:
    static constexpr int kMaximum = 10;

    // Reads the file; a missing or unreadable file, or one that holds
    // anything but a list of texts, reads as an empty history.
    explicit SearchHistories(QString path);

    const QStringList& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // Moves the query to the front (adding it when new); the oldest entry
    // past the maximum goes.
    void submit(const QString& query);
    // Removes the entry itself, wherever it stands now; false when it is no
    // longer there.
    bool remove(const QString& entry);
    void clear();

private:
    void save() const;

    QString m_path;
    QStringList m_entries;
};

} // namespace moxsdk
