#pragma once

#include <httplib.h>

namespace moxsdk {

// The service's HTTP server. The HTTP library refuses a request line whose
// target holds a second "?" with a bare 400 before any handler runs, yet a
// query value may carry "?" unescaped (the kit leaves it so). This server
// reads each request line itself, escapes every "?" after the first for the
// library's parser, and hands the handlers the target as it was sent.
// It binds its port alone: a second service started on a port in use fails
// to bind instead of sharing it.
class LenientHttpServer final : public httplib::Server {
public:
    LenientHttpServer();

private:
    bool process_and_close_socket(socket_t sock) override;
    // Waits for the next request on a kept-alive connection; false when the
    // peer stays silent past the keep-alive time or the server stops.
    bool waitForRequest(socket_t sock) const;
};

} // namespace moxsdk
