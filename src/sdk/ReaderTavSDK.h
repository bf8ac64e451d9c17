#pragma once

#include "ReaderMoxSDK/core/host/AdDelegates.h"
#include "ReaderMoxSDK/core/host/SdkHost.h"
// The host places getHomePageVc()'s page with this header alone.
#include "ReaderMoxSDK/core/screens/BaseViewController.h"
#include "ReaderMoxSDK/sdk/HostReadHandler.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

namespace moxsdk {

extern const double ReaderMoxSDKVersionNumber;
extern const char ReaderMoxSDKVersionString[];

namespace kit {
class TabBarController;
}

// The one class the host talks to. Main thread only. The shared facade is
// also the kit's SdkHost, through which the screens read what the host set,
// and answers their advertisement requests by forwarding them to the host.
class ReaderTavSDK : public SdkHost,
                     public QHReadChapterPlaceholderDelegate,
                     public BookReaderViewControllerAdDelegate,
                     public BookEndViewControllerAdDelegate,
                     public BookCellAdDelegate {
public:
    // The kit only ever consults shared(); a fresh facade has the defaults.
    ReaderTavSDK() = default;
    // Screens that outlive the facade (a host's window torn down after the
    // kit, at the process's exit) then find no host and report nothing.
    ~ReaderTavSDK() override;
    // The first call also installs the router, the request feedback and the
    // facade's hooks into the kit's screens.
    static ReaderTavSDK& shared();

    // Names the screens for the lifecycle reports: 16 entries with
    // "calssName", "type" and "title".
    static const QList<QVariantMap>& pageMap();

    // Stores the partner credentials and options, starts usage analytics,
    // registers the device user and switches on battery monitoring.
    void config(const QString& appid, const QString& secret, const std::optional<QVariantMap>& options);

    std::optional<QString> version() const;
    std::optional<QString> buildVersion() const;
    std::optional<QVariantMap> infoDictionary() const;

    // Bring up the kit's stack from the host's screen: on the shelf tab, with
    // a book's detail page on top, or at any route address. Each registers
    // the device user first when none is stored, as getHomePageVc() does.
    void openTavSdkFromViewController(ViewController* viewController);
    void openTavSdkFromViewController(ViewController* viewController, qint64 bookId);
    void openTavSdkFromViewController(ViewController* viewController, const QString& target);
    // The store-front home page for the host to place among its own screens
    // (the caller owns it); registers the device user first when none is stored.
    BaseViewController* getHomePageVc();

    // The kit's live tab bar, none while its stack is not shown.
    kit::TabBarController* tabBarController() const;
    // The host screen the kit's stack is presented from; held weakly.
    ViewController* presentingViewController() const;
    void setPresentingViewController(ViewController* viewController);

    bool showReaderContentAd(ViewController* from) override;
    std::optional<PlaceholderViewFactory> placeholderView(
        ViewController* from, SharedParameter parameter, int index, int totalCount, const QRectF& spaceFrame) override;
    bool canShowRewardAd(ViewController* from) override;
    void showRewardAd(ViewController* from, const std::optional<QVariantMap>& parameter,
        std::function<void(bool)> completion) override;
    bool newDayFirstOpenReaderShowAlertAd(ViewController* from) override;
    QWidget* newDayFirstOpenReaderAdView(
        ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess) override;
    bool bookEndShowAd(ViewController* from) override;
    QWidget* bookEndShowAdView(
        ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess) override;
    bool bookCellShowAd(ViewController* from) override;
    QWidget* bookCellShowAdView(ViewController* from, const std::optional<QVariantMap>& parameter) override;
    QWidget* bookCellShowAdView(
        ViewController* from, const std::optional<QVariantMap>& parameter, RenderSuccess renderSuccess) override;

    // The reading-time handlers. Every handler is called on the main thread,
    // and a context object, given as Qt's connect takes one, must live there:
    // one of another thread is refused (the call sets no handler), and one
    // moved to another thread later drops its handler. A handler with a
    // context is never called once that object's destruction has begun: a
    // quit report made while screens are being destroyed reaches it on the
    // context's next event-loop turn, dropped with the context. The quit
    // report of an open reader goes out at the application's aboutToQuit;
    // after that the kit calls neither handler.
    void configRead(qint64 cycle, ReadHandler handler);
    void configRead(qint64 cycle, const QObject* context, ReadHandler handler);
    void configReadQuit(ReadHandler handler);
    void configReadQuit(const QObject* context, ReadHandler handler);

    // Held weakly: they vanish with the host's objects.
    std::shared_ptr<ReaderAdDelegate> readerAdDelegate() const override { return m_readerAdDelegate.lock(); }
    void setReaderAdDelegate(const std::shared_ptr<ReaderAdDelegate>& delegate) { m_readerAdDelegate = delegate; }
    std::shared_ptr<ReaderLifecycleDelegate> readerLifecycleDelegate() const override
    {
        return m_readerLifecycleDelegate.lock();
    }
    void setReaderLifecycleDelegate(const std::shared_ptr<ReaderLifecycleDelegate>& delegate)
    {
        m_readerLifecycleDelegate = delegate;
    }

    const std::optional<QString>& appid() const { return m_appid; }
    const std::optional<QString>& secret() const { return m_secret; }
    bool isEnableService() const override { return m_isEnableService; }
    QString contactService() const override { return m_contactService; }
    const std::optional<QVariantMap>& options() const { return m_options; }
    qint64 readCycle() const override { return m_readCycle; }
    ReadHandler readCycleHandler() const override;
    ReadHandler readQuitHandler() const override;
    ReadHandler teardownQuitHandler() const override;

private:
    void installInKit();
    // The application quits: no host handler is called from here on.
    void closeHostHandlers();
    // The host's ad delegate when it implements the message.
    std::shared_ptr<ReaderAdDelegate> adDelegateFor(ReaderAdDelegate::Message message) const;
    void startUsageAnalytics();
    void registerUser();
    // A start whose registration failed tries again when the kit is opened.
    void registerUserIfNone();

    std::weak_ptr<ReaderAdDelegate> m_readerAdDelegate;
    std::weak_ptr<ReaderLifecycleDelegate> m_readerLifecycleDelegate;
    std::optional<QString> m_appid;
    std::optional<QString> m_secret;
    bool m_isEnableService = true;
    QString m_contactService = QStringLiteral("https://kefu.readermox.example/chat/index.htm");
    std::optional<QVariantMap> m_options;
    qint64 m_readCycle = 0;
    std::unique_ptr<HostReadHandler> m_readCycleHandler;
    std::unique_ptr<HostReadHandler> m_readQuitHandler;
};

} // namespace moxsdk
