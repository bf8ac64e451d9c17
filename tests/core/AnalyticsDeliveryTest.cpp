/*
 * Runs AnalyticsClient against a LocalContentService that each test owns, whose collector records
 * the events it receives. SetUp points the client at that collector and at a temporary queue file,
 * with small batches and short flush and retry intervals. The tests then cause outages with a 503
 * fault, restart clients, and run two helper processes that end while events are still queued, and
 * they check the collector's log or the queue file.
 */
#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/analytics/EventFileQueue.h"

#include "LocalContentService.h"
#include "ManualClock.h"
#include "WaitFor.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Names of the events of a collector's log or of a queue.
template <typename Events>
QStringList namesOf(const Events& events)
{
    QStringList names;
    // QJsonValue accepts both a collector's array elements and a queue's objects, so one template
    // serves both.
    for (const auto& event : events)
        names.append(QJsonValue(event).toObject().value(QStringLiteral("event")).toString());
    return names;
}

} // namespace

class AnalyticsDelivery : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_service.isRunning());
        m_service.reset();
        m_configuration.collectorAddress = QUrl(m_service.baseUrl() + QStringLiteral("/collect"));
        m_configuration.queueFilePath = m_dir.filePath(QStringLiteral("events.jsonl"));
        // Three events per batch and a 200 ms cap on retry delays keep the outage tests short.
        m_configuration.batchSize = 3;
        m_configuration.flushIntervalMs = 20;
        m_configuration.maxRetryDelayMs = 200;
    }

    // The collector logs what reaches it even while it answers with an
    // error, so ending the outage also clears that log.
    void startOutage()
    {
        m_service.setFault({ { QStringLiteral("path"), QStringLiteral("/collect") }, { QStringLiteral("httpStatus"), 503 } });
    }
    void endOutage() { m_service.reset(); }

    bool collectorReceived(const QStringList& names, int timeoutMs = 10000)
    {
        // Requires the names to match exactly and in order, so an extra or reordered event keeps
        // it waiting until the timeout.
        return waitFor([&] { return namesOf(m_service.collected()) == names; }, timeoutMs);
    }

    LocalContentService m_service;
    QTemporaryDir m_dir;
    AnalyticsConfiguration m_configuration;
};

TEST_F(AnalyticsDelivery, EventsReachTheCollectorWithCommonPropertiesAndLoginId)
{
    ManualClock clock;
    const QDateTime tracked(QDate(2025, 2, 3), QTime(4, 5, 6, 789));
    clock.setCurrentDateTime(tracked);
    // AppStart makes the client track $AppStart by itself; the expected order below puts it after
    // the two explicit events.
    m_configuration.autoTrackEvents = AnalyticsConfiguration::AppStart;
    AnalyticsClient client(m_configuration);
    client.registerSuperProperties({ { QStringLiteral("uid"), QStringLiteral("0") },
        { QStringLiteral("channel"), QStringLiteral("AppStore") } });
    client.login(QStringLiteral("100001"));
    // The event's own channel value must win over the registered super property of that name.
    client.track(QStringLiteral("show_book"), { { QStringLiteral("novelID"), 1001 },
        { QStringLiteral("channel"), QStringLiteral("own value wins") } });
    client.track(QStringLiteral("click_book"), { { QStringLiteral("novelID"), 1002 } });

    ASSERT_TRUE(collectorReceived({ QStringLiteral("show_book"), QStringLiteral("click_book"), QStringLiteral("$AppStart") }))
        << qPrintable(QJsonDocument(m_service.collected()).toJson());
    const QJsonObject first = m_service.collected().first().toObject();
    const QJsonObject properties = first.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(properties.value(QStringLiteral("novelID")).toInt(), 1001);
    EXPECT_EQ(properties.value(QStringLiteral("uid")).toString(), QStringLiteral("0"));
    EXPECT_EQ(properties.value(QStringLiteral("channel")).toString(), QStringLiteral("own value wins"));
    EXPECT_EQ(first.value(QStringLiteral("login_id")).toString(), QStringLiteral("100001"));
    // The time must be the ManualClock's, in milliseconds since the epoch.
    EXPECT_EQ(first.value(QStringLiteral("time")).toInteger(), tracked.toMSecsSinceEpoch()) << "the clock's time";
}

TEST_F(AnalyticsDelivery, EventsWaitOutACollectorOutage)
{
    // Retries come 200 ms apart, time enough to end the outage in between.
    m_configuration.flushIntervalMs = 200;
    m_configuration.maxRetryDelayMs = 200;
    startOutage();
    AnalyticsClient client(m_configuration);
    QSignalSpy finished(&client, &AnalyticsClient::uploadFinished);
    client.track(QStringLiteral("read_book"));
    client.track(QStringLiteral("read_exit"));
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    // The first upload must report failure while the 503 fault is set.
    EXPECT_FALSE(finished.last().at(0).toBool());

    endOutage();
    // The retry after the outage must deliver both events in the order they were tracked.
    EXPECT_TRUE(collectorReceived({ QStringLiteral("read_book"), QStringLiteral("read_exit") }));
}

TEST_F(AnalyticsDelivery, UnsentEventsSurviveARestart)
{
    startOutage();
    {
        AnalyticsClient client(m_configuration);
        QSignalSpy finished(&client, &AnalyticsClient::uploadFinished);
        client.track(QStringLiteral("add_bookshelf"));
        client.track(QStringLiteral("search_click"));
        // Waits for one failed upload before the client is destroyed at the closing brace.
        ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    }
    endOutage();
    // A new client on the same queue file must send what the first one left.
    AnalyticsClient restarted(m_configuration);
    EXPECT_TRUE(collectorReceived({ QStringLiteral("add_bookshelf"), QStringLiteral("search_click") }));
}

TEST_F(AnalyticsDelivery, EventsOnTheirWayAsTheProcessEndsAreSentOnTheNextStart)
{
    // The process's client goes with its application object; one event is
    // tracked as the main loop ends, one while the application object goes.
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    // The build supplies the helper's path, and the queue file is its only argument.
    app.start(QStringLiteral(MOXSDK_ANALYTICS_EXIT_APP_PATH), { m_configuration.queueFilePath });
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const QStringList tracked { QStringLiteral("show_book"), QStringLiteral("$AppEnd"), QStringLiteral("read_exit") };
    // The queue the child left must hold all three events in the order they were tracked, with
    // $AppEnd between them.
    const EventFileQueue kept(m_configuration.queueFilePath, m_configuration.maxQueuedEvents);
    const QStringList keptNames = namesOf(kept.head(kept.size()));
    EXPECT_EQ(keptNames, tracked) << qPrintable(keptNames.join(QLatin1Char(' ')));

    // A client started here sends that queue to this test's collector.
    AnalyticsClient restarted(m_configuration);
    EXPECT_TRUE(collectorReceived(tracked)) << qPrintable(QJsonDocument(m_service.collected()).toJson());
}

// The process quits while its upload waits for a collector that took it and
// never answers: the process runs under LeakSanitizer, which fails its exit
// (code 23) for anything of the upload left unfreed; the batch is not lost.
TEST_F(AnalyticsDelivery, AnUploadHeldByTheCollectorAtQuitLeaksNothingAndStaysQueued)
{
    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    // Copies the current environment so that only LSAN_OPTIONS differs in the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("exitcode=23"));
    app.setProcessEnvironment(environment);
    app.start(QStringLiteral(MOXSDK_ANALYTICS_HELD_EXIT_APP_PATH), { m_configuration.queueFilePath });
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    const EventFileQueue kept(m_configuration.queueFilePath, m_configuration.maxQueuedEvents);
    // Both events must remain in the queue after the held upload is abandoned.
    EXPECT_EQ(namesOf(kept.head(kept.size())), QStringList({ QStringLiteral("show_book"), QStringLiteral("$AppEnd") }));
}

} // namespace moxsdk
