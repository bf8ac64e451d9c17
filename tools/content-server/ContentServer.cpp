/*
 * Runs one httplib server that answers the signed content API, serves covers and pages from the
 * data folder, collects analytics events and exposes test controls under /__control/. The
 * constructor loads the data files, wires the catalogue, chapter generator, verifier and routes
 * together, and registers handlers; callers then bind() and listen(), and stop() ends the loop.
 * API and collector requests pass through beginExchange, which logs them and looks up a configured
 * fault, and end in sendAnswer, which applies that fault. The control handlers change the same
 * fault switches, log, shelves and users the API uses, so tests can steer and inspect the running
 * service.
 */
#include "ContentServer.h"

#include "JsonFile.h"
#include "LenientHttpServer.h"
#include "RequestParts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <chrono>
#include <thread>

namespace moxsdk {

namespace {

const char* const JsonType = "application/json; charset=utf-8";

QString fromStd(const std::string& text)
{
    // Passing the length explicitly keeps bodies containing zero bytes intact.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

constexpr size_t kWorkerCount = 32;

// Compact JSON with no whitespace, as a std::string httplib can send.
std::string compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

ContentServer::ContentServer(const QString& dataFolder, const QString& signingConstant)
    : m_dataFolder(dataFolder)
    , m_catalogue(Catalogue::fromFolder(dataFolder))
    , m_storeFront(StoreFront::fromFile(QDir(dataFolder).filePath(QStringLiteral("storefront.json"))))
    , m_server(std::make_unique<LenientHttpServer>())
{
    const QDir folder(dataFolder);
    PhraseBank phrases = PhraseBank::fromFile(folder.filePath(QStringLiteral("phrases.json")));
    PartnerTable partners = PartnerTable::fromFile(folder.filePath(QStringLiteral("partners.json")));
    // Readiness needs a non-empty catalogue, a usable phrase bank, at least one partner and a
    // signing constant; the objects below are built either way, and only isReady() reports the
    // failure.
    m_ready = !m_catalogue.isEmpty() && phrases.isUsable() && !partners.isEmpty() && !signingConstant.isEmpty();
    // The phrase bank is moved into the generator, so the usability check above must come first.
    m_chapters = std::make_unique<ChapterCatalogue>(ChapterGenerator(std::move(phrases)));
    m_verifier = std::make_unique<RequestVerifier>(std::move(partners), signingConstant);
    // ApiRoutes receives raw pointers to members of this object, so it must not outlive the
    // server; config.json is read once, here.
    m_routes = std::make_unique<ApiRoutes>(ApiRoutes::Services {
        &m_catalogue, &m_storeFront, m_chapters.get(),
        JsonFile::readObject(folder.filePath(QStringLiteral("config.json"))), &m_shelves, &m_users });
    // Each kept-alive connection holds a worker until it closes: the kit's
    // clients keep several open, and the test controls must still get one.
    m_server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    // Handlers are registered last, after the objects they use exist.
    route();
}

ContentServer::~ContentServer() = default;

int ContentServer::bind(const QString& host, int port)
{
    const std::string address = host.toStdString();
    // Port 0 asks httplib for any free port and stores the port it returns or -1; a fixed port
    // becomes itself or -1 depending on whether binding worked.
    if (port == 0)
        m_port = m_server->bind_to_any_port(address);
    else
        m_port = m_server->bind_to_port(address, port) ? port : -1;
    return m_port;
}

bool ContentServer::listen()
{
    // Refuses to run when bind() was not called or failed, since m_port is then -1.
    return m_port > 0 && m_server->listen_after_bind();
}

void ContentServer::stop()
{
    m_server->stop();
}

void ContentServer::route()
{
    // httplib tries handlers in registration order, so the specific patterns come before the
    // catch-all ".*" handlers at the end; in any other order every request would reach serveApi.
    m_server->Get("/covers/.*", [this](const httplib::Request& request, httplib::Response& response) {
        serveDataFile(request, response, QStringLiteral("covers"), QStringLiteral("png"), "image/png");
    });
    m_server->Get("/pages/.*", [this](const httplib::Request& request, httplib::Response& response) {
        serveDataFile(request, response, QStringLiteral("pages"), QStringLiteral("html"), "text/html; charset=utf-8");
    });
    m_server->Get("/__control/.*", [this](const httplib::Request& request, httplib::Response& response) {
        serveControl(request, response);
    });
    m_server->Post("/__control/.*", [this](const httplib::Request& request, httplib::Response& response) {
        serveControl(request, response);
    });
    // POST bodies to both /collect and /sa go to the event collector.
    m_server->Post("/(collect|sa)", [this](const httplib::Request& request, httplib::Response& response) {
        serveCollector(request, response);
    });
    m_server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        serveApi(request, response);
    });
    m_server->Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        serveApi(request, response);
    });
}

std::optional<Fault> ContentServer::beginExchange(const httplib::Request& request, const RequestParts& parts)
{
    // Each API and collector request is logged before any check, including ones later refused;
    // control and data-file requests are not logged.
    m_log.addRequest({ { QStringLiteral("method"), fromStd(request.method) },
                       { QStringLiteral("path"), parts.path },
                       { QStringLiteral("query"), parts.rawQuery },
                       { QStringLiteral("params"), parts.params },
                       { QStringLiteral("body"), fromStd(request.body) },
                       { QStringLiteral("time"), QDateTime::currentMSecsSinceEpoch() } });
    // The fault is only looked up here; its delay and its other effects are applied in sendAnswer.
    return m_faults.match(parts.path, parts.params);
}

void ContentServer::sendAnswer(httplib::Response& response, ApiAnswer answer, const std::optional<Fault>& fault) const
{
    // A fault's code replaces whatever answer was built, success or refusal, using the fault's
    // message.
    if (fault && fault->code)
        answer = ApiAnswer::error(*fault->code, fault->msg);
    // emptyList applies only to successful answers, so error data is left as it is.
    if (fault && fault->emptyList && answer.code == ApiOk)
        answer.data = FaultSwitches::emptied(answer.data);
    std::string body = compact(answer.toJson());
    // The answer is made at once and held back, as from a slow network.
    if (fault && fault->delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    // Halving the compact body leaves an unclosed JSON document; this happens after any delay.
    if (fault && fault->malformed)
        body.resize(body.size() / 2);
    // A set fault status replaces 200, but the body is still the JSON answer.
    response.status = fault && fault->httpStatus ? fault->httpStatus : 200;
    response.set_content(body, JsonType);
}

void ContentServer::serveApi(const httplib::Request& request, httplib::Response& response)
{
    const RequestParts parts
        = RequestParts::parse(request.target, request.get_header_value("Content-Type"), request.body);
    const std::optional<Fault> fault = beginExchange(request, parts);

    // Example: "/union/p1/book/list/123456" gives prefix "union", partner "p1", route "book/list"
    // and timestamp 123456; the route part may contain slashes, the partner may not.
    static const QRegularExpression apiPath(QStringLiteral("^/(lisToRead/sdk|union)/([^/]+)/(.+)/(\\d+)$"));
    const QRegularExpressionMatch match = apiPath.match(parts.path);
    if (!match.hasMatch()) {
        // Unknown paths get an API error inside the JSON envelope with HTTP 200, unless a fault
        // sets a status.
        sendAnswer(response, ApiAnswer::error(ApiNotFound, QStringLiteral("接口不存在")), fault);
        return;
    }
    if (parts.badBody) {
        sendAnswer(response, ApiAnswer::error(ApiBadRequest, QStringLiteral("请求体不是 JSON 对象")), fault);
        return;
    }
    ApiRequest api;
    api.method = fromStd(request.method);
    api.partnerId = match.captured(2);
    // The route keeps placeholders, so "/union/{partnerId}/book/list/{timestamp}" names one
    // handler whatever the partner and time.
    api.route = QStringLiteral("/%1/{partnerId}/%2/{timestamp}").arg(match.captured(1), match.captured(3));
    api.params = parts.params;
    // answerAs values overwrite request params after logging and fault matching, so the handler
    // answers as if they were sent, while verification below still checks the original params.
    if (fault) {
        for (auto it = fault->answerAs.constBegin(); it != fault->answerAs.constEnd(); ++it)
            api.params.insert(it.key(), it.value());
    }
    api.origin = origin(request);
    // The signature check uses the real path, query, params and the current time in seconds; on a
    // refusal the routes are not asked at all.
    const std::optional<ApiAnswer> refusal = m_verifier->verify(parts.path, api.partnerId, match.captured(4).toLongLong(),
                                                                parts.query, parts.params,
                                                                QDateTime::currentSecsSinceEpoch());
    sendAnswer(response, refusal ? *refusal : m_routes->answer(api), fault);
}

void ContentServer::serveCollector(const httplib::Request& request, httplib::Response& response)
{
    // Only the target is parsed, since the collector reads its body separately below.
    const RequestParts parts = RequestParts::parse(request.target, {}, {});
    const std::optional<Fault> fault = beginExchange(request, parts);
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    QJsonArray events;
    // Accepts a bare array of events, an object with an "events" array, or any other object as one
    // event; anything else, including invalid JSON, is refused.
    if (document.isArray())
        events = document.array();
    else if (document.object().value(QStringLiteral("events")).isArray())
        events = document.object().value(QStringLiteral("events")).toArray();
    else if (document.isObject())
        events.append(document.object());
    else {
        sendAnswer(response, ApiAnswer::error(ApiBadRequest, QStringLiteral("事件不是 JSON")), fault);
        return;
    }
    for (const QJsonValue& event : events)
        m_log.addEvent(event);
    // Replies with the number of events stored, e.g. {"received":3} as the data.
    sendAnswer(response, ApiAnswer::ok(QJsonObject { { QStringLiteral("received"), events.size() } }), fault);
}

void ContentServer::serveDataFile(const httplib::Request& request, httplib::Response& response, const QString& folder,
    const QString& extension, const char* contentType) const
{
    // Only plain names inside the data folder's own subfolder are served.
    const QRegularExpression filePath(
        QStringLiteral("^/%1/([A-Za-z0-9-]+)\\.%2$").arg(folder, extension));
    const QRegularExpressionMatch match = filePath.match(fromStd(request.path));
    QFile file(QDir(m_dataFolder).filePath(QStringLiteral("%1/%2.%3").arg(folder, match.captured(1), extension)));
    // The file is opened only after the match succeeds, so a path built from an empty capture is
    // never read.
    if (!match.hasMatch() || !file.open(QIODevice::ReadOnly)) {
        response.status = 404;
        return;
    }
    // The whole file is read into memory for each request.
    response.set_content(file.readAll().toStdString(), contentType);
}

void ContentServer::serveControl(const httplib::Request& request, httplib::Response& response)
{
    const QString path = fromStd(request.path);
    ApiAnswer answer = ApiAnswer::ok(QJsonValue::Null);
    // Control requests skip beginExchange, so they are not logged and no fault applies to them.
    if (request.method == "POST" && path == QStringLiteral("/__control/fault")) {
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
        // A fault without a "path" string is refused; set() replaces any fault with the same path
        // and params.
        if (document.isObject() && document.object().value(QStringLiteral("path")).isString())
            m_faults.set(Fault::fromJson(document.object()));
        else
            answer = ApiAnswer::error(ApiBadRequest, QStringLiteral("fault needs a JSON object with \"path\""));
    } else if (request.method == "POST" && path == QStringLiteral("/__control/reset")) {
        // Reset empties faults, the log, shelves and registered users; clearing users also
        // restarts ids at the first one.
        m_faults.clear();
        m_log.clear();
        m_shelves.clear();
        m_users.clear();
    } else if (request.method == "GET" && path == QStringLiteral("/__control/collected")) {
        answer = ApiAnswer::ok(m_log.events());
    } else if (request.method == "GET" && path == QStringLiteral("/__control/requests")) {
        answer = ApiAnswer::ok(m_log.requests());
    } else {
        // The JSON body still carries the error code alongside the 404 status.
        response.status = 404;
        answer = ApiAnswer::error(ApiNotFound, QStringLiteral("unknown control"));
    }
    response.set_content(compact(answer.toJson()), JsonType);
}

QString ContentServer::origin(const httplib::Request& request) const
{
    // The Host header goes into addresses, so only a plain host and port are taken.
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9.\\-]+(:\\d{1,5})?$"));
    const QString host = fromStd(request.get_header_value("Host"));
    // A missing Host, or one with spaces, a path or a user part, falls back to the loopback
    // address with the bound port.
    if (plainHost.match(host).hasMatch())
        return QStringLiteral("http://") + host;
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace moxsdk
