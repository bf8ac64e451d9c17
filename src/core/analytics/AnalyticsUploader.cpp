#include "AnalyticsUploader.h"

#include "foundation/FileSystemPaths.h"
#include "foundation/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

constexpr int kTransferTimeoutMs = 20000;

QString queuePath(const AnalyticsConfiguration& configuration)
{
    if (!configuration.queueFilePath.isEmpty())
        return configuration.queueFilePath;
    return FileSystemPaths::childPath(FileSystemPaths::caches(), QStringLiteral("MoxSdkAnalytics/events.jsonl"));
}

} // namespace

AnalyticsUploader::AnalyticsUploader(const AnalyticsConfiguration& configuration)
    : m_configuration(configuration)
    , m_queue(queuePath(configuration), configuration.maxQueuedEvents)
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AnalyticsUploader::flush);
}

AnalyticsUploader::~AnalyticsUploader()
{
    // An upload still running is dropped; its events stay queued on disk.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

void AnalyticsUploader::enqueue(const QJsonObject& event)
{
    m_queue.append(event);
    if (m_queue.size() >= m_configuration.batchSize && m_failures == 0)
        flush();
    else if (!m_timer.isActive())
        scheduleFlush(m_configuration.flushIntervalMs);
}

void AnalyticsUploader::scheduleFlush(int delayMs)
{
    m_timer.start(std::max(0, delayMs));
}

void AnalyticsUploader::flush()
{
    m_timer.stop();
    if (m_reply || m_queue.isEmpty())
        return;
    if (!m_configuration.collectorAddress.isValid() || m_configuration.collectorAddress.isEmpty())
        return;
    send();
}

void AnalyticsUploader::send()
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setTransferTimeout(kTransferTimeoutMs);
    }
    const QList<QJsonObject> batch = m_queue.head(m_configuration.batchSize);
    QJsonArray events;
    for (const QJsonObject& event : batch)
        events.append(event);

    QNetworkRequest request(m_configuration.collectorAddress);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = m_network->post(request, QJsonDocument(events).toJson(QJsonDocument::Compact));
    m_reply = reply;
    const int count = int(batch.size());
    connect(reply, &QNetworkReply::finished, this, [this, reply, count] {
        reply->deleteLater();
        m_reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        uploadDone(reply->error() == QNetworkReply::NoError && status >= 200 && status < 300, count);
    });
}

void AnalyticsUploader::uploadDone(bool succeeded, int eventCount)
{
    if (succeeded) {
        m_failures = 0;
        m_queue.dropHead(eventCount);
        if (!m_queue.isEmpty())
            scheduleFlush(0);
    } else {
        // The collector's address and token stay out of the log.
        MOX_PRINT(QStringLiteral("analytics upload failed; %1 events kept").arg(m_queue.size()));
        ++m_failures;
        const qint64 delay = qint64(m_configuration.flushIntervalMs) << std::min(m_failures - 1, 16);
        scheduleFlush(int(std::min<qint64>(delay, m_configuration.maxRetryDelayMs)));
    }
    emit uploadFinished(succeeded, eventCount);
}
