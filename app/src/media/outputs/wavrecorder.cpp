/*
 * Turns blocks of float sound into 16-bit WAV parts. start() opens the first part before it adds
 * the route tap; queueSound() then pushes blocks into m_sound, and drain() pops them, converts
 * them with toPcm16() and appends them through writeSamples(). m_dataBytes counts the sample bytes
 * of the open part and feeds its header. stop() and fail() both end in finalizePart(), which
 * leaves a closed file alone, so stop() may follow a failure.
 */
#include "media/outputs/wavrecorder.h"

#include "audio/audioengine.h"
#include "media/ffmpeg/medialog.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace kelm::media {
namespace {

void putU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Must equal the length of what wavHeader() builds, as writeSamples() cuts the file by it: 12
// bytes of RIFF and WAVE, 8 + 16 of format and 8 of data header make 44.
int headerSize(int channels)
{
    return channels > 2 ? 68 : 44;
}

// Clamped to [-1, 1], scaled by 32767 and rounded; channels beyond the file's are left out and
// missing ones are silent, so a block of another layout never shifts the interleaving.
QByteArray toPcm16(const float *samples, int frames, int channels)
{
    QByteArray pcm(int(qint64(frames) * channels * 2), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(pcm.data());
    for (qint64 f = 0; f < frames; ++f) {
        const float *in = samples + f * channels;
        for (int c = 0; c < channels; ++c) {
            // Scaling 1.5 unclamped would overflow qint16; clamped it gives 32767, and 0.5 gives
            // 16383.5, rounded to 16384.
            const float v = std::clamp(in[c], -1.0f, 1.0f);
            qToLittleEndian(qint16(std::lround(v * 32767.0f)), out);
            out += 2;
        }
    }
    return pcm;
}

} // namespace

QByteArray wavHeader(int channels, qint64 dataBytes)
{
    const bool extensible = channels > 2;
    const quint32 formatSize = extensible ? 40 : 16;
    QByteArray h;
    h.reserve(headerSize(channels));
    h.append("RIFF");
    // The RIFF size leaves out its own 8 bytes: 1000 data bytes in stereo give 1000 + 16 + 20 =
    // 1036 for a file of 1044.
    putU32(h, quint32(dataBytes + formatSize + 20));
    h.append("WAVEfmt ");
    putU32(h, formatSize);
    putU16(h, extensible ? 0xFFFE : 1);
    putU16(h, quint16(channels));
    putU32(h, 48000);
    putU32(h, quint32(channels * 96000));
    putU16(h, quint16(channels * 2));
    putU16(h, 16);
    if (extensible) {
        putU16(h, 22);
        putU16(h, 16);
        putU32(h, 0);
        putU32(h, 1); // the PCM sub-format GUID 00000001-0000-0010-8000-00AA00389B71
        putU16(h, 0);
        putU16(h, 16);
        // The length is given because the bytes hold a zero, which would end a plain C string.
        h.append("\x80\x00\x00\xAA\x00\x38\x9B\x71", 8);
    }
    h.append("data");
    putU32(h, quint32(dataBytes));
    return h;
}

QString wavPathFor(const QString &other)
{
    const QFileInfo info(other);
    return QDir::toNativeSeparators(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".wav"));
}

WavFileRecorder::WavFileRecorder(AudioEngine &audioEngine, QObject *parent)
    : QObject(parent), m_audioEngine(audioEngine)
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &WavFileRecorder::drain);
}

WavFileRecorder::~WavFileRecorder()
{
    stop();
}

bool WavFileRecorder::start(const QString &path, const audio::AudioRoute &route, QString *error)
{
    stop();
    if (route.isEmpty()) {
        if (error)
            *error = QStringLiteral("No audio to record.");
        return false;
    }
    m_basePath = path;
    m_part = 1;
    m_files.clear();
    m_framesWritten = 0;
    m_error.clear();
    m_channels = std::clamp(routeTapChannels(route), 1, maxChannels);
    // Made before the tap is added, as queueSound() may run on the audio thread from that moment
    // on; stop() has already removed the old tap that used the old ring.
    m_sound = std::make_unique<SoundHandoff>(m_channels);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!openPart(error))
        return false;
    m_tapId = addRouteTap(m_audioEngine, route, [this](const float *samples, int channels, int frames, qint64) {
        queueSound(samples, channels, frames);
    });
    m_timer.start();
    return true;
}

void WavFileRecorder::stop()
{
    // Removing the tap first ends the supply; the last drain needs the file still open, and the
    // final header needs the byte count that drain leaves.
    removeTap();
    m_timer.stop();
    drain();
    finalizePart();
}

void WavFileRecorder::removeTap()
{
    if (m_tapId != 0)
        m_audioEngine.removeRouteTap(m_tapId);
    m_tapId = 0;
}

void WavFileRecorder::queueSound(const float *samples, int channels, int frames)
{
    if (!samples || channels <= 0 || frames <= 0)
        return;
    if (m_sound)
        m_sound->push(samples, channels, frames, 0);
}

QString WavFileRecorder::partPath(int part) const
{
    // show.wav continues as show (2).wav.
    if (part <= 1)
        return m_basePath;
    const QFileInfo base(m_basePath);
    return base.path() + QLatin1Char('/')
           + QStringLiteral("%1 (%2).wav").arg(base.completeBaseName()).arg(part);
}

bool WavFileRecorder::openPart(QString *error)
{
    const QString path = partPath(m_part);
    m_file.setFileName(path);
    // Unbuffered, so that a write's result is what reached the file, not what a buffer took.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    m_dataBytes = 0;
    m_files.append(QDir::toNativeSeparators(path));
    const QByteArray header = wavHeader(m_channels, 0);
    if (m_file.write(header) != header.size()) {
        // remove() also closes the file, so isRecording() is false and files() lists no part
        // without a header.
        m_file.remove();
        m_files.removeLast();
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

void WavFileRecorder::writeHeader()
{
    const qint64 end = m_file.pos();
    if (m_file.seek(0))
        m_file.write(wavHeader(m_channels, m_dataBytes));
    m_file.seek(end);
}

void WavFileRecorder::finalizePart()
{
    if (!m_file.isOpen())
        return;
    writeHeader();
    m_file.close();
}

bool WavFileRecorder::writeSamples(const QByteArray &pcm)
{
    qint64 done = 0;
    while (done < pcm.size()) {
        const qint64 n = m_file.write(pcm.constData() + done, pcm.size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done == pcm.size()) {
        m_dataBytes += done;
        m_framesWritten += done / (2 * m_channels);
        return true;
    }
    // Keep the whole frames that reached the file and cut off a torn one, so that the header
    // and the file agree.
    const qint64 frameBytes = 2 * m_channels;
    // Stereo frames take 4 bytes: of 4098 accepted bytes 4096 are kept, 1024 frames, and the last
    // 2 are cut off.
    const qint64 kept = done / frameBytes * frameBytes;
    m_dataBytes += kept;
    m_framesWritten += kept / frameBytes;
    m_file.resize(headerSize(m_channels) + m_dataBytes);
    m_file.seek(headerSize(m_channels) + m_dataBytes);
    return false;
}

void WavFileRecorder::fail(const QString &message)
{
    // The first failure wins. While m_error is set, drain() throws away what is still queued;
    // start() clears it.
    if (!m_error.isEmpty())
        return;
    m_error = message;
    qCWarning(lcMedia, "WAV recording: %s", qUtf8Printable(message));
    removeTap();
    m_timer.stop();
    finalizePart();
    // Queued so that a listener runs after drain() has left its loop and may call start(), which
    // replaces m_sound; nothing is emitted if the recorder is deleted first.
    QMetaObject::invokeMethod(this, [this, message] { Q_EMIT failed(message); }, Qt::QueuedConnection);
}

void WavFileRecorder::drain()
{
    if (!m_sound)
        return;
    qint64 time = 0;
    const float *samples = nullptr;
    int frames = 0;
    bool wrote = false;
    while (m_sound->pop(&time, &samples, &frames)) {
        if (!m_file.isOpen() || !m_error.isEmpty())
            continue; // taken and let go: nothing records it any more
        const QByteArray pcm = toPcm16(samples, frames, m_channels);
        wrote = true;
        // Tested before the write, so no block is divided between parts. An empty part takes a
        // block of any size, or it would be left behind without samples. The default limit plus 60
        // header bytes stays below the 4294967296 at which the 32-bit sizes would wrap.
        if (m_dataBytes > 0 && m_dataBytes + pcm.size() > m_partLimit) {
            finalizePart();
            ++m_part;
            QString error;
            if (!openPart(&error)) {
                fail(error);
                return;
            }
        }
        if (!writeSamples(pcm)) {
            fail(QStringLiteral("Cannot write %1 (the disk may be full)").arg(QDir::toNativeSeparators(m_file.fileName())));
            return;
        }
    }
    if (wrote)
        writeHeader();
}

} // namespace kelm::media
