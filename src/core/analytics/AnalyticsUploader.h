#pragma once

#include "ReaderMoxSDK/core/analytics/AnalyticsConfiguration.h"
#include "ReaderMoxSDK/core/analytics/EventFileQueue.h"

#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace moxsdk {

// Lives on the analytics worker thread: keeps the event queue and posts it
// to the collector in batches (a JSON array per POST). A failed upload keeps
// the events and retries later with a growing delay. Events are handed over
// through a locked list rather than as posted calls, so those submitted while
// the process ends, when no posted call is delivered any more, still reach
// the disk.
class AnalyticsUploader : public QObject {
    Q_OBJECT

public:
    explicit AnalyticsUploader(const AnalyticsConfiguration& configuration);
    ~AnalyticsUploader() override;

    // Any thread: the event waits in memory until the worker takes it.
    void submit(const QJsonObject& event);
    // Worker thread, or any thread once the worker has stopped: keeps the
    // submitted events in the queue on disk.
    void takeSubmitted();
    // Worker thread only.
    void flush();
    // Worker thread only, while its loop still runs: drops the upload under
    // way (its events stay queued) and the network manager, so that what
    // the manager's connection thread hands back is still delivered and
    // freed; no upload starts afterwards.
    void stopUploading();

signals:
    void uploadFinished(bool succeeded, int eventCount);

private:
    void enqueue(const QJsonObject& event);
    void send();
    void uploadDone(bool succeeded, int eventCount);
    void scheduleFlush(int delayMs);
    // Read from disk on first use, on the worker thread.
    EventFileQueue& queue();

    const AnalyticsConfiguration m_configuration;
    std::unique_ptr<EventFileQueue> m_queue;
    QNetworkAccessManager* m_network = nullptr;
    QTimer m_timer;
    QPointer<QNetworkReply> m_reply;
    int m_failures = 0;
    bool m_stopped = false;
    QMutex m_submittedLock;
    QList<QJsonObject> m_submitted;
};

} // namespace moxsdk
