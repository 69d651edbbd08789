/*
 * Runs a TCP server on a worker thread and keeps one record per connected receiver. OmtSender
 * belongs to the owner's thread; SenderNet does the socket work. Bytes from a socket pass through
 * that connection's FrameReader, metadata messages change the record, and recount then condenses
 * the records into the sender's atomics, which other threads can read. A changed combined tally
 * goes back to the metadata subscribers and out as a signal. A start first stops an earlier run,
 * and publication follows only once a port is listening.
 */
#include "netvideo/omtsender.h"

#include "netvideo/omtdiscovery.h"
#include "netvideo/workerthread.h"

#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QXmlStreamReader>
#include <list>

namespace kelm::omt {
namespace {

// Receivers beyond this many are turned away, so that a flood of connections cannot grow the list.
constexpr int kMaxConnections = 64;

// Bit values, so that one connection can hold several subscriptions in a single int.
enum Subscription { SubscribedMetadata = 1, SubscribedVideo = 2, SubscribedAudio = 4 };

bool isTrue(QStringView value)
{
    return value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

const QElapsedTimer &senderClock()
{
    // A function-local static is initialised once even when several threads make the first call
    // together.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock;
}

// What one receiver has asked for so far, together with the reader that holds its unfinished
// frames between reads.
struct SenderConnection
{
    QTcpSocket *socket = nullptr;
    FrameReader reader;
    int subscriptions = 0; // Subscription bits
    bool preview = false;
    bool tallyPreview = false;
    bool tallyProgram = false;
    int quality = 0;
};

// The network side of one sender; lives on the sender's thread and is touched only there.
class SenderNet : public QObject
{
public:
    explicit SenderNet(OmtSender &sender) : m_sender(sender) {}

    // Tries the ports in ascending order and keeps the first that can be bound: with 6400 to 6600
    // and 6400 taken, the result is 6401. On failure the error text carries the server's last
    // reason.
    bool listen(const QHostAddress &address, int first, int last, int *port, QString *error)
    {
        m_server = new QTcpServer(this);
        m_server->setMaxPendingConnections(kMaxConnections);
        // Starting at 1 at the lowest matters because port 0 would let the system choose a port
        // outside the range.
        for (int candidate = qMax(first, 1); candidate <= qMin(last, 65535); ++candidate) {
            if (m_server->listen(address, quint16(candidate))) {
                *port = candidate;
                connect(m_server, &QTcpServer::newConnection, this, &SenderNet::accept);
                return true;
            }
        }
        *error = QStringLiteral("no free port from %1 to %2 on %3: %4")
                     .arg(first)
                     .arg(last)
                     .arg(address.toString(), m_server->errorString());
        delete m_server;
        m_server = nullptr;
        return false;
    }

    void closeAll()
    {
        for (SenderConnection &connection : m_connections) {
            // Disconnected before abort, since abort can emit disconnected at once; drop would
            // then erase the entry this loop is standing on.
            connection.socket->disconnect(this);
            connection.socket->abort();
            // Deleted here and now: the thread ends right after.
            delete connection.socket;
        }
        m_connections.clear();
        // The server is already null after a failed listen; deleting null does nothing.
        delete m_server;
        m_server = nullptr;
        // With the list empty this sets the counters to zero and reports a tally that was still
        // lit as off.
        recount();
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            // A connection over the limit is still taken from the queue and aborted, and the loop
            // goes on so that no pending one is left waiting.
            if (int(m_connections.size()) >= kMaxConnections) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            socket->setReadBufferSize(0);
            // Sends small messages such as a tally at once instead of holding them back to be
            // merged.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_connections.push_back(SenderConnection{socket, {}, 0, false, false, false, 0});
            // The handlers capture the socket, not the record: the record may be gone when a
            // signal arrives, and find and drop then simply meet no match.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
            connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { drop(socket); });
        }
        recount();
    }

    SenderConnection *find(QTcpSocket *socket)
    {
        for (SenderConnection &connection : m_connections) {
            if (connection.socket == socket)
                return &connection;
        }
        return nullptr;
    }

    // A lost connection can report both an error and a disconnect. The first call removes the
    // record; a later one finds nothing and changes nothing.
    void drop(QTcpSocket *socket)
    {
        for (auto it = m_connections.begin(); it != m_connections.end(); ++it) {
            if (it->socket != socket)
                continue;
            socket->disconnect(this);
            socket->abort();
            // Deferred, because this often runs inside a signal of the same socket.
            socket->deleteLater();
            m_connections.erase(it);
            recount();
            return;
        }
    }

    void onReadyRead(QTcpSocket *socket)
    {
        SenderConnection *connection = find(socket);
        if (!connection)
            return;
        const QByteArray bytes = socket->readAll();
        connection->reader.append(bytes.constData(), bytes.size());
        Frame frame;
        // One read may hold several frames or only part of one; the reader keeps the rest for the
        // next call. Video and audio frames from a receiver are read past without effect.
        while (connection->reader.next(frame)) {
            if (frame.type == FrameType::Metadata)
                takeMessage(*connection, metadataText(frame.data));
        }
        // Messages ahead of the broken frame have already been applied, but the stream cannot be
        // picked up again, so the connection ends.
        if (!connection->reader.error().isEmpty()) {
            drop(socket);
            return;
        }
        // Once for the whole batch: a tally switched on and off within one read causes no signal.
        recount();
    }

    // The receiver's wishes: subscriptions, preview, quality and its tally.
    void takeMessage(SenderConnection &connection, const QString &text)
    {
        // Tally comes first because it is matched as exact text; all else goes through the XML
        // reader.
        if (Tally tally; parseTally(text, &tally)) {
            connection.tallyPreview = tally.preview;
            connection.tallyProgram = tally.program;
            return;
        }
        QXmlStreamReader xml(text);
        if (!xml.readNextStartElement())
            return;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("OMTSubscribe")) {
            // Subscriptions only accumulate: a false or absent attribute clears nothing. The old
            // bits are kept to recognise the first metadata subscription, so a repeated request
            // does not send the greeting again.
            const int before = connection.subscriptions;
            if (isTrue(attributes.value(QLatin1String("Metadata"))))
                connection.subscriptions |= SubscribedMetadata;
            if (isTrue(attributes.value(QLatin1String("Video"))))
                connection.subscriptions |= SubscribedVideo;
            if (isTrue(attributes.value(QLatin1String("Audio"))))
                connection.subscriptions |= SubscribedAudio;
            if (!(before & SubscribedMetadata) && (connection.subscriptions & SubscribedMetadata)) {
                // A new metadata subscriber hears who sends and the tally as it stands.
                send(connection, senderInfoXml(m_sender.m_info));
                send(connection, tallyXml(m_sender.tally()));
            }
        } else if (xml.name() == QLatin1String("OMTSettings")) {
            // An absent attribute leaves the earlier wish in place, so preview and quality can
            // arrive in separate messages.
            if (attributes.hasAttribute(QLatin1String("Preview")))
                connection.preview = isTrue(attributes.value(QLatin1String("Preview")));
            if (attributes.hasAttribute(QLatin1String("Quality")))
                connection.quality = qualityFromText(attributes.value(QLatin1String("Quality")).toString(), 0);
        }
    }

    void send(SenderConnection &connection, const QString &xml)
    {
        if (connection.socket->state() == QAbstractSocket::ConnectedState)
            connection.socket->write(makeMetadataFrame(xml, m_sender.timestamp()));
    }

public:
    // Rebuilds the totals from all records instead of adjusting them, so they cannot drift when a
    // receiver leaves. Preview and quality count only for video subscribers: a video receiver
    // asking for 50 beside a sound-only one asking for 100 gives 50. Tally counts from every
    // connection, subscribed or not.
    void recount()
    {
        int video = 0, audio = 0, preview = 0, quality = 0;
        bool tallyPreview = false, tallyProgram = false;
        for (const SenderConnection &connection : m_connections) {
            if (connection.subscriptions & SubscribedVideo) {
                ++video;
                preview += connection.preview ? 1 : 0;
                quality = qMax(quality, connection.quality);
            }
            if (connection.subscriptions & SubscribedAudio)
                ++audio;
            tallyPreview = tallyPreview || connection.tallyPreview;
            tallyProgram = tallyProgram || connection.tallyProgram;
        }
        m_sender.m_videoSubscribers.exchange(video);
        m_sender.m_audioSubscribers.exchange(audio);
        m_sender.m_previewSubscribers.exchange(preview);
        m_sender.m_highestQuality.exchange(quality);
        const int count = int(m_connections.size());
        // exchange returns the previous value, so storing and detecting the change are one step
        // and the signal comes only on a real change.
        if (m_sender.m_connections.exchange(count) != count)
            Q_EMIT m_sender.connectionsChanged(count);
        // Bit 0 is preview and bit 1 program, unlike packTally's 256 and 1. One receiver showing
        // preview and another program give 3; when the second leaves, 1 remains.
        const int tally = (tallyPreview ? 1 : 0) | (tallyProgram ? 2 : 0);
        if (m_sender.m_tally.exchange(tally) != tally) {
            broadcastMetadata(tallyXml(Tally{tallyPreview, tallyProgram}));
            Q_EMIT m_sender.tallyChanged(tallyPreview, tallyProgram);
        }
    }

    void broadcastMetadata(const QString &xml)
    {
        const QByteArray frame = makeMetadataFrame(xml, m_sender.timestamp());
        for (SenderConnection &connection : m_connections) {
            if ((connection.subscriptions & SubscribedMetadata)
                && connection.socket->state() == QAbstractSocket::ConnectedState)
                connection.socket->write(frame);
        }
    }

private:
    OmtSender &m_sender;
    QTcpServer *m_server = nullptr;
    std::list<SenderConnection> m_connections; // stable addresses while a message is handled
};

OmtSender::OmtSender(QObject *parent) : QObject(parent) {}

OmtSender::~OmtSender()
{
    stop();
}

// Nanoseconds since start divided by 100: two seconds give 20000000.
qint64 OmtSender::timestamp() const
{
    return (senderClock().nsecsElapsed() - m_startNs) / 100;
}

bool OmtSender::start(QString *error)
{
    stop();
    // Set before the worker exists, because its messages take their timestamps from it.
    m_startNs = senderClock().nsecsElapsed();
    m_worker = new SenderNet(*this);
    m_thread = netvideo::startWorkerThread(QStringLiteral("OMT sender"), m_worker);
    bool listening = false;
    int port = 0;
    QString reason;
    // The blocking call keeps the captured locals alive while the worker fills them in. It would
    // deadlock if start ran on the worker's own thread.
    QMetaObject::invokeMethod(
        m_worker,
        [&, worker = m_worker] { listening = worker->listen(m_listenAddress, m_firstPort, m_lastPort, &port, &reason); },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        stop();
        if (error)
            *error = reason;
        return false;
    }
    m_port = port;
    m_running.store(true);
    if (m_publish && !m_name.isEmpty()) {
        OmtSourceInfo source;
        // Machine STUDIO and name Cam 1 become "STUDIO (Cam 1)", the form splitSourceName takes
        // apart.
        source.name = localMachineName() + QStringLiteral(" (") + m_name + QLatin1Char(')');
        source.hostTarget = QHostInfo::localHostName() + QStringLiteral(".local");
        source.port = quint16(port);
        source.addresses << (m_listenAddress == QHostAddress::Any || m_listenAddress == QHostAddress::AnyIPv4
                                     || m_listenAddress == QHostAddress::AnyIPv6
                                 ? QHostAddress(QHostAddress::LocalHost)
                                 : m_listenAddress);
        source.txt = m_txt;
        m_publishedId = OmtDiscovery::instance().publish(source);
    }
    return true;
}

void OmtSender::stop()
{
    // Withdrawn before the port closes, so the source is not announced while nobody listens.
    if (m_publishedId != 0) {
        OmtDiscovery::instance().unpublish(m_publishedId);
        m_publishedId = 0;
    }
    // Without a thread nothing was running, so a repeated stop emits no signal.
    if (!m_thread)
        return;
    m_running.store(false);
    netvideo::endWorkerThread(m_thread, m_worker, [](SenderNet &worker) { worker.closeAll(); });
    m_port = 0;
    m_connections.exchange(0);
    m_videoSubscribers.exchange(0);
    m_audioSubscribers.exchange(0);
    m_previewSubscribers.exchange(0);
    // Signals only when a lamp is still lit here; recount may already have reported it off.
    if (m_tally.exchange(0) != 0)
        Q_EMIT tallyChanged(false, false);
    Q_EMIT connectionsChanged(0);
}

} // namespace kelm::omt
