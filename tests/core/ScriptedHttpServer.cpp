/*
 * Listens on a loopback port and gathers each connection's bytes until the headers and the
 * Content-Length body are complete. It then records the request and answers with the next queued
 * reply, or with 404 and an empty body when the queue is empty. A held reply is used up but never
 * written, which leaves the client waiting.
 */
#include "ScriptedHttpServer.h"

#include <QTcpSocket>

namespace moxsdk {

ScriptedHttpServer::ScriptedHttpServer()
{
    // Port 0 lets the system pick a free port; baseUrl reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Sockets are parented to the server and freed once they disconnect.
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString ScriptedHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void ScriptedHttpServer::readFrom(QTcpSocket* socket)
{
    // A partial request stays buffered per socket across readyRead calls.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Received request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    // Lines are split on newline. Trimming drops the carriage return and the spaces around names
    // and values, and names are lower-cased.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    // No Content-Length means no body. With headers ending at 100 and a length of 5, at least 109
    // bytes must be buffered.
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    m_buffers.remove(socket);
    m_received.append(request);

    const Reply reply = m_replies.isEmpty() ? Reply { 404, QByteArray(), false } : m_replies.takeFirst();
    if (reply.hold)
        return;
    QByteArray response = "HTTP/1.1 " + QByteArray::number(reply.status) + " Scripted\r\n";
    response += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(reply.body.size());
    response += "\r\nConnection: close\r\n\r\n" + reply.body;
    socket->write(response);
    socket->disconnectFromHost();
}

} // namespace moxsdk
