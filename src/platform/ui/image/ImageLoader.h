#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace moxsdk {

// Remote images with a memory cache and a disk cache under the caches folder.
// Only http and https addresses are fetched. One download per address at a
// time; everyone waiting for it gets the result.
class ImageLoader : public QObject {
    Q_OBJECT
public:
    enum class Source { Memory, Disk, Network };
    // ok false: refused address, failed download or undecodable bytes.
    using Completion = std::function<void(const QImage& image, bool ok, Source source)>;

    static ImageLoader& shared();

    // Calls back on the main thread unless the context (required) is gone by then; from
    // the memory cache at once, otherwise on a later turn of the event loop.
    void load(const QUrl& url, QObject* context, Completion completion);

    static bool isLoadable(const QUrl& url);
    QString diskCacheFolder() const;
    void clearMemory();
    void clearDisk();
    int downloadCount() const { return m_downloadCount; }

private:
    explicit ImageLoader(QObject* parent = nullptr);
    struct Waiter {
        QPointer<QObject> context;
        Completion completion;
    };
    QString diskPath(const QUrl& url) const;
    void download(const QUrl& url);
    void finish(const QUrl& url, const QImage& image, bool ok, Source source);
    void downloaded(QNetworkReply* reply);

    QNetworkAccessManager* m_network;
    QCache<QUrl, QImage> m_memory;
    QHash<QUrl, QList<Waiter>> m_waiting;
    int m_downloadCount = 0;
};

} // namespace moxsdk
