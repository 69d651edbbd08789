// Stands in for the writer behind the encoders: keeps every packet's time stamp and bytes.
#pragma once

#include "media/ffmpeg/ffmpegapi.h"
#include "media/ffmpeg/libavhandles.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace mediatest {

class PacketCollector : public kelm::media::EncoderOutput
{
public:
    struct Packet
    {
        // Tells packets of different encoders apart in the one shared list; it is compared, not
        // dereferenced.
        const AVCodecContext *encoder;
        qint64 pts;
        QByteArray data;
    };

    // Takes every packet the encoder has ready. A negative result ends the loop, such as EAGAIN
    // until more frames are sent or EOF after a flush.
    bool drainPackets(AVCodecContext *encoder, AVStream *) override
    {
        // FFmpeg must be loaded by now, as the table is dereferenced here.
        const kelm::media::FfmpegApi &av = *kelm::media::libavApi();
        AVPacket *packet = av.av_packet_alloc();
        while (av.avcodec_receive_packet(encoder, packet) >= 0) {
            // Copies the bytes, because the unref below releases the packet's buffer.
            packets.append({encoder, packet->pts, QByteArray(reinterpret_cast<const char *>(packet->data), packet->size)});
            av.av_packet_unref(packet);
        }
        av.av_packet_free(&packet);
        return true;
    }
    bool fail(const QString &text) override
    {
        failures.append(text);
        return false;
    }
    void countSoundFrames(qint64 frames) override { soundFrames += frames; }

    // Keeps the order packets came out in, so with B-frames the stamps need not rise, e.g. 0, 3,
    // 1, 2.
    QList<qint64> timestamps(const AVCodecContext *encoder) const
    {
        QList<qint64> out;
        for (const Packet &p : packets) {
            if (p.encoder == encoder)
                out.append(p.pts);
        }
        return out;
    }

    QList<Packet> packets;
    QStringList failures;
    qint64 soundFrames = 0;
};

} // namespace mediatest
