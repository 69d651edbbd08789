// The TCP line protocol: one command per LF-ended line, replies ending in CR LF, and tally
// pushes to subscribers. GUI thread only, beside the engine.
#pragma once

#include "api/activators.h"
#include "api/apilimits.h"
#include "core/functionresult.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace kelm {

class Engine;

class TcpApiServer : public QObject
{
    Q_OBJECT

public:
    struct ClientState
    {
        QByteArray buffer; // bytes after the last LF
        bool tallySubscribed = false;
        bool actsSubscribed = false;
        // A FUNCTION that answers later: its reply, and the client's later lines, wait for it.
        FunctionResult heldCall;
        QList<QByteArray> takeLines();
    };

    static constexpr qint64 maxLineBytes = 1024 * 1024;
    // A client whose replies, not yet taken, pass this goes, subscribed or not; one reply larger
    // than this still goes out whole to a client that has taken the earlier ones.
    static constexpr qint64 maxPendingWriteBytes = 1024 * 1024;
    // The kernel's send queue per client, kept small so that a client that stops reading shows
    // in its pending replies soon.
    static constexpr int sendBufferBytes = 64 * 1024;
    // Received bytes Qt holds per client while its earlier lines wait: past this the kernel makes
    // the client wait.
    static constexpr qint64 readBufferBytes = 256 * 1024;
    // Command lines run at most this long between two passes of the event loop; the rest wait for
    // the next pass, so that the frame clock's timer is never held up by a burst of calls.
    static constexpr int workSliceMs = 4;

    explicit TcpApiServer(Engine &engine, QObject *parent = nullptr);
    ~TcpApiServer() override;

    bool listen(const QString &bindAddress, quint16 port, bool lanOnly, QString *error = nullptr);
    void stop();
    quint16 serverPort() const;
    void setLocalNetworkTest(std::function<bool(const QHostAddress &)> test) { m_isLocal = std::move(test); }
    // Applies to clients accepted from now on and to the next quiet spell of those connected.
    void setLimits(const ApiLimits &limits) { m_limits = limits; }

    QByteArray handleCommand(ClientState &client, const QByteArray &line, bool *quit);
    static QString tallyString(const Engine &engine);
    // REPLAYXML, REPLAYEVENTSXML and their XMLTEXT forms while a replay input exists.
    static QByteArray replayCommand(const Engine &engine, const QString &cmd, const QString &rest, bool *handled);

private:
    struct Client
    {
        QPointer<QTcpSocket> socket;
        std::unique_ptr<ClientState> state;
        QHostAddress peer; // as apiPeerAddress gives it
        QPointer<QTimer> idle; // runs while the client sends nothing
        QList<QByteArray> waiting; // received lines not run yet, oldest first
        qint64 kernelQueueCap = 0; // the most the kernel's send queue can hold
        bool queued = false; // in m_waitingClients
        qint64 lastHeardMs = 0; // on m_clock: when the client last sent a byte
    };

    void onNewConnection();
    // With every place taken, a peer holding fewer than the busiest address gets the place of
    // that address's longest quiet client; false when the peer already holds its share.
    bool makeRoomFor(int openFromPeer);
    void onReadyRead(QTcpSocket *socket);
    // Runs the client's waiting lines while the slice lasts; false when some still wait.
    bool runWaitingLines(QTcpSocket *socket);
    void queueWaitingClient(QTcpSocket *socket);
    void runWaitingClients();
    bool sliceSpent();
    // Sends the held FUNCTION's reply when its completion comes, then runs the lines after it.
    void holdTcpReply(QTcpSocket *socket);
    void onDisconnected(QTcpSocket *socket);
    void onIdle(QTcpSocket *socket);
    Client *findClient(QTcpSocket *socket);
    void sendTo(QTcpSocket *socket, qint64 kernelQueueCap, const QByteArray &bytes);
    void schedulePush();
    void pushChanges();
    QString versionText() const;

    Engine &m_engine;
    QTcpServer *m_server = nullptr;
    std::vector<Client> m_clients;
    ActivatorTracker m_tracker;
    bool m_pushPending = false;
    bool m_signalledSincePoll = false; // an engine signal came after the last poll
    QList<QPointer<QTcpSocket>> m_waitingClients; // clients with lines left over, in turn
    bool m_resumeScheduled = false;
    QElapsedTimer m_slice; // since the first line of this pass of the event loop
    QElapsedTimer m_clock; // started with the server; clients' quiet times are read on it
    bool m_sliceOpen = false;
    bool m_lanOnly = true;
    ApiLimits m_limits;
    std::function<bool(const QHostAddress &)> m_isLocal;
};

} // namespace kelm
