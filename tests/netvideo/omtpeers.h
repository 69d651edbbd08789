// The other end of OMT connections for the network video tests: frames as bytes, a sender on
// loopback that keeps its peers and what they said, and a recorder of a receiver's signals on
// the test's thread.
#pragma once

#include "netvideo/omtreceiver.h"
#include "netvideo/omtwire.h"

#include <QHash>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstring>
#include <memory>

namespace omttest {

inline void appendLittle(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}

// A VMX1 frame whose payload is the one BGRA pixel the stand-in codec paints everywhere.
inline QByteArray videoFrame(int width, int height, quint32 flags, quint32 bgra)
{
    QByteArray ext;
    for (quint32 v : {kelm::omt::kCodecVmx1, quint32(width), quint32(height), 30000u, 1001u})
        appendLittle(ext, v);
    const float aspect = 16.0f / 9.0f;
    quint32 bits;
    std::memcpy(&bits, &aspect, 4);
    for (quint32 v : {bits, flags, 0u})
        appendLittle(ext, v);
    QByteArray payload;
    appendLittle(payload, bgra);
    QByteArray frame;
    kelm::omt::writeFrameHeader(frame, kelm::omt::FrameType::Video, 7, 0, qint32(ext.size() + payload.size()));
    return frame + ext + payload;
}

// An FPA1 frame; the payload holds the planes of the channels set in mask.
inline QByteArray audioFrame(int rate, int channels, int samples, quint32 mask, const QByteArray &payload)
{
    QByteArray ext;
    for (quint32 v : {kelm::omt::kCodecFpa1, quint32(rate), quint32(samples), quint32(channels), mask, 0u})
        appendLittle(ext, v);
    QByteArray frame;
    kelm::omt::writeFrameHeader(frame, kelm::omt::FrameType::Audio, 9, 0, qint32(ext.size() + payload.size()));
    return frame + ext + payload;
}

// A sender on 127.0.0.1 that keeps every connection and the metadata texts each sends.
class FakeSender : public QObject
{
public:
    FakeSender()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *peer = m_server.nextPendingConnection()) {
                peers << peer;
                auto reader = std::make_shared<kelm::omt::FrameReader>();
                connect(peer, &QTcpSocket::readyRead, this, [this, peer, reader] {
                    const QByteArray bytes = peer->readAll();
                    reader->append(bytes.constData(), bytes.size());
                    kelm::omt::Frame frame;
                    while (reader->next(frame)) {
                        received << kelm::omt::metadataText(frame.data);
                        said[peer] << received.constLast();
                    }
                });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QString url() const { return QStringLiteral("omt://127.0.0.1:%1").arg(port()); }
    void sendToAll(const QByteArray &bytes)
    {
        for (QTcpSocket *peer : std::as_const(peers))
            peer->write(bytes);
    }

    // To the connections that sent the text, as a sender sends by subscription.
    void sendToThoseWho(const QString &text, const QByteArray &bytes)
    {
        for (QTcpSocket *peer : std::as_const(peers)) {
            if (said.value(peer).contains(text))
                peer->write(bytes);
        }
    }

    QList<QTcpSocket *> peers;
    QStringList received;
    QHash<QTcpSocket *, QStringList> said;

private:
    QTcpServer m_server;
};

// What a receiver signalled, gathered on the test's thread (the signals come from its worker).
class ReceiverRecord : public QObject
{
public:
    explicit ReceiverRecord(kelm::omt::OmtReceiver &receiver)
    {
        connect(&receiver, &kelm::omt::OmtReceiver::senderTallyChanged, this,
                [this](bool preview, bool program) { tallies << kelm::omt::packTally({preview, program}); });
        connect(&receiver, &kelm::omt::OmtReceiver::senderInfoChanged, this, [this] { ++infos; });
        connect(&receiver, &kelm::omt::OmtReceiver::connectedChanged, this,
                [this](bool on) { connected = on; });
    }
    QList<int> tallies; // packed
    int infos = 0;
    bool connected = false;
};

// Pictures a receiver's worker hands over, kept for the test's thread.
struct PictureBox
{
    QMutex mutex;
    QList<QImage> pictures;
    void add(const QImage &picture)
    {
        QMutexLocker lock(&mutex);
        pictures << picture;
    }
    int count()
    {
        QMutexLocker lock(&mutex);
        return int(pictures.size());
    }
    QImage last()
    {
        QMutexLocker lock(&mutex);
        return pictures.isEmpty() ? QImage() : pictures.constLast();
    }
};

} // namespace omttest
