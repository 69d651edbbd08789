/*
 * Delays the program picture through a store of JPEGs keyed by frame time, shared between the
 * frame callback and tasks on the thread pool. A program frame reaching takeProgramFrame can start
 * an encodeTask for itself and a decodeTask for an older stored frame, whose picture goes to the
 * cache. The tasks hold the State by shared pointer and never touch the source, so they may
 * outlast it. One mutex covers the store and another covers publishing, and no code here holds
 * both. An encoder that finds the store too big sets overLimit, and the next program frame shows
 * the refusal.
 */
#include "media/videodelaysource.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"
#include "render/cpuframe.h"
#include "render/mediacache.h"
#include "render/renderengine.h"
#include "platform/threadguard.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QThreadPool>

#include <atomic>
#include <map>

namespace kelm::media {

namespace {

constexpr int kJpegQuality = 85;
constexpr qint64 kNsPerSecond = 1000000000LL;

// A picture of another size than the announced one is scaled to it, so nothing downstream
// reads past the size it was told.
QImage toAnnounced(QImage picture, QSize announced)
{
    if (announced.isValid() && !announced.isEmpty() && picture.size() != announced)
        return picture.scaled(announced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace

// cache, key, size and maxBytes are set in the constructor before the sink is added and do not
// change afterwards, so tasks read them without a lock.
struct VideoDelaySource::State
{
    QMutex mutex; // guards the fields up to lastShownNs
    std::map<qint64, QByteArray> frames; // frame time in ns -> JPEG
    qint64 bytes = 0;                    // of all stored JPEGs
    qint64 lastShownNs = -1;             // time of the stored frame last handed to decoding
    bool overLimit = false;              // the store outgrew the cap within the delay; emptied
    double bytesPerSecond = 0.0;         // what the store held per second of program then

    QMutex publishMutex; // publishing against the source going away; guards lastPublished
    quint64 lastPublished = 0;

    std::atomic<int> pendingEncodes{0};
    std::atomic<bool> alive{true};
    std::atomic<quint64> decodeSerial{0};
    PictureSink *cache = nullptr;
    QUuid key;
    QSize size;          // the announced program size
    qint64 maxBytes = 0; // cap of the store
};

namespace {

void encodeTask(const std::shared_ptr<VideoDelaySource::State> &state, const QImage &picture, qint64 timeNs,
                qint64 windowNs)
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        toAnnounced(picture, state->size).convertToFormat(QImage::Format_RGB888).save(&buffer, "JPG", kJpegQuality);
    }
    if (!jpeg.isEmpty()) {
        QMutexLocker lock(&state->mutex);
        if (!state->overLimit) {
            // A second frame with the same time replaces the first, and only the size difference
            // is added: 300 KB replaced by 320 KB adds 20 KB. A new entry starts empty, so its
            // whole size counts.
            auto [at, inserted] = state->frames.try_emplace(timeNs);
            state->bytes += jpeg.size() - at->second.size();
            at->second = std::move(jpeg);
            // Counts back from this task's own frame: with a 20 s delay the window is 20.125 s, so
            // a frame at 30 s drops what is older than 9.875 s.
            while (!state->frames.empty() && state->frames.begin()->first < timeNs - windowNs) {
                state->bytes -= state->frames.begin()->second.size();
                state->frames.erase(state->frames.begin());
            }
            if (state->bytes > state->maxBytes) {
                // Trimming to the delay is not enough: the delay does not fit in memory.
                const qint64 spanNs = state->frames.rbegin()->first - state->frames.begin()->first;
                // For example, 1,080,000,000 bytes over 12 s give 90,000,000 bytes per second, and
                // showRefusal then reports that 11 s fit in 1 GiB. A single frame has no span and
                // gives 0.
                state->bytesPerSecond = spanNs > 0 ? double(state->bytes) * kNsPerSecond / double(spanNs) : 0.0;
                state->frames.clear();
                state->bytes = 0;
                // Encodes still running see this flag and drop their pictures, so the store stays
                // empty until applyDelay clears it.
                state->overLimit = true;
            }
        }
    }
    --state->pendingEncodes;
}

void decodeTask(const std::shared_ptr<VideoDelaySource::State> &state, const QByteArray &jpeg, quint64 serial)
{
    QImage picture = QImage::fromData(jpeg, "JPG");
    if (picture.isNull() || !state->alive)
        return;
    picture = toAnnounced(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), state->size);
    // Held through setImage: the destructor takes the same lock to clear alive, so once it has
    // done that no picture of this source can follow.
    QMutexLocker lock(&state->publishMutex);
    // A slower decode of an earlier request must not replace a later picture.
    if (!state->alive || serial <= state->lastPublished || !state->cache)
        return;
    state->lastPublished = serial;
    state->cache->setImage(state->key, picture);
}

} // namespace

VideoDelaySource::VideoDelaySource(const InputItem &item, const MediaContext &context, QObject *parent,
                                   RenderEngine *renderEngine, qint64 maxStoredBytes)
    : ExtraSource(item, context, parent), m_renderEngine(renderEngine), m_state(std::make_shared<State>())
{
    m_state->cache = context.pictures;
    m_state->key = key();
    m_state->size = context.outputSize;
    m_state->maxBytes = std::max<qint64>(maxStoredBytes, 1);
    m_delayNs = qint64(std::max(item.media.delaySeconds, 0)) * kNsPerSecond;
    m_recording = item.media.delayRecording;
    if (!m_renderEngine) {
        setStatusText(tr("렌더러가 없어 비디오 지연을 시작할 수 없습니다"));
        return;
    }
    // Added last, because takeProgramFrame needs the state and the delay filled in as soon as a
    // frame arrives.
    m_sinkId = m_renderEngine->addSink([this](const CpuFrame &frame) { takeProgramFrame(frame); });
}

VideoDelaySource::~VideoDelaySource()
{
    if (m_renderEngine && m_sinkId > 0)
        m_renderEngine->removeSink(m_sinkId);
    {
        QMutexLocker lock(&m_state->publishMutex);
        m_state->alive = false;
    }
    m_state.reset(); // running tasks keep the state until they finish, and publish nothing
}

void VideoDelaySource::applyItem(const InputItem &item)
{
    m_recording = item.media.delayRecording;
    const qint64 delayNs = qint64(std::max(item.media.delaySeconds, 0)) * kNsPerSecond;
    // Other edits of the item leave the store and a shown refusal as they are.
    if (delayNs != m_delayNs)
        applyDelay(delayNs);
}

// A new delay gets a new chance after a refusal.
void VideoDelaySource::applyDelay(qint64 delayNs)
{
    m_delayNs = delayNs;
    {
        QMutexLocker lock(&m_state->mutex);
        m_state->overLimit = false;
    }
    // Clears the text only if showRefusal set it, so the message about the missing renderer stays.
    if (m_refusalShown) {
        m_refusalShown = false;
        setStatusText(QString());
    }
}

void VideoDelaySource::showRefusal()
{
    double bytesPerSecond = 0.0;
    {
        QMutexLocker lock(&m_state->mutex);
        bytesPerSecond = m_state->bytesPerSecond;
    }
    m_refusalShown = true;
    const qint64 limitMiB = m_state->maxBytes >> 20;
    const int fits = bytesPerSecond > 0.0 ? int(double(m_state->maxBytes) / bytesPerSecond) : 0;
    const QString title = context().engine && context().engine->findInput(key())
                              ? context().engine->findInput(key())->title
                              : key().toString(QUuid::WithoutBraces);
    qCWarning(lcMedia).noquote() << QStringLiteral("Video Delay input %1: a delay of %2 s needs more than %3 MiB; about %4 s fit")
                                        .arg(title)
                                        .arg(m_delayNs / kNsPerSecond)
                                        .arg(limitMiB)
                                        .arg(fits);
    setStatusText(tr("지연 %1초는 메모리 한도(%2 MiB)를 넘어 쓸 수 없습니다. 약 %3초 이하로 줄이세요")
                      .arg(m_delayNs / kNsPerSecond)
                      .arg(limitMiB)
                      .arg(fits));
}

void VideoDelaySource::takeProgramFrame(const CpuFrame &frame)
{
    bool overLimit = false;
    {
        QMutexLocker lock(&m_state->mutex);
        overLimit = m_state->overLimit;
    }
    if (overLimit) {
        if (!m_refusalShown)
            showRefusal();
        return;
    }
    // When all encode slots are taken the frame is skipped, not queued, so a slow encoder costs
    // frame rate instead of memory.
    if (m_recording && !frame.image.isNull() && m_state->pendingEncodes.load() < kMaxEncodes) {
        ++m_state->pendingEncodes;
        QThreadPool::globalInstance()->start(platform::guarded(
            lcMedia(), "video delay encoder",
            [state = m_state, picture = frame.image.copy(), t = frame.timeNs, window = m_delayNs + kKeepExtraNs] {
                encodeTask(state, picture, t, window);
            }));
    }
    const qint64 wanted = frame.timeNs - m_delayNs;
    QByteArray jpeg;
    {
        QMutexLocker lock(&m_state->mutex);
        // Finds the newest frame not later than wanted: at 30 s with a 20 s delay wanted is 10 s,
        // and of 9.98, 10.00 and 10.02 s the step back lands on 10.00.
        auto at = m_state->frames.upper_bound(wanted);
        if (at == m_state->frames.begin())
            return; // nothing old enough yet: the input keeps its last picture
        --at;
        // The same stored frame again, as when recording is off and the newest one has been
        // reached, needs no second decode.
        if (at->first == m_state->lastShownNs)
            return;
        m_state->lastShownNs = at->first;
        // The byte array shares its data, so the JPEG stays valid even if an encoder trims the
        // entry during decoding.
        jpeg = at->second;
    }
    const quint64 serial = ++m_state->decodeSerial;
    QThreadPool::globalInstance()->start(platform::guarded(
        lcMedia(), "video delay decoder", [state = m_state, jpeg, serial] { decodeTask(state, jpeg, serial); }));
}

int VideoDelaySource::storedFrames() const
{
    QMutexLocker lock(&m_state->mutex);
    return int(m_state->frames.size());
}

qint64 VideoDelaySource::storedBytes() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->bytes;
}

MediaSource *createVideoDelaySource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new VideoDelaySource(item, setup.context, parent, setup.renderEngine);
}

} // namespace kelm::media
