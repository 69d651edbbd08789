/*
 * Receives one OMT source over TCP. A ReceiverNet on a worker thread turns the address into
 * candidate hosts, tries them in turn, subscribes, cuts the incoming bytes into frames and hands
 * pictures and sound to the handlers on that same thread. OmtReceiver is the owner's side: start
 * creates the worker and posts its configuration, the setters store a value and post it, and stop
 * shuts the worker down. Results read by both sides lie behind m_mutex, apart from the atomic
 * connected flag. Losing either connection closes both, followed by the next candidate or a timed
 * retry.
 */
#include "netvideo/omtreceiver.h"

#include "netvideo/omtdiscovery.h"
#include "netvideo/vmxcodec.h"
#include "netvideo/workerthread.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <utility>
#include <vector>

namespace kelm::omt {

namespace {
// Metadata and tally travel on the video connection; the audio one carries them only when there is
// no video connection.
enum ConnectionKind { VideoConnection = 2, AudioConnection = 4 };
}

// The network side of one receiver; lives on the receiver's thread and is touched only there.
class ReceiverNet : public QObject
{
public:
    explicit ReceiverNet(OmtReceiver &receiver) : m_receiver(receiver) {}

    // Runs once per worker, as its first posted call, and starts the first connection attempt.
    void configure(const ReceiverOptions &options, int tally)
    {
        m_options = options;
        m_tally = tally;
        if (m_options.wantVideo) {
            // Loading the codec is file work: here on the receiver's thread, before the first
            // connection, so that the owner sees the outcome when it hears of the connection.
            const CodecStatus codec = VmxDecoder::codecStatus();
            {
                QMutexLocker lock(&m_receiver.m_mutex);
                m_receiver.m_codec = codec;
            }
            // A missing codec does not stop the connection: sound, metadata and tally still work.
            if (!codec.ready)
                setStatus(QStringLiteral("VMX codec %1 missing (%2); pictures are not decoded")
                              .arg(codec.library, codec.error.isEmpty() ? codec.folders.join(QStringLiteral(", "))
                                                                        : codec.error));
        }
        m_retryTimer.setSingleShot(true);
        m_connectTimer.setSingleShot(true);
        connect(&m_retryTimer, &QTimer::timeout, this, &ReceiverNet::beginConnect);
        connect(&m_connectTimer, &QTimer::timeout, this, &ReceiverNet::connectNext);
        beginConnect();
    }

    void shutDown()
    {
        // Set first, because beginConnect and startRetry test it and then start nothing new.
        m_stopping = true;
        m_retryTimer.stop();
        m_connectTimer.stop();
        closeConnections(true);
        setConnected(false);
    }

    void setPreview(bool on)
    {
        // The option is kept as well as sent, so a connection made later begins with it.
        m_options.lowBandwidth = on;
        sendMetadata(previewXml(on));
    }
    void setQuality(int quality)
    {
        m_options.quality = quality;
        // Without video the value is only stored, as onConnected would not send it either.
        if (m_options.wantVideo)
            sendMetadata(qualityXml(quality));
    }
    void setTally(int packed)
    {
        m_tally = packed;
        sendMetadata(tallyXml(unpackTally(packed)));
    }

private:
    static QString previewXml(bool on)
    {
        return on ? QStringLiteral("<OMTSettings Preview=\"true\" />") : QStringLiteral("<OMTSettings Preview=\"false\" />");
    }

    void startRetry()
    {
        // The wait is at least 100 ms, so a retryMs of 0 cannot turn an unreachable source into a
        // busy loop.
        if (!m_stopping)
            m_retryTimer.start(qMax(m_options.retryMs, 100));
    }

    // Chooses the hosts in a fixed order: a registered device with addresses and a port, then an
    // address in URL form, then a name known to discovery. All of it is looked up anew in each
    // round, so a device or source that appears or moves later is picked up by the next retry.
    void beginConnect()
    {
        if (m_stopping)
            return;
        closeConnections();
        m_candidates.clear();
        m_port = 0;
        QStringList deviceAddresses;
        quint16 devicePort = 0;
        OmtDiscovery &discovery = OmtDiscovery::instance();
        if (!m_options.deviceKey.isEmpty() && discovery.lookupDevice(m_options.deviceKey, &deviceAddresses, &devicePort)
            && devicePort != 0 && !deviceAddresses.isEmpty()) {
            m_candidates = deviceAddresses;
            m_port = devicePort;
        } else if (m_options.address.isEmpty()) {
            // With a device key but no address there is nothing to fall back on, so the device
            // table is asked again after the wait.
            setStatus(QStringLiteral("waiting for device %1 to send").arg(m_options.deviceKey));
            startRetry();
            return;
        } else if (QString host; parseOmtUrl(m_options.address, &host, &m_port)) {
            m_candidates << host;
        } else {
            OmtSourceInfo source;
            if (!discovery.find(m_options.address, &source)) {
                setStatus(QStringLiteral("waiting for %1 on the network").arg(m_options.address));
                startRetry();
                return;
            }
            // Another process on this machine is reached through loopback first; the announced
            // addresses follow as further candidates.
            if (!source.ownPublished && source.machineName.compare(localMachineName(), Qt::CaseInsensitive) == 0)
                m_candidates << QStringLiteral("127.0.0.1");
            for (const QHostAddress &address : std::as_const(source.addresses)) {
                if (!m_candidates.contains(address.toString()))
                    m_candidates << address.toString();
            }
            // The host name needs a name lookup, so it serves only when no address is known.
            if (m_candidates.isEmpty() && !source.hostTarget.isEmpty())
                m_candidates << source.hostTarget;
            m_port = source.port;
        }
        m_next = 0;
        connectNext();
    }

    // Also the slot of the connect timer, so a host that does not answer in time gives way to the
    // next one.
    void connectNext()
    {
        m_connectTimer.stop();
        closeConnections();
        // The round is over. The retry goes through beginConnect, which builds a fresh list rather
        // than repeating this one.
        if (m_next >= m_candidates.size()) {
            setStatus(QStringLiteral("cannot reach %1").arg(m_options.address));
            startRetry();
            return;
        }
        // The index moves on before the outcome is known. With three candidates it goes 1, 2, 3,
        // and the next call finds 3 >= 3 and ends the round.
        m_host = m_candidates.at(m_next++);
        // A receiver that wants neither picture nor sound still opens this connection, for
        // metadata and tally.
        if (m_options.wantVideo || !m_options.wantAudio)
            m_video = openConnection(VideoConnection);
        if (m_options.wantAudio)
            m_audio = openConnection(AudioConnection);
        // One timer covers both sockets; a configured timeout below 200 ms is raised to 200.
        m_connectTimer.start(qMax(m_options.connectTimeoutMs, 200));
        setStatus(QStringLiteral("connecting to %1:%2").arg(m_host).arg(m_port));
    }

    QTcpSocket *openConnection(ConnectionKind kind)
    {
        auto *socket = new QTcpSocket(this);
        socket->setReadBufferSize(0);
        // The socket is captured so that the slots can tell a current connection from one already
        // given up. With this object as context, closeConnections can cut all four links in one
        // call.
        connect(socket, &QTcpSocket::connected, this, [this, socket, kind] { onConnected(socket, kind); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, kind] { onReadyRead(socket, kind); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onConnectionLost(socket); });
        connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { onConnectionLost(socket); });
        socket->connectToHost(m_host, m_port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        return socket;
    }

    void send(QTcpSocket *socket, const QString &xml)
    {
        // Text for a socket that is not connected is dropped without loss, since onConnected sends
        // the stored settings.
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            socket->write(makeMetadataFrame(xml));
    }

    void onConnected(QTcpSocket *socket, ConnectionKind kind)
    {
        // Sends small writes at once instead of collecting them, which suits these short commands.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        socket->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
        const QString tally = tallyXml(unpackTally(m_tally));
        if (kind == VideoConnection) {
            send(socket, QStringLiteral("<OMTSubscribe Metadata=\"true\" />"));
            if (m_options.lowBandwidth)
                send(socket, previewXml(true));
            if (m_options.wantVideo) {
                send(socket, QStringLiteral("<OMTSubscribe Video=\"true\" />"));
                send(socket, qualityXml(m_options.quality));
            }
            send(socket, tally);
        } else {
            if (!m_video)
                send(socket, QStringLiteral("<OMTSubscribe Metadata=\"true\" />"));
            send(socket, QStringLiteral("<OMTSubscribe Audio=\"true\" />"));
            if (!m_video)
                send(socket, tally);
        }
        // A null socket counts as up, because that connection was not asked for.
        const auto up = [](QTcpSocket *s) { return !s || s->state() == QAbstractSocket::ConnectedState; };
        // With two connections the first to come up returns here, and the second completes the
        // attempt.
        if (!up(m_video) || !up(m_audio))
            return;
        // The stopped timer also tells onConnectionLost that a later loss is no longer part of
        // connecting.
        m_connectTimer.stop();
        const QString address = QStringLiteral("%1:%2").arg(m_host).arg(m_port);
        {
            QMutexLocker lock(&m_receiver.m_mutex);
            m_receiver.m_connectionAddress = address;
            ++m_receiver.m_stats.connects;
        }
        setStatus(QStringLiteral("connected to %1 at %2:%3").arg(m_options.address, m_host).arg(m_port));
        // Comes after the address is stored, so a slot that calls senderText gets the new one.
        setConnected(true);
    }

    void onReadyRead(QTcpSocket *socket, ConnectionKind kind)
    {
        // Each connection has its own reader, because a frame may be split over several reads and
        // the two streams must not mix.
        FrameReader &reader = kind == VideoConnection ? m_videoReader : m_audioReader;
        const QByteArray bytes = socket->readAll();
        {
            QMutexLocker lock(&m_receiver.m_mutex);
            m_receiver.m_stats.bytesReceived += quint64(bytes.size());
        }
        reader.append(bytes.constData(), bytes.size());
        Frame frame;
        Frame pending;
        bool hasPending = false;
        quint64 superseded = 0;
        while (reader.next(frame)) {
            if (frame.type == FrameType::Video) {
                // Only the newest picture of one read is decoded, so slow decoding does not build
                // up delay. Three video frames in one read count 2 as superseded and decode the
                // third.
                superseded += hasPending ? 1 : 0;
                pending = std::move(frame);
                hasPending = true;
            } else if (frame.type == FrameType::Audio) {
                // Sound is delivered frame by frame, since skipping any would leave a gap.
                deliverAudio(frame);
            } else {
                takeMetadata(metadataText(frame.data));
            }
        }
        // The connection is closed, and a picture still pending from this read is dropped with it.
        if (!reader.error().isEmpty()) {
            setStatus(QStringLiteral("protocol error: %1").arg(reader.error()));
            onConnectionLost(socket);
            return;
        }
        {
            QMutexLocker lock(&m_receiver.m_mutex);
            m_receiver.m_stats.supersededVideoFrames += superseded;
        }
        if (hasPending)
            deliverVideo(pending);
    }

    void takeMetadata(const QString &text)
    {
        // Text that is neither tally nor sender information is ignored.
        if (Tally tally; parseTally(text, &tally)) {
            const int packed = packTally(tally);
            int old;
            {
                QMutexLocker lock(&m_receiver.m_mutex);
                old = std::exchange(m_receiver.m_senderTally, packed);
            }
            // Emitted only on a change and outside the lock, so a directly connected slot may call
            // senderTally.
            if (old != packed)
                Q_EMIT m_receiver.senderTallyChanged(tally.preview, tally.program);
        } else if (SenderInfo info; parseSenderInfo(text, &info)) {
            {
                QMutexLocker lock(&m_receiver.m_mutex);
                m_receiver.m_senderInfo = info;
            }
            Q_EMIT m_receiver.senderInfoChanged();
        }
    }

    // A rate outside what the sound path can convert is refused before the planes are sized.
    void deliverAudio(const Frame &frame)
    {
        // The cheap checks come first and the extraction, which fills m_planes, last. A refused
        // frame is not counted.
        if (frame.audio.codec != kCodecFpa1 || frame.audio.sampleRate < kMinSampleRate
            || frame.audio.sampleRate > kMaxSampleRate
            || !extractPlanarAudio(frame.data, frame.audio.channels, frame.audio.samplesPerChannel,
                                   frame.audio.activeChannels, m_planes))
            return;
        {
            QMutexLocker lock(&m_receiver.m_mutex);
            ++m_receiver.m_stats.audioFrames;
        }
        // The planes are overwritten by the next sound frame, so the handler must copy what it
        // wants to keep.
        if (m_receiver.m_audioHandler)
            m_receiver.m_audioHandler(m_planes.data(), frame.audio.channels, frame.audio.samplesPerChannel,
                                      frame.audio.sampleRate, frame.timestamp);
    }

    void deliverVideo(const Frame &frame)
    {
        QElapsedTimer clock;
        clock.start();
        // Any other codec gives a null picture and is counted like a failed decode.
        const QImage picture = frame.video.codec == kCodecVmx1 ? m_decoder.decode(frame.data, frame.video) : QImage();
        // Nanoseconds to milliseconds: 8500000 becomes 8.5.
        const double decodeMs = double(clock.nsecsElapsed()) / 1000000.0;
        {
            QMutexLocker lock(&m_receiver.m_mutex);
            ReceiverStats &stats = m_receiver.m_stats;
            // An undecodable frame leaves the size, rate and decode time of the last good picture
            // in place.
            if (picture.isNull()) {
                ++stats.undecodableVideoFrames;
            } else {
                ++stats.videoFrames;
                stats.decodeMs = decodeMs;
                stats.width = frame.video.width;
                stats.height = frame.video.height;
                stats.frameRateN = frame.video.frameRateN;
                stats.frameRateD = frame.video.frameRateD;
                stats.hasAlpha = (frame.video.flags & 2) != 0;
            }
        }
        // Called without the lock, so the handler may ask for statistics.
        if (!picture.isNull() && m_receiver.m_videoHandler)
            m_receiver.m_videoHandler(picture, frame.video, frame.timestamp);
    }

    void onConnectionLost(QTcpSocket *socket)
    {
        // One failure can raise both an error and a disconnect; once the connections are closed,
        // the second finds no match here.
        if (socket != m_video && socket != m_audio)
            return;
        // A loss after the connection was complete waits for the retry time and looks the source
        // up again. A failure while still connecting moves straight to the next candidate.
        if (m_receiver.m_connected.load() || !m_connectTimer.isActive()) {
            closeConnections();
            setConnected(false);
            setStatus(QStringLiteral("%1 went away, reconnecting").arg(m_options.address));
            startRetry();
            return;
        }
        closeConnections();
        // Otherwise the timeout could call connectNext as well and skip a candidate.
        m_connectTimer.stop();
        // Goes through the event loop, so that new sockets are not opened inside the failing
        // socket's signal and failures do not nest.
        QTimer::singleShot(0, this, &ReceiverNet::connectNext);
    }

    // From a socket's own signal the socket may only be deleted later; at shut-down at once, on
    // this thread, so that no socket outlives the thread it belongs to.
    void closeConnections(bool immediate = false)
    {
        // The signals are cut before the abort, which would otherwise report a disconnect and
        // re-enter onConnectionLost.
        for (QTcpSocket **socket : {&m_video, &m_audio}) {
            if (!*socket)
                continue;
            (*socket)->disconnect(this);
            (*socket)->abort();
            if (immediate)
                delete *socket;
            else
                (*socket)->deleteLater();
            *socket = nullptr;
        }
        // Half a frame left from the old connection would spoil the start of the next stream.
        m_videoReader.reset();
        m_audioReader.reset();
    }

    void sendMetadata(const QString &xml) { send(m_video ? m_video : m_audio, xml); }

    void setStatus(const QString &text)
    {
        // A repeated retry gives the same waiting text, which is announced only once.
        if (text == m_status)
            return;
        m_status = text;
        Q_EMIT m_receiver.statusChanged(text);
    }

    void setConnected(bool connected)
    {
        // The exchange returns the previous state, so repeated calls with the same value stay
        // silent.
        if (m_receiver.m_connected.exchange(connected) != connected)
            Q_EMIT m_receiver.connectedChanged(connected);
    }

    OmtReceiver &m_receiver;
    ReceiverOptions m_options;
    // Children of this object, so that moving it to another thread takes the timers along.
    QTimer m_retryTimer{this};
    QTimer m_connectTimer{this};
    QTcpSocket *m_video = nullptr;
    QTcpSocket *m_audio = nullptr;
    FrameReader m_videoReader;
    FrameReader m_audioReader;
    VmxDecoder m_decoder;
    std::vector<float> m_planes; // reused for every sound frame
    QStringList m_candidates;
    qsizetype m_next = 0;
    QString m_host;
    quint16 m_port = 0;
    int m_tally = 0;
    QString m_status;
    bool m_stopping = false;
};

OmtReceiver::OmtReceiver(QObject *parent) : QObject(parent) {}

// The worker holds a reference to this object, so it must end before the members are destroyed.
OmtReceiver::~OmtReceiver()
{
    stop();
}

// True only for an address that is a source name; a URL or a device key alone needs no browsing.
bool OmtReceiver::usesDiscovery() const
{
    return !m_options.address.isEmpty() && !parseOmtUrl(m_options.address, nullptr, nullptr);
}

void OmtReceiver::start(const ReceiverOptions &options)
{
    // Must come before the options are replaced: stop decides by the old address whether discovery
    // is to be released.
    stop();
    m_options = options;
    {
        QMutexLocker lock(&m_mutex);
        m_stats = ReceiverStats{};
        m_senderInfo = SenderInfo{};
        m_senderTally = 0;
        m_connectionAddress.clear();
        // Counts as ready until configure has looked, so no missing codec is reported too early.
        m_codec = CodecStatus{true, {}, {}, {}};
    }
    if (usesDiscovery())
        OmtDiscovery::instance().acquire();
    // Made after the results are cleared, so nothing the worker writes can be wiped by this start.
    m_worker = new ReceiverNet(*this);
    m_thread = netvideo::startWorkerThread(QStringLiteral("OMT receiver"), m_worker);
    // Posted, so that configure and the sockets it opens belong to the worker's thread; the
    // options go along as a copy.
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, options, tally = m_tally] { worker->configure(options, tally); },
                              Qt::QueuedConnection);
}

void OmtReceiver::stop()
{
    if (!m_thread)
        return;
    netvideo::endWorkerThread(m_thread, m_worker, [](ReceiverNet &worker) { worker.shutDown(); });
    // Released after the worker has ended, because its connection attempts look names up in
    // discovery.
    if (usesDiscovery())
        OmtDiscovery::instance().release();
}

// The stored value lasts until the next start, which replaces the options as a whole.
void OmtReceiver::setLowBandwidth(bool on)
{
    m_options.lowBandwidth = on;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, on] { worker->setPreview(on); }, Qt::QueuedConnection);
}

void OmtReceiver::setQuality(int quality)
{
    m_options.quality = quality;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, quality] { worker->setQuality(quality); },
                                  Qt::QueuedConnection);
}

void OmtReceiver::setTally(int packed)
{
    // Kept apart from the options, so a tally set before start is not overwritten and reaches the
    // worker through configure.
    m_tally = packed;
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker, packed] { worker->setTally(packed); },
                                  Qt::QueuedConnection);
}

QString OmtReceiver::senderText() const
{
    QMutexLocker lock(&m_mutex);
    // The last address remains while reconnecting and is cleared by start.
    return m_connectionAddress;
}

ReceiverStats OmtReceiver::statistics() const
{
    QMutexLocker lock(&m_mutex);
    return m_stats;
}

SenderInfo OmtReceiver::senderInfo() const
{
    QMutexLocker lock(&m_mutex);
    return m_senderInfo;
}

Tally OmtReceiver::senderTally() const
{
    QMutexLocker lock(&m_mutex);
    return unpackTally(m_senderTally);
}

CodecStatus OmtReceiver::videoCodec() const
{
    QMutexLocker lock(&m_mutex);
    return m_codec;
}

} // namespace kelm::omt
