/*
 * Accepts local connections, reads one line from each, answers it and passes accepted requests to
 * the callback. Everything runs on the listener's thread, driven by socket and timer signals, so
 * the per-connection state needs no lock. A connection ends by an answer, a timeout, an oversized
 * line or a peer of another user.
 */
#include "app/instancelistener.h"

#include "app/applog.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <memory>

namespace kelm::platform::instance {

// Per accepted socket; shared by its read handler and nothing else.
struct Listener::Connection
{
    QByteArray buffer;
    QTimer *timer = nullptr; // child of the socket
    bool answered = false;   // bytes after the first line feed are ignored
};

namespace {

void dropHandOverSocket(QLocalSocket *socket)
{
    // The socket may be the sender of the signal being handled, so it is deleted later and not on
    // the spot.
    socket->abort();
    socket->deleteLater();
}

} // namespace

Listener::Listener(AcceptCallback accept)
    : m_accept(std::move(accept))
{
}

bool Listener::listen(const QString &path, QString *error)
{
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket file left by an owner that crashed; the caller holds the lock, so it is stale.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        if (error)
            *error = server->errorString();
        delete server;
        return false;
    }
    m_server = server;
    connect(server, &QLocalServer::newConnection, this, &Listener::acceptPending);
    return true;
}

void Listener::acceptPending()
{
    // One newConnection signal can stand for several waiting sockets, so the queue is emptied.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isPeerSameUser(socket->socketDescriptor())) {
            qCWarning(lcApp, "Single instance: refused a connection of another user");
            dropHandOverSocket(socket);
            continue;
        }
        auto connection = std::make_shared<Connection>();
        connection->timer = new QTimer(socket);
        connection->timer->setSingleShot(true);
        connect(connection->timer, &QTimer::timeout, socket, [socket] { dropHandOverSocket(socket); });
        // Started once and not restarted by incoming bytes, so it limits the whole wait for a
        // line.
        connection->timer->start(kHandOverTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, socket,
                [this, socket, connection] { readRequest(socket, *connection); });
        // Bytes that came before the connect above may raise no further readyRead.
        if (socket->bytesAvailable() > 0)
            readRequest(socket, *connection);
    }
}

// Gathers pieces until a line feed arrives: a request split in two stays in the buffer after the
// first call and is parsed on the second.
void Listener::readRequest(QLocalSocket *socket, Connection &connection)
{
    const QByteArray incoming = socket->readAll();
    if (connection.answered)
        return;
    connection.buffer += incoming;
    const qsizetype end = connection.buffer.indexOf('\n');
    if (end < 0) {
        // Bounds the memory a sender can take up without ever ending its line.
        if (connection.buffer.size() > kMaxRequestBytes)
            dropHandOverSocket(socket);
        return;
    }
    Request request;
    const bool accepted = parseRequest(connection.buffer.left(end), &request);
    connection.buffer.clear();
    connection.answered = true;
    connection.timer->stop();
    socket->write(accepted ? "ok\n" : "error\n");
    socket->flush();
    // Closes only after the pending reply has been written; abort would discard it.
    socket->disconnectFromServer();
    // Called after the reply, so the sender does not wait for the callback's work.
    if (accepted && m_accept)
        m_accept(request);
}

} // namespace kelm::platform::instance
