// The latest picture of every input and of every published layer, by key, each with a serial,
// a content rectangle and a dirty region. Sources hand pictures in from any thread under the
// mutex (a YUV frame is converted there, on the source's thread, and kept beside its picture);
// everything else runs on the GUI thread. Image and colour-bar inputs are drawn here, and the
// kinds that the engine's modules give a picture maker (generated graphics) through their maker;
// still images and full-size made pictures on the global thread pool. Colour and Blank inputs,
// and inputs before their first picture, hold only a 2x2 stand-in (FrameSource::solidSize).
#pragma once

#include <functional>

#include "core/controlinterfaces.h"
#include "core/inputpictures.h"
#include "core/rawframe.h"
#include "render/framesource.h"
#include "sources/picturesink.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QUuid>
#include <QWaitCondition>
#include <atomic>
#include <memory>

namespace kelm {

class Engine;
struct InputItem;

class MediaCache : public QObject, public FrameSource, public PictureSink
{
    Q_OBJECT

public:
    struct Entry
    {
        int kind = 0; // the input's type; 0 for a published key
        QColor colour;
        QString path;
        QString made; // the picture maker's identity text of the input; empty for other kinds
        quint64 ticket = 0; // of the latest picture job started for the entry
        QImage image;
        bool solid = false; // image stands in for a uniform picture of the output size
        QRectF contentRect = QRectF(0, 0, 1, 1);
        bool missing = false; // the still-image file could not be read
        quint64 entrySerial = 0;
        QHash<quint64, QImage> scaled; // thumbnails by (width << 32) | height
        quint64 dirtyBase = 0;         // dirtyRegion is relative to this serial; 0 none
        QRegion dirtyRegion;
        bool fromSource = false;
        bool published = false;
        RawFrame raw;              // the YUV frame of the current serial, if it came as one
        quint64 rawSerial = 0;     // entrySerial when raw arrived
        bool pictureStale = false; // image is older than raw: its conversion was left to the GPU
        bool converting = false;   // a pool job converts raw for a CPU reader
    };

    // Shared with running picture jobs; the destructor waits until pending is 0.
    struct GraphicWork
    {
        QMutex mutex;
        QWaitCondition condition;
        int pending = 0;
    };

    MediaCache(Engine &engine, QSize outputSize, QObject *parent = nullptr);
    ~MediaCache() override;

    // Any thread.
    void setImage(const QUuid &key, const QImage &picture) override;
    void setImageRegion(const QUuid &key, const QImage &picture, const QRegion &changed) override;
    // A source's frame as it came: packed frames are taken without a copy; a YUV frame is
    // converted at once on the calling thread, fitted into the output size, into a picture of an
    // earlier frame that nobody holds any more, unless the plane path leaves it to the GPU
    // (setGpuPlanePath). False (and nothing stored) for an invalid frame.
    bool setFrame(const QUuid &key, const RawFrame &frame) override;
    // On while the program's compositor is the GPU one, which draws NV12 and I420 frames (within
    // the output size) from their planes: such frames are then kept for rawFrame() and converted
    // (on the source's thread) only for inputs whose picture a CPU reader asked for in the last
    // kDemandUpdates updates, and otherwise one in kRefreshFrames (the first included), so that a
    // reader's first picture is recent. A request for a picture older than its frame converts that
    // frame on the thread pool and signals changed(). Off, no frame is kept past setFrame.
    void setGpuPlanePath(bool on);
    static constexpr quint64 kDemandUpdates = 90;
    static constexpr int kRefreshFrames = 30;

    // GUI thread.
    void update();
    void touchAll();
    void syncInputs();
    void setGraphic(const QUuid &key, const QImage &picture) override;
    void dropGraphic(const QUuid &key) override;
    FrameSource &publishedPictures() override { return *this; }
    QImage scaledImage(const QUuid &key, QSize size);
    bool isImageMissing(const QUuid &key) const;
    quint64 cacheSerial() const { return m_serial; }
    // Bytes held by the pictures of every entry, thumbnails included.
    qint64 pictureBytes() const;
    QSize outputSize() const { return m_outputSize; }

    const QImage &image(const QUuid &input) const override;
    quint64 serial(const QUuid &input) const override;
    QList<QUuid> keys() const override;
    QRectF contentRect(const QUuid &input) const override;
    QRegion dirtyRegion(const QUuid &input, quint64 since) const override;
    QSize solidSize(const QUuid &input) const override;
    RawFrame rawFrame(const QUuid &input) const override;
    // Frames handed in by sources and the ones of them converted here, for the benchmark.
    quint64 convertedFrames() const;

    // The useful part of a source picture, scanned along its middle row and column.
    static QRectF scanContentRect(const QImage &picture);

Q_SIGNALS:
    void changed();

private:
    InputPictures m_pictures; // provided to the engine's services while this cache lives
    bool entryMatches(const Entry &entry, const InputItem &input) const;
    void takeInput(Entry &entry, const InputItem &input);
    void renderEntry(Entry &entry, const InputItem &input);
    // Runs job on the thread pool and the function it returns on this object's thread. The
    // destructor waits for every job, so `this` outlives them; a function posted to a cache
    // destroyed meanwhile is dropped with its context.
    void runOnPool(std::function<std::function<void()>()> job);
    void startPictureWork(const InputItem &input, Entry &entry);
    void finishPictureWork(const QUuid &key, quint64 ticket, const QImage &picture, const QRectF &content,
                           bool missing);
    const QUuid &redirect(const QUuid &key) const;
    void takeSourcePicture(const QUuid &key, Entry &entry, const QImage &picture, const QRegion &changed);
    // Keeps a converted picture that is no longer shown to be written over by the next frame.
    void recycle(const QUuid &key, QImage &&picture);
    // Readers of image() are CPU consumers: note the demand, and convert a picture left stale.
    void wantPicture(const QUuid &key) const;
    void startConversion(const QUuid &key, Entry &entry);
    void finishConversion(const QUuid &key, quint64 rawSerial, const QImage &picture);
    // NV12 and I420 frames within the output size, while the plane path is on.
    bool keepsPlanes(const RawFrame &frame) const;
    bool skipsConversion(const QUuid &key, const RawFrame &frame); // under m_mutex

    Engine &m_engine;
    InputPictureMakers m_makers; // from the engine's modules when the cache is built
    QSize m_outputSize;
    QHash<QUuid, Entry> m_entries;
    QImage m_emptyImage;
    quint64 m_serial = 1;
    mutable QMutex m_mutex;
    QHash<QUuid, QImage> m_pendingImages;
    QHash<QUuid, QImage> m_spares; // by source key: converted pictures to write the next frame into
    QHash<QUuid, QRegion> m_pendingRegions;
    QHash<QUuid, RawFrame> m_pendingFrames;
    QHash<QUuid, RawFrame> m_pendingRaw; // YUV frames beside (or, unconverted, without) a picture
    std::atomic<bool> m_gpuPlanes{false};
    mutable QHash<QUuid, quint64> m_wanted; // update count of the latest CPU request, by source key
    QHash<QUuid, int> m_skipped;           // frames left unconverted since the last one converted
    quint64 m_updates = 0;                 // under m_mutex
    quint64 m_converted = 0;               // under m_mutex
    std::shared_ptr<GraphicWork> m_work;
    quint64 m_tickets = 0;
};

} // namespace kelm
