/*
 * Turns a RequestProtocol descriptor into a signed Qt network request and delivers its decoded
 * answer. sign fills the path placeholders and appends a sign parameter, generateRequest puts
 * sdk_version under the descriptor's params, and makeRequest merges the body map, encodes as JSON
 * or form and builds the QNetworkRequest. request sends it through the single shared
 * QNetworkAccessManager and, when the reply finishes, decodes it and posts handleAnswer to the
 * main queue. The signing clock and transfer time-out are file-level state read at each new
 * request, so setClock and setTransferTimeout affect only requests made later.
 */
#include "ReaderMoxSDK/core/network/NetWorkManger.h"

#include "ReaderMoxSDK/core/network/ParameterEncoding.h"
#include "ReaderMoxSDK/core/network/RequestFeedback.h"
#include "ReaderMoxSDK/core/network/SdkCredentials.h"
#include "ReaderMoxSDK/core/network/TransportDecoding.h"
#include "ReaderMoxSDK/platform/foundation/ApplicationEnd.h"
#include "ReaderMoxSDK/platform/foundation/Bundle.h"
#include "ReaderMoxSDK/platform/foundation/DispatchQueue.h"
#include "ReaderMoxSDK/platform/foundation/Log.h"
#include "ReaderMoxSDK/core/network/requests/ChapterContentPath.h"
#include "ReaderMoxSDK/core/network/requests/NormalRequest.h"
#include "ReaderMoxSDK/core/settings/KitSettings.h"
#include "ReaderMoxSDK/core/utils/ChapterText.h"
#include "ReaderMoxSDK/core/utils/DictionaryText.h"
#include "ReaderMoxSDK/core/utils/TextDigest.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace moxsdk {

namespace {

constexpr int defaultTransferTimeoutMs = 20000;
// Read by makeRequest for every new request; requests already sent keep the value they were given.
int transferTimeoutMs = defaultTransferTimeoutMs;

// Empty until setClock installs a clock; a function-local static, so it exists on first use.
std::function<qint64()>& signingClock()
{
    static std::function<qint64()> secondsSince1970;
    return secondsSince1970;
}

qint64 nowInSeconds()
{
    return signingClock() ? signingClock()() : QDateTime::currentSecsSinceEpoch();
}

// Log text only: "nil" with no headers, otherwise the pairs in QMap key order, so
// {"B":"2","A":"1"} prints "[A: 1, B: 2]".
QString headersText(const std::optional<QMap<QString, QString>>& headers)
{
    if (!headers)
        return QStringLiteral("nil");
    QStringList pairs;
    for (auto it = headers->cbegin(); it != headers->cend(); ++it)
        pairs.append(it.key() + QStringLiteral(": ") + it.value());
    return QLatin1Char('[') + pairs.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A brace left in the address means a placeholder was never filled, so it is refused before
// parsing; after that only a strictly parsed http or https URL with a non-empty host passes.
bool isSendableAddress(const QString& address)
{
    if (address.contains(QLatin1Char('{')) || address.contains(QLatin1Char('}')))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        && !url.host().isEmpty();
}

// Runs on the main queue; the QPointer is null once the widget is destroyed, so a vanished view
// gets neither the indicator hidden nor a toast, while the callback still runs.
void handleAnswer(const TransportResponse& respon, const QPointer<QWidget>& view, const NetWorkManger::Callback& callback)
{
    if (view)
        RequestFeedback::current().hideActivity(view);
    const ResponData envelope(respon);
    NetWorkManger::showFailure(view, envelope);
    if (callback)
        callback(envelope);
}

} // namespace

void NetWorkManger::showFailure(QWidget* view, const ResponData& envelope)
{
    if (!view)
        return;
    const ResponResult result = envelope.result();
    // Only a service failure whose message is present and non-empty is shown; the blank envelope
    // has no status and so shows nothing.
    if (result == ResponResult::serviceFailure && envelope.status && envelope.status->msg
        && !envelope.status->msg->isEmpty()) {
        QString text = *envelope.status->msg;
        // QString::remove drops every occurrence, so "LocalTransactional execute:Stock low"
        // becomes "Stock low".
        text.remove(QStringLiteral("LocalTransactional execute:"));
        // A message that was only the prefix would show an empty bubble.
        if (!text.isEmpty())
            RequestFeedback::current().showToast(view, text);
    } else if (result == ResponResult::networkFailure && envelope.error() != TransportFailure::cancelled) {
        RequestFeedback::current().showToast(view, QStringLiteral("网络异常，请重新尝试！"));
    }
}

QNetworkAccessManager& NetWorkManger::manager()
{
    // Goes with the application object, before Qt stops delivering the events
    // of its connection thread.
    static QPointer<QNetworkAccessManager> shared;
    // QPointer nulls itself when the manager is deleted, so a call after that deletion builds a
    // new one.
    if (!shared) {
        shared = new QNetworkAccessManager(QCoreApplication::instance());
        deleteBeforeApplicationEnds(shared);
    }
    return *shared;
}

void NetWorkManger::setClock(std::function<qint64()> secondsSince1970)
{
    signingClock() = std::move(secondsSince1970);
}

void NetWorkManger::setTransferTimeout(int milliseconds)
{
    // setTransferTimeout(5000) gives 5000 ms; 0 or -1 restore 20000.
    transferTimeoutMs = milliseconds > 0 ? milliseconds : defaultTransferTimeoutMs;
}

QString NetWorkManger::sign(const RequestProtocol& pare)
{
    const SdkCredentials& credentials = SdkCredentials::shared();
    QString path = pare.path();
    // Without complete credentials the path keeps its placeholders unsigned, which
    // isSendableAddress later refuses.
    if (credentials.isComplete()) {
        const QString appid = *credentials.appid();
        path.replace(QStringLiteral("{partnerId}"), appid);
        path.replace(QStringLiteral("{timestamp}"), QString::number(nowInSeconds()));
        // The placeholders are already filled here, so the signature covers the final timestamp;
        // the layout is path#appid#secret##bundle id#constant, and any change of order or
        // separators changes every signature.
        const QString signStr = path + QLatin1Char('#') + appid + QLatin1Char('#') + *credentials.secret()
            + QStringLiteral("##") + Bundle::main().bundleIdentifier() + QLatin1Char('#')
            + KitSettings::signingConstant();
        const QVariantMap signParameter { { QStringLiteral("sign"), md5(signStr) } };
        // "?" opens the query when the template has none, otherwise "&" joins, e.g.
        // "/c/{partnerId}?t={timestamp}" gets "&sign=...".
        path += (path.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'))
            + transitionString(signParameter, QStringLiteral("&")).value_or(QString());
        // The sign string holds the secret and the signing constant: log the path only.
        MOX_PRINT(QStringLiteral("signed path:") + path);
    }
    // When signed, the path always holds a "?", so "platform=3" is joined with "&".
    return pare.host() + path + QStringLiteral("&platform=3");
}

std::pair<QString, QVariantMap> NetWorkManger::generateRequest(const RequestProtocol& pare)
{
    // sdk_version goes in first, so a descriptor param of the same name replaces it.
    QVariantMap params { { QStringLiteral("sdk_version"), 4 } };
    const QVariantMap own = pare.params().value_or(QVariantMap());
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        params.insert(it.key(), it.value());
    return { sign(pare), params };
}

std::optional<NetWorkManger::PreparedRequest> NetWorkManger::makeRequest(const RequestProtocol& pare)
{
    // Checked before signing so an unsigned address is never built into a request.
    if (!SdkCredentials::shared().isComplete())
        return std::nullopt;
    auto [requestURL, params] = generateRequest(pare);
    if (!isSendableAddress(requestURL))
        return std::nullopt;

    const QVariant body = pare.body();
    // Body map keys are merged last and override both the descriptor params and sdk_version.
    if (body.typeId() == QMetaType::QVariantMap) {
        const QVariantMap entries = body.toMap();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            params.insert(it.key(), it.value());
    }

    PreparedRequest prepared;
    prepared.verb = pare.method() == HTTPMethod::POST ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET");
    QString address = requestURL;
    // JSON puts every parameter in the body whatever the verb, so a GET with JSON is sent with a
    // body through sendCustomRequest.
    if (pare.jsonRequest()) {
        const auto encoded = ParameterEncoding::json(params);
        if (!encoded)
            return std::nullopt;
        prepared.body = *encoded;
        prepared.request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    } else {
        const auto encoded = ParameterEncoding::form(params);
        if (!encoded)
            return std::nullopt;
        // Form GET parameters go to the URL; the signed address already has a query, so they are
        // joined with "&", as in "...&platform=3&sdk_version=4".
        if (pare.method() == HTTPMethod::GET) {
            if (!encoded->isEmpty())
                address += (QUrl(address).hasQuery() ? QLatin1Char('&') : QLatin1Char('?')) + QString::fromLatin1(*encoded);
        } else {
            prepared.body = *encoded;
            prepared.request.setHeader(QNetworkRequest::ContentTypeHeader,
                QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
        }
    }
    // params always holds sdk_version, so JSON and POST form bodies are never empty; raw bytes are
    // therefore used only for a form GET.
    if (prepared.body.isEmpty() && body.typeId() == QMetaType::QByteArray)
        prepared.body = body.toByteArray();

    // Parsed strictly again because the query was appended after the earlier check.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    prepared.request.setUrl(url);
    const auto headers = pare.headers();
    if (headers) {
        for (auto it = headers->cbegin(); it != headers->cend(); ++it)
            prepared.request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    }
    // The time-out in force at this moment applies; later setTransferTimeout calls do not reach
    // this request.
    prepared.request.setTransferTimeout(transferTimeoutMs);
    MOX_PRINT(QStringLiteral("header:") + headersText(headers) + QStringLiteral("\n url:") + url.toString(QUrl::FullyEncoded));
    return prepared;
}

// Any step of makeRequest failing reports the blank envelope at once and returns no task.
std::shared_ptr<RequestTask> NetWorkManger::request(
    const RequestProtocol& pare, QWidget* loadIngView, bool isRefresh, Callback callback)
{
    const auto prepared = makeRequest(pare);
    if (!prepared) {
        if (callback)
            callback(ResponData());
        return nullptr;
    }
    QPointer<QWidget> view(loadIngView);
    // A refresh or a missing view shows no indicator.
    if (view && !isRefresh)
        RequestFeedback::current().showActivity(view);

    QNetworkAccessManager& network = manager();
    // A plain get is used only for a GET without body; a GET carrying JSON or raw bytes and every
    // POST go through sendCustomRequest with the verb.
    QNetworkReply* reply = prepared->body.isEmpty() && prepared->verb == "GET"
        ? network.get(prepared->request)
        : network.sendCustomRequest(prepared->request, prepared->verb, prepared->body);
    auto task = std::make_shared<RequestTask>();
    // The task holds the reply weakly, so after deleteLater runs its pointer is null and cancel()
    // does nothing.
    task->m_reply = reply;
    QElapsedTimer elapsed;
    elapsed.start();
    // The reply is the context object, so the connection ends with it; the lambda keeps the task
    // alive until the answer is decoded.
    QObject::connect(reply, &QNetworkReply::finished, reply,
        [task, reply, view, elapsed, verb = prepared->verb, callback = std::move(callback)] {
            // The copied timer measures send to finish, in seconds: 1500 ms gives 1.5.
            const TransportResponse respon = TransportDecoding::response(*reply, QString::fromLatin1(verb),
                task->isCancelled(), double(elapsed.elapsed()) / 1000.0);
            // Deferred because this runs inside the reply's own finished signal.
            reply->deleteLater();
            // Handled on a later turn, so a cancel never runs the callback inside cancel().
            DispatchQueue::main().async([respon, view, callback] { handleAnswer(respon, view, callback); });
        });
    return task;
}

std::shared_ptr<RequestTask> NetWorkManger::chapterContent(
    qint64 bookId, qint64 chapterId, QWidget* loadIngView, bool isRefresh, ChapterCallback callBack)
{
    return request(NormalRequest(kUrlPathChapterContent(bookId, chapterId)), loadIngView, isRefresh,
        [bookId, chapterId, callBack = std::move(callBack)](const ResponData& envelope) {
            if (!callBack)
                return;
            // Failures and answers whose data is missing or not an object still reach the
            // callback, with no model.
            if (envelope.result() != ResponResult::success || !envelope.data || !envelope.data->isObject()) {
                callBack(envelope, std::nullopt);
                return;
            }
            ChapterModel chapter = ChapterModel::fromJson(envelope.data->toObject());
            // The ids come from the request arguments and replace any the answer carried.
            chapter.bookId = bookId;
            chapter.chapterId = chapterId;
            chapter.chapterContent = repairChapterContent(chapter.chapterContent);
            callBack(envelope, chapter);
        });
}

} // namespace moxsdk
