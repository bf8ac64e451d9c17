/*
 * Fake host objects for the reader tests. RecordingLifecycleDelegate keeps every appear and
 * disappear message, with its screen and parameter, until a test takes them. FakeReaderHost
 * registers itself as the shared SdkHost and as KitHost's ad and placeholder delegate when built,
 * and clears these when destroyed, so only one should live at a time. Each feature it offers is
 * switched by a public flag, and each request is recorded. Rewarded-video completions are held in
 * order and run only when the test calls answerReward.
 */
#pragma once

#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/KitHost.h"
#include "ReaderMoxSDK/core/host/ReaderLifecycleDelegate.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"

#include <QLabel>
#include <QPointer>

namespace moxsdk {

// A host lifecycle delegate that takes all four messages and keeps them.
class RecordingLifecycleDelegate : public ReaderLifecycleDelegate {
public:
    struct Report {
        Message message;
        ViewController* screen;
        QVariantMap parameter;
    };
    // Claims every message, so the facade sends all four to this delegate.
    bool implements(Message) const override { return true; }
    void viewWillAppear(ViewController* screen, const QVariantMap& parameter) override { record(Message::ViewWillAppear, screen, parameter); }
    void viewDidAppear(ViewController* screen, const QVariantMap& parameter) override { record(Message::ViewDidAppear, screen, parameter); }
    void viewWillDisappear(ViewController* screen, const QVariantMap& parameter) override
    {
        record(Message::ViewWillDisappear, screen, parameter);
    }
    void viewDidDisappear(ViewController* screen, const QVariantMap& parameter) override
    {
        record(Message::ViewDidDisappear, screen, parameter);
    }

    // The messages about one screen, oldest first; taken, so the next call
    // returns only later ones.
    QList<Report> takeReports(const ViewController* screen)
    {
        QList<Report> taken;
        // removeIf keeps the rest in order, and taken keeps the order in which messages arrived.
        reports.removeIf([&](const Report& report) {
            if (report.screen != screen)
                return false;
            taken.append(report);
            return true;
        });
        return taken;
    }

    QList<Report> reports;

private:
    void record(Message message, ViewController* screen, const QVariantMap& parameter)
    {
        reports.append({ message, screen, parameter });
    }
};

// The host as the reader sees it through the facade: reading-time handlers,
// the lifecycle delegate and advertisements, each offered or not, every
// request recorded. Installed for its lifetime.
class FakeReaderHost : public SdkHost, public BookReaderViewControllerAdDelegate, public QHReadChapterPlaceholderDelegate {
public:
    FakeReaderHost()
    {
        SdkHost::setShared(this);
        KitHost::shared().readerAdDelegate = this;
        KitHost::shared().placeholderDelegate = this;
    }
    ~FakeReaderHost() override
    {
        SdkHost::setShared(nullptr);
        KitHost::shared().readerAdDelegate = nullptr;
        KitHost::shared().placeholderDelegate = nullptr;
    }

    // Reading time.
    qint64 cycle = 0;
    QList<QVariantMap> cycleReports;
    QList<QVariantMap> quitReports;
    // Set to false, readCycleHandler returns an empty handler, as a host without one would.
    bool cycleHandlerSet = true;
    bool isEnableService() const override { return true; }
    QString contactService() const override { return {}; }
    qint64 readCycle() const override { return cycle; }
    ReadHandler readCycleHandler() const override
    {
        if (!cycleHandlerSet)
            return {};
        // const_cast is needed because the getter is const while the handler must append to the
        // list.
        return [this](const QVariantMap& report) { const_cast<FakeReaderHost*>(this)->cycleReports.append(report); };
    }
    ReadHandler readQuitHandler() const override
    {
        return [this](const QVariantMap& report) { const_cast<FakeReaderHost*>(this)->quitReports.append(report); };
    }
    // Returns no ReaderAdDelegate; the ads in these tests go through the delegate interfaces this
    // class inherits.
    std::shared_ptr<ReaderAdDelegate> readerAdDelegate() const override { return nullptr; }
    // Null unless a test assigns one; readerLifecycleDelegate hands it out as the lifecycle
    // delegate.
    std::shared_ptr<RecordingLifecycleDelegate> lifecycle;
    std::shared_ptr<ReaderLifecycleDelegate> readerLifecycleDelegate() const override { return lifecycle; }

    // Rewarded videos: requests wait for the test to answer them.
    bool offersReward = true;
    QList<QVariantMap> rewardParameters;
    // Holds completions in request order; answerReward runs the oldest one.
    QList<std::function<void(bool)>> pendingRewards;
    bool canShowRewardAd(ViewController*) override { return offersReward; }
    void showRewardAd(ViewController*, const std::optional<QVariantMap>& parameter, std::function<void(bool)> completion) override
    {
        rewardParameters.append(parameter.value_or(QVariantMap()));
        pendingRewards.append(std::move(completion));
    }
    void answerReward(bool earned)
    {
        // There must be a pending request, because takeFirst needs a non-empty list.
        const auto completion = pendingRewards.takeFirst();
        completion(earned);
    }

    // New-day pop-up.
    bool offersNewDay = true;
    bool returnsNewDayView = true;
    QList<QVariantMap> newDayParameters;
    bool newDayFirstOpenReaderShowAlertAd(ViewController*) override { return offersNewDay; }
    QWidget* newDayFirstOpenReaderAdView(ViewController*, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess) override
    {
        newDayParameters.append(parameter.value_or(QVariantMap()));
        if (!returnsNewDayView)
            return nullptr;
        // Reports the rendered size of 300 by 400 before returning the view.
        renderSuccess(QSize(300, 400));
        return new QLabel(QStringLiteral("新的一天"));
    }

    // In-chapter pages: each view the engine asks for, with the dictionary as it was then.
    bool offersContentAds = false;
    QList<QVariantMap> contentAdParameters;
    bool showReaderContentAd(ViewController*) override { return offersContentAds; }
    std::optional<PlaceholderViewFactory> placeholderView(ViewController*, SharedParameter parameter, int, int, const QRectF&) override
    {
        // The factory keeps the shared parameter and copies its value only when called, so a view
        // built after a theme change records the new isDark; the optional<bool> argument is
        // ignored.
        return [this, parameter](std::optional<bool>) -> QWidget* {
            contentAdParameters.append(*parameter);
            auto* view = new QLabel(QStringLiteral("广告"));
            view->setAlignment(Qt::AlignCenter);
            view->setStyleSheet(QStringLiteral("background: #f0c040; font-size: 28px"));
            return view;
        };
    }
};

} // namespace moxsdk
