/*
 * Loads http and https images through three tiers: a memory cache keyed by address and costed by
 * decoded byte size, then disk files named by a SHA-1 hex digest of the address, then the network.
 * load adds each caller to m_waiting under its address, and only the first caller starts a disk
 * read or a download. finish takes that list and calls every waiter whose context still exists. A
 * download fills both caches.
 */
#include "ReaderMoxSDK/platform/ui/image/ImageLoader.h"

#include "ReaderMoxSDK/platform/foundation/ApplicationEnd.h"
#include "ReaderMoxSDK/platform/foundation/AtomicFile.h"
#include "ReaderMoxSDK/platform/foundation/FileSystemPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace moxsdk {

namespace {
// Cost is the decoded size, so a 1000x1000 ARGB32 image costs 4,000,000 bytes and about 16 of them
// fit.
constexpr qint64 kMemoryCacheBytes = 64 * 1024 * 1024;
// A transfer with no data for 20 s ends with an error.
constexpr int kTransferTimeoutMs = 20000;
} // namespace

ImageLoader& ImageLoader::shared()
{
    // Its network manager goes with the application object, before Qt stops
    // delivering the events of its connection thread.
    static QPointer<ImageLoader> loader;
    // The QPointer turns null once the loader is deleted at application end, so a later call makes
    // a new one.
    if (!loader) {
        loader = new ImageLoader;
        deleteBeforeApplicationEnds(loader);
    }
    return *loader;
}

ImageLoader::ImageLoader(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_memory(kMemoryCacheBytes)
{
    m_network->setTransferTimeout(kTransferTimeoutMs);
}

bool ImageLoader::isLoadable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is lower-cased first, so "HTTPS" passes. An empty host fails.
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString ImageLoader::diskCacheFolder() const
{
    return FileSystemPaths::childPath(FileSystemPaths::caches(), QStringLiteral("images"));
}

// The file name is a digest of the address, so no part of the address
// reaches the file system.
QString ImageLoader::diskPath(const QUrl& url) const
{
    const QByteArray digest = QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex();
    return QDir(diskCacheFolder()).filePath(QString::fromLatin1(digest));
}

void ImageLoader::clearMemory()
{
    m_memory.clear();
}

void ImageLoader::clearDisk()
{
    QDir(diskCacheFolder()).removeRecursively();
}

void ImageLoader::load(const QUrl& url, QObject* context, Completion completion)
{
    // With no context or no completion there is nothing to call back.
    if (!completion || !context)
        return;
    if (!isLoadable(url)) {
        // A refused address is still answered later, through the context, as a failed network
        // load.
        QTimer::singleShot(0, context, [completion] { completion({}, false, Source::Network); });
        return;
    }
    if (const QImage* cached = m_memory.object(url)) {
        completion(*cached, true, Source::Memory);
        return;
    }
    auto& waiters = m_waiting[url];
    waiters.append({ context, std::move(completion) });
    // Later callers for the same address join the load already pending.
    if (waiters.size() > 1)
        return;

    const QString path = diskPath(url);
    if (QFile::exists(path)) {
        // The disk read waits for this object's next event-loop turn. A file that will not decode
        // is removed and the image downloaded again.
        QTimer::singleShot(0, this, [this, url, path] {
            const QImage image(path);
            if (!image.isNull()) {
                m_memory.insert(url, new QImage(image), image.sizeInBytes());
                finish(url, image, true, Source::Disk);
                return;
            }
            QFile::remove(path);
            download(url);
        });
        return;
    }
    download(url);
}

void ImageLoader::download(const QUrl& url)
{
    // Counts every request, including downloads that replace a bad disk file.
    ++m_downloadCount;
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { downloaded(reply); });
}

void ImageLoader::downloaded(QNetworkReply* reply)
{
    // Deferred because this runs inside the reply's finished signal.
    reply->deleteLater();
    const QUrl url = reply->request().url();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A missing status reads as 0 and fails the 200–299 test, as does any network error.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        finish(url, {}, false, Source::Network);
        return;
    }
    const QByteArray bytes = reply->readAll();
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) {
        finish(url, {}, false, Source::Network);
        return;
    }
    // The disk keeps the original encoded bytes. A folder or write failure still lets the decoded
    // image through.
    m_memory.insert(url, new QImage(image), image.sizeInBytes());
    if (QDir().mkpath(diskCacheFolder()))
        AtomicFile::write(diskPath(url), bytes);
    finish(url, image, true, Source::Network);
}

void ImageLoader::finish(const QUrl& url, const QImage& image, bool ok, Source source)
{
    // The entry is taken out before the callbacks run, so a completion that loads the same address
    // starts a new load.
    const QList<Waiter> waiters = m_waiting.take(url);
    for (const Waiter& waiter : waiters) {
        if (waiter.context)
            waiter.completion(image, ok, source);
    }
}

} // namespace moxsdk
