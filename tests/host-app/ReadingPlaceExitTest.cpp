#include "LocalContentService.h"
#include "WaitFor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// A sample book of 40 chapters.
constexpr qint64 kBookId = 1011;
constexpr qint64 chapterIdOf(int index) { return kBookId * 100000 + index; }

// The reading host of reading-exit/, each start on the same data folder.
class ReadingHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.isRunning());
        service.reset();
        ASSERT_TRUE(home.isValid());
    }

    void start(QProcess& host, const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("MOXSDK_HOME"), home.path());
        environment.insert(QStringLiteral("MOXSDK_COLLECTOR_URL"), service.baseUrl() + QStringLiteral("/collect"));
        host.setProcessEnvironment(environment);
        host.start(QStringLiteral(MOXSDK_READING_EXIT_APP_PATH),
            QStringList { service.baseUrl(), QString::number(kBookId) } + arguments);
    }

    // Runs the host to its end; its standard output when it exited 0.
    ::testing::AssertionResult run(const QStringList& arguments, QStringList& output)
    {
        QProcess host;
        start(host, arguments);
        if (!host.waitForFinished(90000))
            return ::testing::AssertionFailure() << "the host did not end";
        output = QString::fromUtf8(host.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0)
            return ::testing::AssertionFailure() << "exit " << host.exitCode() << ": " << host.readAllStandardError().right(2000).toStdString();
        return ::testing::AssertionSuccess();
    }

    // A second start: the shelf row's chapter, and the place the reader opens at.
    void resume(qint64& rowChapter, qint64& readerChapter, int& readerPage)
    {
        QStringList output;
        ASSERT_TRUE(run({ QStringLiteral("resume") }, output));
        for (const QString& line : output) {
            const QStringList words = line.split(QLatin1Char(' '));
            if (line.startsWith(QLatin1String("shelf row ")) && words.size() == 3)
                rowChapter = words.at(2).toLongLong();
            if (line.startsWith(QLatin1String("reader ")) && words.size() == 3) {
                readerChapter = words.at(1).toLongLong();
                readerPage = words.at(2).toInt();
            }
        }
    }

    // The chapters of the bookmarks the service received, oldest first.
    QList<qint64> postedChapters()
    {
        QList<qint64> chapters;
        for (const QJsonValue& request : service.requests()) {
            const QJsonObject object = request.toObject();
            if (!object.value(QStringLiteral("path")).toString().contains(QStringLiteral("/collect/book/")))
                continue;
            const QJsonObject body = QJsonDocument::fromJson(object.value(QStringLiteral("body")).toString().toUtf8()).object();
            chapters.append(body.value(QStringLiteral("bookmarkChapter")).toObject().value(QStringLiteral("chapterId")).toInteger());
        }
        return chapters;
    }

    LocalContentService service;
    QTemporaryDir home;
};

// Each way a host process ends through the application's quit.
class ReadingHostEnding : public ReadingHost, public ::testing::WithParamInterface<const char*> { };

TEST_P(ReadingHostEnding, TheNextStartOpensWhereTheReaderWas)
{
    QStringList output;
    ASSERT_TRUE(run({ QStringLiteral("read"), QString::number(chapterIdOf(3)), QLatin1String(GetParam()) }, output));

    qint64 rowChapter = 0;
    qint64 readerChapter = 0;
    int readerPage = -1;
    resume(rowChapter, readerChapter, readerPage);
    EXPECT_EQ(rowChapter, chapterIdOf(3)) << "the shelf row";
    EXPECT_EQ(readerChapter, chapterIdOf(3)) << "the reader";
    EXPECT_EQ(readerPage, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ReadingHostEnding,
    ::testing::Values("quit", "exit", "closeAllWindows", "close", "windowManagerClose"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(ReadingHost, AKilledHostReopensAtThePageLastSettledOn)
{
    QProcess host;
    start(host, { QStringLiteral("turn"), QString::number(chapterIdOf(2)), QStringLiteral("5") });
    QString output;
    const auto printed = [&](const QString& line) {
        output += QString::fromUtf8(host.readAllStandardOutput());
        return output.contains(line);
    };
    ASSERT_TRUE(waitFor([&] { return printed(QStringLiteral("settled ")) || host.state() == QProcess::NotRunning; }, 60000));
    ASSERT_TRUE(printed(QStringLiteral("settled "))) << host.readAllStandardError().right(2000).toStdString();
    const QStringList settled = output.section(QStringLiteral("settled "), 1).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    ASSERT_EQ(settled.size(), 2);
    ASSERT_NE(settled.at(1).toInt(), 0) << "a page after the chapter's first";
    // The place reaches the disk a few seconds after the last turn, with the
    // reader still open; then the process dies as in a crash.
    EXPECT_TRUE(waitFor([&] { return printed(QStringLiteral("on disk")) || host.state() == QProcess::NotRunning; }, 20000));
    EXPECT_TRUE(printed(QStringLiteral("on disk"))) << "nothing written while the reader stays open";
    host.kill();
    ASSERT_TRUE(host.waitForFinished(10000));
    ASSERT_EQ(host.exitStatus(), QProcess::CrashExit);

    // The service is told the same place at the next start, so a shelf sync
    // does not take the row back to an older chapter.
    QStringList started;
    ASSERT_TRUE(run({ QStringLiteral("start") }, started));
    const QList<qint64> posted = postedChapters();
    EXPECT_EQ(posted.value(posted.size() - 1), settled.at(0).toLongLong()) << "the service's bookmark";

    qint64 rowChapter = 0;
    qint64 readerChapter = 0;
    int readerPage = -1;
    resume(rowChapter, readerChapter, readerPage);
    EXPECT_EQ(readerChapter, settled.at(0).toLongLong()) << "the page last settled on";
    EXPECT_EQ(readerPage, settled.at(1).toInt());
    EXPECT_EQ(rowChapter, settled.at(0).toLongLong()) << "the shelf row follows the place";
}

} // namespace

} // namespace moxsdk
