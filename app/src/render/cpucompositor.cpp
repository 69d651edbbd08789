#include "render/cpucompositor.h"

#include "render/video/cpupictures.h"
#include "render/video/drawlist.h"
#include "render/video/solidpicture.h"

#include <QPainter>
#include <QSet>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm {

namespace {

bool wholePixel(double value, int *out)
{
    const double rounded = std::round(value);
    if (std::abs(value - rounded) > 1e-3)
        return false;
    *out = int(rounded);
    return true;
}

bool wholePixels(const QRectF &rect, QRect *out)
{
    int x = 0, y = 0, right = 0, bottom = 0;
    if (!wholePixel(rect.left(), &x) || !wholePixel(rect.top(), &y) || !wholePixel(rect.right(), &right)
        || !wholePixel(rect.bottom(), &bottom))
        return false;
    *out = QRect(QPoint(x, y), QPoint(right - 1, bottom - 1));
    return true;
}

// An item drawn at its own size: the transform moves the source rectangle by whole pixels and
// the source starts and ends on whole pixels. Then `from` is the source part and `to` where it
// lands, both clipped to the item's clip and the target; false for anything else.
bool unscaledPlacement(const QTransform &transform, const QRectF &source, const QRectF &clip, QSize target,
                       QRect *from, QRect *to)
{
    QPoint offset;
    QRect whole;
    if (transform.type() > QTransform::TxTranslate || !wholePixel(transform.dx(), &offset.rx())
        || !wholePixel(transform.dy(), &offset.ry()) || !wholePixels(source, &whole))
        return false;
    QRect placed = whole.translated(offset) & QRect(QPoint(0, 0), target);
    if (!clip.isNull()) {
        QRect clipPixels;
        if (!wholePixels(clip, &clipPixels))
            return false;
        placed &= clipPixels;
    }
    *to = placed;
    *from = placed.translated(-offset);
    return true;
}

// Rows of an opaque 32-bit picture copied as they are.
void copyRows(QImage &target, const QRect &to, const QImage &picture, QPoint from)
{
    const qsizetype bytes = qsizetype(to.width()) * 4;
    for (int row = 0; row < to.height(); ++row)
        std::memcpy(target.scanLine(to.top() + row) + to.left() * 4,
                    picture.constScanLine(from.y() + row) + from.x() * 4, size_t(bytes));
}

void fillRows(QImage &target, const QRect &to, QRgb premultiplied)
{
    for (int row = to.top(); row <= to.bottom(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(row));
        std::fill(line + to.left(), line + to.left() + to.width(), premultiplied);
    }
}

// A uniform premultiplied colour laid over the rows at the painter's opacity, a row at a time
// through Qt's unscaled picture blending, so a uniform picture and its colour give the same
// pixels. The painter must not sample smoothly.
void blendRows(QPainter &painter, const QRect &to, QRgb premultiplied)
{
    QImage row(to.width(), 1, QImage::Format_ARGB32_Premultiplied);
    row.fill(premultiplied);
    for (int y = to.top(); y <= to.bottom(); ++y)
        painter.drawImage(QPoint(to.left(), y), row);
}

} // namespace

const QImage &CpuMixFrames::image(const QUuid &input) const
{
    const auto found = mixImages.constFind(input);
    return found != mixImages.cend() ? found.value() : m_inner->image(input);
}

quint64 CpuMixFrames::serial(const QUuid &input) const
{
    const auto found = mixSerials.constFind(input);
    return found != mixSerials.cend() ? found.value() : m_inner->serial(input);
}

QRectF CpuMixFrames::contentRect(const QUuid &input) const
{
    return mixImages.contains(input) ? QRectF(0, 0, 1, 1) : m_inner->contentRect(input);
}

QSize CpuMixFrames::solidSize(const QUuid &input) const
{
    return mixImages.contains(input) ? QSize() : m_inner->solidSize(input);
}

CpuCompositor::CpuCompositor(FrameSource *source, QSize outputSize)
    : m_program(outputSize, QImage::Format_ARGB32_Premultiplied),
      m_preview(outputSize, QImage::Format_ARGB32_Premultiplied),
      m_mixFrames(std::make_unique<CpuMixFrames>(source)),
      m_pictures(std::make_unique<video::CpuPictures>(*m_mixFrames))
{
    m_program.fill(Qt::black);
    m_preview.fill(Qt::black);
}

CpuCompositor::~CpuCompositor()
{
    m_pictures.reset();
    m_mixFrames.reset();
}

void CpuCompositor::render(const Scene &program, const Scene &preview, quint64 frame, qint64 ns)
{
    QSet<QUuid> rendered;
    for (const SceneSubMix &mix : program.subMixes) {
        Scene s;
        s.input = mix.input;
        s.target = mix.target;
        s.position = mix.position;
        s.effect = mix.effect;
        s.items = program.mixItems.value(mix.mix);
        s.mirroredInputs = program.mirroredInputs;
        s.inputs = program.inputs;
        QImage picture(m_program.size(), QImage::Format_ARGB32_Premultiplied);
        paintScene(s, picture);
        m_mixFrames->mixImages.insert(mix.mix, picture);
        m_mixFrames->mixSerials.insert(mix.mix, ++m_mixFrames->nextSerial);
        rendered.insert(mix.mix);
    }
    for (auto it = m_mixFrames->mixImages.begin(); it != m_mixFrames->mixImages.end();) {
        if (rendered.contains(it.key())) {
            ++it;
        } else {
            m_mixFrames->mixSerials.remove(it.key());
            it = m_mixFrames->mixImages.erase(it);
        }
    }
    takeFreeProgramPicture();
    paintScene(program, m_program);
    // An empty preview is black: painted once, not every frame.
    const bool emptyPreview = preview.input.isNull() && preview.target.isNull() && preview.items.isEmpty()
                              && preview.subMixes.isEmpty();
    if (!emptyPreview || !m_previewBlack)
        paintScene(preview, m_preview);
    m_previewBlack = emptyPreview;
    m_pictures->endFrame();
    if (m_frameCallback) {
        // The sinks share the program picture itself; it is never painted over while one holds it.
        CpuFrame out;
        out.image = m_program;
        out.frame = frame;
        out.timeNs = ns;
        m_frameCallback(out);
    }
}

void CpuCompositor::takeFreeProgramPicture()
{
    if (m_program.isDetached())
        return;
    // Sinks (writer queues, displays) still hold the last picture: paint into one they let go of.
    m_heldPrograms.append(std::move(m_program));
    m_program = QImage();
    for (qsizetype i = 0; i < m_heldPrograms.size(); ++i) {
        if (m_heldPrograms.at(i).isDetached() && m_heldPrograms.at(i).size() == m_preview.size()) {
            m_program = m_heldPrograms.takeAt(i);
            break;
        }
    }
    if (m_program.isNull())
        m_program = QImage(m_preview.size(), QImage::Format_ARGB32_Premultiplied);
    // Pictures held longer than a few frames are left to their holders.
    while (m_heldPrograms.size() > kHeldProgramPictures)
        m_heldPrograms.removeFirst();
}

void CpuCompositor::paintScene(const Scene &scene, QImage &target)
{
    // Looks at pictures no paint asked about in a while are forgotten.
    ++m_paints;
    for (auto it = m_opaqueLooks.begin(); it != m_opaqueLooks.end();) {
        if (m_paints - it->paint > 8)
            it = m_opaqueLooks.erase(it);
        else
            ++it;
    }
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Black goes under everything, laid only once something is drawn that does not cover the
    // whole frame opaquely by itself.
    bool background = false;
    const auto layBackground = [&] {
        if (background)
            return;
        background = true;
        painter.resetTransform();
        painter.setClipping(false);
        painter.setOpacity(1.0);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(target.rect(), Qt::black);
    };

    const QSizeF size = target.size();
    const double aspect = target.width() / double(std::max(target.height(), 1));
    const QList<video::DrawItem> items = video::buildDrawList(scene, aspect);
    for (const video::DrawItem &item : items) {
        QPolygonF polygon;
        for (int i = 0; i < 4; ++i)
            polygon << video::projectDrawPoint(item.points.data() + i * 3, size);
        const QRectF clip = item.clip.isNull() ? QRectF()
                                               : QRectF(item.clip.x() * size.width(), item.clip.y() * size.height(),
                                                        item.clip.width() * size.width(), item.clip.height() * size.height());
        double opacity = item.opacity;
        const auto prepare = [&] {
            painter.resetTransform();
            painter.setClipping(false);
            if (!clip.isNull())
                painter.setClipRect(clip);
            painter.setOpacity(opacity);
            painter.setCompositionMode(item.mode == 1 ? QPainter::CompositionMode_Plus
                                                      : QPainter::CompositionMode_SourceOver);
        };

        if (item.input.isNull()) {
            layBackground();
            prepare();
            painter.setPen(Qt::NoPen);
            painter.setBrush(item.colour.isValid() ? item.colour : QColor(Qt::black));
            painter.drawPolygon(polygon, Qt::OddEvenFill);
            continue;
        }
        QSize solid;
        const QImage *picture =
            m_pictures->scenePicture(item.input, scene.inputs, scene.mirroredInputs, target.size(), &solid);
        if (!picture) {
            picture = &m_mixFrames->image(item.input);
            solid = m_mixFrames->solidSize(item.input);
        }
        if (picture->isNull())
            continue;
        if (item.mode == 1 && item.opacity < 1.0f) {
            // Plus ignores the painter's opacity on some paths: scale the picture first.
            if (m_additiveScratch.size() != picture->size())
                m_additiveScratch = QImage(picture->size(), QImage::Format_ARGB32_Premultiplied);
            m_additiveScratch.fill(Qt::transparent);
            QPainter scale(&m_additiveScratch);
            scale.setOpacity(item.opacity);
            scale.drawImage(0, 0, *picture);
            scale.end();
            opacity = 1.0;
            picture = &m_additiveScratch;
        }
        const QSizeF size = solid.isEmpty() ? QSizeF(picture->size()) : QSizeF(solid);
        const QRectF src(item.source.x() * size.width(), item.source.y() * size.height(),
                         item.source.width() * size.width(), item.source.height() * size.height());
        QPolygonF sourceQuad;
        sourceQuad << src.topLeft() << src.topRight() << src.bottomRight() << src.bottomLeft();
        QTransform transform;
        if (!QTransform::quadToQuad(sourceQuad, polygon, transform))
            continue;
        Placement placement = placeUnscaled(target, item, clip, *picture, solid, transform, src);
        if (!placement.covers)
            layBackground();
        background = true;
        prepare();
        if (drawUnscaled(painter, target, placement, *picture, solid))
            continue;
        painter.setTransform(transform);
        if (!solid.isEmpty() && transform.type() == QTransform::TxScale && item.mode == 0 && opacity >= 1.0
            && qAlpha(picture->pixel(0, 0)) == 255) {
            // Qt rasterises a filled rectangle with the edges of a drawn picture; an opaque
            // uniform picture needs no sampling. (Translucent ones blend with other rounding.)
            painter.fillRect(src, QColor::fromRgba(picture->pixel(0, 0)));
            continue;
        }
        video::drawPicturePart(painter, *picture, solid, src);
    }
    layBackground();
    painter.end();
}

CpuCompositor::Placement CpuCompositor::placeUnscaled(const QImage &target, const video::DrawItem &item,
                                                      const QRectF &clip, const QImage &picture, QSize solid,
                                                      const QTransform &transform, const QRectF &source)
{
    Placement placement;
    // Sources reaching off the picture are left to Qt, which clamps at its edges.
    if (!unscaledPlacement(transform, source, clip, target.size(), &placement.from, &placement.to)
        || (!placement.to.isEmpty()
            && !QRect(QPoint(0, 0), solid.isEmpty() ? picture.size() : solid).contains(placement.from)))
        return placement;
    placement.unscaled = true;
    placement.direct = target.format() == QImage::Format_ARGB32_Premultiplied && item.mode == 0 && item.opacity >= 1.0f
                       && (solid.isEmpty() ? opaquePicture(picture) : qAlpha(picture.pixel(0, 0)) == 255);
    placement.blend = target.format() == QImage::Format_ARGB32_Premultiplied && item.mode == 0;
    placement.covers = placement.direct && placement.to == target.rect();
    return placement;
}

bool CpuCompositor::opaquePicture(const QImage &picture)
{
    if (picture.depth() != 32)
        return false;
    if (!picture.hasAlphaChannel())
        return true;
    if (picture.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    OpaqueLook &look = m_opaqueLooks[picture.cacheKey()];
    if (look.paint == 0) {
        look.opaque = true;
        for (int y = 0; y < picture.height() && look.opaque; ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
            quint32 all = 0xffffffffu;
            for (int x = 0; x < picture.width(); ++x)
                all &= line[x];
            look.opaque = (all >> 24) == 0xffu;
        }
    }
    look.paint = m_paints;
    return look.opaque;
}

bool CpuCompositor::drawUnscaled(QPainter &painter, QImage &target, const Placement &placement, const QImage &picture,
                                 QSize solid)
{
    if (!placement.unscaled)
        return false;
    const QRect &to = placement.to;
    if (to.isEmpty())
        return true;
    if (!solid.isEmpty()) {
        if (placement.direct)
            fillRows(target, to, picture.pixel(0, 0));
        else if (placement.blend) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            blendRows(painter, to, picture.pixel(0, 0));
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        } else {
            return false;
        }
        return true;
    }
    if (placement.direct) {
        copyRows(target, to, picture, placement.from.topLeft());
        return true;
    }
    // Qt blends an unscaled picture with its fast routines only without smooth sampling, which
    // changes nothing at whole-pixel offsets.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(to.topLeft(), picture, placement.from);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return true;
}

} // namespace kelm
