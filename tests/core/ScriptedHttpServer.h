#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

namespace moxsdk {

// A tiny HTTP server on 127.0.0.1 that answers each request with the next
// scripted reply, for the client's answer-handling tests.
class ScriptedHttpServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        // Never answer (time-outs, cancels).
        bool hold = false;
    };
    struct Received {
        QByteArray method;
        QByteArray target;
        QMap<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;
    };

    ScriptedHttpServer();

    QString baseUrl() const;
    void enqueue(Reply reply) { m_replies.append(std::move(reply)); }
    const QList<Received>& received() const { return m_received; }

private:
    void readFrom(QTcpSocket* socket);

    QTcpServer m_server;
    QList<Reply> m_replies;
    QList<Received> m_received;
    QMap<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace moxsdk
