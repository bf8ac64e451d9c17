/*
 * Drives WebViewController in a real web view against two local servers: LocalContentService for a
 * bundled page, and PageServer, a minimal HTTP responder defined here. The tests check that the
 * bar title follows the page title and that the back handler pops the screen. They also check that
 * the loading indicator stops on success, failure, refusal, supersession and time-out. Time-out
 * tests move a ManualClock to one millisecond short of kLoadTimeoutMs and drain the main queue,
 * then expect the last millisecond to end the load.
 */
#include "ReaderMoxSDK/core/web/WebViewController.h"

#include "ReaderMoxSDK/platform/ui/NavigationController.h"

#include "LocalContentService.h"
#include "ManualClock.h"
#include "WaitFor.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace moxsdk {

namespace {

// Upper bound in milliseconds for each waitFor on a page load or a server request.
constexpr int kPageWaitMs = 30000;

// Serves a few fixed HTML pages over 127.0.0.1 (one links to the next), and
// one address that never answers.
class PageServer : public QObject {
public:
    PageServer()
    {
        // Listens on a port chosen by the system; url() reads that port back.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }
    int requestCount(const QByteArray& path) const { return m_requests.count(path); }

private:
    // Treats the first read as the whole request and takes the path from the request line's second
    // token, so "GET /second HTTP/1.1" gives "/second". Every path is recorded, /hang included, so
    // tests can count loads.
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray path = request.split(' ').value(1);
        m_requests.append(path);
        // Never answered: the page waits on it.
        if (path == "/hang")
            return;
        QByteArray body;
        if (path == "/second")
            body = "<html><head><title>第二页</title></head><body>second</body></html>";
        else if (path == "/linked")
            body = "<html><head><title>链接页</title></head><body><a id=\"next\" href=\"/hang\">next</a></body></html>";
        else
            body = "<html><body>no title</body></html>";
        // Connection: close and the disconnect end each exchange, so every load opens a fresh
        // socket and no handler sees a second request.
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
            + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QList<QByteArray> m_requests;
};

TEST(WebViewController, ShowsThePageTitleAndTheKitBackLeavesTheScreen)
{
    LocalContentService service;
    ASSERT_TRUE(service.isRunning());
    PageServer server;
    NavigationController navigation(new ViewController);
    auto* screen = new WebViewController;
    navigation.pushViewController(screen, false);

    // The customer-service page of the local content service.
    screen->setReqUrl(service.baseUrl() + QStringLiteral("/pages/help.html"));
    // The indicator is expected on as soon as the address is set, before any response arrives.
    EXPECT_TRUE(screen->isLoadingIndicatorVisible());
    ASSERT_TRUE(waitFor([screen] { return screen->title() == "客服中心"; }, kPageWaitMs));
    EXPECT_FALSE(screen->isLoadingIndicatorVisible());

    // A load cut short by the next one does not end the next one's indicator.
    screen->setReqUrl(server.url("/untitled"));
    screen->setReqUrl(server.url("/second"));
    EXPECT_TRUE(screen->isLoadingIndicatorVisible());
    ASSERT_TRUE(waitFor([screen] { return screen->title() == "第二页"; }, kPageWaitMs));
    EXPECT_TRUE(waitFor([screen] { return !screen->isLoadingIndicatorVisible(); }, kPageWaitMs));

    // The same address again loads again.
    const int requests = server.requestCount("/second");
    screen->setReqUrl(server.url("/second"));
    EXPECT_TRUE(waitFor([&] { return server.requestCount("/second") > requests; }, kPageWaitMs));
    EXPECT_TRUE(waitFor([screen] { return !screen->isLoadingIndicatorVisible(); }, kPageWaitMs));

    // A page without a title clears the bar's title.
    screen->setReqUrl(server.url("/untitled"));
    ASSERT_TRUE(waitFor([screen] { return screen->title().isEmpty(); }, kPageWaitMs));

    // The kit's back leaves the screen, whatever history the page has.
    EXPECT_EQ(navigation.viewControllers().size(), 2);
    screen->goBackHandler();
    EXPECT_TRUE(waitFor([&] { return navigation.viewControllers().size() == 1; }));
}

TEST(WebViewController, FailedOrRefusedAddressesLeaveNoIndicator)
{
    WebViewController screen;
    // Empty, unparsable, file and javascript addresses start no load and show no indicator. reqUrl
    // still reports the string as given, and the view's url stays empty.
    for (const QString& refused : { QString(), QString("not an address"), QString("file:///etc/passwd"), QString("javascript:alert(1)") }) {
        screen.setReqUrl(refused);
        EXPECT_FALSE(screen.isLoadingIndicatorVisible()) << qPrintable(refused);
        EXPECT_EQ(screen.reqUrl(), refused);
    }
    EXPECT_TRUE(screen.webview()->url().isEmpty());

    // Nothing listens on port 1: the load fails and the indicator stops.
    screen.setReqUrl(QStringLiteral("http://127.0.0.1:1/"));
    EXPECT_TRUE(screen.isLoadingIndicatorVisible());
    EXPECT_TRUE(waitFor([&screen] { return !screen.isLoadingIndicatorVisible(); }, kPageWaitMs));
    EXPECT_TRUE(screen.title().isEmpty());
}

TEST(WebViewController, ALoadStillRunningAfterSixtySecondsEndsAsATimeOut)
{
    ManualClock clock;
    PageServer server;
    WebViewController screen;
    screen.setReqUrl(server.url("/hang"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/hang") == 1; }, kPageWaitMs));
    clock.advance(WebViewController::kLoadTimeoutMs - 1);
    drainMainQueue();
    EXPECT_TRUE(screen.isLoadingIndicatorVisible()) << "still loading just before the time-out";

    clock.advance(1);
    EXPECT_TRUE(waitFor([&] { return !screen.isLoadingIndicatorVisible(); }, kPageWaitMs));
    EXPECT_TRUE(screen.title().isEmpty());

    // A later request has its own 60 s.
    screen.setReqUrl(server.url("/hang"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/hang") == 2; }, kPageWaitMs));
    clock.advance(WebViewController::kLoadTimeoutMs / 2);
    drainMainQueue();
    EXPECT_TRUE(screen.isLoadingIndicatorVisible());
    clock.advance(WebViewController::kLoadTimeoutMs / 2);
    EXPECT_TRUE(waitFor([&] { return !screen.isLoadingIndicatorVisible(); }, kPageWaitMs));
}

TEST(WebViewController, ALinkFollowedLateHasItsOwnSixtySeconds)
{
    ManualClock clock;
    PageServer server;
    WebViewController screen;
    QWebEnginePage* page = screen.webview()->page();
    screen.setReqUrl(server.url("/linked"));
    ASSERT_TRUE(waitFor([&] { return screen.title() == "链接页"; }, kPageWaitMs));

    // The link is followed one second before the first load's 60 s end.
    clock.advance(WebViewController::kLoadTimeoutMs - 1000);
    page->runJavaScript(QStringLiteral("document.getElementById('next').click()"));
    ASSERT_TRUE(waitFor([&] { return server.requestCount("/hang") == 1; }, kPageWaitMs));
    ASSERT_TRUE(page->isLoading());
    // Counted from the link's own start, the new load survives kLoadTimeoutMs - 1 ms and stops
    // after the final millisecond.
    clock.advance(WebViewController::kLoadTimeoutMs - 1);
    drainMainQueue();
    EXPECT_TRUE(page->isLoading()) << "still loading just before its own time-out";

    clock.advance(1);
    EXPECT_TRUE(waitFor([&] { return !page->isLoading(); }, kPageWaitMs));
}

} // namespace

} // namespace moxsdk
