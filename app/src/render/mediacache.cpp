/*
 * Holds the current picture of every input and published graphic in m_entries, with its serial,
 * thumbnails and dirty region. Sources park pictures and frames in the pending maps under m_mutex;
 * update() swaps those maps out and moves their contents into the entries, which are used without
 * a lock and so belong to the cache's own thread. Decoding of stills, makers' full drawings and
 * conversions on demand run on the thread pool, and their results come back as queued calls that
 * check whether they still apply. Readers compare entrySerial to see that an entry changed.
 */
#include "render/mediacache.h"

#include "core/controlinterfaces.h"

#include "core/engine.h"
#include "core/enginemodule.h"
#include "render/video/rawpicture.h"
#include "render/video/solidpicture.h"
#include "titles/colourbars.h"
#include "render/renderlog.h"
#include "platform/threadguard.h"

#include <QImageReader>
#include <QMutexLocker>
#include <QPainter>
#include <QSet>
#include <QThreadPool>

namespace kelm {

namespace {

struct CachePictureResult
{
    QImage image;
    QRectF content = QRectF(0, 0, 1, 1);
    bool missing = false;
};

// A still image fitted into the output size, centred between transparent bars; no picture when
// the file cannot be read.
CachePictureResult cacheDecodeStill(const QString &path, QSize outputSize)
{
    CachePictureResult result;
    QImageReader reader(path);
    // Must come before read(): it applies the orientation stored in the file, so the fitted size
    // is that of the upright picture.
    reader.setAutoTransform(true);
    const QImage read = reader.read();
    if (read.isNull()) {
        result.missing = true;
        return result;
    }
    result.image = QImage(outputSize, QImage::Format_ARGB32_Premultiplied);
    result.image.fill(Qt::transparent);
    const QImage fitted = read.scaled(outputSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int W = outputSize.width(), H = outputSize.height();
    const int x = (W - fitted.width()) / 2, y = (H - fitted.height()) / 2;
    QPainter painter(&result.image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, fitted);
    painter.end();
    // Fractions of the output, not pixels. A 4000 x 3000 photo in a 1920 x 1080 output becomes
    // 1440 x 1080 at x = 240, which gives (0.125, 0, 0.75, 1).
    result.content = QRectF(double(x) / W, double(y) / H, double(fitted.width()) / W, double(fitted.height()) / H);
    return result;
}

// A YUV frame converted and, when larger than the output, shrunk into it once.
QImage cacheConvertFrame(const RawFrame &frame, QImage *reuse, QSize outputSize)
{
    QImage picture = video::pictureFromRawFrame(frame, reuse);
    // boundedTo leaves the size alone only when both sides fit. With a 1920 x 1080 output, 1280 x
    // 720 is kept and not enlarged, while 3840 x 2160 becomes 1920 x 1080.
    const QSize fitted = frame.size.boundedTo(outputSize) == frame.size
                             ? frame.size
                             : frame.size.scaled(outputSize, Qt::KeepAspectRatio);
    if (picture.size() != fitted && !fitted.isEmpty())
        picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_RGB32);
    return picture;
}

} // namespace

MediaCache::MediaCache(Engine &engine, QSize outputSize, QObject *parent)
    : QObject(parent), m_engine(engine), m_outputSize(outputSize), m_work(std::make_shared<GraphicWork>())
{
    // The makers have to be registered before the first syncInputs(), which looks them up to
    // decide how each input is drawn.
    for (const auto &module : engine.modules())
        module->registerInputPictures(m_makers);
    connect(&engine, &Engine::inputsChanged, this, &MediaCache::syncInputs);
    syncInputs();
    // The analyses read proportions of a picture: a flat stand-in is expanded only to a small
    // picture of the output's shape, never to a full-size one on the GUI thread.
    m_pictures.picture = [this](const QUuid &key) {
        const QSize solid = solidSize(key);
        if (solid.isEmpty())
            return QImage(image(key));
        const bool large = solid.width() > 256 || solid.height() > 256;
        return video::expandSolid(image(key), large ? solid.scaled(256, 256, Qt::KeepAspectRatio) : solid);
    };
    m_engine.services().provide<InputPictures>(&m_pictures);
}

// Pool jobs hold a plain pointer to this object, so it has to outlive them: the wait lasts until
// each has posted its result and counted itself off. Results still queued by then are discarded by
// Qt together with the receiver.
MediaCache::~MediaCache()
{
    m_engine.services().withdraw<InputPictures>(&m_pictures);
    QMutexLocker locker(&m_work->mutex);
    while (m_work->pending > 0)
        m_work->condition.wait(&m_work->mutex);
}

// The newest call wins: whatever else was parked for the key is removed, so update() finds one
// kind of content for it. Without a region the picture counts as changed all over.
void MediaCache::setImage(const QUuid &key, const QImage &picture)
{
    QMutexLocker locker(&m_mutex);
    m_pendingImages.insert(key, picture);
    m_pendingRegions.remove(key);
    m_pendingFrames.remove(key);
    m_pendingRaw.remove(key);
}

void MediaCache::setGpuPlanePath(bool on)
{
    m_gpuPlanes = on;
}

// Planes are kept beside or instead of the picture only for NV12 and I420 frames that fit the
// output; a larger frame goes through the CPU, which shrinks it.
bool MediaCache::keepsPlanes(const RawFrame &frame) const
{
    return m_gpuPlanes && (frame.format == RawPixelFormat::Nv12 || frame.format == RawPixelFormat::I420)
           && frame.size.width() <= m_outputSize.width() && frame.size.height() <= m_outputSize.height();
}

// Call with m_mutex held. A frame is converted when a reader asked for the key within the last
// kDemandUpdates updates, when it is the key's first, or when the refresh is due; converting sets
// the count to 0. Were kRefreshFrames 4, one converted frame would be followed by three skipped
// ones.
bool MediaCache::skipsConversion(const QUuid &key, const RawFrame &frame)
{
    if (!keepsPlanes(frame))
        return false;
    const auto wanted = m_wanted.constFind(key);
    const auto skipped = m_skipped.find(key);
    if ((wanted != m_wanted.cend() && m_updates - wanted.value() <= kDemandUpdates) || skipped == m_skipped.end()
        || *skipped + 1 >= kRefreshFrames) {
        m_skipped.insert(key, 0);
        return false;
    }
    ++*skipped;
    return true;
}

bool MediaCache::setFrame(const QUuid &key, const RawFrame &frame)
{
    if (!frame.isValid())
        return false;
    if (!frame.isYuv()) {
        QMutexLocker locker(&m_mutex);
        m_pendingFrames.insert(key, frame); // a frame not yet taken over is dropped with its buffer
        m_pendingImages.remove(key);
        m_pendingRegions.remove(key);
        m_pendingRaw.remove(key);
        return true;
    }
    QImage reuse;
    {
        QMutexLocker locker(&m_mutex);
        if (skipsConversion(key, frame)) {
            // Only the GPU compositor draws this input: it reads the planes.
            QImage unshown = m_pendingImages.take(key);
            // A parked picture that this frame overtakes becomes the key's spare buffer, unless
            // there is one already. RGB32 is taken as the sign of a picture converted here.
            if (unshown.format() == QImage::Format_RGB32 && !m_spares.contains(key))
                m_spares.insert(key, std::move(unshown));
            m_pendingRaw.insert(key, frame);
            m_pendingRegions.remove(key);
            m_pendingFrames.remove(key);
            return true;
        }
        // The spare leaves the map under the lock, so the conversion can write to it unlocked and
        // no other call gets the same buffer.
        reuse = m_spares.take(key);
    }
    // A picture larger than the output is never drawn at its own size: it is shrunk here, once.
    QImage picture = cacheConvertFrame(frame, &reuse, m_outputSize);
    QMutexLocker locker(&m_mutex);
    ++m_converted;
    QImage &pending = m_pendingImages[key];
    // A picture converted for a frame that was never shown is the next frame's buffer.
    if (!pending.isNull() && pending.format() == QImage::Format_RGB32)
        reuse = std::move(pending);
    if (!reuse.isNull())
        m_spares.insert(key, std::move(reuse));
    pending = std::move(picture);
    // Otherwise the source's buffer goes back as this returns.
    if (keepsPlanes(frame))
        m_pendingRaw.insert(key, frame);
    else
        m_pendingRaw.remove(key);
    m_pendingRegions.remove(key);
    m_pendingFrames.remove(key);
    return true;
}

void MediaCache::recycle(const QUuid &key, QImage &&picture)
{
    // Only pictures converted here are written over; whether anyone still holds one is checked
    // when it is taken.
    if (picture.format() != QImage::Format_RGB32)
        return;
    QMutexLocker locker(&m_mutex);
    m_spares.insert(key, std::move(picture));
}

void MediaCache::setImageRegion(const QUuid &key, const QImage &picture, const QRegion &changed)
{
    QMutexLocker locker(&m_mutex);
    // While a picture waits, the entry has seen neither it nor its region, so a second call must
    // add to the region: changes in the left and then the right half leave both halves dirty. An
    // empty region stands for the whole picture.
    const bool wasPending = m_pendingImages.contains(key);
    m_pendingImages.insert(key, picture);
    m_pendingFrames.remove(key);
    m_pendingRaw.remove(key);
    if (changed.isEmpty()) {
        m_pendingRegions.remove(key);
    } else if (wasPending) {
        // A pending picture without a region is dirty as a whole and stays so.
        const auto region = m_pendingRegions.find(key);
        if (region != m_pendingRegions.end())
            *region = region->united(changed);
    } else {
        m_pendingRegions.insert(key, changed);
    }
}

void MediaCache::update()
{
    QHash<QUuid, QImage> images;
    QHash<QUuid, QRegion> regions;
    QHash<QUuid, RawFrame> frames;
    QHash<QUuid, RawFrame> raws;
    QList<QUuid> wanted;
    {
        QMutexLocker locker(&m_mutex);
        // Swapping keeps the lock short: sources can park the next pictures while this batch is
        // worked through.
        images.swap(m_pendingImages);
        regions.swap(m_pendingRegions);
        frames.swap(m_pendingFrames);
        raws.swap(m_pendingRaw);
        ++m_updates;
        // Demand lapses when no reader has asked for more than kDemandUpdates updates; keys still
        // in demand are noted so that stale pictures among them can be converted below.
        for (auto it = m_wanted.begin(); it != m_wanted.end();) {
            if (m_updates - it.value() > kDemandUpdates) {
                it = m_wanted.erase(it);
            } else {
                wanted.append(it.key());
                ++it;
            }
        }
    }
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        const auto found = m_entries.find(it.key());
        if (found != m_entries.end() && !it.value().isNull()) {
            takeSourcePicture(it.key(), found.value(), it.value(), regions.value(it.key()));
            // Taking the planes out of raws pairs them with the picture made from the same frame,
            // and equal serials record that. What is left in raws is handled by the next loop as
            // planes without a picture.
            found->raw = raws.take(it.key());
            found->rawSerial = found->raw.isValid() ? found->entrySerial : 0;
        }
    }
    // Frames left unconverted: the picture stays as it was, stale, until a CPU reader asks.
    for (auto it = raws.cbegin(); it != raws.cend(); ++it) {
        const auto found = m_entries.find(it.key());
        if (found == m_entries.end())
            continue;
        Entry &entry = found.value();
        entry.raw = it.value();
        entry.pictureStale = true;
        entry.solid = false;
        entry.contentRect = QRectF(0, 0, 1, 1);
        entry.missing = false;
        entry.dirtyBase = 0;
        entry.dirtyRegion = QRegion();
        // The serial moves on although the image does not, since a reader of the planes has
        // something new to draw. rawSerial names this frame for finishConversion().
        entry.entrySerial = ++m_serial;
        entry.rawSerial = entry.entrySerial;
    }
    // The converting flag allows one job per entry at a time. When newer planes arrive during it,
    // the entry stays stale and a later update can start the next job.
    for (const QUuid &key : std::as_const(wanted)) {
        const auto found = m_entries.find(key);
        if (found != m_entries.end() && found->pictureStale && !found->converting && found->raw.isValid())
            startConversion(key, found.value());
    }
    // Packed frames cost nothing to wrap.
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        const auto found = m_entries.find(it.key());
        if (found != m_entries.end())
            takeSourcePicture(it.key(), found.value(), video::pictureFromRawFrame(it.value()), QRegion());
    }
}

void MediaCache::takeSourcePicture(const QUuid &key, Entry &entry, const QImage &picture, const QRegion &changed)
{
    const QSize previous = entry.image.size();
    if (entry.fromSource)
        recycle(key, std::move(entry.image));
    entry.image = picture;
    entry.solid = false;
    // Pictures without an alpha channel (converted YUV frames) are opaque all over.
    entry.contentRect = picture.hasAlphaChannel() ? scanContentRect(entry.image) : QRectF(0, 0, 1, 1);
    entry.missing = false;
    entry.scaled.clear();
    // The region holds only as the step from the previous serial, between two source pictures of
    // the same size, so the base is taken before entrySerial moves on. With 41 before and 57
    // after, dirtyRegion() answers a reader who last saw 41 and gives others an empty region. Base
    // 0 allows no partial redraw.
    entry.dirtyBase = picture.size() == previous && entry.fromSource ? entry.entrySerial : 0;
    entry.dirtyRegion = changed;
    entry.fromSource = true;
    entry.entrySerial = ++m_serial;
    entry.raw = RawFrame();
    entry.rawSerial = 0;
    entry.pictureStale = false;
}

// Notes the update at which a CPU reader last asked. With planes off each YUV frame is converted
// anyway, so there is nothing to note.
void MediaCache::wantPicture(const QUuid &key) const
{
    if (!m_gpuPlanes)
        return;
    QMutexLocker locker(&m_mutex);
    m_wanted.insert(key, m_updates);
}

void MediaCache::startConversion(const QUuid &key, Entry &entry)
{
    entry.converting = true;
    runOnPool([this, key, frame = entry.raw, rawSerial = entry.rawSerial, size = m_outputSize] {
        const QImage picture = cacheConvertFrame(frame, nullptr, size);
        return std::function<void()>([this, key, rawSerial, picture] { finishConversion(key, rawSerial, picture); });
    });
}

void MediaCache::finishConversion(const QUuid &key, quint64 rawSerial, const QImage &picture)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return;
    Entry &entry = found.value();
    entry.converting = false;
    // A picture converted on the source's thread since is newer.
    if (!entry.pictureStale || picture.isNull())
        return;
    if (entry.fromSource)
        recycle(key, std::move(entry.image));
    entry.image = picture;
    entry.solid = false;
    entry.scaled.clear();
    entry.fromSource = true;
    // If rawSerial has moved on, newer planes came in while the job ran: this picture is taken,
    // but stays marked stale for another conversion.
    entry.pictureStale = entry.rawSerial != rawSerial;
    entry.dirtyBase = 0;
    entry.dirtyRegion = QRegion();
    entry.entrySerial = ++m_serial;
    ++m_serial;
    Q_EMIT changed();
}

void MediaCache::touchAll()
{
    for (Entry &entry : m_entries)
        entry.entrySerial = ++m_serial;
}

bool MediaCache::entryMatches(const Entry &entry, const InputItem &input) const
{
    if (entry.kind != input.type || entry.colour != input.colour || entry.path != input.file)
        return false;
    const InputPictureMaker *maker = m_makers.find(input.type);
    return !maker || entry.made == maker->identity(input);
}

// Has to store exactly what entryMatches() compares; a value left out could make syncInputs()
// rebuild the entry at every call.
void MediaCache::takeInput(Entry &entry, const InputItem &input)
{
    entry.kind = input.type;
    entry.colour = input.colour;
    entry.path = input.file;
    const InputPictureMaker *maker = m_makers.find(input.type);
    entry.made = maker ? maker->identity(input) : QString();
}

void MediaCache::syncInputs()
{
    bool anything = false;
    QSet<QUuid> seen;
    for (const InputItem &input : m_engine.state().inputs) {
        seen.insert(input.key);
        auto found = m_entries.find(input.key);
        if (found != m_entries.end() && entryMatches(found.value(), input))
            continue;
        if (found == m_entries.end())
            found = m_entries.insert(input.key, Entry());
        takeInput(found.value(), input);
        renderEntry(found.value(), input);
        found->entrySerial = ++m_serial;
        {
            // The entry's next frame is converted: it replaces a stand-in.
            QMutexLocker locker(&m_mutex);
            m_skipped.remove(input.key);
        }
        if (found->kind == InputKind::Image || m_makers.find(found->kind))
            startPictureWork(input, found.value());
        anything = true;
    }
    // Published graphics have keys that are not in the input list and must survive this sweep.
    // Pictures still parked for an erased key are passed over by update(), which skips keys
    // without an entry.
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!seen.contains(it.key()) && !it->published) {
            {
                QMutexLocker locker(&m_mutex);
                m_spares.remove(it.key());
                m_wanted.remove(it.key());
                m_skipped.remove(it.key());
            }
            it = m_entries.erase(it);
            anything = true;
        } else {
            ++it;
        }
    }
    if (anything) {
        ++m_serial;
        Q_EMIT changed();
    }
}

void MediaCache::renderEntry(Entry &entry, const InputItem &input)
{
    entry.raw = RawFrame();
    entry.rawSerial = 0;
    entry.pictureStale = false;
    entry.missing = false;
    entry.scaled.clear();
    entry.fromSource = false;
    entry.contentRect = QRectF(0, 0, 1, 1);
    const InputPictureMaker *maker = m_makers.find(entry.kind);
    if (maker && !entry.image.isNull() && !entry.solid)
        return; // kept until the job's full-size picture replaces it
    entry.solid = false;
    if (maker) {
        entry.image = maker->quick(input, m_outputSize);
    } else if (entry.kind == InputKind::ColourBars) {
        entry.image = titles::colourBars(m_outputSize);
    } else { // Colour and Blank; still images until their job ends; sources until their first picture
        entry.image = video::solidStandIn(entry.kind == InputKind::Colour ? entry.colour : QColor(Qt::transparent));
        entry.solid = true;
    }
}

void MediaCache::runOnPool(std::function<std::function<void()>()> job)
{
    {
        QMutexLocker locker(&m_work->mutex);
        ++m_work->pending;
    }
    // The job runs on a pool thread; the function it returns runs on this object's thread. The
    // shared copy of m_work keeps the mutex and condition alive while the last job lets go of
    // them, even if the destructor has already finished waiting.
    QThreadPool::globalInstance()->start(
        [this, work = m_work, job = std::move(job)] {
            // The count goes down even when the job throws, or the cache would wait for it forever.
            platform::runGuarded(lcRender(), "media cache", [&] { QMetaObject::invokeMethod(this, job(), Qt::QueuedConnection); });
            QMutexLocker locker(&work->mutex);
            --work->pending;
            work->condition.wakeAll();
        },
        0);
}

void MediaCache::startPictureWork(const InputItem &input, Entry &entry)
{
    // Marks the newest job of the entry. After two quick edits with tickets 7 and 8, the result of
    // 7 is dropped whenever it arrives.
    entry.ticket = ++m_tickets;
    const InputPictureMaker *maker = m_makers.find(entry.kind);
    // The maker's drawing and a copy of the record go to the pool; a still image needs only its path.
    runOnPool([this, key = input.key, ticket = entry.ticket, source = entry.path,
               draw = maker ? maker->full : std::function<QImage(const InputItem &, QSize)>(),
               record = maker ? std::make_shared<const InputItem>(input) : nullptr, size = m_outputSize] {
        CachePictureResult result;
        if (!draw)
            result = cacheDecodeStill(source, size);
        else
            result.image = draw(*record, size);
        return std::function<void()>([this, key, ticket, result] {
            finishPictureWork(key, ticket, result.image, result.content, result.missing);
        });
    });
}

void MediaCache::finishPictureWork(const QUuid &key, quint64 ticket, const QImage &picture, const QRectF &content,
                                   bool missing)
{
    const auto found = m_entries.find(key);
    // The kind is tested besides the ticket because an entry turned into, say, a plain colour
    // starts no job and keeps its old ticket. A null picture that is not missing leaves the
    // present one in place.
    if (found == m_entries.end() || found->ticket != ticket || (picture.isNull() && !missing)
        || (found->kind != InputKind::Image && !m_makers.find(found->kind)))
        return;
    Entry &entry = found.value();
    entry.solid = picture.isNull();
    entry.image = entry.solid ? video::solidStandIn(Qt::transparent) : picture;
    entry.contentRect = content;
    entry.scaled.clear();
    entry.missing = missing;
    entry.dirtyBase = 0;
    entry.dirtyRegion = QRegion();
    entry.entrySerial = ++m_serial;
    ++m_serial;
    Q_EMIT changed();
}

void MediaCache::setGraphic(const QUuid &key, const QImage &picture)
{
    Entry &entry = m_entries[key];
    // This flag keeps syncInputs() from erasing the entry and lets dropGraphic() do it. Clearing
    // fromSource below keeps the caller's picture out of the spare buffers.
    entry.published = true;
    entry.solid = false;
    entry.image = picture.format() == QImage::Format_ARGB32_Premultiplied
                      ? picture
                      : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    entry.contentRect = QRectF(0, 0, 1, 1);
    entry.scaled.clear();
    entry.fromSource = false;
    entry.dirtyBase = 0;
    entry.dirtyRegion = QRegion();
    entry.entrySerial = ++m_serial;
}

void MediaCache::dropGraphic(const QUuid &key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end() || !found->published)
        return;
    m_entries.erase(found);
    ++m_serial;
}

// Follows one video.source link, not a chain. The result refers to the engine's state or to the
// argument itself, so it must be used before either goes away.
const QUuid &MediaCache::redirect(const QUuid &key) const
{
    const InputItem *input = m_engine.findInput(key);
    return input && !input->video.source.isNull() ? input->video.source : key;
}

QImage MediaCache::scaledImage(const QUuid &key, QSize size)
{
    const QUuid &source = redirect(key);
    const auto found = m_entries.find(source);
    if (found == m_entries.end() || size.isEmpty())
        return QImage();
    // Comes before the lookup, so that a thumbnail served from the cache also keeps the demand
    // alive.
    wantPicture(source);
    const quint64 sizeKey = (quint64(size.width()) << 32) | quint64(size.height());
    const auto cached = found->scaled.constFind(sizeKey);
    if (cached != found->scaled.cend())
        return cached.value();
    QImage thumbnail(size, QImage::Format_RGB32);
    thumbnail.fill(Qt::black);
    const QSize fitted = m_outputSize.scaled(size, Qt::KeepAspectRatio);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(QPoint((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2), fitted),
                      found->image);
    painter.end();
    found->scaled.insert(sizeKey, thumbnail);
    return thumbnail;
}

qint64 MediaCache::pictureBytes() const
{
    qint64 bytes = 0;
    for (const Entry &entry : m_entries) {
        bytes += entry.image.sizeInBytes();
        for (const QImage &thumbnail : entry.scaled)
            bytes += thumbnail.sizeInBytes();
    }
    QMutexLocker locker(&m_mutex);
    for (const QImage &spare : std::as_const(m_spares))
        bytes += spare.sizeInBytes();
    return bytes;
}

bool MediaCache::isImageMissing(const QUuid &key) const
{
    const auto found = m_entries.constFind(key);
    return found != m_entries.cend() && found->missing;
}

// Returns what is there now, which may be stale; the call registers the demand that gets it
// converted at a later update. The reference lasts only until the entry is changed or removed.
const QImage &MediaCache::image(const QUuid &input) const
{
    const QUuid &source = redirect(input);
    const auto found = m_entries.constFind(source);
    if (found == m_entries.cend())
        return m_emptyImage;
    wantPicture(source);
    return found->image;
}

// Registers no demand, so a reader of planes alone does not bring the CPU conversion back.
RawFrame MediaCache::rawFrame(const QUuid &input) const
{
    const auto found = m_entries.constFind(redirect(input));
    return found == m_entries.cend() ? RawFrame() : found->raw;
}

quint64 MediaCache::convertedFrames() const
{
    QMutexLocker locker(&m_mutex);
    return m_converted;
}

quint64 MediaCache::serial(const QUuid &input) const
{
    const auto found = m_entries.constFind(redirect(input));
    return found == m_entries.cend() ? 0 : found->entrySerial;
}

QList<QUuid> MediaCache::keys() const
{
    return m_entries.keys();
}

QRectF MediaCache::contentRect(const QUuid &input) const
{
    const auto found = m_entries.constFind(input);
    return found == m_entries.cend() ? QRectF(0, 0, 1, 1) : found->contentRect;
}

QSize MediaCache::solidSize(const QUuid &input) const
{
    const auto found = m_entries.constFind(redirect(input));
    return found != m_entries.cend() && found->solid ? m_outputSize : QSize();
}

// An empty result means redraw everything: since is the serial the caller last drew, and the
// region covers one step only.
QRegion MediaCache::dirtyRegion(const QUuid &input, quint64 since) const
{
    const auto found = m_entries.constFind(redirect(input));
    if (found == m_entries.cend() || since == 0 || since != found->dirtyBase)
        return QRegion();
    return found->dirtyRegion;
}

// Looks along the middle row and the middle column only, which finds bars around a centred picture
// without reading all pixels. Visible pixels from x = 240 to 1679 in a width of 1920 give left
// 0.125 and width 0.75.
QRectF MediaCache::scanContentRect(const QImage &picture)
{
    const int w = picture.width(), h = picture.height();
    if (w < 1 || h < 1)
        return QRectF(0, 0, 1, 1);
    const auto opaque = [&picture](int x, int y) { return qAlpha(picture.pixel(x, y)) != 0; };
    int left = 0, right = w - 1;
    const int row = h / 2;
    while (left < right && !opaque(left, row))
        ++left;
    if (opaque(left, row)) {
        while (right > left && !opaque(right, row))
            --right;
    }
    int top = 0, bottom = h - 1;
    const int column = w / 2;
    while (top < bottom && !opaque(column, top))
        ++top;
    if (opaque(column, top)) {
        while (bottom > top && !opaque(column, bottom))
            --bottom;
    }
    if (left < right && top < bottom)
        return QRectF(double(left) / w, double(top) / h, double(right - left + 1) / w, double(bottom - top + 1) / h);
    // Also the answer when either line has no visible pixel: the scan then stops with left ==
    // right or top == bottom.
    return QRectF(0, 0, 1, 1);
}

} // namespace kelm
