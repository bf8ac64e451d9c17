#pragma once

#include "ActivityLog.h"
#include "ApiRoutes.h"
#include "FaultSwitches.h"
#include "RequestParts.h"
#include "RequestVerifier.h"

#include <QString>

#include <memory>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace moxsdk {

// The local content service: the signed API, the cover images, the analytics
// collector and the test controls under "/__control/", on one HTTP server.
class ContentServer {
public:
    // Loads the catalogue from the data folder; isReady() tells whether it could.
    ContentServer(const QString& dataFolder, const QString& signingConstant);
    ~ContentServer();

    bool isReady() const { return m_ready; }
    // Binds to the host and port (0: any free port); the bound port, or -1.
    int bind(const QString& host, int port);
    // Serves until stop(); false when the server could not run.
    bool listen();
    void stop();

private:
    void route();
    void serveApi(const httplib::Request& request, httplib::Response& response);
    void serveCollector(const httplib::Request& request, httplib::Response& response);
    void serveDataFile(const httplib::Request& request, httplib::Response& response, const QString& folder,
        const QString& extension, const char* contentType) const;
    void serveControl(const httplib::Request& request, httplib::Response& response);
    // Logs the request and runs its fault's delay; returns the fault.
    std::optional<Fault> beginExchange(const httplib::Request& request, const RequestParts& parts);
    void sendAnswer(httplib::Response& response, ApiAnswer answer, const std::optional<Fault>& fault) const;
    QString origin(const httplib::Request& request) const;

    QString m_dataFolder;
    bool m_ready = false;
    int m_port = -1;
    Catalogue m_catalogue;
    StoreFront m_storeFront;
    std::unique_ptr<ChapterCatalogue> m_chapters;
    ShelfStore m_shelves;
    DeviceUsers m_users;
    std::unique_ptr<ApiRoutes> m_routes;
    std::unique_ptr<RequestVerifier> m_verifier;
    FaultSwitches m_faults;
    ActivityLog m_log;
    std::unique_ptr<httplib::Server> m_server;
};

} // namespace moxsdk
