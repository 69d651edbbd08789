/*
 * Plays a list of image files as a film, moving on by at most one picture per frameTick. Pool
 * threads decode a window of upcoming files into a shared, mutex-guarded cache; frameTick
 * publishes from it, asks for more and trims what lies outside the window. A picture not yet
 * decoded holds the sequence where it is instead of being skipped. Position and duration are
 * picture indexes, not times.
 */
#include "media/imagesequencesource.h"

#include "core/engine.h"
#include "media/sourcepictures.h"
#include "media/ffmpeg/medialog.h"
#include "platform/threadguard.h"

#include <QThreadPool>
#include <algorithm>

namespace kelm::media {
namespace {

constexpr int kPrefetch = 12;
// A trim leaves at most 25 pictures, so about 23 more can arrive before the next. kKeepAhead must
// not fall below kPrefetch, or a trim would drop pictures just loaded ahead.
constexpr int kTrimAbove = 48;
constexpr int kKeepAhead = 24; // the current picture and this many after it survive a trim

// With 10 files -3 gives 0 and 12 gives 9; an empty list gives 0. Clamping precedes the narrowing
// to int.
int clampIndex(qint64 index, int count)
{
    return int(std::clamp<qint64>(index, 0, std::max(count - 1, 0)));
}

} // namespace

ImageSequenceSource::ImageSequenceSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : ExtraSource(item, context, parent), m_state(std::make_shared<State>())
{
    // The loaders read files and outputSize without the mutex, so both must be set before the
    // first prefetch and stay unchanged.
    m_state->files = item.listItems;
    m_state->outputSize = context.outputSize;
    m_current = clampIndex(item.position, int(m_state->files.size()));
    prefetch(m_current, kPrefetch);
}

int ImageSequenceSource::cachedPictures() const
{
    QMutexLocker locker(&m_state->mutex);
    return int(m_state->frames.size());
}

void ImageSequenceSource::prefetch(int first, int count)
{
    const int n = int(m_state->files.size());
    if (count <= 0 || n == 0)
        return;
    for (int i = 0; i < count; ++i) {
        // The window wraps round the end whether or not the input loops.
        const int index = int((qint64(first) + i) % n);
        {
            QMutexLocker locker(&m_state->mutex);
            // Test and mark share one lock, so an index is not queued twice. With 10 files, 12
            // from index 8 runs 8, 9, 0 to 7, then meets 8 and 9 again and skips them.
            if (m_state->frames.contains(index) || m_state->pending.contains(index))
                continue;
            m_state->pending.insert(index);
        }
        // The task holds its own reference to the state, which keeps it alive if the source is
        // deleted meanwhile.
        QThreadPool::globalInstance()->start(platform::guarded(
            lcMedia(), "image sequence loader", [state = m_state, index] {
                // An unreadable file gives the transparent picture, shown in its turn.
                const QImage decoded = loadScaledPicture(state->files.at(index), state->outputSize);
                QMutexLocker locker(&state->mutex);
                state->frames.insert(index, decoded);
                state->pending.remove(index);
            }));
    }
}

QImage ImageSequenceSource::picture(int index) const
{
    QMutexLocker locker(&m_state->mutex);
    return m_state->frames.value(index);
}

void ImageSequenceSource::trim(int current)
{
    const int n = int(m_state->files.size());
    QMutexLocker locker(&m_state->mutex);
    if (m_state->frames.size() <= kTrimAbove)
        return;
    // Distance is counted forwards round the end: with 100 files and current 95, index 3 is 8
    // ahead and stays, while 94 is 99 ahead and goes.
    m_state->frames.removeIf(
        [current, n](const QHash<int, QImage>::iterator &it) { return (it.key() - current + n) % n > kKeepAhead; });
}

void ImageSequenceSource::report(int position) const
{
    if (Engine *engine = context().engine)
        engine->reportMediaPosition(key(), position, std::max<qint64>(m_state->files.size() - 1, 0));
}

void ImageSequenceSource::frameTick(const InputItem &item)
{
    const int n = int(m_state->files.size());
    if (n == 0)
        return;
    // m_current differs from m_shown while a picture is still awaited, after a seek for instance;
    // advancing then would skip it.
    if (item.playing && m_current == m_shown) {
        int next = m_current + 1;
        if (next >= n) {
            if (!item.loop) {
                report(n - 1);
                if (Engine *engine = context().engine)
                    engine->onMediaCompleted(key());
                return;
            }
            next = 0;
        }
        // m_current stays put, so the old picture remains and the next tick tries again.
        if (picture(next).isNull()) {
            prefetch(next, kPrefetch);
            return;
        }
        m_current = next;
    }
    // Also reached while paused, so a seek shows its picture without playing.
    if (m_current != m_shown) {
        const QImage shown = picture(m_current);
        if (shown.isNull()) {
            prefetch(m_current, kPrefetch);
            return;
        }
        publishPicture(*this, shown);
        m_shown = m_current;
        report(m_current);
    }
    prefetch(m_current + 1, kPrefetch);
    trim(m_current);
}

void ImageSequenceSource::seek(qint64 position)
{
    // -1 matches no index, so even a seek to the picture already on show publishes and reports it
    // again.
    m_shown = -1;
    m_current = clampIndex(position, int(m_state->files.size()));
    prefetch(m_current, kPrefetch);
}

MediaSource *createImageSequenceSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new ImageSequenceSource(item, setup.context, parent);
}

} // namespace kelm::media
