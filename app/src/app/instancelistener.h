// The first instance's local server: lives on the guard's "VASK instance" thread and answers
// one hand-over line per connection.
#pragma once

#include "app/instancerequest.h"

#include <QObject>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace kelm::platform::instance {

class Listener : public QObject
{
public:
    using AcceptCallback = std::function<void(const Request &)>;

    // accept runs on the listener thread for every request answered "ok".
    explicit Listener(AcceptCallback accept);

    // Listener thread. Listens on the socket path; false with the server's error text.
    bool listen(const QString &path, QString *error);

private:
    struct Connection;

    void acceptPending();
    void readRequest(QLocalSocket *socket, Connection &connection);

    AcceptCallback m_accept;
    QLocalServer *m_server = nullptr; // child of this listener
};

} // namespace kelm::platform::instance
