// Connections that one address (127.0.0.1) opens to a server and holds without a word, as a peer
// trying to take every place would. GUI thread of the test.
#pragma once

#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <vector>

class IdlePeers
{
public:
    IdlePeers(quint16 port, int count)
    {
        for (int i = 0; i < count; ++i) {
            m_sockets.push_back(std::make_unique<QTcpSocket>());
            m_sockets.back()->connectToHost(QHostAddress::LocalHost, port);
        }
    }

    // Those the server closed; it closes a connection over its caps at once.
    int closed() const
    {
        return int(std::count_if(m_sockets.begin(), m_sockets.end(), [](const std::unique_ptr<QTcpSocket> &socket) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        }));
    }

private:
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
};
