// The compositor that draws with QPainter into pictures in memory; renders only when the render
// engine asks. Called on the GUI thread only; a scene is painted in row bands on the thread pool.
#pragma once

#include "render/compositor.h"
#include "render/framesource.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QTransform>

class QPainter;
#include <memory>

namespace kelm {

namespace video {
class CpuPictures;
class ScaledPictures;
struct DrawItem;
}

// Puts the secondary-mix pictures of the last render in front of the real source, so a Mix
// input is drawn like any other input.
class CpuMixFrames : public FrameSource
{
public:
    explicit CpuMixFrames(FrameSource *inner) : m_inner(inner) {}

    const QImage &image(const QUuid &input) const override;
    quint64 serial(const QUuid &input) const override;
    QList<QUuid> keys() const override { return m_inner->keys(); }
    QRectF contentRect(const QUuid &input) const override;
    QRegion dirtyRegion(const QUuid &, quint64) const override { return QRegion(); }
    QSize solidSize(const QUuid &input) const override;

    QHash<QUuid, QImage> mixImages;
    QHash<QUuid, quint64> mixSerials;
    // Mix serials start far above the media cache's, at 2^57.
    quint64 nextSerial = quint64(1) << 57;

private:
    FrameSource *m_inner;
};

class CpuCompositor : public Compositor
{
public:
    CpuCompositor(FrameSource *source, QSize outputSize);
    ~CpuCompositor() override;

    QString name() const override { return QStringLiteral("CPU (QPainter)"); }
    bool continuous() const override { return false; }
    void render(const Scene &program, const Scene &preview, quint64 frame, qint64 ns) override;
    void present() override {}
    const QImage *cpuImage(bool preview) const override { return preview ? &m_preview : &m_program; }
    QWindow *createMonitorWindow(int) override { return nullptr; }
    void setWindowImage(QWindow *, const QImage &) override {}
    void setFrameCallback(FrameCallback callback) override { m_frameCallback = std::move(callback); }
    void setThumbnailSize(QSize) override {}
    QImage inputPicture(const QUuid &) override { return QImage(); }
    quint64 thumbnailCounter() const override { return 0; }
    CompositorStats stats() const override { return CompositorStats(); }

    // Clears target to black and paints the scene into it.
    void paintScene(const Scene &scene, QImage &target);
    const CpuMixFrames &mixFrames() const { return *m_mixFrames; }
    // Rows per band at least when a scene is painted in bands on the thread pool; 0 paints it in
    // one pass on the calling thread.
    void setBandRows(int rows) { m_bandRows = rows; }
    int bandRows() const { return m_bandRows; }
    static constexpr int kBandRows = 64;
    // Rows painted at once inside a band: a 1080p strip of 16 rows is 120 KiB.
    static constexpr int kStripRows = 16;
    // Preview paints skipped since the compositor began because nothing in them changed.
    quint64 previewRepeats() const { return m_previewRepeats; }
    // Scaled draws since the compositor began that blitted a copy kept at the drawn size.
    quint64 scaledBlits() const { return m_scaledBlits; }

private:
    struct PaintStep;
    // What the last preview paint drew: its scene and the pictures it drew, by cache key.
    struct PaintedLook
    {
        Scene scene;
        QList<qint64> pictures;
        bool valid = false;
    };
    // Works out, on the calling thread, how each item of the scene is drawn and the picture it
    // draws; *look (when given) receives the pictures' cache keys and serials.
    QList<PaintStep> planScene(const Scene &scene, const QImage &target, QList<qint64> *look);
    // Black under the steps (unless the first covers the target) and the steps, in bands.
    void paintPlan(const QList<PaintStep> &steps, QImage &target) const;
    // Paints the steps into band, which holds the target's rows from `first` on. Qt draws into
    // the band moved up, or, when whole is given, into the whole target clipped to the band's rows.
    static void paintBand(const QList<PaintStep> &steps, bool background, QImage &band, int first,
                          QImage *whole = nullptr);

    // Where an item whose picture keeps its size lands: unscaled when the picture is neither
    // scaled, rotated nor cut off between pixels; direct when it is copied or filled opaque into
    // the target's own format; blend when a uniform picture can be blended there by hand;
    // covers when a direct draw takes the whole target; additive when an additive picture is
    // blended there by hand at the step's opacity; overBlack when an opaque picture below full
    // opacity takes the whole target, so the first step can lay it over the black at once.
    struct Placement
    {
        QRect from;
        QRect to;
        bool unscaled = false;
        bool direct = false;
        bool blend = false;
        bool covers = false;
        bool additive = false;
        bool overBlack = false;
    };
    // One item as the bands draw it: a polygon in its colour when picture is null, else the
    // picture through transform from source, or placed by placement when that is unscaled.
    struct PaintStep
    {
        QPolygonF polygon;
        QColor colour;
        QImage picture;
        QSize solid;
        QRectF clip;
        QRectF source;
        QTransform transform;
        Placement placement;
        double opacity = 1.0;
        int mode = 0;
        bool flat = false; // an opaque uniform picture drawn as a filled rectangle
    };
    Placement placeUnscaled(const QImage &target, const video::DrawItem &item, const QRectF &clip,
                            const QImage &picture, QSize solid, const QTransform &transform, const QRectF &source);
    // True when every pixel of a 32-bit picture is opaque: pictures without an alpha channel at
    // once, premultiplied ones by one look at each new picture (by QImage::cacheKey()).
    bool opaquePicture(const QImage &picture);
    // Draws an unscaled item with straight copies, fills and Qt's unscaled blends; false when
    // the item is not unscaled.
    // The band holds the target's rows from `first` on; the painter is moved up by as many.
    static bool drawUnscaled(QPainter &painter, QImage &band, int first, const PaintStep &step);

    // Before painting: a program picture that no sink holds any more.
    void takeFreeProgramPicture();
    // A plan that only copies one opaque picture of the target's size whole: that picture,
    // shared instead of copied (a 32-bit RGB one seen as premultiplied). Null otherwise.
    static QImage wholePicture(const QList<PaintStep> &steps, QSize size);
    static constexpr qsizetype kHeldProgramPictures = 4;

    QSize m_outputSize;
    QImage m_program;
    QImage m_preview;
    bool m_programBorrowed = false; // m_program is an input's own picture
    QImage m_ownPreview; // the compositor's preview picture while m_preview is an input's own
    QList<QImage> m_heldPrograms; // earlier program pictures, some still held by sinks
    PaintedLook m_previewLook;
    quint64 m_previewRepeats = 0;
    quint64 m_scaledBlits = 0;
    int m_bandRows = kBandRows;
    struct OpaqueLook
    {
        bool opaque = false;
        quint64 paint = 0; // the last paint that asked
    };
    QHash<qint64, OpaqueLook> m_opaqueLooks;
    quint64 m_paints = 0;
    FrameCallback m_frameCallback;
    std::unique_ptr<CpuMixFrames> m_mixFrames;
    std::unique_ptr<video::CpuPictures> m_pictures;
    std::unique_ptr<video::ScaledPictures> m_scaled;
    QList<QImage> m_additiveScratch; // reused for additive quads below full opacity, one per quad
};

} // namespace kelm
