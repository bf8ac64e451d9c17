/*
 * Keeps a capped list of events mirrored in a JSON-lines file. load fills the list once at
 * construction, append adds one line cheaply, and trimming, dropHead and an unclean load replace
 * the whole file through rewrite, so the list decides what the file holds.
 */
#include "ReaderMoxSDK/core/analytics/EventFileQueue.h"

#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace moxsdk {

EventFileQueue::EventFileQueue(QString path, int capacity)
    : m_path(std::move(path))
    , m_capacity(std::max(1, capacity))
{
    load();
}

void EventFileQueue::load()
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    bool skipped = false;
    while (!file.atEnd()) {
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        if (line.isObject())
            m_events.append(line.object());
        else
            skipped = true;
    }
    // A torn last line would swallow the next append: start from a clean file.
    if (skipped || m_events.size() > m_capacity) {
        // Only the newest capacity events stay: with capacity 100 and 130 good lines, the first 30
        // go. When a line was merely skipped, nothing is removed but the file is still rewritten.
        m_events.remove(0, std::max<qsizetype>(0, m_events.size() - m_capacity));
        rewrite();
    }
}

void EventFileQueue::append(const QJsonObject& event)
{
    m_events.append(event);
    // Trim in steps so a full queue does not rewrite the file on every event.
    if (m_events.size() > m_capacity + m_capacity / 10) {
        m_trimmed += m_events.size() - m_capacity;
        m_events.remove(0, m_events.size() - m_capacity);
        rewrite();
        return;
    }
    QDir().mkpath(QFileInfo(m_path).path());
    QFile file(m_path);
    if (!file.open(QIODevice::Append) || file.write(QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n') < 0)
        MOX_PRINT(QStringLiteral("could not keep an analytics event on disk"));
}

void EventFileQueue::dropHead(int count)
{
    // The count is clamped to 0..size, so a negative or oversized count does no harm.
    m_events.remove(0, std::clamp(count, 0, int(m_events.size())));
    rewrite();
}

bool EventFileQueue::rewrite()
{
    QDir().mkpath(QFileInfo(m_path).path());
    QByteArray bytes;
    for (const QJsonObject& event : std::as_const(m_events))
        bytes += QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    if (AtomicFile::write(m_path, bytes))
        return true;
    MOX_PRINT(QStringLiteral("could not rewrite the analytics queue"));
    return false;
}

} // namespace moxsdk
