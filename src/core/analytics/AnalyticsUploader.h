#pragma once

#include "ReaderMoxSDK/core/analytics/AnalyticsConfiguration.h"
#include "ReaderMoxSDK/core/analytics/EventFileQueue.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace moxsdk {

// Lives on the analytics worker thread: keeps the event queue and posts it
// to the collector in batches (a JSON array per POST). A failed upload keeps
// the events and retries later with a growing delay.
class AnalyticsUploader : public QObject {
    Q_OBJECT

public:
    explicit AnalyticsUploader(const AnalyticsConfiguration& configuration);
    ~AnalyticsUploader() override;

    // Worker thread only.
    void enqueue(const QJsonObject& event);
    void flush();

signals:
    void uploadFinished(bool succeeded, int eventCount);

private:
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
};

} // namespace moxsdk
