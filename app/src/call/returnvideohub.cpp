/*
 * Takes program and route frames on the GUI thread, thins and scales them, and copies them into
 * buffers that pages read. A subscription becomes a text key: the first one for a key opens a
 * stream with one frame sink, later ones join it, and the last to leave removes both. Each sink
 * calls takeFrame(), which drops frames by step and while the stream is busy, then gives a
 * ScaleJob the picture and a list of targets. The job runs returnPicture() once and
 * writeVideoTarget() per target. writeAudioTarget() stands apart and uses neither streams nor the
 * pool.
 */
#include "call/returnvideohub.h"

#include "call/callprotocol.h"
#include "render/outputframes.h"

#include <QDateTime>
#include <QMetaObject>
#include <QRunnable>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace kelm::call {

namespace {

void putWord(uchar *at, quint32 value)
{
    qToLittleEndian<quint32>(value, at);
}

// Holds shares of the targets and the busy flag, not a pointer to the stream, because
// unsubscribe() may erase the stream while the job runs.
class ScaleJob : public QRunnable
{
public:
    ScaleJob(QImage picture, QSize size, QList<std::shared_ptr<VideoTarget>> targets,
             std::shared_ptr<std::atomic<bool>> busy)
        : m_picture(std::move(picture)), m_size(size), m_targets(std::move(targets)), m_busy(std::move(busy))
    {
    }

    void run() override
    {
        QImage picture = returnPicture(m_picture, m_size);
        // Gives up the source once it is scaled. If returnPicture() handed the same pixels back,
        // picture is now the job's one reference to them.
        m_picture = QImage();
        // The targets share one picture, so a single target asking for the stamp puts it into the
        // frames of all of them.
        bool stamp = false;
        for (const std::shared_ptr<VideoTarget> &target : m_targets) {
            QMutexLocker lock(&target->mutex);
            stamp = stamp || target->stamp;
        }
        if (stamp)
            stampTime(picture, QDateTime::currentMSecsSinceEpoch());
        for (const std::shared_ptr<VideoTarget> &target : m_targets)
            writeVideoTarget(picture, target.get());
        // Cleared after the last write, so a stream has at most one job at work and its frames
        // reach a target in order.
        m_busy->store(false);
    }

private:
    QImage m_picture;
    QSize m_size;
    QList<std::shared_ptr<VideoTarget>> m_targets;
    std::shared_ptr<std::atomic<bool>> m_busy;
};

} // namespace


QImage returnPicture(const QImage &picture, QSize size)
{
    QImage result = picture.size() == size ? picture
                                           : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The premultiplied form passes unconverted; for opaque pixels both formats hold the same
    // bytes.
    if (result.format() != QImage::Format_RGBA8888 && result.format() != QImage::Format_RGBA8888_Premultiplied)
        result.convertTo(QImage::Format_RGBA8888);
    return result;
}

void writeVideoTarget(const QImage &picture, VideoTarget *target)
{
    if (!target)
        return;
    QMutexLocker lock(&target->mutex);
    if (!target->buffer || picture.isNull() || picture.width() > target->maxWidth
        || picture.height() > target->maxHeight)
        return;
    const int slot = target->nextSlot;
    // Slots go 0, 1, 2, 0, so a finished frame stays untouched during the next two writes.
    target->nextSlot = (slot + 1) % kReturnVideoSlots;
    const quint32 sequence = ++target->sequence;
    // Offsets come from the maximum size, not the picture's, so slots stay put when smaller
    // pictures arrive.
    uchar *header = target->buffer + videoSlotOffset(target->maxWidth, target->maxHeight, slot);
    uchar *pixels = header + 16;
    const int rowBytes = picture.width() * 4;
    // Rows are stored without padding: 640 pixels take 2560 bytes. A picture with longer scan
    // lines has to be copied row by row.
    if (picture.bytesPerLine() == rowBytes) {
        std::memcpy(pixels, picture.constBits(), size_t(rowBytes) * picture.height());
    } else {
        for (int y = 0; y < picture.height(); ++y)
            std::memcpy(pixels + qint64(y) * rowBytes, picture.constScanLine(y), size_t(rowBytes));
    }
    putWord(header + 4, quint32(picture.width()));
    putWord(header + 8, quint32(picture.height()));
    putWord(header + 12, quint32(rowBytes));
    // The sequence last: a reader that finds its number sees a whole frame.
    putWord(header, sequence);
    if (target->receiver && target->notify) {
        // Copied under the lock, so the queued call does not touch the target later. With the
        // receiver as context, Qt drops the call if that object is destroyed first.
        auto notify = target->notify;
        const int width = picture.width();
        const int height = picture.height();
        QMetaObject::invokeMethod(
            target->receiver.data(), [notify, slot, sequence, width, height] { notify(slot, sequence, width, height); },
            Qt::QueuedConnection);
    }
}

void writeAudioTarget(AudioTarget *target, const float *frames, int count)
{
    if (!target || !frames)
        return;
    QMutexLocker lock(&target->mutex);
    if (!target->buffer || count <= 0)
        return;
    // The counter lives in the buffer and counts frames written, not a ring position.
    const quint32 written = qFromLittleEndian<quint32>(target->buffer + 4);
    auto *ring = reinterpret_cast<float *>(target->buffer + kReturnBufferHeaderBytes);
    for (int i = 0; i < count; ++i) {
        // With 47999 written and a count of 2, the frames land at positions 47999 and 0.
        const quint32 position = (written + quint32(i)) % quint32(kReturnAudioFrames);
        ring[2 * position] = frames[2 * i];
        ring[2 * position + 1] = frames[2 * i + 1];
    }
    // Moved on only after the samples are in place, so the counter does not announce frames still
    // being copied.
    putWord(target->buffer + 4, written + quint32(count));
}

ReturnVideoHub::ReturnVideoHub(OutputFrames *frames, double fps, QObject *parent) : QObject(parent), m_frames(frames)
{
    m_pool.setMaxThreadCount(2);
    // Picks the whole step that brings the rate nearest to 30: 60 fps gives step 2 and 30 per
    // second, 50 gives 2 and 25, 25 gives 1 and 25.
    m_defaultStep = std::max(1, int(std::lround(fps / 30.0)));
    m_returnRate = fps / m_defaultStep;
}

// The sinks capture this, so they must go before anything else is torn down; after that no new job
// can start.
ReturnVideoHub::~ReturnVideoHub()
{
    if (m_frames) {
        for (const Stream &stream : std::as_const(m_streams))
            m_frames->removeProgramSink(stream.sinkId);
    }
    // No job may outlive the pictures and targets it was given a share of, nor the pool.
    m_pool.waitForDone();
}

int ReturnVideoHub::subscribe(int output, QSize size, std::shared_ptr<VideoTarget> target)
{
    if (!m_frames || output < 1 || output > 4 || size.isEmpty() || !target)
        return 0;
    const QString key = QStringLiteral("%1/%2x%3").arg(output).arg(size.width()).arg(size.height());
    if (!m_streams.contains(key))
        openStream(key, output, size, 0, m_frames->addProgramSink(output, sinkFor(key)));
    return addSubscription(key, std::move(target));
}

int ReturnVideoHub::subscribeRoute(const OutputRoute &route, QSize size, double rate,
                                   std::shared_ptr<VideoTarget> target)
{
    if (!m_frames || size.isEmpty() || !target)
        return 0;
    const double masterRate = m_defaultStep * m_returnRate;
    // Rounds up so the result does not exceed the wanted rate: 60 fps at rate 25 gives step 3, so
    // 20 per second. The 0.01 keeps a ratio a hair above 2 from becoming 3. The step is part of
    // the key, so different rates get separate streams.
    const int step = std::max(1, int(std::ceil(masterRate / std::max(rate, 1.0) - 0.01)));
    const QString key = QStringLiteral("route/%1.%2/%3/%4/%5x%6/%7")
                            .arg(route.source)
                            .arg(route.mix)
                            .arg(route.input.toString(QUuid::WithoutBraces))
                            .arg(route.overlays)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(step);
    if (!m_streams.contains(key))
        openStream(key, 1, size, step, m_frames->addRouteSink(route, sinkFor(key)));
    return addSubscription(key, std::move(target));
}

// Captures the key, not a reference to the Stream, since changes to the hash can move or erase its
// entries. takeFrame() ignores a key it does not find.
std::function<void(const CpuFrame &)> ReturnVideoHub::sinkFor(const QString &key)
{
    return [this, key](const CpuFrame &frame) { takeFrame(key, frame.image); };
}

void ReturnVideoHub::openStream(const QString &key, int output, QSize size, int step, int sinkId)
{
    Stream stream;
    stream.output = output;
    stream.size = size;
    stream.step = step;
    stream.sinkId = sinkId;
    stream.busy = std::make_shared<std::atomic<bool>>(false);
    m_streams.insert(key, stream);
}

// The stream must exist already: operator[] would otherwise create one with no sink and no busy
// flag.
int ReturnVideoHub::addSubscription(const QString &key, std::shared_ptr<VideoTarget> target)
{
    const int id = m_nextId++;
    m_streams[key].subscribers.insert(id, std::move(target));
    m_keys.insert(id, key);
    return id;
}

void ReturnVideoHub::unsubscribe(int id)
{
    // An unknown id yields an empty key, which no stream has, so the lookup below ends the call.
    const QString key = m_keys.take(id);
    const auto stream = m_streams.find(key);
    if (stream == m_streams.end())
        return;
    stream->subscribers.remove(id);
    if (!stream->subscribers.isEmpty())
        return;
    if (m_frames)
        m_frames->removeProgramSink(stream->sinkId);
    m_streams.erase(stream);
}

void ReturnVideoHub::takeFrame(const QString &key, const QImage &picture)
{
    const auto stream = m_streams.find(key);
    if (stream == m_streams.end() || picture.isNull())
        return;
    const int step = stream->step > 0 ? stream->step : m_defaultStep;
    // Counted before any drop, so the rhythm holds: with step 2 frames 0, 2 and 4 are candidates,
    // and if 2 is skipped as busy the next is 4, not 3.
    const quint64 n = stream->frameCount++;
    if (n % quint64(step) != 0)
        return;
    // A stream whose last frame is still being scaled skips this one: nothing queues up.
    if (stream->busy->exchange(true))
        return;
    // A snapshot, since the subscriber table belongs to the GUI thread. A page that unsubscribes
    // now can still receive this one frame.
    QList<std::shared_ptr<VideoTarget>> targets;
    targets.reserve(stream->subscribers.size());
    for (const std::shared_ptr<VideoTarget> &target : std::as_const(stream->subscribers))
        targets.append(target);
    // A shared copy: the compositor paints each frame into a picture nobody else holds, so the
    // job's reference keeps these pixels as they are without a deep copy on the GUI thread.
    auto *job = new ScaleJob(picture, stream->size, std::move(targets), stream->busy);
    job->setAutoDelete(true);
    m_pool.start(job, 0);
}

} // namespace kelm::call
