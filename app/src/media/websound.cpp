/*
 * Brings a web page's sound into an audio ring by one of two routes. handleMessage accepts the
 * page's prefixed messages: "pcm:" samples are decoded and written to the ring at once, while
 * "ready:" makes takeBuffer ask the host for shared memory. With that memory in place, a thread
 * calls Reader::poll, which copies newly counted frames out under the mutex and then writes them
 * to the same ring. The Reader object is the state both threads use, and its mutex is what lets
 * takeBuffer swap buffers while the thread runs.
 */
#include "media/websound.h"

#include "audio/audioring.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QFile>
#include <QtEndian>

#include <chrono>
#include <cstring>

namespace kelm::media {

namespace {

constexpr int kSkipFrames = 4800;  // what a reader that fell a whole ring behind keeps: 100 ms
constexpr int kLogLineChars = 300;
constexpr int kLogLinesPerMinute = 20;

// The page advances word 1 only after the samples are in place; the acquire pairs with that.
quint32 writtenFrames(const void *buffer)
{
    // Word 1 is at byte offset 4. The const is cast away because atomic_ref needs a non-const
    // object here; the word is only loaded.
    auto *word = static_cast<quint32 *>(const_cast<void *>(buffer)) + 1;
    return qFromLittleEndian(std::atomic_ref<quint32>(*word).load(std::memory_order_acquire));
}

} // namespace

QString pageAudioPrefix()
{
    return QChar(0x0001) + QStringLiteral("kelm-audio:");
}

QString pageAudioBufferData(const QString &nonce)
{
    // The nonce is the page's own text of letters and digits; escape it all the same.
    QString escaped = nonce;
    // Backslashes go first: done second, the replacement would also double the backslashes just
    // added before the quotes.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("{\"kind\":\"kelm-page-audio\",\"nonce\":\"%1\",\"frames\":%2}")
        .arg(escaped)
        .arg(kPageAudioRingFrames);
}

std::vector<float> decodePagePcm(const QByteArray &pcm)
{
    const qsizetype samples = pcm.size() / 2;
    std::vector<float> out(static_cast<size_t>(samples));
    const auto *bytes = reinterpret_cast<const uchar *>(pcm.constData());
    // Dividing by 32768 maps -32768 to exactly -1.0 and 32767 to just under 1.0.
    for (qsizetype i = 0; i < samples; ++i)
        out[size_t(i)] = float(qFromLittleEndian<qint16>(bytes + 2 * i)) / 32768.0f;
    return out;
}

QString pageAudioScript()
{
    QFile file(QStringLiteral(":/browser/page-audio.js"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void BrowserPageAudio::Reader::poll()
{
    QMutexLocker lock(&mutex);
    if (!buffer)
        return;
    const quint32 written = writtenFrames(buffer);
    if (!primed) {
        // Sound already in the ring before the reader knew the buffer is not taken.
        readPosition = written;
        // From here on readPosition counts in this buffer's frames; takeBuffer clears the flag
        // whenever it swaps the buffer.
        primed = true;
        return;
    }
    // With readPosition 4294967290 and written 10, the unsigned difference is 16 frames.
    quint32 count = written - readPosition; // wraps correctly past 2^32
    if (count == 0)
        return;
    // More than one ring behind means the oldest unread frames are already overwritten. At 50000
    // behind, the reader jumps to the newest 4800 and gives up the rest; at exactly 48000 it still
    // takes them all.
    if (count > quint32(kPageAudioRingFrames)) {
        readPosition = written - kSkipFrames;
        count = kSkipFrames;
    }
    // Two floats a frame, so a frame is also the 8 bytes used in the copy below.
    scratch.resize(size_t(count) * 2);
    const auto *frames = static_cast<const uchar *>(buffer) + kPageAudioHeaderBytes;
    quint32 index = readPosition % quint32(kPageAudioRingFrames);
    quint32 done = 0;
    // At most two runs, as count never exceeds the ring. From index 47900 with 300 frames to take,
    // the first run copies 100 up to the ring's end and the second 200 from index 0.
    while (done < count) {
        const quint32 run = std::min(count - done, quint32(kPageAudioRingFrames) - index);
        std::memcpy(scratch.data() + size_t(done) * 2, frames + size_t(index) * 8, size_t(run) * 8);
        done += run;
        index = 0;
    }
    readPosition = written;
    // Released before the ring is written, so takeBuffer on the GUI thread waits for the copy at
    // most and not for the audio ring.
    lock.unlock();
    // scratch is only ever touched by this thread after the buffer was set.
    if (ring)
        ring->write(scratch.data(), int(count));
}

BrowserPageAudio::BrowserPageAudio(SharedBuffers buffers, std::shared_ptr<audio::AudioRing> ring, QObject *parent,
                                   Reading reading)
    : QObject(parent), m_buffers(std::move(buffers)), m_reading(reading), m_ring(std::move(ring)),
      m_reader(std::make_shared<Reader>()),
      m_logLimit(kLogLinesPerMinute, 60000)
{
    m_reader->ring = m_ring;
}

BrowserPageAudio::~BrowserPageAudio()
{
    // The flag must be set before the join, or the loop would never end. The thread sees it after
    // its current pass and 5 ms sleep; without a first buffer there is no thread and nothing to
    // join.
    m_reader->stop.store(true);
    if (m_reader->thread.joinable())
        m_reader->thread.join();
}

bool BrowserPageAudio::handleMessage(const QString &message)
{
    const QString prefix = pageAudioPrefix();
    if (!message.startsWith(prefix))
        return false;
    const QStringView rest = QStringView(message).mid(prefix.size());
    if (rest.startsWith(QLatin1String("pcm:"))) {
        const auto decoded = QByteArray::fromBase64Encoding(rest.mid(4).toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        // A stereo frame is 4 bytes, so 6 decoded bytes are dropped whole. The answer is still
        // true, because the message was the page sound's and the caller must not pass it on.
        if (!decoded || decoded.decoded.size() % 4 != 0)
            return true;
        const std::vector<float> frames = decodePagePcm(decoded.decoded);
        // The ring takes a count of frames, half the number of floats.
        if (m_ring && !frames.empty())
            m_ring->write(frames.data(), int(frames.size() / 2));
    } else if (rest.startsWith(QLatin1String("ready:"))) {
        takeBuffer(rest.mid(6).toString());
    } else if (rest.startsWith(QLatin1String("log:"))) {
        int heldBack = 0;
        if (m_logLimit.take(&heldBack)) {
            const QString text = rest.mid(4, kLogLineChars).toString();
            if (heldBack > 0)
                qCInfo(lcMedia, "Web Browser sound: %s (%d earlier lines not logged)", qUtf8Printable(text), heldBack);
            else
                qCInfo(lcMedia, "Web Browser sound: %s", qUtf8Printable(text));
        }
    }
    return true;
}

void BrowserPageAudio::takeBuffer(const QString &nonce)
{
    void *memory = m_buffers.create ? m_buffers.create(kPageAudioBufferBytes, pageAudioBufferData(nonce), true) : nullptr;
    void *earlier = nullptr;
    {
        // Buffer and primed change together under the lock. The old readPosition means nothing in
        // the new buffer's count, so the next poll must take its starting point afresh.
        QMutexLocker lock(&m_reader->mutex);
        earlier = m_reader->buffer;
        m_reader->buffer = memory;
        m_reader->primed = false;
    }
    // The reader copies only under the mutex, so the old buffer is no longer in use here.
    if (earlier && m_buffers.release)
        m_buffers.release(earlier);
    // The null is already stored in the reader by now, so a thread started for an earlier buffer
    // keeps running and its polls return at once.
    if (!memory) {
        qCInfo(lcMedia, "Web Browser sound: no shared buffer, the page sends messages instead");
        return;
    }
    startReader();
}

void BrowserPageAudio::startReader()
{
    // Started with the first buffer: a page host without shared memory never needs the thread.
    if (m_reading != Reading::Thread || m_reader->thread.joinable())
        return;
    // The thread holds its own reference, so the lambda depends on the Reader and not on this
    // object.
    std::shared_ptr<Reader> reader = m_reader;
    m_reader->thread = std::thread(platform::guarded(lcMedia(), "web sound reader", [reader] {
        while (!reader->stop.load()) {
            reader->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }));
}

} // namespace kelm::media
