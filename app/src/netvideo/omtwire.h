// The OMT stream over TCP: 16-byte frame headers (little-endian) followed by an extended header,
// the payload and per-frame metadata; the XML messages receiver and sender exchange; omt://
// addresses and source names. Pure data handling; any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace kelm::omt {

enum class FrameType { Metadata = 1, Video = 2, Audio = 4 };

inline constexpr quint32 kCodecVmx1 = 0x31584D56; // "VMX1"
inline constexpr quint32 kCodecFpa1 = 0x31415046; // "FPA1": planar 32-bit float
inline constexpr int kMaxDataLength = 10485760;  // 10 MiB
// Sound frames outside these rates are dropped before any buffer is sized for them.
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 192000;

struct VideoHeader
{
    quint32 codec = kCodecVmx1;
    int width = 0;
    int height = 0;
    int frameRateN = 60;
    int frameRateD = 1;
    float aspectRatio = 16.0f / 9.0f;
    quint32 flags = 0; // 2 alpha, 4 alpha premultiplied, 8 reduced preview picture
    int colorSpace = 0;
};

struct AudioHeader
{
    quint32 codec = kCodecFpa1;
    int sampleRate = 48000;
    int samplesPerChannel = 0;
    int channels = 0;
    quint32 activeChannels = 0; // bit i: channel i has a plane in the payload
    quint32 reserved = 0;
};

struct Frame
{
    int version = 1;
    FrameType type = FrameType::Metadata;
    qint64 timestamp = 0; // 100 ns units of the sender's clock
    VideoHeader video;
    AudioHeader audio;
    QByteArray data;
    QByteArray metadata;
};

void writeFrameHeader(QByteArray &out, FrameType type, qint64 timestamp, quint16 metadataLength, qint32 dataLength);
QByteArray makeMetadataFrame(const QString &xml, qint64 timestamp = 0);

// Frames out of a TCP byte stream as it arrives. A broken stream stays failed until reset.
class FrameReader
{
public:
    void append(const char *bytes, qint64 count);
    // False when more bytes are needed or the stream is broken (error() not empty).
    bool next(Frame &frame);
    void reset();
    const QString &error() const { return m_error; }

private:
    QByteArray m_buffer;
    qint64 m_position = 0;
    QString m_error;
};

// UTF-8 without trailing zero bytes.
QString metadataText(const QByteArray &payload);

struct Tally
{
    bool preview = false;
    bool program = false;
};
// Only the four exact tally texts are recognised.
bool parseTally(const QString &text, Tally *tally);
QString tallyXml(Tally tally);
// One number where tally crosses an interface: program x 256 + preview.
inline int packTally(Tally tally)
{
    return (tally.program ? 256 : 0) | (tally.preview ? 1 : 0);
}
inline Tally unpackTally(int packed)
{
    return Tally{(packed & 0xFF) != 0, (packed >> 8 & 0xFF) != 0};
}

// Who sends: the three attributes of the sender's OMTInfo message.
struct SenderInfo
{
    QString productName;
    QString manufacturer;
    QString version;
};
// False unless the text starts with "<OMTInfo" and holds an OMTInfo element at its top level.
bool parseSenderInfo(const QString &text, SenderInfo *info);
// The OMTInfo message this system sends as a sender.
QString senderInfoXml(const SenderInfo &info);

// "Default" 0, "Low" 1, "Medium" 50, "High" 100; any other number is "Default".
QString qualityName(int quality);
// The names ignoring case; fallback for any other text.
int qualityFromText(const QString &text, int fallback = 0);
QString qualityXml(int quality);

// omt://host:port; host and port are written only on success.
bool parseOmtUrl(const QString &text, QString *host, quint16 *port);
// "MACHINE (Source)": the machine part trimmed, the source part without its final ")"; nothing
// is written when the name has not that form.
bool splitSourceName(const QString &name, QString *machine, QString *source);
// This computer's host name up to its first dot, in capitals; "VASK" when empty.
QString localMachineName();

// The active planes of an FPA1 payload into channels x samples floats (inactive ones silent).
// Refused before anything is sized when the planes would exceed the frame cap of kMaxDataLength.
bool extractPlanarAudio(const QByteArray &payload, int channels, int samplesPerChannel, quint32 activeChannels,
                        std::vector<float> &planes);

} // namespace kelm::omt
