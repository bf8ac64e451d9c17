#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"

#include "ReaderMoxSDK/core/analytics/AnalyticsUploader.h"

#include "ReaderMoxSDK/platform/ui/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

namespace moxsdk {

namespace {

QPointer<AnalyticsClient>& sharedClient()
{
    static QPointer<AnalyticsClient> client;
    return client;
}

const QString kAppStartEvent = QStringLiteral("$AppStart");
const QString kAppEndEvent = QStringLiteral("$AppEnd");
const QString kAppViewScreenEvent = QStringLiteral("$AppViewScreen");
const QString kAppClickEvent = QStringLiteral("$AppClick");
const QString kScreenNameProperty = QStringLiteral("$screen_name");
const QString kTitleProperty = QStringLiteral("$title");
const QString kElementContentProperty = QStringLiteral("$element_content");

} // namespace

AnalyticsClient::AnalyticsClient(const AnalyticsConfiguration& configuration, QObject* parent)
    : QObject(parent)
    , m_autoTrackEvents(configuration.autoTrackEvents)
{
    auto uploader = std::make_unique<AnalyticsUploader>(configuration);
    m_uploader = uploader.get();
    m_thread.reset(QThread::create([uploader = std::move(uploader)]() mutable {
        QEventLoop().exec();
        // Events submitted after the loop's last turn stay on disk for the
        // next start.
        uploader->takeSubmitted();
        uploader.reset();
    }));
    m_thread->setObjectName(QStringLiteral("analytics"));
    m_uploader->moveToThread(m_thread.get());
    connect(m_uploader, &AnalyticsUploader::uploadFinished, this, &AnalyticsClient::uploadFinished);
    m_thread->start();

    // Events left from an earlier run go out first.
    QMetaObject::invokeMethod(m_uploader, &AnalyticsUploader::flush);
    // On the next turn, so the common properties registered right after the
    // start travel with it.
    if (m_autoTrackEvents.testFlag(AnalyticsConfiguration::AppStart))
        QMetaObject::invokeMethod(this, [this] { track(kAppStartEvent); }, Qt::QueuedConnection);
    if (auto* application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            if (!m_autoTrackEvents.testFlag(AnalyticsConfiguration::AppEnd))
                return;
            // Wait until the event is on disk: the process is about to end.
            m_uploader->submit(makeEvent(kAppEndEvent, {}));
            QMetaObject::invokeMethod(m_uploader, &AnalyticsUploader::takeSubmitted, Qt::BlockingQueuedConnection);
        });
    }
}

AnalyticsClient::~AnalyticsClient()
{
    stopUploading();
    m_thread->quit();
    m_thread->wait();
}

AnalyticsClient* AnalyticsClient::sharedInstance()
{
    return sharedClient().data();
}

AnalyticsClient* AnalyticsClient::start(const AnalyticsConfiguration& configuration)
{
    delete sharedClient().data();
    sharedClient() = new AnalyticsClient(configuration, QCoreApplication::instance());
    // The client goes with the application's children, after the
    // application object cleared itself, when no call reaches its worker
    // any more: its network manager goes before, while Qt still delivers
    // events. What the application's children track as they go stays on disk.
    [[maybe_unused]] static const bool stopsUploadingAtTheEnd = [] {
        qAddPostRoutine([] {
            if (AnalyticsClient* client = sharedInstance())
                client->stopUploading();
        });
        return true;
    }();
    return sharedClient().data();
}

void AnalyticsClient::registerSuperProperties(const QVariantMap& properties)
{
    m_superProperties.insert(properties);
}

void AnalyticsClient::login(const QString& loginId)
{
    m_loginId = loginId;
}

QJsonObject AnalyticsClient::makeEvent(const QString& event, const QVariantMap& properties) const
{
    QVariantMap merged = m_superProperties;
    merged.insert(properties);
    QJsonObject object {
        { QStringLiteral("event"), event },
        { QStringLiteral("time"), Clock::current().currentMSecsSinceEpoch() },
        { QStringLiteral("properties"), QJsonObject::fromVariantMap(merged) },
    };
    if (!m_loginId.isEmpty())
        object.insert(QStringLiteral("login_id"), m_loginId);
    return object;
}

void AnalyticsClient::track(const QString& event, const QVariantMap& properties)
{
    m_uploader->submit(makeEvent(event, properties));
}

void AnalyticsClient::trackViewScreen(const QString& screenName, const QString& title)
{
    if (!m_autoTrackEvents.testFlag(AnalyticsConfiguration::AppViewScreen))
        return;
    track(kAppViewScreenEvent, { { kScreenNameProperty, screenName }, { kTitleProperty, title } });
}

void AnalyticsClient::trackClick(const QString& screenName, const QString& title, const QString& elementContent)
{
    if (!m_autoTrackEvents.testFlag(AnalyticsConfiguration::AppClick))
        return;
    track(kAppClickEvent,
        { { kScreenNameProperty, screenName }, { kTitleProperty, title }, { kElementContentProperty, elementContent } });
}

void AnalyticsClient::flush()
{
    QMetaObject::invokeMethod(m_uploader, &AnalyticsUploader::flush);
}

void AnalyticsClient::stopUploading()
{
    QMetaObject::invokeMethod(m_uploader, &AnalyticsUploader::stopUploading, Qt::BlockingQueuedConnection);
}

} // namespace moxsdk
