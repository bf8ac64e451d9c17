/*
 * Checks `UserDefaults`, a key-value store kept in a CBOR file. It covers typed setters and
 * getters, reloading from the file, refusing values it cannot store, recovering from unreadable
 * files, failed writes, reads from another thread, and writes run on a queue. The fixture gives
 * each test a temporary directory. `kindsOf` asks every typed getter for a key, so a test can
 * check that a value reads back as exactly one kind. Without a queue, values reach the file
 * through `synchronize` or destruction. `UserDefaultsWriterTest` passes a `ManualQueue`, so file
 * writes happen only when the test runs its tasks.
 */
#include "ManualQueue.h"

#include "ReaderMoxSDK/platform/foundation/Log.h"
#include "ReaderMoxSDK/platform/foundation/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointF>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <thread>

namespace moxsdk {

namespace {

class UserDefaultsTest : public ::testing::Test {
protected:
    // Every store in a test uses this one path inside the temporary directory.
    QString path() const { return m_dir.filePath(QStringLiteral("defaults.cbor")); }

    // Which typed accessors give a value for the key.
    static QStringList kindsOf(const UserDefaults& defaults, const QString& key)
    {
        QStringList kinds;
        if (defaults.string(key))
            kinds << QStringLiteral("string");
        if (defaults.integer(key))
            kinds << QStringLiteral("integer");
        if (defaults.doubleValue(key))
            kinds << QStringLiteral("double");
        if (defaults.boolean(key))
            kinds << QStringLiteral("boolean");
        if (defaults.dictionary(key))
            kinds << QStringLiteral("dictionary");
        if (defaults.array(key))
            kinds << QStringLiteral("array");
        if (defaults.data(key))
            kinds << QStringLiteral("data");
        return kinds;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(UserDefaultsTest, EachKindReadsBackOnlyAsItselfAfterAReload)
{
    struct Case {
        const char* key;
        std::function<bool(UserDefaults&, const QString&)> set;
        const char* kind;
        QVariant stored;
    };
    // Integers are given as `qint64` because that is the width they read back as.
    const QVariantMap dictionary { { QStringLiteral("fontSize"), qint64(18) }, { QStringLiteral("名"), QStringLiteral("值") } };
    const QVariantList array { qint64(1), QStringLiteral("two"), 3.0, true };
    const qint64 largest = std::numeric_limits<qint64>::max();
    // Edge cases included: the empty string, the largest `qint64`, the double 1.0 that must not
    // read back as an integer, a widened float, `false`, bytes starting with NUL, and `setObject`
    // with an int, which reads back as an integer.
    const Case cases[] = {
        { "text", [](UserDefaults& d, const QString& k) { return d.setString(k, QStringLiteral("夜间")); }, "string", QStringLiteral("夜间") },
        { "emptyText", [](UserDefaults& d, const QString& k) { return d.setString(k, QString()); }, "string", QString() },
        { "integer", [](UserDefaults& d, const QString& k) { return d.setInteger(k, 1); }, "integer", qint64(1) },
        { "largest", [&](UserDefaults& d, const QString& k) { return d.setInteger(k, largest); }, "integer", largest },
        { "wholeDouble", [](UserDefaults& d, const QString& k) { return d.setDouble(k, 1.0); }, "double", 1.0 },
        { "float", [](UserDefaults& d, const QString& k) { return d.setDouble(k, double(0.7f)); }, "double", double(0.7f) },
        { "true", [](UserDefaults& d, const QString& k) { return d.setBoolean(k, true); }, "boolean", true },
        { "false", [](UserDefaults& d, const QString& k) { return d.setBoolean(k, false); }, "boolean", false },
        { "dictionary", [&](UserDefaults& d, const QString& k) { return d.setDictionary(k, dictionary); }, "dictionary", dictionary },
        { "array", [&](UserDefaults& d, const QString& k) { return d.setArray(k, array); }, "array", array },
        { "data", [](UserDefaults& d, const QString& k) { return d.setData(k, QByteArray("\x00\x01", 2)); }, "data", QByteArray("\x00\x01", 2) },
        { "intObject", [](UserDefaults& d, const QString& k) { return d.setObject(k, 6); }, "integer", qint64(6) },
    };
    {
        // The store is destroyed at the closing brace below, which writes its values before the
        // reload.
        UserDefaults defaults(path());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_TRUE(c.set(defaults, QString::fromUtf8(c.key)));
            EXPECT_EQ(kindsOf(defaults, QString::fromUtf8(c.key)), QStringList { QString::fromUtf8(c.kind) });
        }
    }
    UserDefaults reloaded(path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(kindsOf(reloaded, key), QStringList { QString::fromUtf8(c.kind) });
        // A missing key is read as an invalid `QVariant`, so it cannot match any stored case.
        EXPECT_EQ(printable(reloaded.object(key).value_or(QVariant())), printable(c.stored));
    }
    // Also compared directly, since these are the exact-value cases for integer width and double
    // precision.
    EXPECT_EQ(reloaded.integer(QStringLiteral("largest")), largest);
    EXPECT_EQ(reloaded.doubleValue(QStringLiteral("float")), double(0.7f));
}

TEST_F(UserDefaultsTest, RemovedAndNeverStoredKeysAreAbsent)
{
    {
        UserDefaults defaults(path());
        defaults.setInteger(QStringLiteral("skinType"), 3);
        defaults.setBoolean(QStringLiteral("isNight"), true);
        EXPECT_TRUE(defaults.removeObject(QStringLiteral("skinType")));
        // Setting an invalid `QVariant` removes the key and reports success.
        EXPECT_TRUE(defaults.setObject(QStringLiteral("isNight"), QVariant()));
        EXPECT_FALSE(defaults.object(QStringLiteral("isNight")).has_value());
    }
    UserDefaults reloaded(path());
    // Removed, cleared and never-stored keys all read as absent after the reload.
    for (const char* key : { "skinType", "isNight", "neverStored" }) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(reloaded.object(QString::fromUtf8(key)).has_value());
        EXPECT_TRUE(kindsOf(reloaded, QString::fromUtf8(key)).isEmpty());
    }
}

TEST_F(UserDefaultsTest, UnstorableKindsAreRefusedAndKeepTheOldValue)
{
    UserDefaults defaults(path());
    defaults.setString(QStringLiteral("key"), QStringLiteral("old"));
    // A `QPointF`, alone or inside an array, cannot be stored: both calls return false and the old
    // string stays, in memory and on disk.
    EXPECT_FALSE(defaults.setObject(QStringLiteral("key"), QVariant(QPointF(1, 2))));
    EXPECT_FALSE(defaults.setArray(QStringLiteral("key"), QVariantList { QVariant(QPointF(1, 2)) }));
    EXPECT_EQ(defaults.string(QStringLiteral("key")), QStringLiteral("old"));
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(UserDefaults(path()).string(QStringLiteral("key")), QStringLiteral("old"));
}

TEST_F(UserDefaultsTest, ADamagedOrForeignFileReadsAsEmptyAndIsReplacedOnWrite)
{
    // Plain text, an INI-style text and an empty file are each read as an empty store, and the
    // next write replaces the file.
    const QByteArray contents[] = {
        QByteArray("not an archive"),
        QByteArray("[general]\nfontSize=18\n"),
        QByteArray(),
    };
    for (const QByteArray& content : contents) {
        SCOPED_TRACE(content.toStdString());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        UserDefaults defaults(path());
        EXPECT_FALSE(defaults.object(QStringLiteral("fontSize")).has_value());
        EXPECT_TRUE(defaults.setInteger(QStringLiteral("fontSize"), 18));
        EXPECT_TRUE(defaults.synchronize());
        EXPECT_EQ(UserDefaults(path()).integer(QStringLiteral("fontSize")), 18);
    }
}

TEST_F(UserDefaultsTest, AnUnwritableFileKeepsValuesForThisRunAndReportsIt)
{
    // A directory at the file's path makes writing impossible. The value is kept in memory while
    // `synchronize` reports failure.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("defaults.cbor")));
    UserDefaults defaults(path());
    EXPECT_TRUE(defaults.setString(QStringLiteral("key"), QStringLiteral("value")));
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_EQ(defaults.string(QStringLiteral("key")), QStringLiteral("value"));
}

TEST_F(UserDefaultsTest, ABackgroundReaderIsSafeWhileTheMainThreadWrites)
{
    UserDefaults defaults(path());
    std::atomic<bool> done = false;
    std::atomic<bool> sawOnlyWholeLists = true;
    // The reader polls while the main thread replaces the list 200 times with 1 to 7 items (i % 7
    // + 1). An empty list, or one with more than 7 items, would mean a read saw a partly replaced
    // list.
    std::thread reader([&] {
        while (!done) {
            const auto list = defaults.array(QStringLiteral("list"));
            if (list && (list->isEmpty() || list->size() > 7))
                sawOnlyWholeLists = false;
        }
    });
    for (int i = 0; i < 200; ++i)
        defaults.setArray(QStringLiteral("list"), QVariantList(i % 7 + 1, qint64(i)));
    done = true;
    reader.join();
    EXPECT_TRUE(sawOnlyWholeLists);
    ASSERT_TRUE(defaults.synchronize());
    // The last round is i = 199: 199 % 7 + 1 = 4 copies of 199.
    EXPECT_EQ(UserDefaults(path()).array(QStringLiteral("list")), QVariantList(199 % 7 + 1, qint64(199)));
}

// The writer runs only when the test steps it.
class UserDefaultsWriterTest : public UserDefaultsTest {
protected:
    std::optional<QVariant> onDisk(const QString& key) const { return UserDefaults(path()).object(key); }

    // Shared so the store and the test step the same queue.
    std::shared_ptr<ManualQueue> writer = std::make_shared<ManualQueue>(QStringLiteral("writer"));
};

TEST_F(UserDefaultsWriterTest, ChangesReachTheFileOnTheWriterAndThoseMadeWhileAWriteWaitsGoWithIt)
{
    // The six changes leave one pending task, because changes made while a write waits go out with
    // it. Memory holds 22 at once, but the file does not exist yet.
    UserDefaults defaults(path(), writer);
    for (qint64 size = 18; size <= 22; ++size)
        defaults.setInteger(QStringLiteral("fontSize"), size);
    defaults.setBoolean(QStringLiteral("isNight"), true);
    EXPECT_EQ(defaults.integer(QStringLiteral("fontSize")), 22) << "kept at once";
    EXPECT_FALSE(QFile::exists(path())) << "the caller never waits on the disk";
    EXPECT_EQ(writer->pending(), 1u);

    // Running the single task writes every change made so far.
    ASSERT_TRUE(writer->runOne());
    EXPECT_EQ(onDisk(QStringLiteral("fontSize")), QVariant(qint64(22)));
    EXPECT_EQ(onDisk(QStringLiteral("isNight")), QVariant(true));

    // Two more changes after the write again make just one new task.
    defaults.removeObject(QStringLiteral("isNight"));
    defaults.setInteger(QStringLiteral("fontSize"), 17);
    EXPECT_EQ(writer->pending(), 1u);
    writer->runAll();
    EXPECT_EQ(onDisk(QStringLiteral("fontSize")), QVariant(qint64(17)));
    EXPECT_FALSE(onDisk(QStringLiteral("isNight")));
}

TEST_F(UserDefaultsWriterTest, AFailedWriteIsLoggedAndTheNextChangeWritesEverythingAgain)
{
    // A folder where the file should be: no write can replace it.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("defaults.cbor")));
    UserDefaults defaults(path(), writer);
    defaults.setInteger(QStringLiteral("fontSize"), 20);
    // Standard output is captured so the test can check that the failure is logged with the file's
    // path, while memory keeps the value.
    testing::internal::CaptureStdout();
    writer->runAll();
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(log.contains(QStringLiteral("could not be written"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(path())) << qPrintable(log);
    EXPECT_EQ(defaults.integer(QStringLiteral("fontSize")), 20);

    // Removing the directory lets the next write succeed, and it carries the earlier `fontSize`
    // along with the new key.
    ASSERT_TRUE(QDir(m_dir.path()).rmdir(QStringLiteral("defaults.cbor")));
    defaults.setBoolean(QStringLiteral("isNight"), true);
    writer->runAll();
    EXPECT_EQ(onDisk(QStringLiteral("fontSize")), QVariant(qint64(20))) << "the failed change went out with the next";
    EXPECT_EQ(onDisk(QStringLiteral("isNight")), QVariant(true));
}

TEST_F(UserDefaultsWriterTest, WhatIsNotOnDiskYetIsWrittenAtAQuitAndWhenTheStoreGoes)
{
    struct Case {
        const char* name;
        std::function<void(std::unique_ptr<UserDefaults>&)> end;
    };
    // Both ends, quitting the application and destroying the store, must write what is still
    // pending before the queue runs.
    const Case cases[] = {
        { "the application quits", [](std::unique_ptr<UserDefaults>&) {
             // The exit is queued so that `exec()` starts the event loop and then leaves it
             // through the application's normal quit path.
             QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
             QCoreApplication::exec();
         } },
        { "the store is destroyed", [](std::unique_ptr<UserDefaults>& defaults) { defaults.reset(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file left by the previous case keeps the existence check below meaningful.
        QFile::remove(path());
        auto defaults = std::make_unique<UserDefaults>(path(), writer);
        defaults->setString(QStringLiteral("SeletedRank"), QStringLiteral("1,11"));
        defaults->setInteger(QStringLiteral("fontSize"), 24);
        ASSERT_FALSE(QFile::exists(path()));
        c.end(defaults);
        EXPECT_EQ(onDisk(QStringLiteral("SeletedRank")), QVariant(QStringLiteral("1,11")));
        EXPECT_EQ(onDisk(QStringLiteral("fontSize")), QVariant(qint64(24)));
        writer->runAll();
        // The task left in the queue runs after the store has already written, and must leave the
        // same value.
        EXPECT_EQ(onDisk(QStringLiteral("fontSize")), QVariant(qint64(24))) << "the queued write changes nothing";
    }
}

TEST(UserDefaults, TheStandardStoreLivesUnderTheKitHome)
{
    // The test environment must set `MOXSDK_HOME`; the standard store lives under it.
    const QString home = qEnvironmentVariable("MOXSDK_HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(UserDefaults::standard().path(), home + QStringLiteral("/Library/Preferences/UserDefaults.cbor"));
    EXPECT_TRUE(UserDefaults::standard().setBoolean(QStringLiteral("readerFollowSystem"), true));
    EXPECT_TRUE(UserDefaults::standard().synchronize());
    EXPECT_TRUE(QFile::exists(UserDefaults::standard().path()));
}

} // namespace moxsdk
