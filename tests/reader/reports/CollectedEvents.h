#pragma once

#include "LocalContentService.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"

#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

// The kit's analytics client posting to the suite's local collector, for
// the life of the object.
class CollectedEvents {
public:
    explicit CollectedEvents(LocalContentService& service)
        : m_service(service)
    {
        AnalyticsConfiguration configuration;
        configuration.collectorAddress = QUrl(service.baseUrl() + QStringLiteral("/collect"));
        configuration.queueFilePath = m_queue.filePath(QStringLiteral("events.jsonl"));
        configuration.flushIntervalMs = 10;
        AnalyticsClient::start(configuration);
    }
    ~CollectedEvents() { delete AnalyticsClient::sharedInstance(); }

    // The properties of every `event` collected, up to a marker sent after
    // everything else.
    QList<QJsonObject> properties(const QString& event)
    {
        AnalyticsClient::sharedInstance()->track(QStringLiteral("marker"));
        QList<QJsonObject> found;
        EXPECT_TRUE(waitFor([&] {
            found.clear();
            bool marked = false;
            for (const QJsonValue& value : m_service.collected()) {
                const QString name = value.toObject().value(QStringLiteral("event")).toString();
                marked = marked || name == QLatin1String("marker");
                if (name == event)
                    found.append(value.toObject().value(QStringLiteral("properties")).toObject());
            }
            return marked;
        }));
        return found;
    }

private:
    LocalContentService& m_service;
    QTemporaryDir m_queue;
};

} // namespace moxsdk
