/*
 * Tests AnalyticsClient against a collector address where nothing listens, and checks how the
 * shared instance follows start and deletion. Failed uploads must not drop events: after the
 * client is destroyed, the queue file it used is reopened with EventFileQueue and must still hold
 * every tracked event.
 */
#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/EventFileQueue.h"

#include "WaitFor.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// An address where nothing listens: a port taken and released again.
QUrl deadCollector()
{
    // The server closes its port when it goes out of scope at return, which leaves a port that was
    // free a moment ago.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/collect").arg(server.serverPort()));
}

} // namespace

TEST(AnalyticsClient, FailingCollectorNeitherBlocksNorLosesEvents)
{
    QTemporaryDir dir;
    AnalyticsConfiguration configuration;
    configuration.collectorAddress = deadCollector();
    configuration.queueFilePath = dir.filePath(QStringLiteral("events.jsonl"));
    configuration.batchSize = 5;
    configuration.flushIntervalMs = 10;
    {
        AnalyticsClient client(configuration);
        QSignalSpy finished(&client, &AnalyticsClient::uploadFinished);
        client.registerSuperProperties({ { QStringLiteral("platform"), QStringLiteral("iOS") } });
        // Two hundred events with batchSize 5 make many batches, and all 200 events must stay
        // queued.
        for (int i = 0; i < 200; ++i)
            client.track(QStringLiteral("show_book"), { { QStringLiteral("novelID"), i } });
        ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
        EXPECT_FALSE(finished.first().at(0).toBool());
    }
    EventFileQueue kept(configuration.queueFilePath, configuration.maxQueuedEvents);
    // The client was destroyed at the closing brace, so this reads the file it left.
    ASSERT_EQ(kept.size(), 200);
    const QJsonObject first = kept.head(1).first();
    EXPECT_EQ(first.value(QStringLiteral("event")).toString(), QStringLiteral("show_book"));
    EXPECT_EQ(first.value(QStringLiteral("properties")).toObject().value(QStringLiteral("platform")).toString(),
        QStringLiteral("iOS"));
}

TEST(AnalyticsClient, SharedInstanceExistsOnlyOnceStarted)
{
    EXPECT_EQ(AnalyticsClient::sharedInstance(), nullptr);
    QTemporaryDir dir;
    AnalyticsConfiguration configuration;
    configuration.queueFilePath = dir.filePath(QStringLiteral("events.jsonl"));
    AnalyticsClient* first = AnalyticsClient::start(configuration);
    EXPECT_EQ(AnalyticsClient::sharedInstance(), first);
    // A second start replaces the shared instance, and deleting that instance sets the shared
    // instance back to null.
    AnalyticsClient* second = AnalyticsClient::start(configuration);
    EXPECT_EQ(AnalyticsClient::sharedInstance(), second);
    delete second;
    EXPECT_EQ(AnalyticsClient::sharedInstance(), nullptr);
}

} // namespace moxsdk
