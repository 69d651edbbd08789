// The receiving side of a web page's own sound: the page sound script gathers everything the page
// plays and sends it as web messages beginning with U+0001 "kelm-audio:" ("ready:<nonce>",
// "pcm:<base64 of 16-bit little-endian stereo>", "log:<text>"), or, once the program has handed
// the page a shared buffer, writes it into that buffer's ring, which a reader thread empties
// every 5 ms. Either way the frames end in the input's audio ring.
#pragma once

#include "platform/webhost.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace kelm::audio {
class AudioRing;
}

namespace kelm::media {

// The shared buffer: a 64-byte header of sixteen little-endian 32-bit words (word 1 counts the
// frames the page has written, modulo 2^32), then a ring of 48000 stereo float frames.
inline constexpr int kPageAudioRingFrames = 48000;
inline constexpr int kPageAudioHeaderBytes = 64;
inline constexpr qint64 kPageAudioBufferBytes = kPageAudioHeaderBytes + qint64(kPageAudioRingFrames) * 8;

// U+0001 followed by "kelm-audio:".
QString pageAudioPrefix();
// The additional data posted with the shared buffer, compact JSON with the members in this order.
QString pageAudioBufferData(const QString &nonce);
// Little-endian signed 16-bit samples to floats (sample / 32768); a trailing odd byte is ignored.
std::vector<float> decodePagePcm(const QByteArray &pcm);
// The page sound script ":/browser/page-audio.js" as text; empty when the resource is missing.
QString pageAudioScript();

class BrowserPageAudio : public QObject
{
public:
    // How the receiver asks the page host for shared memory: create gives null when the host has
    // none (the page then keeps sending messages); release frees a buffer made by create.
    struct SharedBuffers
    {
        std::function<void *(qint64 size, const QString &additionalDataJson, bool writable)> create;
        std::function<void(void *memory)> release;
    };

    // State shared with the reader thread; poll() is one pass of it.
    struct Reader
    {
        QMutex mutex;
        void *buffer = nullptr;     // guarded by mutex, like primed, readPosition and scratch
        bool primed = false;        // readPosition belongs to this buffer
        quint32 readPosition = 0;   // the page's frame count up to which frames were copied
        std::shared_ptr<audio::AudioRing> ring;
        std::atomic<bool> stop{false};
        std::thread thread;
        std::vector<float> scratch;

        void poll();
    };

    // Who empties a shared buffer: the reader thread (started with the first buffer), or the
    // caller through reader().poll() (tests). Only one may poll.
    enum class Reading { Thread, ByCaller };

    // GUI thread. The ring may be null (no audio engine): frames are then read and discarded.
    BrowserPageAudio(SharedBuffers buffers, std::shared_ptr<audio::AudioRing> ring, QObject *parent,
                     Reading reading = Reading::Thread);
    // Stops and joins the reader thread. The last buffer is left to the host, which frees all its
    // buffers when it goes.
    ~BrowserPageAudio() override;

    // GUI thread. False when the message is not one of the page sound's (the caller passes it
    // on); true when it was, whether it was used or dropped as malformed.
    bool handleMessage(const QString &message);

    // The reader state, for the tests of the buffer path.
    Reader &reader() { return *m_reader; }

private:
    void takeBuffer(const QString &nonce);
    void startReader();

    SharedBuffers m_buffers;
    Reading m_reading;
    std::shared_ptr<audio::AudioRing> m_ring;
    std::shared_ptr<Reader> m_reader;
    platform::LogRateLimit m_logLimit;
};

} // namespace kelm::media
