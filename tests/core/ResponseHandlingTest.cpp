/*
 * Runs requests against a ScriptedHttpServer whose queued replies (status, body and whether to
 * hold the reply) drive NetWorkManger's response path. The tests check how the status and body map
 * to ResponResult, TransportFailure and toasts, and what the envelope exposes. They also check how
 * the indicator follows the view, timeout versus cancel, refused connections, the wire form of
 * GETs and POSTs, and chapter content parsing. SetUp points MOXSDK_SERVICE_URL at the server.
 * send() waits for the one main-thread callback, then drains the queue so a stray second callback
 * or feedback event would still be counted.
 */
#include "ClientFixture.h"
#include "ScriptedHttpServer.h"
#include "WaitFor.h"

#include "ReaderMoxSDK/core/network/requests/RequestAddBookShelf.h"
#include "ReaderMoxSDK/core/network/requests/RequestDelBook.h"
#include "ReaderMoxSDK/core/network/requests/RequestRankList.h"

#include <QCoreApplication>
#include <QThread>

namespace moxsdk {

namespace {

// The toast expected for transport failures other than a cancel.
const QString networkToast = QStringLiteral("网络异常，请重新尝试！");
// One leading mark is skipped before parsing; a second is not.
const QByteArray byteOrderMark("\xEF\xBB\xBF");

} // namespace

class ResponseHandling : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        // Set after the base setup, so requests in these tests reach the scripted server.
        qputenv("MOXSDK_SERVICE_URL", server.baseUrl().toUtf8());
    }

    // Sends one request and waits for its callback.
    std::optional<ResponData> send(QWidget* view, bool isRefresh = false)
    {
        std::optional<ResponData> answer;
        int calls = 0;
        // Always the same rank-list request, so only the scripted reply differs between cases.
        NetWorkManger::request(RequestRankList(1), view, isRefresh, [&](const ResponData& envelope) {
            // Callbacks must be delivered on the main thread, whatever thread handled the reply.
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            ++calls;
            answer = envelope;
        });
        EXPECT_TRUE(waitFor([&] { return calls > 0; }));
        drainMainQueue();
        EXPECT_EQ(calls, 1);
        return answer;
    }

    ScriptedHttpServer server;
};

TEST_F(ResponseHandling, ResultAndToastTable)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        ResponResult result;
        QStringList toasts;
        std::optional<TransportFailure> error;
    };
    // The result follows the body, not the status: any object with code 0 succeeds, even with a
    // 500 or 418. Non-object JSON is a silent serviceFailure. An unparsable body, including an
    // empty 200, is a notJson networkFailure with the network toast, but an empty 204 or 205 is a
    // silent serviceFailure. A message alone still means failure; the "LocalTransactional
    // execute:" prefix is stripped, and empty, non-text or prefix-only messages show no toast.
    const Case cases[] = {
        { "success", 200, R"({"code":0,"msg":"ok","data":{"a":1}})", ResponResult::success, {}, {} },
        { "success without data", 200, R"({"code":0})", ResponResult::success, {}, {} },
        { "non-zero code", 200, R"({"code":5,"msg":"LocalTransactional execute:书不存在"})", ResponResult::serviceFailure,
            { "书不存在" }, {} },
        { "message without code", 200, R"({"msg":"缺少参数"})", ResponResult::serviceFailure, { "缺少参数" }, {} },
        { "non-zero code, empty message", 200, R"({"code":3,"msg":""})", ResponResult::serviceFailure, {}, {} },
        { "non-zero code, message not text", 200, R"({"code":3,"msg":{"x":1}})", ResponResult::serviceFailure, {}, {} },
        { "message only the prefix", 200, R"({"code":3,"msg":"LocalTransactional execute:"})",
            ResponResult::serviceFailure, {}, {} },
        { "HTTP 500 with a success object", 500, R"({"code":0,"data":1})", ResponResult::success, {}, {} },
        { "HTTP 404 with a failure object", 404, R"({"code":7,"msg":"没有这本书"})", ResponResult::serviceFailure,
            { "没有这本书" }, {} },
        { "HTTP 400 with a failure object", 400, R"({"code":8,"msg":"参数错误"})", ResponResult::serviceFailure,
            { "参数错误" }, {} },
        { "HTTP 418 with a success object", 418, R"({"code":0})", ResponResult::success, {}, {} },
        { "HTTP 503 with a failure object", 503, R"({"code":9,"msg":"维护中"})", ResponResult::serviceFailure,
            { "维护中" }, {} },
        { "HTTP 500 with a text body", 500, "Internal error", ResponResult::networkFailure, { networkToast },
            TransportFailure::notJson },
        { "malformed JSON", 200, R"({"code":)", ResponResult::networkFailure, { networkToast }, TransportFailure::notJson },
        { "two values", 200, "1,2", ResponResult::networkFailure, { networkToast }, TransportFailure::notJson },
        { "empty body", 200, "", ResponResult::networkFailure, { networkToast }, TransportFailure::notJson },
        { "empty body, 204", 204, "", ResponResult::serviceFailure, {}, {} },
        { "empty body, 205", 205, "", ResponResult::serviceFailure, {}, {} },
        { "bare number", 200, "42", ResponResult::serviceFailure, {}, {} },
        { "bare text", 200, R"("ok")", ResponResult::serviceFailure, {}, {} },
        { "bare null", 200, "null", ResponResult::serviceFailure, {}, {} },
        { "bare true", 200, "true", ResponResult::serviceFailure, {}, {} },
        { "array", 200, R"([{"code":0}])", ResponResult::serviceFailure, {}, {} },
        { "success after a byte-order mark", 200, byteOrderMark + R"({"code":0,"data":{"a":1}})", ResponResult::success,
            {}, {} },
        { "failure after a byte-order mark", 200, byteOrderMark + R"({"code":4,"msg":"无权限"})",
            ResponResult::serviceFailure, { "无权限" }, {} },
        { "byte-order mark alone", 200, byteOrderMark, ResponResult::networkFailure, { networkToast },
            TransportFailure::notJson },
        { "two byte-order marks", 200, byteOrderMark + byteOrderMark + "{}", ResponResult::networkFailure,
            { networkToast }, TransportFailure::notJson },
    };
    QWidget view;
    for (const Case& c : cases) {
        // feedback collects across cases, so it is cleared before each one.
        feedback->events.clear();
        server.enqueue({ c.status, c.body, false });
        const auto answer = send(&view);
        ASSERT_TRUE(answer.has_value()) << c.name;
        EXPECT_EQ(answer->result(), c.result) << c.name;
        EXPECT_EQ(feedback->toasts(), c.toasts) << c.name;
        EXPECT_EQ(answer->error(), c.error) << c.name;
        // With a view and no refresh, the first two events are always the indicator's show and
        // hide, before any toast.
        EXPECT_EQ(feedback->kinds().mid(0, 2), QStringList({ "show", "hide" })) << c.name;
        for (const auto& event : feedback->events)
            EXPECT_EQ(event.view, &view) << c.name;
        // httpCode reports the raw status even when the body decides the result.
        EXPECT_EQ(answer->httpCode(), c.status) << c.name;
        // For a body that is not an object after at most one byte-order mark, every envelope field
        // stays empty; arrays parse but still count as non-objects.
        if (!c.body.sliced(c.body.startsWith(byteOrderMark) ? byteOrderMark.size() : 0).startsWith('{')) {
            EXPECT_FALSE(answer->status.has_value()) << c.name;
            EXPECT_FALSE(answer->json.has_value()) << c.name;
            EXPECT_FALSE(answer->data.has_value()) << c.name;
        }
    }
}

TEST_F(ResponseHandling, EnvelopeFieldsAndHugeNumbers)
{
    server.enqueue({ 200, R"({"code":0,"msg":"ok","data":{"id":9223372036854775807,"big":123456789012345678901234}})", false });
    auto answer = send(nullptr);
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->status.has_value());
    EXPECT_EQ(answer->status->code, 0);
    EXPECT_EQ(answer->status->msg, QStringLiteral("ok"));
    ASSERT_TRUE(answer->json.has_value());
    ASSERT_TRUE(answer->data.has_value());
    const QJsonObject data = answer->data->toObject();
    // toInteger keeps the largest 64-bit value exactly.
    EXPECT_EQ(data.value(QLatin1String("id")).toInteger(), std::numeric_limits<qint64>::max());
    // A number beyond 64 bits becomes the nearest double rather than failing the parse.
    EXPECT_DOUBLE_EQ(data.value(QLatin1String("big")).toDouble(), 1.2345678901234568e23);
    EXPECT_EQ(answer->httpMethod(), QStringLiteral("GET"));
    EXPECT_TRUE(answer->URLString()->startsWith(server.baseUrl() + "/lisToRead/sdk/app-7/billblard/billboardList/"));

    server.enqueue({ 200, R"({"code":0,"data":null})", false });
    answer = send(nullptr);
    ASSERT_TRUE(answer.has_value());
    // A null "data" member is present as a null value, unlike a missing member.
    ASSERT_TRUE(answer->data.has_value()) << "a null data member is present";
    EXPECT_TRUE(answer->data->isNull());
}

TEST_F(ResponseHandling, RefreshAndMissingViewAndClosedView)
{
    QWidget view;
    server.enqueue({ 200, R"({"code":9,"msg":"刷新失败"})", false });
    // A refresh skips the show, but the hide and the failure toast still happen.
    send(&view, true);
    EXPECT_EQ(feedback->kinds(), QStringList({ "hide", "toast" })) << "no indicator, failure toast still shown";

    feedback->events.clear();
    server.enqueue({ 200, R"({"code":9,"msg":"无视图"})", false });
    // Without a view no feedback is recorded at all, not even the failure toast.
    const auto answer = send(nullptr);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result(), ResponResult::serviceFailure);
    EXPECT_TRUE(feedback->events.isEmpty());

    feedback->events.clear();
    server.enqueue({ 200, R"({"code":9,"msg":"已关闭"})", false });
    auto closing = std::make_unique<QWidget>();
    int calls = 0;
    NetWorkManger::request(RequestRankList(1), closing.get(), false, [&](const ResponData&) { ++calls; });
    // The view is destroyed while the request is in flight; the callback still runs once, but no
    // hide or toast follows the recorded show.
    closing.reset();
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    EXPECT_EQ(feedback->kinds(), QStringList({ "show" })) << "the closed screen gets no hide and no toast";
}

TEST_F(ResponseHandling, TimeOutIsToldApartFromCancel)
{
    // A 300 ms limit against a held reply produces a timedOut error and the network toast.
    NetWorkManger::setTransferTimeout(300);
    QWidget view;

    server.enqueue({ 200, {}, true });
    const auto timedOut = send(&view);
    ASSERT_TRUE(timedOut.has_value());
    EXPECT_EQ(timedOut->result(), ResponResult::networkFailure);
    EXPECT_EQ(timedOut->error(), TransportFailure::timedOut);
    EXPECT_EQ(feedback->toasts(), QStringList({ networkToast }));

    feedback->events.clear();
    // Zero disables the limit, so the held reply waits until it is cancelled.
    NetWorkManger::setTransferTimeout(0);
    server.enqueue({ 200, {}, true });
    std::optional<ResponData> cancelled;
    int calls = 0;
    const auto task = NetWorkManger::request(RequestRankList(1), &view, false, [&](const ResponData& envelope) {
        ++calls;
        cancelled = envelope;
    });
    ASSERT_NE(task, nullptr);
    // Waits until the server has the second request, so the cancel hits a live transfer.
    ASSERT_TRUE(waitFor([&] { return server.received().size() == 2; }));
    // The callback is queued rather than run inside cancel(), and a second cancel() produces no
    // second callback.
    task->cancel();
    EXPECT_EQ(calls, 0) << "the callback never runs inside cancel()";
    ASSERT_TRUE(waitFor([&] { return calls == 1; }));
    task->cancel();
    drainMainQueue();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cancelled->result(), ResponResult::networkFailure);
    EXPECT_EQ(cancelled->error(), TransportFailure::cancelled);
    EXPECT_TRUE(feedback->toasts().isEmpty()) << "a cancel shows no toast";
    // A cancel still hides the indicator but shows no toast.
    EXPECT_EQ(feedback->kinds(), QStringList({ "show", "hide" }));
}

TEST_F(ResponseHandling, CancelRightAfterSending)
{
    server.enqueue({ 200, R"({"code":0})", false });
    std::optional<ResponData> answer;
    const auto task = NetWorkManger::request(RequestRankList(1), nullptr, false, [&](const ResponData& envelope) { answer = envelope; });
    ASSERT_NE(task, nullptr);
    // Cancelling before the event loop runs marks the task at once and still yields one cancelled
    // callback.
    task->cancel();
    EXPECT_TRUE(task->isCancelled());
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->result(), ResponResult::networkFailure);
    EXPECT_EQ(answer->error(), TransportFailure::cancelled);
}

TEST_F(ResponseHandling, ConnectionRefused)
{
    quint16 closedPort = 0;
    {
        // The probe takes a free ephemeral port and releases it at the end of this scope, so
        // connecting to it is refused unless another socket takes it.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    qputenv("MOXSDK_SERVICE_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(closedPort));
    QWidget view;
    const auto answer = send(&view);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->result(), ResponResult::networkFailure);
    EXPECT_EQ(answer->error(), TransportFailure::connection);
    EXPECT_EQ(feedback->toasts(), QStringList({ networkToast }));
}

TEST_F(ResponseHandling, WireFormOfGetAndPosts)
{
    // Returns the last request the server captured, after the callback has run.
    const auto sendAndWait = [this](const RequestProtocol& request) {
        server.enqueue({ 200, R"({"code":0})", false });
        int calls = 0;
        NetWorkManger::request(request, nullptr, false, [&](const ResponData&) { ++calls; });
        EXPECT_TRUE(waitFor([&] { return calls == 1; }));
        return server.received().last();
    };
    const auto get = sendAndWait(RequestRankList(1));
    EXPECT_EQ(get.method, "GET");
    EXPECT_TRUE(get.target.startsWith("/lisToRead/sdk/app-7/billblard/billboardList/1700000000?sign=")) << get.target.constData();
    EXPECT_TRUE(get.target.endsWith("&platform=3&sdk_version=4&topLabelType=1")) << get.target.constData();
    EXPECT_TRUE(get.body.isEmpty());

    const auto form = sendAndWait(RequestDelBook(88, 0, QStringLiteral("1,2")));
    EXPECT_EQ(form.method, "POST");
    // A form POST's query stops at platform; its parameters travel in the body.
    EXPECT_TRUE(form.target.endsWith("&platform=3")) << "parameters in the body, not the query";
    EXPECT_EQ(form.body, "bookIds=1%2C2&categoryId=0&sdk_version=4&userId=88");
    EXPECT_EQ(form.headers.value("content-type"), "application/x-www-form-urlencoded; charset=utf-8");

    const auto json = sendAndWait(RequestAddBookShelf(QStringLiteral(R"({"userId":88})")));
    EXPECT_EQ(json.method, "POST");
    // The JSON body gains sdk_version and lists its keys sorted.
    EXPECT_EQ(json.body, R"({"sdk_version":4,"userId":88})");
    EXPECT_EQ(json.headers.value("content-type"), "application/json");
}

TEST_F(ResponseHandling, ChapterContent)
{
    struct Case {
        const char* name;
        QByteArray body;
        bool model;
        QStringList toasts;
    };
    // The first reply names chapter 99 of book 1, yet the model keeps the requested 10001 and 7.
    // Content is split at <br>, trimmed and stripped of empty parts, and each paragraph gets two
    // ideographic spaces with newlines between. Data that is not an object gives no model and no
    // toast.
    const Case cases[] = {
        { "another chapter's ids", R"({"code":0,"data":{"bookId":1,"chapterId":99,"chapterName":"第七章","chapterContent":"第一段<br>  第二段  <br><br>"}})",
            true, {} },
        { "data no object", R"({"code":0,"data":[1,2]})", false, {} },
        { "service failure", R"({"code":4,"msg":"章节不存在"})", false, { "章节不存在" } },
        { "no JSON", "<html>", false, { networkToast } },
    };
    QWidget view;
    for (const Case& c : cases) {
        feedback->events.clear();
        server.enqueue({ 200, c.body, false });
        std::optional<ChapterModel> chapter;
        int calls = 0;
        NetWorkManger::chapterContent(10001, 7, &view, false, [&](const ResponData&, const std::optional<ChapterModel>& model) {
            ++calls;
            chapter = model;
        });
        ASSERT_TRUE(waitFor([&] { return calls == 1; })) << c.name;
        EXPECT_EQ(chapter.has_value(), c.model) << c.name;
        EXPECT_EQ(feedback->toasts(), c.toasts) << c.name;
        if (chapter) {
            EXPECT_EQ(chapter->bookId, 10001);
            EXPECT_EQ(chapter->chapterId, 7);
            EXPECT_EQ(chapter->chapterName, QStringLiteral("第七章"));
            EXPECT_EQ(chapter->chapterContent, QStringLiteral("\u3000\u3000第一段\n\u3000\u3000第二段"));
        }
    }
    // The last request shows the chapter content path filled with both ids.
    EXPECT_TRUE(server.received().last().target.startsWith("/lisToRead/sdk/app-7/chapter/10001/7/content/1700000000?sign="));

    // Without a secret the request cannot be built, so chapterContent answers synchronously with
    // serviceFailure, no model and no task.
    SdkCredentials::shared().setSecret(std::nullopt);
    int calls = 0;
    const auto task = NetWorkManger::chapterContent(10001, 7, &view, false, [&](const ResponData& envelope, const std::optional<ChapterModel>& model) {
        ++calls;
        EXPECT_EQ(envelope.result(), ResponResult::serviceFailure);
        EXPECT_FALSE(model.has_value());
    });
    EXPECT_EQ(task, nullptr);
    EXPECT_EQ(calls, 1) << "answered before chapterContent returns";
}

} // namespace moxsdk
