// The return pictures of call pages: one stream per program output (or route) and size, each
// taken frame scaled once on a pool of two threads and written into the video target of every
// page that watches that stream. The tables are used on the GUI thread only (the frame sinks are
// called there too); the pool's jobs touch only what they own and the targets under their mutexes.
#pragma once

#include "core/outputstate.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

namespace kelm {
class OutputFrames;
struct CpuFrame;
}

namespace kelm::call {

inline constexpr int kReturnVideoSlots = 3;
inline constexpr int kReturnAudioFrames = 48000;
inline constexpr int kReturnBufferHeaderBytes = 64;
inline constexpr qint64 kReturnAudioBufferBytes = kReturnBufferHeaderBytes + qint64(kReturnAudioFrames) * 2 * 4;

// A page's return-video buffer: a 64-byte header the owner writes, then three slots, each a
// 16-byte header (sequence, width, height, stride; little-endian 32-bit) and RGBA rows packed
// at the picture's own width. Every field and the buffer's bytes are guarded by mutex.
struct VideoTarget
{
    QMutex mutex;
    uchar *buffer = nullptr; // null while detached: writers then write nothing
    int maxWidth = 0;
    int maxHeight = 0;
    int nextSlot = 0;
    quint32 sequence = 0; // frames written; runs on across buffers
    bool stamp = false;   // paint the time code into the frames of this target
    QPointer<QObject> receiver;
    // Queued to the receiver's thread after every written frame.
    std::function<void(int slot, quint32 sequence, int width, int height)> notify;
};

// A page's return-sound buffer: a 64-byte header (word 1 the write counter, word 2 the capacity)
// and a ring of 48000 stereo float frames. Guarded by mutex like the video target.
struct AudioTarget
{
    QMutex mutex;
    uchar *buffer = nullptr;
};

// Writes one RGBA8888 picture into the next slot; a picture larger than the slots, or a
// detached target, changes nothing.
void writeVideoTarget(const QImage &picture, VideoTarget *target);
// Appends count interleaved stereo frames at the write counter (wrapping at 48000).
void writeAudioTarget(AudioTarget *target, const float *frames, int count);
// The picture scaled to exactly size (aspect ignored, smooth filtering) as RGBA8888; one already
// at that size in RGBA8888 or its premultiplied form is returned as it is.
QImage returnPicture(const QImage &picture, QSize size);

class ReturnVideoHub : public QObject
{
    Q_OBJECT
public:
    // frames may be null: nothing can be subscribed then. fps is the master frame rate.
    ReturnVideoHub(OutputFrames *frames, double fps, QObject *parent = nullptr);
    // Removes the sinks, then waits for every running job.
    ~ReturnVideoHub() override;

    // A subscription id (1 or more), or 0 for no frames, an output outside 1..4 or an empty size.
    int subscribe(int output, QSize size, std::shared_ptr<VideoTarget> target);
    // The same for any picture a route describes, thinned to about `rate` frames per second.
    int subscribeRoute(const OutputRoute &route, QSize size, double rate, std::shared_ptr<VideoTarget> target);
    // Unknown ids and 0 do nothing.
    void unsubscribe(int id);

    int defaultStep() const { return m_defaultStep; }
    double returnRate() const { return m_returnRate; }
    int streamCount() const { return int(m_streams.size()); }
    // What a frame sink of a stream calls; public for the tests and the benchmark.
    void takeFrame(const QString &key, const QImage &picture);
    // Waits for every job of the pool (tests and the benchmark).
    void waitForJobs() { m_pool.waitForDone(); }

private:
    struct Stream
    {
        int output = 1;
        QSize size;
        int step = 0; // 0: the hub's default step
        int sinkId = 0;
        quint64 frameCount = 0;
        std::shared_ptr<std::atomic<bool>> busy;
        QHash<int, std::shared_ptr<VideoTarget>> subscribers;
    };

    std::function<void(const CpuFrame &)> sinkFor(const QString &key);
    void openStream(const QString &key, int output, QSize size, int step, int sinkId);
    int addSubscription(const QString &key, std::shared_ptr<VideoTarget> target);

    OutputFrames *m_frames;
    QThreadPool m_pool;
    int m_defaultStep = 1;
    double m_returnRate = 30.0;
    QHash<QString, Stream> m_streams;
    QHash<int, QString> m_keys;
    int m_nextId = 1;
};

} // namespace kelm::call
