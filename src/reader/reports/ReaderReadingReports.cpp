/*
 * Times the reading-cycle reports and builds the read-exit event. readingStarted arms a repeating
 * timer aligned to the reader's accumulated reading time, and readingStopped cancels it. Each tick
 * hands the reader's result map to the host's handler. becameActive opens a span, and sendReadExit
 * closes it once, sending its length with the book's details.
 */
#include "ReaderMoxSDK/reader/reports/ReaderReadingReports.h"

#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"

namespace moxsdk {

namespace {

qint64 nowSeconds()
{
    // Truncated to whole seconds.
    return Clock::current().currentMSecsSinceEpoch() / 1000;
}

} // namespace

ReaderReadingReports::ReaderReadingReports(BookReaderViewController* reader)
    : QObject(reader)
    , m_reader(reader)
    , m_readStartTime(nowSeconds())
{
}

void ReaderReadingReports::readingStarted()
{
    SdkHost* host = SdkHost::shared();
    // Without a host, a cycle handler or a reader, no timer starts.
    if (!host || !host->readCycleHandler() || !m_reader)
        return;
    const qint64 cycle = host->readCycle();
    // Skips non-positive cycles and cycles over kLongestCycleSeconds.
    if (cycle <= 0 || cycle > kLongestCycleSeconds)
        return;
    const qint64 cycleMs = cycle * 1000;
    const qint64 read = std::max<qint64>(0, m_reader->readingMilliseconds());
    // The first tick waits out the rest of the current cycle. With a 60 s cycle and 150 000 ms
    // already read, it fires after 30 000 ms, then every 60 000 ms.
    m_cycleTimer.start(cycleMs - read % cycleMs, cycleMs, [this] { cycleReached(); });
}

void ReaderReadingReports::readingStopped()
{
    m_cycleTimer.stop();
}

void ReaderReadingReports::cycleReached()
{
    SdkHost* host = SdkHost::shared();
    const SdkHost::ReadHandler handler = host ? host->readCycleHandler() : SdkHost::ReadHandler();
    // A report without its reader would reach the host empty: none then.
    if (!handler || !m_reader)
        return;
    handler(m_reader->readResultMap(m_reader->readingMilliseconds()));
}

void ReaderReadingReports::becameActive()
{
    m_readStartTime = nowSeconds();
    m_spanOpen = true;
}

void ReaderReadingReports::sendReadExit()
{
    if (!m_spanOpen || !m_reader)
        return;
    const std::optional<ReaderModel>& model = m_reader->readModel();
    if (!model || !model->bookListModel)
        return;
    // Closed before tracking, so a second call before becameActive sends nothing. Without a book
    // model the span stays open.
    m_spanOpen = false;
    if (AnalyticsClient* client = AnalyticsClient::sharedInstance())
        client->track(QStringLiteral("read_exit"), exitProperties(*model->bookListModel, nowSeconds() - m_readStartTime));
}

QString ReaderReadingReports::readTime(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    // For example, 3725 s gives "01:02:05".
    const qint64 minutes = seconds % 3600 / 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QVariantMap ReaderReadingReports::exitProperties(const BookListModel& book, qint64 elapsedSeconds)
{
    // novelSize is always 0. book_type picks one label for bookStatus "01" and the other label for
    // any other status. read_time_new repeats the span as a number of seconds.
    return {
        { QStringLiteral("authorByname"), book.authorPenname },
        { QStringLiteral("novelID"), book.bookId },
        { QStringLiteral("novelFirstType"), book.className },
        { QStringLiteral("novelPayType"), book.bookStatus },
        { QStringLiteral("novelName"), book.bookName },
        { QStringLiteral("novelSize"), 0 },
        { QStringLiteral("novelSecondType"), book.channelName },
        { QStringLiteral("book_type"), book.bookStatus == QLatin1String("01") ? QStringLiteral("连载") : QStringLiteral("完结") },
        { QStringLiteral("chapter_count"), book.chapterNum },
        { QStringLiteral("read_time"), readTime(elapsedSeconds) },
        { QStringLiteral("read_time_new"), double(elapsedSeconds) },
    };
}

} // namespace moxsdk
