#pragma once

#include "ReaderMoxSDK/core/analytics/AnalyticsConfiguration.h"

#include <QObject>
#include <QThread>
#include <QVariantMap>

#include <memory>

namespace moxsdk {

class AnalyticsUploader;

// The usage-analytics client. Called on the main thread; events are handed
// to a worker thread that queues them on disk and posts them in batches, so
// a slow or failing collector never holds up the caller.
class AnalyticsClient : public QObject {
    Q_OBJECT

public:
    explicit AnalyticsClient(const AnalyticsConfiguration& configuration, QObject* parent = nullptr);
    ~AnalyticsClient() override;

    // The started client; none until start().
    static AnalyticsClient* sharedInstance();
    // Starts the shared client, replacing one started before. It lives until
    // the application object goes.
    static AnalyticsClient* start(const AnalyticsConfiguration& configuration);

    // Properties sent with every event; an event's own properties win.
    void registerSuperProperties(const QVariantMap& properties);
    QVariantMap superProperties() const { return m_superProperties; }
    void login(const QString& loginId);
    QString loginId() const { return m_loginId; }

    void track(const QString& event, const QVariantMap& properties = {});

    // The automatic kinds besides app start and app end, each sent only when
    // switched on: "$AppViewScreen" with "$screen_name" (the screen's class
    // name) and "$title"; "$AppClick" with "$screen_name", "$title" and
    // "$element_content" (the tapped element's text).
    void trackViewScreen(const QString& screenName, const QString& title);
    void trackClick(const QString& screenName, const QString& title, const QString& elementContent);
    // Sends what is queued now instead of waiting for the next batch.
    void flush();
    // Ends uploading for good (events are still kept on disk), while the
    // worker's loop runs: the application's end does it for the shared
    // client before the application object clears itself.
    void stopUploading();

signals:
    void uploadFinished(bool succeeded, int eventCount);

private:
    QJsonObject makeEvent(const QString& event, const QVariantMap& properties) const;

    const AnalyticsConfiguration::AutoTrackEvents m_autoTrackEvents;
    // Owned by the worker thread's run, which deletes it on that thread as
    // the thread ends: that needs no event delivery, so it also works once
    // the application object has gone.
    AnalyticsUploader* m_uploader = nullptr;
    std::unique_ptr<QThread> m_thread;
    QVariantMap m_superProperties;
    QString m_loginId;
};

} // namespace moxsdk
