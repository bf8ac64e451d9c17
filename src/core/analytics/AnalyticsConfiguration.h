#pragma once

#include <QFlags>
#include <QString>
#include <QUrl>

namespace moxsdk {

// How the usage-analytics client is set up. The collector address may carry
// an access token: it is a setting and is never written to the log.
struct AnalyticsConfiguration {
    enum AutoTrackEvent {
        AppStart = 1 << 0,
        AppEnd = 1 << 1,
        AppClick = 1 << 2,
        AppViewScreen = 1 << 3,
    };
    Q_DECLARE_FLAGS(AutoTrackEvents, AutoTrackEvent)

    QUrl collectorAddress;
    AutoTrackEvents autoTrackEvents;
    // File of unsent events; empty keeps them in the kit's caches folder.
    QString queueFilePath;
    int maxQueuedEvents = 1000;
    int batchSize = 50;
    // Delay before a partial batch is sent, and the first retry delay after a
    // failed upload (doubled per failure up to maxRetryDelayMs).
    int flushIntervalMs = 15000;
    int maxRetryDelayMs = 300000;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(AnalyticsConfiguration::AutoTrackEvents)

} // namespace moxsdk
