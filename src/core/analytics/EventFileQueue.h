#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace moxsdk {

// Events waiting for upload, kept in a file of JSON lines so they survive a
// restart. New events are appended; sending rewrites the file atomically.
// Holds at most `capacity` events: the oldest give way. A torn or foreign
// line in the file is skipped on load.
class EventFileQueue {
public:
    EventFileQueue(QString path, int capacity);

    int size() const { return int(m_events.size()); }
    bool isEmpty() const { return m_events.isEmpty(); }

    void append(const QJsonObject& event);
    QList<QJsonObject> head(int count) const { return m_events.mid(0, count); }
    void dropHead(int count);
    // How many events gave way to newer ones so far, so a caller holding a
    // count of head events can tell how many of them are still there.
    qint64 trimmedCount() const { return m_trimmed; }

private:
    void load();
    bool rewrite();

    QString m_path;
    int m_capacity;
    QList<QJsonObject> m_events;
    qint64 m_trimmed = 0;
};

} // namespace moxsdk
