/*
 * Turns the OMT byte stream into frames and builds and reads the small XML messages, addresses and
 * names that go with it. FrameReader collects bytes through append and hands out complete frames
 * through next, which checks each header before it waits for the body. Writing and reading share
 * the little-endian helpers and the quality table. The remaining functions are independent of each
 * other and keep no state.
 */
#include "netvideo/omtwire.h"

#include <QHostInfo>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstring>

namespace kelm::omt {
namespace {

// Version 1 byte, type 1, timestamp 8, metadata length 2, data length 4.
constexpr int kHeaderSize = 16;

// Assembled byte by byte, so neither the host's byte order nor the alignment of p matters: 56 4D
// 58 31 gives 0x31584D56, which is kCodecVmx1.
quint32 readU32(const char *p)
{
    const auto *b = reinterpret_cast<const quint8 *>(p);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

qint64 readI64(const char *p)
{
    return qint64(quint64(readU32(p)) | quint64(readU32(p + 4)) << 32);
}

float readFloat(const char *p)
{
    const quint32 bits = readU32(p);
    float value;
    // Copying the bits is the defined way to reinterpret them; a pointer cast would break the
    // aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Lowest byte first: 0x0102 in two bytes is written as 02 01.
void appendLittle(QByteArray &out, quint64 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}

// Eight 4-byte fields for video, six for audio, none for metadata.
int extendedSize(int type)
{
    return type == int(FrameType::Video) ? 32 : type == int(FrameType::Audio) ? 24 : 0;
}

struct QualityName
{
    const char *name;
    int value;
};
constexpr QualityName kQualities[] = {{"Default", 0}, {"Low", 1}, {"Medium", 50}, {"High", 100}};

} // namespace

// dataLength covers all that follows the 16 bytes: extended header, payload and per-frame
// metadata. The caller must append exactly that many.
void writeFrameHeader(QByteArray &out, FrameType type, qint64 timestamp, quint16 metadataLength, qint32 dataLength)
{
    out.append(char(1));
    out.append(char(type));
    appendLittle(out, quint64(timestamp), 8);
    appendLittle(out, metadataLength, 2);
    appendLittle(out, quint32(dataLength), 4);
}

QByteArray makeMetadataFrame(const QString &xml, qint64 timestamp)
{
    const QByteArray text = xml.toUtf8();
    QByteArray frame;
    frame.reserve(kHeaderSize + text.size());
    // The XML is the payload itself, so the per-frame metadata length is 0.
    writeFrameHeader(frame, FrameType::Metadata, timestamp, 0, qint32(text.size()));
    frame.append(text);
    return frame;
}

void FrameReader::append(const char *bytes, qint64 count)
{
    // Consumed bytes are removed only once they make up half the buffer, which avoids moving the
    // rest on every read: 600 of 1000 consumed moves 400 bytes, while 400 of 1000 stays as it is.
    if (m_position > 0 && m_position >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_position);
        m_position = 0;
    }
    m_buffer.append(bytes, count);
}

// The read position advances only for a complete frame, so an unfinished one is parsed again from
// its header on the next call. An error is kept and blocks further frames until reset.
bool FrameReader::next(Frame &frame)
{
    if (!m_error.isEmpty() || m_buffer.size() - m_position < kHeaderSize)
        return false;
    const char *p = m_buffer.constData() + m_position;
    const int version = quint8(p[0]);
    if (version != 1) {
        m_error = QStringLiteral("unsupported OMT version %1").arg(version);
        return false;
    }
    const int type = quint8(p[1]);
    if (type != 1 && type != 2 && type != 4) {
        m_error = QStringLiteral("unsupported OMT frame type %1").arg(type);
        return false;
    }
    const qint64 timestamp = readI64(p + 2);
    const int metadataLength = quint8(p[10]) | quint8(p[11]) << 8;
    const qint32 dataLength = qint32(readU32(p + 12));
    const int extended = extendedSize(type);
    // A length with its top bit set turns negative and fails the first test, so the subtraction in
    // the last one cannot go below zero. A video frame with 100 data bytes may carry at most 68 of
    // metadata.
    if (dataLength < extended || dataLength > kMaxDataLength || metadataLength > dataLength - extended) {
        m_error = QStringLiteral("invalid OMT frame length %1").arg(dataLength);
        return false;
    }
    // Only after the length check, so that an impossible length fails at once instead of waiting
    // for bytes that never come.
    if (m_buffer.size() - m_position < kHeaderSize + qint64(dataLength))
        return false;
    // Clears what the caller's previous frame left behind, such as metadata this one lacks.
    frame = Frame{};
    frame.type = FrameType(type);
    frame.timestamp = timestamp;
    const char *ext = p + kHeaderSize;
    if (frame.type == FrameType::Video) {
        frame.video = VideoHeader{readU32(ext),        int(readU32(ext + 4)),  int(readU32(ext + 8)),
                                  int(readU32(ext + 12)), int(readU32(ext + 16)), readFloat(ext + 20),
                                  readU32(ext + 24),   int(readU32(ext + 28))};
    } else if (frame.type == FrameType::Audio) {
        frame.audio = AudioHeader{readU32(ext),          int(readU32(ext + 4)), int(readU32(ext + 8)),
                                  int(readU32(ext + 12)), readU32(ext + 16),     readU32(ext + 20)};
    }
    // Metadata sits behind the payload: 1000 data bytes of video with 20 of metadata leave 948 for
    // the picture.
    const int payload = dataLength - extended - metadataLength;
    // A deep copy, because append may move or remove the buffer's contents while the frame is
    // still in use.
    frame.data = QByteArray(ext + extended, payload);
    if (metadataLength > 0)
        frame.metadata = QByteArray(ext + extended + payload, metadataLength);
    m_position += kHeaderSize + dataLength;
    if (m_position == m_buffer.size()) {
        m_buffer.clear();
        m_position = 0;
    }
    return true;
}

void FrameReader::reset()
{
    m_buffer.clear();
    m_position = 0;
    m_error.clear();
}

QString metadataText(const QByteArray &payload)
{
    // Only zeros at the end are cut; any inside the text stay.
    qsizetype end = payload.size();
    while (end > 0 && payload.at(end - 1) == '\0')
        --end;
    return QString::fromUtf8(payload.constData(), end);
}

QString tallyXml(Tally tally)
{
    return QStringLiteral("<OMTTally Preview=\"%1\" Program=\"%2\" />")
        .arg(tally.preview ? QStringLiteral("true") : QStringLiteral("false"),
             tally.program ? QStringLiteral("true") : QStringLiteral("false"));
}

bool parseTally(const QString &text, Tally *tally)
{
    // Off, preview, program and both, each compared with the text tallyXml writes. Other spacing
    // or attribute order does not match, so a change to tallyXml also changes what is recognised.
    for (int packed : {0, 1, 256, 257}) {
        if (text == tallyXml(unpackTally(packed))) {
            if (tally)
                *tally = unpackTally(packed);
            return true;
        }
    }
    return false;
}

QString qualityName(int quality)
{
    for (const QualityName &q : kQualities) {
        if (q.value == quality)
            return QString::fromLatin1(q.name);
    }
    return QStringLiteral("Default");
}

int qualityFromText(const QString &text, int fallback)
{
    for (const QualityName &q : kQualities) {
        if (text.compare(QLatin1String(q.name), Qt::CaseInsensitive) == 0)
            return q.value;
    }
    return fallback;
}

QString qualityXml(int quality)
{
    return QStringLiteral("<OMTSettings Quality=\"%1\" />").arg(qualityName(quality));
}

bool parseOmtUrl(const QString &text, QString *host, quint16 *port)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("omt://"), Qt::CaseInsensitive))
        return false;
    const QUrl url(t, QUrl::TolerantMode);
    const QString h = url.host(QUrl::FullyDecoded);
    const int p = url.port(-1);
    if (!url.isValid() || h.isEmpty() || p < 1 || p > 65535)
        return false;
    if (host)
        *host = h;
    if (port)
        *port = quint16(p);
    return true;
}

bool splitSourceName(const QString &name, QString *machine, QString *source)
{
    // The first parenthesis divides the name, and only one closing one is cut: "STUDIO (Cam (2))"
    // gives STUDIO and "Cam (2)". A position below 1 means no parenthesis or no machine part.
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open < 1 || !name.contains(QLatin1Char(')')))
        return false;
    QString rest = name.mid(open + 1);
    if (rest.endsWith(QLatin1Char(')')))
        rest.chop(1);
    if (machine)
        *machine = name.left(open).trimmed();
    if (source)
        *source = rest;
    return true;
}

bool parseSenderInfo(const QString &text, SenderInfo *info)
{
    if (!text.startsWith(QLatin1String("<OMTInfo")))
        return false;
    QXmlStreamReader xml(text);
    while (xml.readNextStartElement()) {
        // The prefix test also lets a longer name such as OMTInfoX through, so the element name is
        // compared in full.
        if (xml.name() != QLatin1String("OMTInfo")) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        // Without a target only the form is checked; absent attributes become empty strings.
        if (info) {
            info->productName = attributes.value(QLatin1String("ProductName")).toString();
            info->manufacturer = attributes.value(QLatin1String("Manufacturer")).toString();
            info->version = attributes.value(QLatin1String("Version")).toString();
        }
        return true;
    }
    return false;
}

// The writer escapes quotes and ampersands in the values. No XML declaration is written, so the
// text starts with "<OMTInfo" as parseSenderInfo demands.
QString senderInfoXml(const SenderInfo &info)
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement(QStringLiteral("OMTInfo"));
    xml.writeAttribute(QStringLiteral("ProductName"), info.productName);
    xml.writeAttribute(QStringLiteral("Manufacturer"), info.manufacturer);
    xml.writeAttribute(QStringLiteral("Version"), info.version);
    xml.writeEndElement();
    return text;
}

QString localMachineName()
{
    QString name = QHostInfo::localHostName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // studio.lan becomes STUDIO; a name that begins with a dot is not cut.
    if (dot > 0)
        name.truncate(dot);
    return name.isEmpty() ? QStringLiteral("VASK") : name.toUpper();
}

bool extractPlanarAudio(const QByteArray &payload, int channels, int samplesPerChannel, quint32 activeChannels,
                        std::vector<float> &planes)
{
    // At most 32 channels, as the mask has 32 bits and a wider shift would be undefined. The
    // product is taken in 64 bits so that large counts cannot overflow before the comparison.
    if (channels < 1 || samplesPerChannel < 1 || channels > 32
        || qint64(channels) * samplesPerChannel * 4 > kMaxDataLength)
        return false;
    planes.assign(size_t(channels) * samplesPerChannel, 0.0f);
    const qint64 planeBytes = qint64(samplesPerChannel) * 4;
    qint64 offset = 0;
    for (int i = 0; i < channels; ++i) {
        // An inactive channel takes no room in the payload: with two channels and mask 2, the
        // first plane of the payload goes to channel 1 and channel 0 stays silent.
        if (!(activeChannels >> i & 1))
            continue;
        // A payload that is too short returns false with planes already sized and perhaps partly
        // filled, so the result counts only on true.
        if (offset + planeBytes > payload.size())
            return false;
        std::memcpy(planes.data() + size_t(i) * samplesPerChannel, payload.constData() + offset, size_t(planeBytes));
        offset += planeBytes;
    }
    return true;
}

} // namespace kelm::omt
