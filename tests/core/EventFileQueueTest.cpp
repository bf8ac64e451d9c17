/*
 * Checks EventFileQueue, a size-bounded file of JSON lines. Events appended and not yet dropped
 * from the head must come back when the same path is opened again. The oldest events are trimmed
 * once the bound is passed, and unreadable lines are skipped on load.
 */
#include "ReaderMoxSDK/core/analytics/EventFileQueue.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

QJsonObject event(int number)
{
    return { { QStringLiteral("event"), QStringLiteral("e") + QString::number(number) } };
}

QString name(const QJsonObject& object)
{
    return object.value(QStringLiteral("event")).toString();
}

} // namespace

TEST(EventFileQueue, QueuedEventsSurviveAReloadAndSentOnesDoNot)
{
    QTemporaryDir dir;
    // The queue file sits in a subdirectory that does not exist yet.
    const QString path = dir.filePath(QStringLiteral("queue/events.jsonl"));
    {
        EventFileQueue queue(path, 100);
        for (int i = 0; i < 5; ++i)
            queue.append(event(i));
        // Dropping two of the five events leaves e2, e3 and e4 for the reload to find.
        queue.dropHead(2);
    }
    EventFileQueue reloaded(path, 100);
    ASSERT_EQ(reloaded.size(), 3);
    EXPECT_EQ(name(reloaded.head(1).first()), QStringLiteral("e2"));
}

TEST(EventFileQueue, StaysBoundedKeepingTheNewestEvents)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.jsonl"));
    {
        EventFileQueue queue(path, 20);
        for (int i = 0; i < 500; ++i)
            queue.append(event(i));
        // The size may run a little past the bound of 20, up to 22 here, while trimmedCount plus
        // size still accounts for all 500 appends.
        EXPECT_LE(queue.size(), 22);
        EXPECT_EQ(queue.trimmedCount() + queue.size(), 500);
    }
    EventFileQueue reloaded(path, 20);
    ASSERT_EQ(reloaded.size(), 20);
    // After the reload exactly the newest 20 remain, so the head is e480 (500 minus 20).
    EXPECT_EQ(name(reloaded.head(1).first()), QStringLiteral("e480"));
}

TEST(EventFileQueue, TornOrForeignLinesAreSkipped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.jsonl"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file holds one good object, then a JSON array, plain text and an unterminated last line;
    // only the first is expected to load.
    file.write("{\"event\":\"ok\"}\n[1,2]\nnot json\n{\"event\":\"tor");
    file.close();
    {
        EventFileQueue queue(path, 10);
        ASSERT_EQ(queue.size(), 1);
        EXPECT_EQ(name(queue.head(1).first()), QStringLiteral("ok"));
        queue.append(event(1));
    }
    EventFileQueue reloaded(path, 10);
    ASSERT_EQ(reloaded.size(), 2);
    EXPECT_EQ(name(reloaded.head(2).last()), QStringLiteral("e1"));
}

} // namespace moxsdk
