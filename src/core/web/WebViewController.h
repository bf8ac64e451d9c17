#pragma once

#include "ui/ViewController.h"

#include <QPointer>
#include <QString>

class QProgressBar;
#include <QWebEngineView>

// One web page inside the kit's navigation stack: the page's title in the
// bar, the activity indicator and a progress bar while loading, and back
// steps through the page's history before it leaves the screen.
// Built on the platform ViewController until the kit's base screen exists;
// it moves onto that base screen then.
class WebViewController : public ViewController {
    Q_OBJECT
public:
    explicit WebViewController(QObject* parent = nullptr);
    ~WebViewController() override;

    QString reqUrl() const { return m_reqUrl; }
    // Loads the address (every time, also the same one again). Only http and
    // https addresses load; anything else leaves the screen as it is.
    void setReqUrl(const QString& reqUrl);
    QWebEngineView* webview() const { return m_webview; }
    // The activity indicator and the progress bar, shown together.
    bool isLoadingIndicatorVisible() const;

    // Back in the page's history, or off the navigation stack when there is
    // no page to go back to.
    void goBack();

protected:
    void viewDidLoad() override;

private:
    void loadingChanged(const class QWebEngineLoadingInfo& info);

    QString m_reqUrl;
    QPointer<QWebEngineView> m_webview;
    QProgressBar* m_progress = nullptr;
    int m_activeLoads = 0;
};
