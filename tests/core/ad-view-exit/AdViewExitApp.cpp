// ad_view_exit_app: keeps a host's advertisement view for a list module, ends
// its main loop, and only then lets the module go, as a page torn down after
// the loop does. Exits 0 when the view was deleted while the application
// object still lived, 1 otherwise.
#include "ReaderMoxSDK/core/host/HostAdView.h"

#include <QApplication>
#include <QTextStream>
#include <QTimer>

#include <memory>
#include <optional>

int main(int argc, char** argv)
{
    const auto deletedWhileApplicationLives = std::make_shared<bool>(false);
    {
        QApplication app(argc, argv);
        std::optional<moxsdk::HostAdView> module(std::in_place);
        auto* view = new QWidget;
        QObject::connect(view, &QObject::destroyed, [deletedWhileApplicationLives] {
            *deletedWhileApplicationLives = QCoreApplication::instance() != nullptr;
        });
        module->reset(view);
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        app.exec();
        module.reset();
    }
    QTextStream(stderr) << "host ad view deleted with the application: " << *deletedWhileApplicationLives << Qt::endl;
    return *deletedWhileApplicationLives ? 0 : 1;
}
