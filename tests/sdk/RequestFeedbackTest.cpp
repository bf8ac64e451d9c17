/*
 * Checks that a request given a loading view shows the activity indicator on that view while it is
 * pending and, once the local service refuses it, shows the refusal message as a toast on the same
 * view. A second request on the same path, passing true as its third argument, is expected to show
 * no indicator.
 */
#include "KitFixture.h"

#include "ReaderMoxSDK/core/network/NetWorkManger.h"
#include "ReaderMoxSDK/core/network/requests/NormalRequest.h"

#include "ReaderMoxSDK/platform/ui/ActivityIndicatorView.h"
#include "ReaderMoxSDK/platform/ui/Toast.h"
#include "ReaderMoxSDK/platform/ui/ToastView.h"

namespace moxsdk {

namespace {

class RequestFeedbackTest : public KitFixture { };

// Once the facade exists, a request with a loading view shows the activity
// indicator on it and its failure as a toast.
TEST_F(RequestFeedbackTest, FacadeInstallsIndicatorAndToasts)
{
    // The result is discarded; the call only makes sure the facade exists before the first request
    // is sent.
    kit();
    QWidget* view = host->view();
    const QString path = QStringLiteral("/lisToRead/sdk/{partnerId}/config/{timestamp}");
    // The fault names the config path with the partner id filled in; the 300 ms delay keeps the
    // request pending while the indicator is checked, then code 1 refuses it with the message the
    // toast must show.
    service.setFault(QJsonObject {
        { "path", "/lisToRead/sdk/mox-demo/config" }, { "delayMs", 300 }, { "code", 1 }, { "msg", "配置暂不可用" } });
    bool answered = false;
    NetWorkManger::request(NormalRequest(path), view, false, [&](const ResponData&) { answered = true; });
    // Checked straight after the request call returns, so this is inside the 300 ms delay, before
    // any answer.
    ASSERT_NE(Toast::activityIndicator(view), nullptr);
    EXPECT_TRUE(Toast::activityIndicator(view)->isVisible());
    ASSERT_TRUE(waitFor([&] { return answered; }));
    EXPECT_TRUE(!Toast::activityIndicator(view) || !Toast::activityIndicator(view)->isVisible());
    ASSERT_NE(Toast::currentToast(view), nullptr);
    EXPECT_EQ(Toast::currentToast(view)->text(), QStringLiteral("配置暂不可用"));

    answered = false;
    // Passing true as the third argument is the refresh case; the same delayed fault still holds,
    // so the indicator is checked while the answer is pending.
    NetWorkManger::request(NormalRequest(path), view, true, [&](const ResponData&) { answered = true; });
    EXPECT_TRUE(!Toast::activityIndicator(view) || !Toast::activityIndicator(view)->isVisible())
        << "a refresh shows no indicator";
    // Waiting for the answer keeps the callback from running after the captured flag has gone out
    // of scope.
    ASSERT_TRUE(waitFor([&] { return answered; }));
}

} // namespace

} // namespace moxsdk
