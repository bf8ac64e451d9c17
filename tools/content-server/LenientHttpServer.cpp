#include "LenientHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace moxsdk {

namespace {

int milliseconds(time_t seconds, time_t microseconds)
{
    return int(seconds * 1000 + microseconds / 1000);
}

bool waitUntil(socket_t sock, short events, int timeoutMs)
{
    pollfd entry { sock, events, 0 };
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void describe(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// The request line with every "?" after the first escaped, as the library's
// parser needs it; a line it would refuse anyway is left as it is.
std::string escapedRequestLine(const std::string& line)
{
    const size_t targetStart = line.find(' ');
    if (targetStart == std::string::npos)
        return line;
    const size_t targetEnd = line.find(' ', targetStart + 1);
    const size_t query = line.find('?', targetStart + 1);
    if (targetEnd == std::string::npos || query == std::string::npos || query > targetEnd)
        return line;
    std::string escaped = line.substr(0, query + 1);
    for (size_t i = query + 1; i < targetEnd; ++i) {
        if (line[i] == '?')
            escaped += "%3F";
        else
            escaped += line[i];
    }
    escaped += line.substr(targetEnd);
    return escaped;
}

// One request of a connection: its line is read ahead and served escaped from
// memory, everything after it comes straight from the socket.
class RequestStream final : public httplib::Stream {
public:
    RequestStream(socket_t sock, int readTimeoutMs, int writeTimeoutMs)
        : m_socket(sock)
        , m_readTimeoutMs(readTimeoutMs)
        , m_writeTimeoutMs(writeTimeoutMs)
    {
        readRequestLine();
    }

    // The target as the peer sent it.
    const std::string& target() const { return m_target; }

    bool is_readable() const override
    {
        return m_lineOffset < m_line.size() || waitUntil(m_socket, POLLIN, m_readTimeoutMs);
    }
    bool is_writable() const override { return waitUntil(m_socket, POLLOUT, m_writeTimeoutMs); }

    ssize_t read(char* ptr, size_t size) override
    {
        if (m_lineOffset < m_line.size()) {
            const size_t count = std::min(size, m_line.size() - m_lineOffset);
            std::memcpy(ptr, m_line.data() + m_lineOffset, count);
            m_lineOffset += count;
            return ssize_t(count);
        }
        if (!waitUntil(m_socket, POLLIN, m_readTimeoutMs))
            return -1;
        return receive(ptr, size);
    }

    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do {
            sent = ::send(m_socket, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address {};
        socklen_t length = sizeof address;
        if (::getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            describe(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address {};
        socklen_t length = sizeof address;
        if (::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            describe(address, ip, port);
    }
    socket_t socket() const override { return m_socket; }

private:
    ssize_t receive(char* ptr, size_t size)
    {
        ssize_t received = 0;
        do {
            received = ::recv(m_socket, ptr, size, 0);
        } while (received < 0 && errno == EINTR);
        return received;
    }

    // Byte by byte, so nothing past the line is taken from the socket. A line
    // that ends early or runs too long is passed on for the library to refuse.
    void readRequestLine()
    {
        std::string line;
        char byte = 0;
        while (line.size() <= CPPHTTPLIB_REQUEST_URI_MAX_LENGTH && waitUntil(m_socket, POLLIN, m_readTimeoutMs)
            && receive(&byte, 1) == 1) {
            line += byte;
            if (byte == '\n')
                break;
        }
        const size_t targetStart = line.find(' ');
        if (targetStart != std::string::npos)
            m_target = line.substr(targetStart + 1, line.find(' ', targetStart + 1) - targetStart - 1);
        m_line = escapedRequestLine(line);
    }

    const socket_t m_socket;
    const int m_readTimeoutMs;
    const int m_writeTimeoutMs;
    std::string m_line;
    size_t m_lineOffset = 0;
    std::string m_target;
};

} // namespace

LenientHttpServer::LenientHttpServer()
{
    // The library's default adds SO_REUSEPORT, with which a second service
    // binds the same port and silently takes part of the requests.
    // SO_REUSEADDR alone still lets a restart reuse a port whose old
    // connections linger.
    set_socket_options([](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

bool LenientHttpServer::waitForRequest(socket_t sock) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
    // In short slices, so that stopping the server ends idle connections.
    while (svr_sock_ != INVALID_SOCKET) {
        pollfd entry { sock, POLLIN, 0 };
        const int ready = ::poll(&entry, 1, 10);
        if (ready > 0)
            return true;
        if ((ready < 0 && errno != EINTR) || std::chrono::steady_clock::now() > deadline)
            return false;
    }
    return false;
}

bool LenientHttpServer::process_and_close_socket(socket_t sock)
{
    bool served = false;
    for (size_t left = keep_alive_max_count_; left > 0 && waitForRequest(sock); --left) {
        RequestStream stream(sock, milliseconds(read_timeout_sec_, read_timeout_usec_),
            milliseconds(write_timeout_sec_, write_timeout_usec_));
        bool connectionClosed = false;
        served = process_request(stream, left == 1, connectionClosed,
            [&stream](httplib::Request& request) { request.target = stream.target(); });
        if (!served || connectionClosed)
            break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

} // namespace moxsdk
