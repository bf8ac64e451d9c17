#include "LocalContentService.h"

#include "SyncHttp.h"
#include "WaitFor.h"

#include <QFile>

namespace {

constexpr int StartTimeoutMs = 10000;

} // namespace

LocalContentService::LocalContentService()
{
#if defined(MOXSDK_CONTENT_SERVER_PATH) && defined(MOXSDK_DATA_DIR)
    const QString portFile = m_folder.filePath(QStringLiteral("port"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(QStringLiteral(MOXSDK_CONTENT_SERVER_PATH),
                    { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile,
                      QStringLiteral("--data"), QStringLiteral(MOXSDK_DATA_DIR) });
    if (!m_process.waitForStarted(StartTimeoutMs))
        return;
    waitFor(
        [&] {
            QFile file(portFile);
            if (file.open(QIODevice::ReadOnly))
                m_port = file.readAll().trimmed().toInt();
            return m_port > 0 || m_process.state() == QProcess::NotRunning;
        },
        StartTimeoutMs);
#endif
}

LocalContentService::~LocalContentService()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

bool LocalContentService::isRunning() const
{
    return m_port > 0 && m_process.state() == QProcess::Running;
}

QString LocalContentService::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void LocalContentService::setFault(const QJsonObject& fault)
{
    SyncHttp::post(baseUrl() + QStringLiteral("/__control/fault"), QJsonDocument(fault).toJson(QJsonDocument::Compact),
                   "application/json");
}

void LocalContentService::reset()
{
    SyncHttp::post(baseUrl() + QStringLiteral("/__control/reset"), {}, "application/json");
}

QJsonArray LocalContentService::collected()
{
    return controlList(QStringLiteral("collected"));
}

QJsonArray LocalContentService::requests()
{
    return controlList(QStringLiteral("requests"));
}

QJsonArray LocalContentService::controlList(const QString& name)
{
    return SyncHttp::get(baseUrl() + QStringLiteral("/__control/") + name)
        .json()
        .object()
        .value(QStringLiteral("data"))
        .toArray();
}
