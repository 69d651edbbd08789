/*
 * Serves the engine over TCP as a line protocol: a client's bytes are cut into lines, each line is
 * run as a command and answered in order, and subscribers are also sent tally and activator lines
 * when the engine changes. All clients share one time slice per pass of the event loop; a client
 * whose lines do not fit waits in a queue for a later pass. A command whose result is still
 * pending holds back the client's later lines until its reply is sent. Writes, commands and pushes
 * can each remove a client, so a client is looked up again by its socket after them.
 */
#include "api/tcpapiserver.h"

#include "api/apiserver.h"
#include "api/heldreply.h"
#include "api/replayxml.h"
#include "api/xpath.h"
#include "core/version.h"
#include "core/engine.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <map>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace kelm {

namespace {

// One reply is one line: a line break inside a caller's text would end it early and let the rest
// pass for protocol lines of its own.
QByteArray tcpReplyLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.toUtf8() + "\r\n";
}

QByteArray tcpFunctionReply(const FunctionResult &result)
{
    return tcpReplyLine(result.ok ? QStringLiteral("FUNCTION OK Completed") : QStringLiteral("FUNCTION ER ") + result.message);
}

// Replies written for the client and not yet taken by it: Qt's buffer and the kernel's send queue.
// The kernel is asked only when its queue, full, could take the total past the cap.
bool untakenRepliesPassCap(QTcpSocket *socket, qint64 kernelQueueCap, qint64 cap)
{
    // These are the bytes still in Qt's buffer, which the kernel has not accepted yet.
    const qint64 buffered = socket->bytesToWrite();
    // The kernel queue is taken at its largest here: if even that stays within the cap, the system
    // call is spared.
    if (buffered + kernelQueueCap <= cap)
        return false;
    int queued = 0;
    const qintptr descriptor = socket->socketDescriptor();
    // If the kernel cannot be asked, its share counts as 0 and Qt's buffer alone decides.
    if (descriptor < 0 || ::ioctl(int(descriptor), SIOCOUTQ, &queued) != 0)
        queued = 0;
    return buffered + queued > cap;
}

// Reset, not closed behind replies the peer will never take: it learns at once and the kernel
// frees the queue.
void resetConnection(QTcpSocket *socket)
{
    // Lingering switched on with a time of 0 makes the close send a reset and discard unsent data.
    // It has to be set before abort, which gives up the descriptor.
    const linger reset{1, 0};
    if (socket->socketDescriptor() >= 0)
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    socket->abort();
}

} // namespace

// Takes out the complete lines and leaves an unfinished end for the next read: "VERSION\r\nTAL"
// gives "VERSION" and keeps "TAL". A line may end in LF or CRLF.
QList<QByteArray> TcpApiServer::ClientState::takeLines()
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype lf = buffer.indexOf('\n', start);
        if (lf < 0)
            break;
        QByteArray line = buffer.mid(start, lf - start);
        if (line.endsWith('\r'))
            line.chop(1);
        lines << line;
        start = lf + 1;
    }
    // The consumed part is removed once, after the loop, because the positions used in the loop
    // refer to the untouched buffer.
    buffer.remove(0, start);
    return lines;
}

// Ties the engine's change signals to one shared, delayed push. Nothing is served until listen is
// called.
TcpApiServer::TcpApiServer(Engine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_isLocal(isLocalNetworkAddress)
{
    connect(&engine, &Engine::stateChanged, this, &TcpApiServer::schedulePush);
    connect(&engine, &Engine::inputsChanged, this, &TcpApiServer::schedulePush);
    connect(&engine, &Engine::recordingChanged, this, &TcpApiServer::schedulePush);
    connect(&engine, &Engine::functionExecuted, this,
            [this](const FunctionCall &, const FunctionResult &result) {
                if (!result.ok)
                    return;
                // The flag must be set before the push, because the tracker is polled there.
                // Failed calls neither set it nor cause a push.
                m_tracker.forceTally = true;
                schedulePush();
            });
    m_tracker.reset(engine);
    m_clock.start();
}

TcpApiServer::~TcpApiServer()
{
    stop();
}

QString TcpApiServer::versionText() const
{
    return appVersionString();
}

// Starts afresh each time: a server already running is stopped first and its clients are dropped.
// An empty address means all interfaces. On failure the error text is filled in if asked for, and
// no server is left behind, so serverPort gives 0.
bool TcpApiServer::listen(const QString &bindAddress, quint16 port, bool lanOnly, QString *error)
{
    stop();
    m_lanOnly = lanOnly;
    m_server = new QTcpServer(this);
    m_server->setMaxPendingConnections(m_limits.maxConnections);
    const QHostAddress address = bindAddress.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(bindAddress);
    if (!m_server->listen(address, port)) {
        if (error)
            *error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &TcpApiServer::onNewConnection);
    // The tracker was first reset in the constructor, and the engine may have moved on before
    // listening began.
    m_tracker.reset(m_engine);
    return true;
}

// Can be called at any time, also when nothing is listening; listen and the destructor both rely
// on that.
void TcpApiServer::stop()
{
    for (Client &client : m_clients) {
        if (client.socket) {
            // The signals are cut before the abort. Otherwise disconnected would reach
            // onDisconnected, which erases from the list this loop is walking through.
            client.socket->disconnect(this);
            client.socket->abort();
            client.socket->deleteLater();
        }
    }
    m_clients.clear();
    m_waitingClients.clear();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

quint16 TcpApiServer::serverPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

// Takes all the connections that are pending, since several may have arrived by the time this
// runs. A refused one is dropped without a reply line.
void TcpApiServer::onNewConnection()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        const QHostAddress peer = apiPeerAddress(socket->peerAddress());
        const auto fromPeer = std::count_if(m_clients.cbegin(), m_clients.cend(),
                                            [&peer](const Client &client) { return client.peer == peer; });
        const bool full = int(m_clients.size()) >= m_limits.maxConnections;
        // The order of the tests matters: makeRoomFor closes someone else's connection, so it is
        // asked only when the server is full and the newcomer has passed the local network and
        // per-peer limits.
        if ((m_lanOnly && !m_isLocal(socket->peerAddress())) || fromPeer >= m_limits.maxConnectionsPerPeer
            || (full && !makeRoomFor(int(fromPeer)))) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, sendBufferBytes);
        // With a bounded read buffer Qt stops reading when it is full, so a client that sends
        // faster than its lines are run is slowed down by TCP itself.
        socket->setReadBufferSize(readBufferBytes);
        // The kernel reports the size it really gives (twice the asked one on Linux).
        const qint64 kernelQueueCap = std::max<qint64>(
            sendBufferBytes, socket->socketOption(QAbstractSocket::SendBufferSizeSocketOption).toLongLong());
        // The timer is a child of the socket and goes away with it.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, this, [this, socket] { onIdle(socket); });
        idle->start(m_limits.tcpIdleTimeout);
        Client client{socket, std::make_unique<ClientState>(), peer, idle};
        client.kernelQueueCap = kernelQueueCap;
        client.lastHeardMs = m_clock.elapsed();
        // The client is listed before its signals are connected and before the greeting is sent,
        // because the handlers find it through this list.
        m_clients.push_back(std::move(client));
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
        // The greeting has the same form as the reply to VERSION.
        sendTo(socket, kernelQueueCap, tcpReplyLine(QStringLiteral("VERSION OK ") + versionText()));
    }
}

// Frees one place by closing the longest silent connection of the peer that holds the most, and
// returns false if the newcomer has to be refused. The argument is the number of connections the
// newcomer's peer already has.
bool TcpApiServer::makeRoomFor(int openFromPeer)
{
    std::map<QString, int> perPeer;
    for (const Client &client : m_clients)
        ++perPeer[client.peer.toString()];
    const auto busiest = std::max_element(perPeer.cbegin(), perPeer.cend(),
                                          [](const auto &a, const auto &b) { return a.second < b.second; });
    // The busiest peer must hold more than the newcomer's peer would after joining. If that peer
    // has 1 open, a busiest peer with 3 loses one and both end with 2; a busiest peer with 2 keeps
    // them and the newcomer is refused. A peer can therefore never push out its own connections
    // here.
    if (busiest == perPeer.cend() || busiest->second <= openFromPeer + 1)
        return false;
    const QString busiestPeer = busiest->first;
    Client *quietest = nullptr;
    for (Client &client : m_clients) {
        if (client.peer.toString() == busiestPeer && (!quietest || client.lastHeardMs < quietest->lastHeardMs))
            quietest = &client;
    }
    // The socket is copied out because the abort may remove the client that quietest points to.
    const QPointer<QTcpSocket> socket = quietest->socket;
    if (!socket)
        return false;
    socket->abort();
    // Normally the disconnected signal has already removed the client during the abort; if it has
    // not, the place is freed here.
    if (findClient(socket))
        onDisconnected(socket);
    return true;
}

// Gives null once the client is removed. The pointer is good only until the list changes, so look
// the client up again after anything that can write, run a command or close a socket.
TcpApiServer::Client *TcpApiServer::findClient(QTcpSocket *socket)
{
    for (Client &client : m_clients) {
        if (client.socket == socket)
            return &client;
    }
    return nullptr;
}

// The cap is compared with what is already waiting; the new bytes are not counted, so one large
// document still goes out to a client that has kept up. Past the cap the client is reset, which
// can remove it from the list before this returns.
void TcpApiServer::sendTo(QTcpSocket *socket, qint64 kernelQueueCap, const QByteArray &bytes)
{
    if (untakenRepliesPassCap(socket, kernelQueueCap, maxPendingWriteBytes)) {
        resetConnection(socket);
        return;
    }
    socket->write(bytes);
}

// Whatever arrives restarts the idle time, even if no line is complete yet and even while earlier
// lines wait.
void TcpApiServer::onReadyRead(QTcpSocket *socket)
{
    Client *client = findClient(socket);
    if (!client)
        return;
    if (client->idle)
        client->idle->start(m_limits.tcpIdleTimeout);
    client->lastHeardMs = m_clock.elapsed();
    // A client whose earlier lines still wait their turn is read once they have run.
    if (client->queued || client->state->heldCall.completion)
        return;
    // False means that the slice ran out with lines left, so the client has to be queued to go on.
    if (!runWaitingLines(socket))
        queueWaitingClient(socket);
}

// The first call in a pass opens the slice and returns false, so at least one line runs however
// slow the previous pass was. Later calls compare the time used, by all clients together, with the
// limit.
bool TcpApiServer::sliceSpent()
{
    if (!m_sliceOpen) {
        // The slice ends with this pass of the event loop: the queued call runs in the next one.
        m_sliceOpen = true;
        m_slice.start();
        QTimer::singleShot(0, this, [this] { m_sliceOpen = false; });
        return false;
    }
    return m_slice.elapsed() >= workSliceMs;
}

// Runs lines until none are left, the client is gone or a reply is held, and then returns true.
// False is returned only when the slice is spent with a line still waiting; the caller must then
// queue the client.
bool TcpApiServer::runWaitingLines(QTcpSocket *socket)
{
    for (;;) {
        // A command or a push may have closed this client or any other.
        Client *client = findClient(socket);
        if (!client || socket->state() != QAbstractSocket::ConnectedState || client->state->heldCall.completion)
            return true;
        // The socket is read only after the lines already taken have run, which keeps the order
        // and limits how much is held for a client.
        if (client->waiting.isEmpty()) {
            if (socket->bytesAvailable() > 0) {
                client->state->buffer += socket->readAll();
                client->waiting = client->state->takeLines();
            }
            if (client->waiting.isEmpty()) {
                // What remains in the buffer at this point is a line without its end; a client
                // that lets it grow past the limit is cut off.
                if (client->state->buffer.size() > maxLineBytes)
                    socket->abort();
                return true;
            }
        }
        // Asked before the line is taken out, so a line that does not fit stays first in the list
        // for the next turn.
        if (sliceSpent())
            return false;
        const QByteArray line = client->waiting.takeFirst();
        bool quit = false;
        const QByteArray reply = handleCommand(*client->state, line, &quit);
        // An empty reply means that nothing is to be sent now: the line was blank or its result is
        // still pending.
        if (!reply.isEmpty()) {
            if (Client *still = findClient(socket))
                sendTo(socket, still->kernelQueueCap, reply);
        }
        if (Client *still = findClient(socket); still && still->state->heldCall.completion)
            holdTcpReply(socket);
        // Changes made by the command go out right after its reply and before the next line is
        // run.
        pushChanges();
        if (quit) {
            // Later lines of the same read are never answered.
            if (Client *still = findClient(socket))
                still->waiting.clear();
            // What is already written goes out before the connection closes: disconnectFromHost
            // waits for pending data, unlike abort.
            socket->flush();
            socket->disconnectFromHost();
            return true;
        }
    }
}

// The queued mark keeps a client in the list at most once, and one timer serves the whole list.
void TcpApiServer::queueWaitingClient(QTcpSocket *socket)
{
    Client *client = findClient(socket);
    if (!client || client->queued)
        return;
    client->queued = true;
    m_waitingClients.append(socket);
    if (m_resumeScheduled)
        return;
    m_resumeScheduled = true;
    QTimer::singleShot(0, this, &TcpApiServer::runWaitingClients);
}

void TcpApiServer::runWaitingClients()
{
    // Cleared first, so that a client queued during this run schedules a run of its own.
    m_resumeScheduled = false;
    // Each client in turn; one cut short by the slice goes behind those that did not get theirs.
    const QList<QPointer<QTcpSocket>> turn = std::exchange(m_waitingClients, {});
    for (qsizetype i = 0; i < turn.size(); ++i) {
        QTcpSocket *socket = turn.at(i);
        Client *client = socket ? findClient(socket) : nullptr;
        if (!client)
            continue;
        // Cleared before the lines run, because queueWaitingClient ignores a client that still has
        // the mark.
        client->queued = false;
        if (runWaitingLines(socket))
            continue;
        // The slice is spent for everyone, so the rest of the turn is queued again ahead of the
        // client just cut short: with A, B, C waiting and A cut, the next order is B, C, A.
        for (qsizetype j = i + 1; j < turn.size(); ++j) {
            if (Client *later = turn.at(j) ? findClient(turn.at(j)) : nullptr) {
                later->queued = false;
                queueWaitingClient(turn.at(j));
            }
        }
        queueWaitingClient(socket);
        return;
    }
}

// Leaves the pending call to be answered later. Until then the held call in the client's state
// stops its further lines. The caller must have made sure that the client still exists.
void TcpApiServer::holdTcpReply(QTcpSocket *socket)
{
    const QPointer<QTcpSocket> held(socket);
    const auto reply = [this, held](const FunctionResult &result) {
        // The client may have gone while the call was pending; its result is then dropped.
        Client *client = held ? findClient(held) : nullptr;
        if (!client)
            return;
        // Clearing the held call is what lets the client's lines run again, so it comes before the
        // client is queued.
        client->state->heldCall = FunctionResult();
        sendTo(held, client->kernelQueueCap, tcpFunctionReply(result));
        pushChanges();
        // Lines that arrived meanwhile were left unread by onReadyRead, and no new signal is due
        // for them, so the client is queued even if it has no lines taken out yet.
        queueWaitingClient(held);
    };
    holdCallReply(this, findClient(socket)->state->heldCall, m_limits.heldReplyTimeout, reply);
}

// Does nothing for a socket no longer listed, so a second call is harmless. The socket is deleted
// later because this can run inside one of its own signals.
void TcpApiServer::onDisconnected(QTcpSocket *socket)
{
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it->socket == socket) {
            m_clients.erase(it);
            socket->deleteLater();
            return;
        }
    }
}

// A client without a subscription is closed after a quiet idle time. A subscriber may stay silent,
// as it only listens, and is judged by whether it takes its data.
void TcpApiServer::onIdle(QTcpSocket *socket)
{
    const Client *client = findClient(socket);
    if (!client)
        return;
    // A subscriber stays while it takes what is pushed to it: replies that Qt still holds after a
    // quiet idle time mean the kernel's queue to it is full, so it has stopped reading.
    if (client->state->tallySubscribed || client->state->actsSubscribed) {
        if (socket->bytesToWrite() > 0) {
            resetConnection(socket);
        } else if (client->idle) {
            // The timer fires once only, so it is started again for the next check.
            client->idle->start(m_limits.tcpIdleTimeout);
        }
        return;
    }
    socket->abort();
}

// Runs one line and returns its reply, empty for a blank line or a pending call. The command is
// the text before the first blank and is matched with its case; the rest is passed on as it
// stands. quit is set only by QUIT.
QByteArray TcpApiServer::handleCommand(ClientState &client, const QByteArray &line, bool *quit)
{
    *quit = false;
    const QString text = QString::fromUtf8(line);
    if (text.trimmed().isEmpty())
        return {};
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString cmd = blank < 0 ? text : text.left(blank);
    const QString rest = blank < 0 ? QString() : text.mid(blank + 1);

    if (cmd == QLatin1String("VERSION"))
        return tcpReplyLine(QStringLiteral("VERSION OK ") + versionText());
    if (cmd == QLatin1String("TALLY"))
        return tcpReplyLine(QStringLiteral("TALLY OK ") + tallyString(m_engine));
    if (cmd == QLatin1String("FUNCTION")) {
        // The next word is the function and what follows is its query: "FUNCTION Cut Input=2"
        // calls Cut with "Input=2". The name is set after parsing, so it replaces any the query
        // may have set.
        const qsizetype space = rest.indexOf(QLatin1Char(' '));
        FunctionCall call = ApiServer::parseCallQuery(space < 0 ? QString() : rest.mid(space + 1));
        call.function = space < 0 ? rest : rest.left(space);
        call.origin = OriginApi;
        const FunctionResult result = m_engine.executeCall(call);
        if (isPendingResult(result)) {
            // The pending result is left in the client's state, where runWaitingLines finds it and
            // arranges the later reply.
            client.heldCall = result;
            return {};
        }
        return tcpFunctionReply(result);
    }
    if (cmd == QLatin1String("XML")) {
        // Built without a reader, so a document sent here counts as read by someone not logged in
        // and its join codes are empty.
        const QByteArray document = ApiServer::buildStateXml(m_engine).toUtf8();
        // The length is in bytes of UTF-8 and includes the closing line break: a document of 1000
        // bytes is announced as 1002.
        return "XML " + QByteArray::number(document.size() + 2) + "\r\n" + document + "\r\n";
    }
    if (cmd == QLatin1String("ACTS"))
        return tcpReplyLine(activatorReply(m_engine, rest));
    if (cmd == QLatin1String("XMLTEXT"))
        return tcpReplyLine(xpathReply(cmd, xpathSelect(ApiServer::buildStateXml(m_engine), rest.trimmed())));
    if (cmd == QLatin1String("SUBSCRIBE") || cmd == QLatin1String("UNSUBSCRIBE")) {
        const bool on = cmd == QLatin1String("SUBSCRIBE");
        // Only the first word counts as the topic. An unknown topic passes through to the unknown
        // command reply at the end.
        const QString topic = rest.trimmed().section(QLatin1Char(' '), 0, 0);
        const QString word = on ? QStringLiteral("Subscribed") : QStringLiteral("Unsubscribed");
        if (topic == QLatin1String("TALLY")) {
            client.tallySubscribed = on;
            QByteArray reply = tcpReplyLine(QStringLiteral("%1 OK TALLY %2").arg(cmd, word));
            // A new tally subscriber gets the present tally at once, as pushes come only with
            // later changes.
            if (on)
                reply += tcpReplyLine(QStringLiteral("TALLY OK ") + tallyString(m_engine));
            return reply;
        }
        if (topic == QLatin1String("ACTS")) {
            client.actsSubscribed = on;
            return tcpReplyLine(QStringLiteral("%1 OK ACTS %2").arg(cmd, word));
        }
    }
    if (cmd == QLatin1String("QUIT")) {
        *quit = true;
        return tcpReplyLine(QStringLiteral("QUIT OK Bye"));
    }
    if (cmd.startsWith(QLatin1String("REPLAY"))) {
        bool handled = false;
        const QByteArray reply = replayCommand(m_engine, cmd, rest, &handled);
        if (handled)
            return reply;
    }
    return tcpReplyLine(cmd + QStringLiteral(" ER Unknown Command"));
}

// Answers the four replay commands. handled stays false for any other name, and also while there
// is no replay input, so the caller then replies with unknown command.
QByteArray TcpApiServer::replayCommand(const Engine &engine, const QString &cmd, const QString &rest,
                                       bool *handled)
{
    *handled = false;
    const bool document = cmd == QLatin1String("REPLAYXML") || cmd == QLatin1String("REPLAYEVENTSXML");
    const bool query = cmd == QLatin1String("REPLAYXMLTEXT") || cmd == QLatin1String("REPLAYEVENTSXMLTEXT");
    if ((!document && !query) || !engine.state().replay.hasInput)
        return {};
    *handled = true;
    // The prefix picks the document for both the whole and the query form of a command.
    const QString text = cmd.startsWith(QLatin1String("REPLAYEVENTS")) ? replayEventsXml(engine) : replayXml(engine);
    if (query)
        return tcpReplyLine(xpathReply(cmd, xpathSelect(text, rest.trimmed())));
    const QByteArray body = text.toUtf8();
    return cmd.toLatin1() + ' ' + QByteArray::number(body.size() + 2) + "\r\n" + body + "\r\n";
}

// One digit for each input, in input order: 1 on program, 2 in preview, 0 neither. With the first
// of three inputs on air and the second in preview the text is "120".
QString TcpApiServer::tallyString(const Engine &engine)
{
    const SwitcherState &state = engine.state();
    const int count = int(qMin<qsizetype>(state.inputs.size(), kMaxInputs));
    QString tally;
    tally.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QUuid &key = state.inputs.at(i).key;
        // While a transition runs, the input it leads to counts as on program along with the one
        // it leaves.
        bool program = key == state.output || (state.transition.running && key == state.transition.to);
        bool preview = key == state.preview;
        for (const OverlayChannel &channel : state.overlays) {
            if (channel.input == key && channel.state == 1)
                program = true;
            else if (channel.input == key && channel.state == 2)
                preview = true;
        }
        // Program wins over preview, so an input that is both shows 1.
        tally += program ? QLatin1Char('1') : preview ? QLatin1Char('2') : QLatin1Char('0');
    }
    return tally;
}

// Many signals in one pass of the event loop lead to a single push. The signal is noted even when
// a timer is already pending, so that timer knows there is something new.
void TcpApiServer::schedulePush()
{
    m_signalledSincePoll = true;
    if (m_pushPending)
        return;
    m_pushPending = true;
    QTimer::singleShot(0, this, [this] {
        m_pushPending = false;
        // The push after a command line may have taken every change this timer was started for.
        if (m_signalledSincePoll)
            pushChanges();
    });
}

void TcpApiServer::pushChanges()
{
    // Cleared before the poll, so a signal raised from here on is not lost.
    m_signalledSincePoll = false;
    const ActivatorTracker::Changes changes = m_tracker.poll(m_engine);
    if (changes.lines.isEmpty() && !changes.tallyChanged)
        return;
    QByteArray activatorBytes;
    for (const QString &line : changes.lines)
        activatorBytes += tcpReplyLine(line);
    const QByteArray tallyBytes = tcpReplyLine(changes.tallyLine);
    // Writing may abort a client and remove it, so the targets are copied before any write.
    struct PushTarget
    {
        QPointer<QTcpSocket> socket;
        qint64 kernelQueueCap;
        bool acts;
        bool tally;
    };
    std::vector<PushTarget> targets;
    for (const Client &client : m_clients) {
        if (client.socket && (client.state->actsSubscribed || client.state->tallySubscribed))
            targets.push_back({client.socket, client.kernelQueueCap, client.state->actsSubscribed,
                               client.state->tallySubscribed});
    }
    // Tested again before each write, because the activator lines may just have got this client
    // reset, and a write to one client can close another's turn in the list.
    const auto connected = [](const QPointer<QTcpSocket> &socket) {
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    };
    for (const PushTarget &target : targets) {
        if (target.acts && !activatorBytes.isEmpty() && connected(target.socket))
            sendTo(target.socket, target.kernelQueueCap, activatorBytes);
        if (target.tally && changes.tallyChanged && connected(target.socket))
            sendTo(target.socket, target.kernelQueueCap, tallyBytes);
    }
}

} // namespace kelm
