/*
 * Decides when the reading screen must stop for a rewarded video, and drives the prompt, the
 * host's video and the thanks card. After the first chapter, each chapter change checks two gates.
 * The first gate compares reading seconds with the initial delay; the period gate compares the
 * time since the last unlock with the period. Reading seconds are the screen's reading
 * milliseconds since a baseline, plus seconds carried in stored config. A confirmed prompt goes
 * through confirm, then the mobile-network alert when on cellular, then requestReward. Its answer
 * leads to the thanks card or back to the prompt.
 */
#include "ReaderMoxSDK/reader/ads/ReaderAdGate.h"

#include "ReaderMoxSDK/reader/ads/ReaderNewDayAlertView.h"
#include "ReaderMoxSDK/reader/ads/ReaderShowAdType.h"
#include "ReaderMoxSDK/reader/ads/UnlockAdView.h"
#include "ReaderMoxSDK/reader/menu/ReaderCoverView.h"
#include "ReaderMoxSDK/reader/screen/BookReaderViewController.h"
#include "ReaderMoxSDK/reader/settings/QHReadConfig.h"

#include "ReaderMoxSDK/core/ads/ReadAdConfig.h"
#include "ReaderMoxSDK/platform/foundation/NetworkReachability.h"
#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/screens/AlertActionSheetTool.h"
#include "ReaderMoxSDK/platform/ui/Clock.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/views/AttributedLabel.h"
#include "ReaderMoxSDK/platform/ui/views/Button.h"
#include "ReaderMoxSDK/core/utils/KitConstants.h"
#include "ReaderMoxSDK/core/utils/StyledText.h"

#include <QLabel>

namespace moxsdk {

namespace {

QDateTime now()
{
    return Clock::current().currentDateTime();
}

void setHint(UnlockAdView* view, const QString& text, const QColor& color)
{
    view->lbHint()->setAttributedText(attributedString(text, view->lbHint()->font(), color, 5, 0));
}

} // namespace

ReaderAdGate::ReaderAdGate(BookReaderViewController* reader)
    : QObject(reader)
    , m_reader(reader)
{
    resetBaseline(ReadAdConfig::readIntervalSecond());
}

BookReaderViewControllerAdDelegate* ReaderAdGate::adDelegate()
{
    return KitHost::shared().readerAdDelegate;
}

QVariantMap ReaderAdGate::parameter() const
{
    // isDark is true only while the skin is night; with no reader it is false.
    return { { QStringLiteral("isDark"), m_reader && m_reader->config()->skinType() == ReaderSkinType::night } };
}

void ReaderAdGate::resetBaseline(qint64 carriedSeconds)
{
    m_carriedSeconds = carriedSeconds;
    // Counting restarts from the reader's current milliseconds; the carried seconds come on top,
    // so a reset with 0 restarts from nothing.
    m_readingAtBaseline = m_reader ? m_reader->readingMilliseconds() : 0;
}

qint64 ReaderAdGate::readingSecondsTowardGate() const
{
    const qint64 read = m_reader ? m_reader->readingMilliseconds() - m_readingAtBaseline : 0;
    // Example: 20 carried seconds, a baseline of 5,000 ms and a reader now at 47,500 ms give 20 +
    // 42 = 62. A clock below the baseline counts as 0.
    return m_carriedSeconds + std::max<qint64>(0, read) / 1000;
}

QString ReaderAdGate::durationText(qint64 period)
{
    QString text;
    // Example: 3600 gives "60分钟", since there is no hour unit and the zero seconds part is left
    // out.
    if (period >= 60)
        text += QString::number(period / 60) + QStringLiteral("分钟");
    if (period % 60 >= 1)
        text += QString::number(period % 60) + QStringLiteral("秒");
    return text;
}

void ReaderAdGate::showAlertForNewDay(std::function<void()> completion)
{
    // Captures the completion by reference; it runs only on the early returns, before the
    // completion is moved into the alert.
    const auto finish = [&completion] {
        if (completion)
            completion();
    };
    if (!ReaderShowAdType::needShowNewDay()) {
        finish();
        return;
    }
    // The reset is stored before the host is asked for a pop-up, so it holds even when no pop-up
    // is shown. The first gate is armed with false, and carried time and the last unlock are
    // cleared.
    ReaderShowAdType::markNewDayShown();
    ReaderShowAdType::updateInitialDelay(false);
    ReadAdConfig::setReadIntervalSecond(0);
    ReadAdConfig::updatePeriodPreviousDate(std::nullopt);
    resetBaseline(0);

    BookReaderViewControllerAdDelegate* delegate = adDelegate();
    if (!m_reader || !delegate || !delegate->newDayFirstOpenReaderShowAlertAd(m_reader)) {
        finish();
        return;
    }
    auto* alert = BaseView::make<ReaderNewDayAlertView>(m_reader->view());
    QPointer<ReaderNewDayAlertView> weakAlert(alert);
    // The host may report its ad size later; the weak pointer skips the resize if the alert has
    // been destroyed by then.
    QWidget* adView = delegate->newDayFirstOpenReaderAdView(m_reader, parameter(), [weakAlert](QSize size) {
        if (weakAlert)
            weakAlert->setCarrierHeight(size.height());
    });
    // Without the host's view there is nothing to show.
    if (!adView) {
        // The alert was never shown, so it is deleted and the completion runs at once.
        delete alert;
        finish();
        return;
    }
    adView->setParent(alert->adCarrierView());
    adView->setGeometry(alert->adCarrierView()->rect());
    adView->show();
    // The alert now holds the completion; it is not called here.
    alert->completion = std::move(completion);
    alert->raise();
    alert->show();
    m_newDayAlert = alert;
}

void ReaderAdGate::chapterChanged()
{
    if (!m_firstChapterSeen) {
        m_firstChapterSeen = true;
        return;
    }
    showRewardedVideoAd();
}

void ReaderAdGate::showRewardedVideoAd()
{
    BookReaderViewControllerAdDelegate* delegate = adDelegate();
    // Only one prompt at a time, and a host that cannot show a reward ad blocks nothing.
    if (!m_reader || !delegate || !delegate->canShowRewardAd(m_reader) || m_prompt)
        return;
    const qint64 initialDelay = ReadAdConfig::initialDelay();
    if (initialDelay >= 1) {
        // As used here, false means the first gate is counting reading time, and true means it is
        // due. Only an empty value, after the first unlock, lets the period gate below run.
        const std::optional<bool> firstGate = ReaderShowAdType::initialDelay();
        if (firstGate == false && initialDelay <= readingSecondsTowardGate()) {
            ReaderShowAdType::updateInitialDelay(true);
            // Re-enters with the newly stored state, which takes the true branch below and shows
            // the prompt.
            showRewardedVideoAd();
            return;
        }
        if (firstGate == true) {
            QPointer<ReaderAdGate> self(this);
            showUnlockPrompt([self](bool earned) {
                if (!earned)
                    return;
                // These stored writes hold even if the gate has gone; only the baseline reset
                // needs it.
                ReadAdConfig::updatePeriodPreviousDate(now());
                ReaderShowAdType::updateInitialDelay(std::nullopt);
                ReadAdConfig::setReadIntervalSecond(0);
                if (self)
                    self->resetBaseline(0);
            });
        }
        if (firstGate.has_value())
            return;
    }
    const std::optional<QDateTime> periodStart = ReadAdConfig::periodPreviousDate();
    const qint64 period = ReadAdConfig::period();
    // Example: with a period of 1800 and a last unlock 1,200 seconds ago, nothing shows; from
    // 1,800 seconds on, the prompt does. No last unlock, or a period of 0, turns this gate off.
    if (!periodStart || period <= 0 || periodStart->secsTo(now()) < period)
        return;
    showUnlockPrompt([](bool earned) {
        if (earned)
            ReadAdConfig::updatePeriodPreviousDate(now());
    });
}

void ReaderAdGate::carryReadingTime()
{
    // The total is stored only while the first gate is counting; the next gate's constructor
    // starts from it.
    if (ReadAdConfig::initialDelay() > 0 && ReaderShowAdType::initialDelay() == false)
        ReadAdConfig::setReadIntervalSecond(readingSecondsTowardGate());
}

void ReaderAdGate::showUnlockPrompt(Completion completion)
{
    if (!m_reader)
        return;
    auto* prompt = BaseView::make<UnlockAdView>();
    prompt->lbButtonTitle()->setText(QStringLiteral("免费解锁精彩内容"));
    setHint(prompt, QStringLiteral("观看视频广告，可免费阅读") + durationText(ReadAdConfig::period()), kColor4A);
    prompt->cover(m_reader->view());
    m_prompt = prompt;
    // coversReader now reads true because m_prompt is set.
    emit coversReaderChanged();
    QPointer<ReaderAdGate> self(this);
    // Both handlers hold a weak self, so a tap after the gate is destroyed does nothing.
    prompt->btnClose()->setTapHandler([self, completion](Button*) {
        if (self)
            self->leaveReader(completion);
    });
    prompt->btnConfirm()->setTapHandler([self, completion](Button*) {
        if (self)
            self->confirm(completion);
    });
}

void ReaderAdGate::leaveReader(const Completion& completion)
{
    // Closing the prompt leaves the reading screen through its cover view, then reports no reward.
    if (m_reader && m_reader->coverView())
        m_reader->coverView()->backAction();
    completion(false);
}

void ReaderAdGate::confirm(Completion completion)
{
    if (m_prompt) {
        m_prompt->hide();
        m_prompt->deleteLater();
    }
    m_prompt = nullptr;
    // The prompt pointer is cleared without an emit; marking the unlock under way emits instead,
    // so coversReader stays true throughout.
    setUnlockUnderWay(true);
    // Off mobile data the video is requested at once; on cellular the alert asks first, and its
    // cancel button leaves the reader.
    if (!NetworkReachability::isCellular()) {
        requestReward(std::move(completion));
        return;
    }
    QPointer<ReaderAdGate> self(this);
    AlertActionSheetTool::showAlert(QStringLiteral("温馨提示"), QStringLiteral("当前处于移动网络，播放视频会消耗流量，确认播放"),
        AlertController::Style::Alert, m_reader, true, QStringLiteral("取消"),
        [self, completion](const AlertAction&) {
            if (self)
                self->leaveReader(completion);
        },
        QStringList { QStringLiteral("观看视频") },
        [self, completion](int) {
            if (self)
                self->requestReward(completion);
        });
}

void ReaderAdGate::requestReward(Completion completion)
{
    BookReaderViewControllerAdDelegate* delegate = adDelegate();
    if (!m_reader || !delegate) {
        // No video will come to wait for.
        setUnlockUnderWay(false);
        return;
    }
    QPointer<ReaderAdGate> self(this);
    delegate->showRewardAd(m_reader, parameter(), [self, completion](bool earned) {
        // What the reward unlocks holds even when the reader has gone.
        completion(earned);
        if (!self || !self->m_reader)
            return;
        // The thanks card or the prompt takes the pages over from here.
        self->m_unlockUnderWay = false;
        if (earned) {
            self->showThanks();
            return;
        }
        Toast::hideAllToasts(self->m_reader->view());
        Toast::show(self->m_reader->view(), QStringLiteral("视频加载失败"));
        // Reading stays locked: the offer comes back.
        self->showUnlockPrompt(completion);
    });
}

void ReaderAdGate::setUnlockUnderWay(bool underWay)
{
    // Emits only on a real change, so repeated calls do not signal twice.
    if (m_unlockUnderWay == underWay)
        return;
    m_unlockUnderWay = underWay;
    emit coversReaderChanged();
}

void ReaderAdGate::showThanks()
{
    auto* thanks = BaseView::make<UnlockAdView>();
    thanks->ivBg()->hide();
    thanks->lbButtonTitle()->setText(QStringLiteral("我知道了"));
    setHint(thanks, QStringLiteral("感谢您的支持，您可继续免费阅读") + durationText(ReadAdConfig::period()), kColor4A);
    thanks->setTopOfLbHint(0);
    thanks->cover(m_reader->view());
    m_thanks = thanks;
    emit coversReaderChanged();
    QPointer<UnlockAdView> weakThanks(thanks);
    const auto dismiss = [self = QPointer<ReaderAdGate>(this), weakThanks](Button*) {
        if (!weakThanks)
            return;
        weakThanks->hide();
        weakThanks->deleteLater();
        // Both buttons share this handler; the check keeps an older card from clearing a newer
        // card's pointer.
        if (self && self->m_thanks == weakThanks) {
            self->m_thanks = nullptr;
            emit self->coversReaderChanged();
        }
    };
    thanks->btnClose()->setTapHandler(dismiss);
    thanks->btnConfirm()->setTapHandler(dismiss);
}

} // namespace moxsdk
