// network_exit_app URL: fetches URL through the kit's request manager and its
// image loader, then lets the application object go. Exits 0 when both
// managers were deleted while the application object still delivered events
// (before it cleared itself), 1 otherwise.
#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/platform/ui/image/ImageLoader.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextStream>

#include <memory>

namespace {

struct Goings {
    bool requestsWhileApplicationLives = false;
    bool imagesWhileApplicationLives = false;
};

} // namespace

int main(int argc, char** argv)
{
    const auto goings = std::make_shared<Goings>();
    {
        QApplication app(argc, argv);
        if (app.arguments().size() != 2)
            return 2;
        const QUrl url(app.arguments().at(1));
        QNetworkAccessManager& requests = moxsdk::NetWorkManger::manager();
        QObject::connect(&requests, &QObject::destroyed, [goings] {
            goings->requestsWhileApplicationLives = QCoreApplication::instance() != nullptr;
        });
        QObject::connect(&moxsdk::ImageLoader::shared(), &QObject::destroyed, [goings] {
            goings->imagesWhileApplicationLives = QCoreApplication::instance() != nullptr;
        });
        // Both managers keep a connection open on their threads as the process ends.
        int answers = 0;
        QNetworkReply* reply = requests.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, [&] {
            if (++answers == 2)
                app.quit();
        });
        moxsdk::ImageLoader::shared().load(url, &app, [&](const QImage&, bool, moxsdk::ImageLoader::Source) {
            if (++answers == 2)
                app.quit();
        });
        app.exec();
    }
    QTextStream(stderr) << "request manager deleted with the application: " << goings->requestsWhileApplicationLives
                        << ", image loader: " << goings->imagesWhileApplicationLives << Qt::endl;
    return goings->requestsWhileApplicationLives && goings->imagesWhileApplicationLives ? 0 : 1;
}
