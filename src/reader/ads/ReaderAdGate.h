#pragma once

#include "ReaderMoxSDK/reader/ads/ReaderNewDayAlertView.h"
#include "ReaderMoxSDK/reader/ads/UnlockAdView.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

namespace moxsdk {

class BookReaderViewController;
class BookReaderViewControllerAdDelegate;

// The reading screen's rewarded-ad gate, by the rules of the stored "read"
// document: the first unlock of a day after "initialDelay" seconds of
// reading, then one each "period" seconds after the last unlock; and the
// host's pop-up the first time a reader opens on a new calendar date.
// Owned by the screen; what an earned reward unlocks is stored at once, so
// it holds even when the screen has gone. Main thread only.
class ReaderAdGate : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(bool earned)>;

    explicit ReaderAdGate(BookReaderViewController* reader);

    // A new day resets the gating and shows the host's pop-up when the host
    // returns a view; the completion runs when the pop-up closes, or at once.
    void showAlertForNewDay(std::function<void()> completion);
    // Evaluates the gates; shows the unlock prompt when one is due.
    void showRewardedVideoAd();
    // The page on screen moved to another chapter; the first page shown
    // does not count.
    void chapterChanged();
    // The reader leaves the screen: its reading time toward the first gate
    // is stored for later readers of the day.
    void carryReadingTime();

    // Reading seconds toward the first gate: carried from earlier readers
    // of the day and read here since the gate was armed or last unlocked.
    qint64 readingSecondsTowardGate() const;

    // The unlock prompt on screen, if any.
    UnlockAdView* unlockPrompt() const { return m_prompt; }
    // The unlock prompt or its thanks card lies over the pages, or the
    // confirmed unlock is under way (the mobile-network alert, the host's
    // video): reading stays held until the host has answered.
    bool coversReader() const { return m_prompt || m_unlockUnderWay || m_thanks; }
    ReaderNewDayAlertView* newDayAlert() const { return m_newDayAlert; }

    // "30分钟", "1分钟30秒", "45秒"; empty for 0.
    static QString durationText(qint64 period);

signals:
    // An unlock card was laid over the pages or taken away, or a confirmed
    // unlock started or was answered.
    void coversReaderChanged();

private:
    static BookReaderViewControllerAdDelegate* adDelegate();
    QVariantMap parameter() const;
    void resetBaseline(qint64 carriedSeconds);
    void showUnlockPrompt(Completion completion);
    void confirm(Completion completion);
    void leaveReader(const Completion& completion);
    void requestReward(Completion completion);
    void setUnlockUnderWay(bool underWay);
    void showThanks();

    QPointer<BookReaderViewController> m_reader;
    QPointer<UnlockAdView> m_prompt;
    QPointer<UnlockAdView> m_thanks;
    bool m_unlockUnderWay = false;
    QPointer<ReaderNewDayAlertView> m_newDayAlert;
    qint64 m_carriedSeconds = 0;
    qint64 m_readingAtBaseline = 0;
    bool m_firstChapterSeen = false;
};

} // namespace moxsdk
