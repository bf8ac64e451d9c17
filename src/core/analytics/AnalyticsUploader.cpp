/*
 * Runs on the analytics worker thread. submit() is the one method called directly from the main
 * thread: it buffers events under a mutex and posts a takeSubmitted() wake-up, which moves them
 * into the on-disk EventFileQueue. enqueue() sends at once on a full batch or arms a single-shot
 * timer. flush() posts the head of the queue as one JSON array, and uploadDone() drops those
 * events on a 2xx answer or backs off exponentially on failure. Only one upload runs at a time,
 * tracked by m_reply, and stopUploading() latches further sends off.
 */
#include "ReaderMoxSDK/core/analytics/AnalyticsUploader.h"

#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace moxsdk {

namespace {

constexpr int kTransferTimeoutMs = 20000;

QString queuePath(const AnalyticsConfiguration& configuration)
{
    // An empty setting falls back to a file under the caches folder.
    if (!configuration.queueFilePath.isEmpty())
        return configuration.queueFilePath;
    return FileSystemPaths::childPath(FileSystemPaths::caches(), QStringLiteral("MoxSdkAnalytics/events.jsonl"));
}

} // namespace

AnalyticsUploader::AnalyticsUploader(const AnalyticsConfiguration& configuration)
    : m_configuration(configuration)
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &AnalyticsUploader::flush);
}

AnalyticsUploader::~AnalyticsUploader()
{
    stopUploading();
}

void AnalyticsUploader::stopUploading()
{
    m_stopped = true;
    m_timer.stop();
    // An upload still running is dropped; its events stay queued on disk.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    delete m_network;
    m_network = nullptr;
}

EventFileQueue& AnalyticsUploader::queue()
{
    // Opened on first use with the configured cap on queued events.
    if (!m_queue)
        m_queue = std::make_unique<EventFileQueue>(queuePath(m_configuration), m_configuration.maxQueuedEvents);
    return *m_queue;
}

void AnalyticsUploader::submit(const QJsonObject& event)
{
    QMutexLocker locker(&m_submittedLock);
    m_submitted.append(event);
    // One wake-up takes all that arrive before it runs.
    if (m_submitted.size() == 1)
        QMetaObject::invokeMethod(this, &AnalyticsUploader::takeSubmitted, Qt::QueuedConnection);
}

void AnalyticsUploader::takeSubmitted()
{
    QList<QJsonObject> events;
    {
        QMutexLocker locker(&m_submittedLock);
        events.swap(m_submitted);
    }
    for (const QJsonObject& event : std::as_const(events))
        enqueue(event);
}

void AnalyticsUploader::enqueue(const QJsonObject& event)
{
    queue().append(event);
    // While uploads keep failing, a full batch does not send at once and the retry timer decides.
    // Otherwise a partial batch waits flushIntervalMs, and an armed timer is never pushed back.
    if (queue().size() >= m_configuration.batchSize && m_failures == 0)
        flush();
    else if (!m_timer.isActive())
        scheduleFlush(m_configuration.flushIntervalMs);
}

void AnalyticsUploader::scheduleFlush(int delayMs)
{
    // A negative delay becomes 0.
    m_timer.start(std::max(0, delayMs));
}

void AnalyticsUploader::flush()
{
    m_timer.stop();
    // A flush during a running upload returns; the finished handler schedules the next one.
    if (m_stopped || m_reply || queue().isEmpty())
        return;
    // Without a usable collector address, nothing is rescheduled and events only accumulate in the
    // queue.
    if (!m_configuration.collectorAddress.isValid() || m_configuration.collectorAddress.isEmpty())
        return;
    send();
}

void AnalyticsUploader::send()
{
    if (!m_network) {
        // Created lazily and parented to the uploader; stopUploading() deletes it.
        m_network = new QNetworkAccessManager(this);
        m_network->setTransferTimeout(kTransferTimeoutMs);
    }
    // head() reads up to batchSize events without removing them; they leave the queue only after a
    // successful answer.
    const QList<QJsonObject> batch = queue().head(m_configuration.batchSize);
    QJsonArray events;
    for (const QJsonObject& event : batch)
        events.append(event);

    QNetworkRequest request(m_configuration.collectorAddress);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = m_network->post(request, QJsonDocument(events).toJson(QJsonDocument::Compact));
    m_reply = reply;
    const int count = int(batch.size());
    // The trimmed count at send is compared with the count at finish to see how many of this batch
    // the queue dropped meanwhile. For example, with 50 sent and 10 trimmed meanwhile, 40 remain
    // to drop.
    const qint64 trimmedAtSend = queue().trimmedCount();
    connect(reply, &QNetworkReply::finished, this, [this, reply, count, trimmedAtSend] {
        reply->deleteLater();
        m_reply = nullptr;
        // The status is 0 when the reply carries no HTTP status, which counts as a failure.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Events of the batch that gave way meanwhile are gone already.
        const int stillQueued = int(std::max<qint64>(0, count - (queue().trimmedCount() - trimmedAtSend)));
        uploadDone(reply->error() == QNetworkReply::NoError && status >= 200 && status < 300, stillQueued);
    });
}

void AnalyticsUploader::uploadDone(bool succeeded, int eventCount)
{
    if (succeeded) {
        m_failures = 0;
        queue().dropHead(eventCount);
        if (!queue().isEmpty())
            scheduleFlush(0);
    } else {
        // The collector's address and token stay out of the log.
        MOX_PRINT(QStringLiteral("analytics upload failed; %1 events kept").arg(queue().size()));
        ++m_failures;
        // The delay doubles per consecutive failure, with the shift capped at 16. With the default
        // 15000 ms, failures 1 to 5 wait 15000, 30000, 60000, 120000 and 240000 ms; the sixth
        // would be 480000 and is clipped to 300000.
        const qint64 delay = qint64(m_configuration.flushIntervalMs) << std::min(m_failures - 1, 16);
        scheduleFlush(int(std::min<qint64>(delay, m_configuration.maxRetryDelayMs)));
    }
    // eventCount is the part of the batch still queued at the answer, which may be fewer than were
    // sent.
    emit uploadFinished(succeeded, eventCount);
}

} // namespace moxsdk
