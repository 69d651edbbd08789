/*
 * Writes a clip as an AVI file of Motion JPEG pictures with optional 16-bit PCM sound. open
 * reserves zeroed room for the headers and starts the movi list, writeChunk appends chunks and
 * notes each for the index, and writeAviHeaders adds the index, then goes back to fill in the
 * headers, whose counts and sizes are known only at the end. frameCount and soundBytes go into the
 * headers but are not raised by writeChunk, so its callers have to keep them.
 */
#include "replay/aviwriter.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace kelm::replay {

namespace {

constexpr int kSoundRate = 48000;
// The RIFF start takes 12 bytes and the header list 8 + 294 with sound, 8 + 192 without. The sums
// must equal what writeAviHeaders puts before the movi list, or its headers would not meet the
// chunks already written.
constexpr int kHeaderWithSound = 314;
constexpr int kHeaderWithoutSound = 212;

class AviBytes
{
public:
    void code(const char *fourCc) { m_data.append(fourCc, 4); }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        m_data.append(b, 4);
    }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        m_data.append(b, 2);
    }
    void zeros(int count) { m_data.append(count, '\0'); }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

} // namespace

bool AviWriter::open(const QString &path, QSize size, int rateNumerator, int rateDenominator, int soundChannels,
                     QString *error)
{
    setFileName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFile::open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    m_size = size;
    m_rateNumerator = rateNumerator;
    m_rateDenominator = rateDenominator;
    m_soundChannels = std::clamp(soundChannels, 0, 8);
    frameCount = 0;
    soundBytes = 0;
    m_largestChunk = 0;
    m_index.clear();
    m_overflow = false;
    write(QByteArray(m_soundChannels > 0 ? kHeaderWithSound : kHeaderWithoutSound, '\0'));
    write("LIST\0\0\0\0", 8);
    // Position of the movi code itself, from which index offsets count: the first chunk is at
    // offset 4.
    m_moviPosition = pos();
    write("movi", 4);
    return true;
}

// False means the chunk was refused, with nothing of it written. After one refusal for size,
// smaller chunks are refused too until the next open, so the clip gets no gaps.
bool AviWriter::writeChunk(const char *type, const QByteArray &data)
{
    if (m_overflow)
        return false;
    if (pos() + data.size() + 8 > sizeLimit) {
        m_overflow = true;
        return false;
    }
    const qint64 p = pos();
    AviBytes head;
    head.code(type);
    head.u32(quint32(data.size()));
    write(head.data());
    write(data);
    // RIFF chunks start on even offsets; the pad byte is not counted in the chunk's size field or
    // in the index.
    if (data.size() % 2)
        write("\0", 1);
    m_index.append(AviIndexEntry{QByteArray(type, 4), quint32(p - m_moviPosition), quint32(data.size())});
    m_largestChunk = std::max(m_largestChunk, quint32(data.size()));
    return true;
}

// Closes the file in the end, and deletes it after an overflow or a failed write. A writer that is
// not open gives false with error left untouched.
bool writeAviHeaders(AviWriter &writer, QString *error)
{
    if (!writer.isOpen())
        return false;
    if (writer.m_overflow) {
        writer.close();
        writer.remove();
        if (error)
            *error = QStringLiteral("The clip is larger than an AVI file can hold (4 GB).");
        return false;
    }
    // Taken before the index is written, since idx1 lies outside the movi list.
    const qint64 end = writer.pos();
    AviBytes index;
    index.code("idx1");
    index.u32(quint32(16 * writer.m_index.size()));
    for (const AviIndexEntry &entry : std::as_const(writer.m_index)) {
        index.code(entry.type.constData());
        // 0x10 marks a key frame: each JPEG picture decodes on its own.
        index.u32(entry.type == "00dc" ? 0x10 : 0);
        index.u32(entry.offset);
        index.u32(entry.size);
    }
    writer.write(index.data());
    const qint64 fileSize = writer.pos();

    const bool sound = writer.m_soundChannels > 0;
    const quint32 width = quint32(std::max(writer.m_size.width(), 0));
    const quint32 height = quint32(std::max(writer.m_size.height(), 0));
    const quint32 frames = quint32(writer.frameCount);
    const quint32 buffer = writer.m_largestChunk + 8;
    // Bytes of one 16-bit sample across all channels: 4 for stereo, hence 192000 bytes a second.
    const quint32 block = quint32(2 * std::max(writer.m_soundChannels, 1));
    AviBytes h;
    h.code("RIFF");
    h.u32(quint32(fileSize - 8));
    h.code("AVI ");
    h.code("LIST");
    h.u32(sound ? 294 : 192);
    h.code("hdrl");
    h.code("avih");
    h.u32(56);
    // Microseconds per frame, rounded: 30000/1001 gives 33367. The picture stream's header keeps
    // the exact fraction.
    h.u32(quint32(std::lround(double(writer.m_rateDenominator) * 1000000.0 / std::max(writer.m_rateNumerator, 1))));
    h.u32(0);
    h.u32(0);
    h.u32(0x110);
    h.u32(frames);
    h.u32(0);
    h.u32(sound ? 2 : 1);
    h.u32(buffer);
    h.u32(width);
    h.u32(height);
    h.zeros(16);
    // The picture stream.
    h.code("LIST");
    h.u32(116);
    h.code("strl");
    h.code("strh");
    h.u32(56);
    h.code("vids");
    h.code("MJPG");
    h.u32(0);
    h.u16(0);
    h.u16(0);
    h.u32(0);
    h.u32(quint32(writer.m_rateDenominator));
    h.u32(quint32(writer.m_rateNumerator));
    h.u32(0);
    h.u32(frames);
    h.u32(buffer);
    h.u32(0xFFFFFFFFu);
    h.u32(0);
    h.u16(0);
    h.u16(0);
    h.u16(quint16(width));
    h.u16(quint16(height));
    h.code("strf");
    h.u32(40);
    h.u32(40);
    h.u32(width);
    h.u32(height);
    h.u16(1);
    h.u16(24);
    h.code("MJPG");
    h.u32(width * height * 3);
    h.zeros(16);
    if (sound) {
        h.code("LIST");
        h.u32(94);
        h.code("strl");
        h.code("strh");
        h.u32(56);
        h.code("auds");
        h.u32(0);
        h.u32(0);
        h.u16(0);
        h.u16(0);
        h.u32(0);
        h.u32(block);
        h.u32(kSoundRate * block);
        h.u32(0);
        // Length in sample frames, not bytes: 192000 bytes of stereo are 48000.
        h.u32(quint32(writer.soundBytes / block));
        h.u32(kSoundRate * block / 10);
        h.u32(0xFFFFFFFFu);
        h.u32(block);
        h.zeros(8);
        h.code("strf");
        h.u32(18);
        h.u16(1);
        h.u16(quint16(writer.m_soundChannels));
        h.u32(kSoundRate);
        h.u32(kSoundRate * block);
        h.u16(quint16(block));
        h.u16(16);
        h.u16(0);
    }
    h.code("LIST");
    // Counts the movi code and the chunks with their padding, but not the 8 bytes of LIST and this
    // size.
    h.u32(quint32(end - writer.m_moviPosition));
    h.code("movi");
    writer.seek(0);
    writer.write(h.data());
    // A full disk must not pass for a finished clip: what could not be written is removed.
    const bool written = writer.flush() && writer.error() == QFileDevice::NoError;
    writer.close();
    if (!written) {
        writer.remove();
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(writer.fileName()));
        return false;
    }
    return true;
}

} // namespace kelm::replay
