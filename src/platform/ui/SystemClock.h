#pragma once

#include "ReaderMoxSDK/platform/ui/Clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace moxsdk {

// The clock of the running application: Qt's monotonic time, the system's
// date and time, and precise main-thread timers.
class SystemClock final : public QObject, public Clock {
    Q_OBJECT
public:
    SystemClock();

    qint64 now() const override { return m_elapsed.elapsed(); }
    QDateTime currentDateTime() const override { return QDateTime::currentDateTime(); }
    using Clock::startTimer;
    TimerId startTimer(qint64 firstDelayMs, qint64 intervalMs, std::function<void()> fire) override;
    void stopTimer(TimerId id) override;

private:
    QElapsedTimer m_elapsed;
    QHash<TimerId, QTimer*> m_timers;
    TimerId m_nextId = 1;
};

} // namespace moxsdk
