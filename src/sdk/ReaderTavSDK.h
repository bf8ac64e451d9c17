#pragma once

#include "host/ReaderAdDelegate.h"
#include "host/ReaderLifecycleDelegate.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

extern const double ReaderMoxSDKVersionNumber;
extern const char ReaderMoxSDKVersionString[];

// The one class the host talks to. Main thread only.
class ReaderTavSDK {
public:
    using ReadHandler = std::function<void(const QVariantMap&)>;

    // The kit only ever consults shared(); a fresh facade has the defaults.
    ReaderTavSDK() = default;
    static ReaderTavSDK& shared();

    // Stores the partner credentials and options, starts usage analytics,
    // registers the device user and switches on battery monitoring.
    void config(const QString& appid, const QString& secret, const std::optional<QVariantMap>& options);

    std::optional<QString> version() const;
    std::optional<QString> buildVersion() const;
    std::optional<QVariantMap> infoDictionary() const;

    void configRead(qint64 cycle, ReadHandler handler);
    void configReadQuit(ReadHandler handler);

    // Held weakly: they vanish with the host's objects.
    std::shared_ptr<ReaderAdDelegate> readerAdDelegate() const { return m_readerAdDelegate.lock(); }
    void setReaderAdDelegate(const std::shared_ptr<ReaderAdDelegate>& delegate) { m_readerAdDelegate = delegate; }
    std::shared_ptr<ReaderLifecycleDelegate> readerLifecycleDelegate() const { return m_readerLifecycleDelegate.lock(); }
    void setReaderLifecycleDelegate(const std::shared_ptr<ReaderLifecycleDelegate>& delegate)
    {
        m_readerLifecycleDelegate = delegate;
    }

    const std::optional<QString>& appid() const { return m_appid; }
    const std::optional<QString>& secret() const { return m_secret; }
    bool isEnableService() const { return m_isEnableService; }
    const QString& contactService() const { return m_contactService; }
    const std::optional<QVariantMap>& options() const { return m_options; }
    qint64 readCycle() const { return m_readCycle; }
    const ReadHandler& readCycleHandler() const { return m_readCycleHandler; }
    const ReadHandler& readQuitHandler() const { return m_readQuitHandler; }

private:
    void startUsageAnalytics();
    void registerUser();

    std::weak_ptr<ReaderAdDelegate> m_readerAdDelegate;
    std::weak_ptr<ReaderLifecycleDelegate> m_readerLifecycleDelegate;
    std::optional<QString> m_appid;
    std::optional<QString> m_secret;
    bool m_isEnableService = true;
    QString m_contactService = QStringLiteral("https://kefu.readermox.example/chat/index.htm");
    std::optional<QVariantMap> m_options;
    qint64 m_readCycle = 0;
    ReadHandler m_readCycleHandler;
    ReadHandler m_readQuitHandler;
};
