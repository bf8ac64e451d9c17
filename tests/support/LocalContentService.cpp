/*
 * Starts the content server as a child process on a port it picks itself, learns that port from a
 * file the server writes into a per-instance temporary folder, and kills it on destruction.
 * Control calls go over HTTP to the server's /__control/ paths through SyncHttp, so each one
 * blocks until answered or timed out. writeCatalogue builds a larger data folder from the sample
 * one. When the build defines no server path or data folder, nothing starts and isRunning stays
 * false.
 */
#include "LocalContentService.h"

#include "SyncHttp.h"
#include "WaitFor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>

namespace moxsdk {

namespace {

constexpr int StartTimeoutMs = 10000;

} // namespace

LocalContentService::LocalContentService(const QString& dataFolder)
{
#if defined(MOXSDK_CONTENT_SERVER_PATH) && defined(MOXSDK_DATA_DIR)
    const QString portFile = m_folder.filePath(QStringLiteral("port"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // Port 0 lets the server choose a free port and report it through --port-file; an empty
    // dataFolder falls back to the sample data.
    m_process.start(QStringLiteral(MOXSDK_CONTENT_SERVER_PATH),
                    { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile,
                      QStringLiteral("--data"), dataFolder.isEmpty() ? QStringLiteral(MOXSDK_DATA_DIR) : dataFolder });
    // On a failed start m_port stays 0, so isRunning reports false.
    if (!m_process.waitForStarted(StartTimeoutMs))
        return;
    waitFor(
        [&] {
            QFile file(portFile);
            // The file may be absent or still empty while the server starts, which leaves the port
            // at 0 and the poll going; it stops early if the process exits.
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
    // Needs both a port and a live process, so a server that wrote its port and then died counts
    // as not running.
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

bool LocalContentService::writeCatalogue(const QString& folder, int bookCount)
{
#if defined(MOXSDK_DATA_DIR)
    const QDir sample(QStringLiteral(MOXSDK_DATA_DIR));
    const QDir target(folder);
    QDirIterator files(sample.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        // Files keep their path relative to the sample folder; one already in the target is kept,
        // so writing twice into one folder does not fail.
        const QString copy = target.filePath(sample.relativeFilePath(source));
        if (!QDir().mkpath(QFileInfo(copy).path()) || (!QFile::exists(copy) && !QFile::copy(source, copy)))
            return false;
    }
    QFile booksFile(sample.filePath(QStringLiteral("books.json")));
    if (!booksFile.open(QIODevice::ReadOnly))
        return false;
    QJsonObject root = QJsonDocument::fromJson(booksFile.readAll()).object();
    const QJsonArray sampleBooks = root.value(QStringLiteral("books")).toArray();
    if (sampleBooks.isEmpty())
        return false;
    QJsonArray books = sampleBooks;
    // Copies cycle through the sample books: with 3 samples and bookCount 5, n = 1 and 2 copy the
    // first two samples as ids 9001 and 9002, their names ending in 1 and 2. A bookCount no larger
    // than the sample count adds nothing.
    for (int n = 1; books.size() < bookCount; ++n) {
        QJsonObject book = sampleBooks.at((n - 1) % sampleBooks.size()).toObject();
        const qint64 sourceId = book.value(QStringLiteral("id")).toInteger();
        const qint64 id = 9000 + n;
        book.insert(QStringLiteral("id"), id);
        book.insert(QStringLiteral("bookName"), book.value(QStringLiteral("bookName")).toString() + QString::number(n));
        books.append(book);
        const QString cover = target.filePath(QStringLiteral("covers/%1.png").arg(id));
        if (!QFile::exists(cover) && !QFile::copy(target.filePath(QStringLiteral("covers/%1.png").arg(sourceId)), cover))
            return false;
    }
    root.insert(QStringLiteral("books"), books);
    QFile written(target.filePath(QStringLiteral("books.json")));
    // Truncate replaces the copied sample books.json with the enlarged catalogue.
    return written.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && written.write(QJsonDocument(root).toJson()) > 0;
#else
    Q_UNUSED(folder);
    Q_UNUSED(bookCount);
    return false;
#endif
}

} // namespace moxsdk
