/*
 * Sound reaches the encoder in two steps. On the audio thread the route tap calls queueSound,
 * which converts each block to the file's channels and pushes it into m_sound. The timer then runs
 * drain, which pops the blocks, skips the start for a negative delay and hands the rest to encode,
 * and writeBytes puts the LAME output on disk. openPart and finishPart bracket each file with its
 * own encoder. m_error is the shared stop sign: once it is set, encode does nothing until the next
 * open clears it.
 */
#include "media/outputs/mp3recorder.h"

#include "audio/audioengine.h"
#include "media/outputs/encodetiming.h"
#include "media/ffmpeg/medialog.h"
#include "platform/lameruntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kelm::media {
namespace {

// The delay arithmetic in open counts 48 frames per millisecond, so it has to change together with
// this rate.
constexpr int kSampleRate = 48000;
constexpr int kFlushBufferBytes = 8224;
constexpr int kTagFrameBytes = 2880;
constexpr int kLameModeJointStereo = 1;
constexpr int kLameModeMono = 3;

// Mono takes the first channel, or the mean of the first two; stereo the first two (the first
// twice for a mono source). Further channels are not recorded.
void convertFrames(const float *samples, int channels, int frames, int target, float *out)
{
    for (int f = 0; f < frames; ++f) {
        const float *in = samples + qsizetype(f) * channels;
        // A source of 0.2 and 0.6 becomes 0.4 in mono; taking the mean rather than the sum keeps
        // the result within the range of the inputs.
        if (target == 1) {
            *out++ = channels == 1 ? in[0] : (in[0] + in[1]) * 0.5f;
        } else {
            *out++ = in[0];
            *out++ = channels == 1 ? in[0] : in[1];
        }
    }
}

} // namespace

int Mp3FileRecorder::bitrateFor(int kbps)
{
    if (kbps <= 0)
        return 192;
    static constexpr std::array<int, 4> rates{128, 192, 256, 320};
    int best = rates[0];
    for (int rate : rates) {
        // The strict comparison keeps the earlier, lower rate on a tie: 160 is 32 away from both
        // 128 and 192 and stays at 128. Requests above 320 end at 320.
        if (std::abs(rate - kbps) < std::abs(best - kbps))
            best = rate;
    }
    return best;
}

Mp3FileRecorder::Mp3FileRecorder(AudioEngine &audioEngine, QObject *parent)
    : QObject(parent), m_audioEngine(audioEngine)
{
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &Mp3FileRecorder::drain);
}

Mp3FileRecorder::~Mp3FileRecorder()
{
    // The tap's callback holds this object's pointer, so the tap has to be removed before the
    // members go away.
    stop();
}

bool Mp3FileRecorder::start(const QString &path, const audio::AudioRoute &route, int kbps, QString *error)
{
    // Runs before the route is checked, so a start that fails still ends the recording that was
    // running.
    stop();
    if (route.isEmpty()) {
        if (error)
            *error = tr("녹음할 소리가 없습니다.");
        return false;
    }
    const int channels = std::min(routeTapChannels(route), 2);
    if (!open(path, channels, kbps, route.delayMs, error))
        return false;
    // Added only after open has made the ring and the scratch buffer that queueSound uses on the
    // audio thread.
    m_tapId = addRouteTap(m_audioEngine, route,
                          [this](const float *samples, int c, int n, qint64) { queueSound(samples, c, n); });
    return true;
}

void Mp3FileRecorder::queueSound(const float *samples, int channels, int frames)
{
    if (!samples || channels <= 0 || frames <= 0 || !m_sound)
        return;
    // Converted through the buffer made at open, a block at most at a time: no allocation here.
    const int step = int(m_tapScratch.size()) / m_channels;
    // The scratch buffer holds 480 frames, so a block of 1024 frames is pushed as 480, 480 and 64.
    for (int done = 0; done < frames; done += step) {
        const int count = std::min(step, frames - done);
        convertFrames(samples + qsizetype(done) * channels, channels, count, m_channels, m_tapScratch.data());
        // The time is a constant 0 because drain encodes blocks in the order they come out and
        // never reads it. Sound the ring refuses shows in droppedFrames.
        m_sound->push(m_tapScratch.data(), m_channels, count, 0);
    }
}

bool Mp3FileRecorder::open(const QString &path, int channels, int kbps, int delayMs, QString *error)
{
    stop();
    int status = 0;
    QString detail;
    m_api = platform::LameRuntime::api(&status, &detail);
    if (!m_api) {
        if (error)
            *error = platform::LameRuntime::userMessage(status, detail);
        return false;
    }
    m_basePath = path;
    m_part = 1;
    m_files.clear();
    m_framesEncoded = m_partBytes = m_bytesTotal = m_skipFrames = 0;
    m_error.clear();
    // Settled before the ring and the scratch buffer are made, since both are sized from it.
    m_channels = channels < 2 ? 1 : 2;
    m_kbps = bitrateFor(kbps);
    m_sound = std::make_unique<SoundHandoff>(m_channels);
    m_tapScratch.assign(size_t(480 * m_channels), 0.0f);
    // The result is not checked here; a folder that could not be made shows up as a failed file
    // open in openPart.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!openPart(error))
        return false;
    const int delay = clampAudioOffsetMs(delayMs);
    if (delay < 0) {
        // At -250 ms, drain throws away the first 12000 frames.
        m_skipFrames = qint64(-delay) * 48;
    } else if (delay > 0) {
        // At 250 ms this is 12000 frames of zeros, encoded before the timer starts so that they
        // precede all queued sound.
        const std::vector<float> silence(size_t(delay) * 48 * size_t(m_channels), 0.0f);
        encode(silence.data(), qint64(delay) * 48);
    }
    m_timer.start();
    return true;
}

bool Mp3FileRecorder::openPart(QString *error)
{
    QString path = m_basePath;
    // The first part keeps the given name; the second part of take.mp3 becomes "take (2).mp3" in
    // the same folder.
    if (m_part > 1) {
        const QFileInfo base(m_basePath);
        path = base.path() + QLatin1Char('/')
               + QStringLiteral("%1 (%2).%3").arg(base.completeBaseName()).arg(m_part).arg(base.suffix());
    }
    m_file.setFileName(path);
    // Unbuffered, so that a short write shows at once and the counts are of bytes on disk.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (error)
            *error = tr("파일을 쓸 수 없습니다: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    const platform::LameApi &a = *m_api;
    m_encoder = a.lame_init();
    bool ok = m_encoder != nullptr;
    if (ok) {
        a.lame_set_in_samplerate(m_encoder, kSampleRate);
        a.lame_set_out_samplerate(m_encoder, kSampleRate);
        a.lame_set_num_channels(m_encoder, m_channels);
        a.lame_set_mode(m_encoder, m_channels == 1 ? kLameModeMono : kLameModeJointStereo);
        a.lame_set_VBR(m_encoder, 0);
        a.lame_set_brate(m_encoder, m_kbps);
        a.lame_set_quality(m_encoder, 2);
        // Makes LAME reserve the first frame of the stream, which finishPart later overwrites with
        // the real tag.
        a.lame_set_bWriteVbrTag(m_encoder, 1);
        // No ID3 data may come first, because finishPart writes the tag frame at offset 0.
        a.lame_set_write_id3tag_automatic(m_encoder, 0);
        ok = a.lame_init_params(m_encoder) >= 0;
    }
    // The file was already created, so it is removed again and never enters m_files.
    if (!ok) {
        closeEncoder();
        m_file.close();
        m_file.remove();
        if (error)
            *error = tr("MP3 인코더를 시작할 수 없습니다 (%1 kb/s, %2채널)").arg(m_kbps).arg(m_channels);
        return false;
    }
    m_currentPath = QDir::toNativeSeparators(path);
    m_files.append(m_currentPath);
    m_partBytes = 0;
    return true;
}

void Mp3FileRecorder::closeEncoder()
{
    if (m_encoder && m_api)
        m_api->lame_close(m_encoder);
    m_encoder = nullptr;
}

void Mp3FileRecorder::drain()
{
    if (!m_sound)
        return;
    bool handledAll = true;
    bool any = false;
    qint64 time = 0;
    const float *samples = nullptr;
    int count = 0;
    while (m_sound->pop(&time, &samples, &count)) {
        any = true;
        // After an error the ring is still emptied, but the blocks are discarded.
        if (!m_encoder || !m_error.isEmpty()) {
            handledAll = false;
            continue; // nothing records it any more
        }
        const qint64 frames = count;
        // With 300 frames left to skip, a block of 480 loses its first 300 and the other 180 are
        // encoded.
        const qint64 skip = std::min(m_skipFrames, frames);
        m_skipFrames -= skip;
        if (skip < frames)
            encode(samples + skip * m_channels, frames - skip);
    }
    if (handledAll && any && m_file.isOpen())
        m_file.flush();
}

void Mp3FileRecorder::encode(const float *frames, qint64 count)
{
    qint64 done = 0;
    while (done < count && m_encoder && m_error.isEmpty()) {
        const int chunk = int(std::min<qint64>(chunkFrames, count - done));
        // Bytes this chunk may add: 4800 frames at 192 kb/s give 2400, plus a fixed margin. The
        // split therefore comes before the limit is reached, not after.
        const qint64 estimate = qint64(chunk) * m_kbps * 125 / kSampleRate + 12320;
        // A part that has no bytes yet is not split, however small the limit is.
        if (m_partBytes > 0 && m_partLimit < m_partBytes + estimate) {
            finishPart();
            ++m_part;
            QString error;
            if (!openPart(&error)) {
                fail(error);
                return;
            }
        }
        // LAME's worst case for one call: 4800 frames need 13200 bytes. The buffer only grows, so
        // later chunks reuse it.
        const size_t need = size_t(chunk) * 5 / 4 + 7200;
        if (m_encoded.size() < need)
            m_encoded.resize(need);
        const float *in = frames + done * m_channels;
        const int result = m_channels == 2
                               ? m_api->lame_encode_buffer_interleaved_ieee_float(m_encoder, in, chunk, m_encoded.data(),
                                                                                  int(m_encoded.size()))
                               : m_api->lame_encode_buffer_ieee_float(m_encoder, in, in, chunk, m_encoded.data(),
                                                                      int(m_encoded.size()));
        if (result < 0) {
            fail(tr("MP3 인코더 오류 %1").arg(result));
            return;
        }
        m_framesEncoded += chunk;
        done += chunk;
        if (!writeBytes(m_encoded.data(), result))
            return;
    }
}

bool Mp3FileRecorder::writeBytes(const unsigned char *data, qint64 n)
{
    // Zero is normal: LAME holds samples back until it has a whole frame to give out.
    if (n <= 0)
        return true;
    const qint64 written = m_file.write(reinterpret_cast<const char *>(data), n);
    // The bytes of a short write are still counted, so the totals match what is on disk, and then
    // the recording fails.
    if (written != n) {
        if (written > 0) {
            m_partBytes += written;
            m_bytesTotal += written;
        }
        fail(tr("파일에 쓸 수 없습니다 (디스크가 가득 찼을 수 있습니다): %1").arg(m_currentPath));
        return false;
    }
    m_partBytes += n;
    m_bytesTotal += n;
    return true;
}

bool Mp3FileRecorder::finishPart()
{
    if (!m_encoder)
        return true;
    bool ok = true;
    if (m_file.isOpen()) {
        // After an error the remaining sound is not flushed, but the tag is still written and the
        // file closed.
        if (m_error.isEmpty()) {
            unsigned char flushed[kFlushBufferBytes];
            const int n = m_api->lame_encode_flush(m_encoder, flushed, int(sizeof flushed));
            ok = n >= 0 && writeBytes(flushed, n);
        }
        unsigned char tag[kTagFrameBytes];
        // Asked for after the flush, when the totals are final, and before closeEncoder frees the
        // data behind it. LAME returns the needed size when the buffer is too small, hence the
        // upper check.
        const size_t tagBytes = m_api->lame_get_lametag_frame(m_encoder, tag, sizeof tag);
        if (tagBytes >= 1 && tagBytes <= sizeof tag) {
            const qint64 end = m_file.pos();
            ok = m_file.seek(0) && m_file.write(reinterpret_cast<const char *>(tag), qint64(tagBytes)) == qint64(tagBytes)
                 && ok;
            m_file.seek(end);
        }
        ok = m_file.flush() && ok;
        m_file.close();
    }
    closeEncoder();
    return ok;
}

void Mp3FileRecorder::fail(const QString &message)
{
    // Only the first error is kept and signalled.
    if (!m_error.isEmpty())
        return;
    m_error = message;
    qCWarning(lcMedia, "MP3 recording: %s", qUtf8Printable(message));
    removeTap();
    m_timer.stop();
    // Queued, so a receiver that calls stop or start does not re-enter the encode loop that is
    // still on the stack.
    QMetaObject::invokeMethod(this, [this, message] { Q_EMIT failed(message); }, Qt::QueuedConnection);
}

void Mp3FileRecorder::removeTap()
{
    if (m_tapId != 0)
        m_audioEngine.removeRouteTap(m_tapId);
    m_tapId = 0;
}

void Mp3FileRecorder::stop()
{
    // The order matters: the source is cut off first, then what is already queued is encoded, and
    // only then is the part closed.
    removeTap();
    m_timer.stop();
    if (!m_encoder)
        return;
    drain();
    if (!finishPart() && m_error.isEmpty())
        m_error = tr("MP3 파일을 마무리하지 못했습니다: %1").arg(m_currentPath);
}

} // namespace kelm::media
