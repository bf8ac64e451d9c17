// analytics_exit_app QUEUE_FILE: starts the shared analytics client against a
// collector that refuses every connection, tracks "show_book", quits its main
// loop ("$AppEnd") and, while the application object goes, tracks
// "read_exit" from an object that goes with it.
#include "ReaderMoxSDK/core/analytics/AnalyticsClient.h"

#include <QCoreApplication>
#include <QTimer>

using namespace moxsdk;

namespace {

// A host object that reports as it is destroyed with the application.
class ReportsOnItsWayOut final : public QObject {
public:
    using QObject::QObject;
    ~ReportsOnItsWayOut() override
    {
        if (AnalyticsClient* client = AnalyticsClient::sharedInstance())
            client->track(QStringLiteral("read_exit"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2)
        return 2;
    // Made before the client: the application's children go in that order.
    new ReportsOnItsWayOut(&app);
    AnalyticsConfiguration configuration;
    configuration.collectorAddress = QUrl(QStringLiteral("http://127.0.0.1:1/collect"));
    configuration.autoTrackEvents = AnalyticsConfiguration::AppEnd;
    configuration.queueFilePath = app.arguments().at(1);
    AnalyticsClient::start(configuration)->track(QStringLiteral("show_book"));
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
