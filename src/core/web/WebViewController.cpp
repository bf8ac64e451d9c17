#include "ReaderMoxSDK/core/web/WebViewController.h"

#include "ReaderMoxSDK/platform/ui/Toast.h"

#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace moxsdk {

namespace {
constexpr int kProgressHeight = 2;
}

WebViewController::WebViewController(QObject* parent)
    : BaseViewController(parent)
    , m_webview(new QWebEngineView)
{
    connect(m_webview->page(), &QWebEnginePage::loadingChanged, this, &WebViewController::loadingChanged);
}

WebViewController::~WebViewController()
{
    // Never placed in a view: nobody else deletes it.
    if (m_webview && !m_webview->parent())
        delete m_webview;
}

void WebViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    auto* layout = new QVBoxLayout(view());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_progress = new QProgressBar(view());
    m_progress->setFixedHeight(kProgressHeight);
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 100);
    m_progress->hide();
    connect(m_webview, &QWebEngineView::loadProgress, m_progress, &QProgressBar::setValue);
    layout->addWidget(m_progress);
    layout->addWidget(m_webview);
}

void WebViewController::setReqUrl(const QString& reqUrl)
{
    m_reqUrl = reqUrl;
    const QUrl url(reqUrl, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    m_webview->load(url);
    Toast::hideAllToasts(view());
    Toast::showActivity(view());
    m_progress->setValue(0);
    m_progress->show();
}

bool WebViewController::isLoadingIndicatorVisible() const
{
    return m_progress && !m_progress->isHidden() && Toast::activityIndicator(m_progress->parentWidget()) != nullptr;
}

void WebViewController::loadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
        ++m_activeLoads;
        // WebEngine has no per-request time-out: the screen keeps its own,
        // counted from the start of each load (a link followed in the page
        // too), as only one runs at a time. When it ends, the load is
        // stopped, which ends the indicators like a failure.
        m_loadTimeout.cancel();
        m_loadTimeout = DelayedTask::schedule(kLoadTimeoutMs, this, [this] { m_webview->stop(); });
        return;
    }
    m_activeLoads = std::max(0, m_activeLoads - 1);
    // A failed load also ends the indicators (they would spin forever), but
    // not while a newer load that replaced it is still running.
    if (m_activeLoads == 0) {
        m_loadTimeout.cancel();
        if (m_progress)
            m_progress->hide();
        if (isViewLoaded())
            Toast::hideActivity(view());
    }
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus)
        return;
    // The page's own title: QWebEnginePage::title() falls back to the
    // address for a page without one.
    QPointer<WebViewController> self(this);
    m_webview->page()->runJavaScript(QStringLiteral("document.title"), [self](const QVariant& title) {
        if (self)
            self->setTitle(title.toString());
    });
}

} // namespace moxsdk
