#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace moxsdk {

class HostApp;

// Visits the screens the kit has now, one step per turn of the event loop
// with a short pause for requests and deferred selections, and saves one
// PNG of the window for each. Calls `finished` with whether every file was
// written.
class ScreenshotTour : public QObject {
    Q_OBJECT
public:
    ScreenshotTour(HostApp* app, const QString& folder, std::function<void(bool)> finished, QObject* parent = nullptr);

    void start();

    // Long enough for a local request and the tab bar's deferred selection.
    static constexpr int kSettleMs = 600;
    struct Step {
        QString fileName;
        std::function<void()> action;
        // From the action to the picture.
        int settleMs = kSettleMs;
    };

private:
    void runStep(int index);

    HostApp* m_app;
    QString m_folder;
    std::function<void(bool)> m_finished;
    QList<Step> m_steps;
    bool m_allSaved = true;
};

} // namespace moxsdk
