// analytics_held_exit_app QUEUE_FILE: starts the shared analytics client
// against a collector of its own that takes the upload and never answers,
// and quits its main loop while that upload waits. Built with LeakSanitizer,
// which fails the exit when anything of the upload is left unfreed; the
// batch stays queued in QUEUE_FILE for the next start.
#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace moxsdk;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    QTcpServer collector;
    if (!collector.listen(QHostAddress::LocalHost))
        return 3;
    // Quits once the batch has reached the collector, which keeps it unanswered.
    QObject::connect(&collector, &QTcpServer::newConnection, &app, [&collector, &app] {
        while (QTcpSocket* socket = collector.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, &app, [socket, &app, received = QByteArray()]() mutable {
                received += socket->readAll();
                if (received.contains("show_book"))
                    QTimer::singleShot(0, &app, &QCoreApplication::quit);
            });
        }
    });
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(4); });

    AnalyticsConfiguration configuration;
    configuration.collectorAddress = QUrl(QStringLiteral("http://127.0.0.1:%1/collect").arg(collector.serverPort()));
    configuration.autoTrackEvents = AnalyticsConfiguration::AppEnd;
    configuration.queueFilePath = app.arguments().at(1);
    configuration.batchSize = 1;
    AnalyticsClient::start(configuration)->track(QStringLiteral("show_book"));
    return app.exec();
}
