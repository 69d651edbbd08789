// A RIFF AVI file with one motion-JPEG picture stream and, when asked, one 16-bit PCM sound
// stream at 48 kHz, with an idx1 index. The pictures are stored as given. The header space is
// reserved at open and written at the end; the file stays below 0xF0000000 bytes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSize>
#include <QString>

namespace kelm::replay {

struct AviIndexEntry
{
    QByteArray type; // four characters
    quint32 offset = 0; // from the "movi" type code to the chunk's type code
    quint32 size = 0; // without the padding byte
};

class AviWriter : public QFile
{
public:
    static constexpr qint64 sizeLimit = 0xF0000000LL;

    // Creates the folder, truncates the file and reserves the header. "Cannot write %1" on failure.
    bool open(const QString &path, QSize size, int rateNumerator, int rateDenominator, int soundChannels,
              QString *error);
    // type "00dc" for a JPEG picture, "01wb" for interleaved PCM. Refuses (and remembers) a chunk
    // that would take the file past the size limit; nothing is written then.
    bool writeChunk(const char *type, const QByteArray &data);

    // Counted by the caller after each accepted chunk.
    int frameCount = 0;
    qint64 soundBytes = 0;

    QSize pictureSize() const { return m_size; }
    int soundChannels() const { return m_soundChannels; }
    bool overflow() const { return m_overflow; }

private:
    friend bool writeAviHeaders(AviWriter &writer, QString *error);
    QSize m_size;
    int m_rateNumerator = 60000;
    int m_rateDenominator = 1001;
    int m_soundChannels = 2;
    qint64 m_moviPosition = 0;
    quint32 m_largestChunk = 0;
    QList<AviIndexEntry> m_index;
    bool m_overflow = false;
};

// Appends the index, writes the real header over the reserved bytes and closes the file. After
// a refused chunk the file is deleted instead and the size limit is reported; a file that could
// not be written whole is deleted and reported with "Cannot write %1".
bool writeAviHeaders(AviWriter &writer, QString *error);

} // namespace kelm::replay
