#pragma once

#include "ReaderMoxSDK/core/screens/BaseViewController.h"

#include "ReaderMoxSDK/platform/ui/DelayedTask.h"

#include <QPointer>
#include <QString>

class QProgressBar;
#include <QWebEngineView>

class QWebEngineLoadingInfo;

namespace moxsdk {

// One web page inside the kit's navigation stack: the page's title in the
// bar, the activity indicator and a progress bar while loading. The kit's
// back button leaves the screen.
class WebViewController : public BaseViewController {
    Q_OBJECT
    // Settable by name on a screen made through the class registry.
    Q_PROPERTY(QString reqUrl READ reqUrl WRITE setReqUrl)
public:
    // A load still running this long after it started is stopped, as a
    // request's own time-out would end it.
    static constexpr qint64 kLoadTimeoutMs = 60 * 1000;

    explicit WebViewController(QObject* parent = nullptr);
    ~WebViewController() override;

    QString reqUrl() const { return m_reqUrl; }
    // Loads the address (every time, also the same one again). Only http and
    // https addresses load; anything else leaves the screen as it is.
    void setReqUrl(const QString& reqUrl);
    QWebEngineView* webview() const { return m_webview; }
    // The activity indicator and the progress bar, shown together.
    bool isLoadingIndicatorVisible() const;

protected:
    void viewDidLoad() override;

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);

    QString m_reqUrl;
    QPointer<QWebEngineView> m_webview;
    QProgressBar* m_progress = nullptr;
    int m_activeLoads = 0;
    DelayedTask m_loadTimeout;
};

} // namespace moxsdk
