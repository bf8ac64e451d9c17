#pragma once

#include "ReaderMoxSDK/core/models/BookListModel.h"

#include "ReaderMoxSDK/platform/ui/ClockTimer.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

namespace moxsdk {

class BookReaderViewController;

// What a reading screen tells the host and the collector about reading
// time: the host's reading-cycle handler at each multiple of its cycle of
// reading time (on screen, app active), and "read_exit" with the span since
// the screen was built or the app last became active. Owned by the screen;
// main thread only.
class ReaderReadingReports : public QObject {
    Q_OBJECT
public:
    explicit ReaderReadingReports(BookReaderViewController* reader);

    // Reading time starts or stops counting: the cycle timer runs only between.
    void readingStarted();
    void readingStopped();
    bool cycleTimerRunning() const { return m_cycleTimer.isActive(); }

    // A new reading span starts when the app becomes active again.
    void becameActive();
    // The app leaves the foreground (also while another screen of the kit
    // covers the reader) or the user leaves the reader: "read_exit" for the
    // span, unless it was reported already.
    void sendReadExit();

    // Whole seconds since 1970 at which the current span started.
    qint64 readStartTime() const { return m_readStartTime; }

    // Hours (days counted in), minutes and seconds: "26:03:04".
    static QString readTime(qint64 seconds);
    static QVariantMap exitProperties(const BookListModel& book, qint64 elapsedSeconds);

    // Cycles longer than this are never reached; no timer runs for them.
    static constexpr qint64 kLongestCycleSeconds = (qint64(1) << 53) / 1000;

private:
    void cycleReached();

    QPointer<BookReaderViewController> m_reader;
    ClockTimer m_cycleTimer;
    qint64 m_readStartTime = 0;
    // The current span has not been reported yet.
    bool m_spanOpen = true;
};

} // namespace moxsdk
