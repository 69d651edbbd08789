#include "render/cpucompositor.h"

#include "render/video/blendrows.h"
#include "render/video/cpupictures.h"
#include "render/video/drawlist.h"
#include "render/video/rowbands.h"
#include "render/video/scaledpictures.h"
#include "render/video/solidpicture.h"
#include "render/video/wholepixels.h"

#include <QPainter>
#include <QSet>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace kelm {

namespace {

// An item drawn at its own size: the transform moves the source rectangle by whole pixels and
// the source starts and ends on whole pixels. Then `from` is the source part and `to` where it
// lands, both clipped to the item's clip and the target; false for anything else.
bool unscaledPlacement(const QTransform &transform, const QRectF &source, const QRectF &clip, QSize target,
                       QRect *from, QRect *to)
{
    QPoint offset;
    QRect whole;
    if (transform.type() > QTransform::TxTranslate || !video::wholePixel(transform.dx(), &offset.rx())
        || !video::wholePixel(transform.dy(), &offset.ry()) || !video::wholePixels(source, &whole))
        return false;
    QRect placed = whole.translated(offset) & QRect(QPoint(0, 0), target);
    if (!clip.isNull()) {
        QRect clipPixels;
        if (!video::wholePixels(clip, &clipPixels))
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

// Rows of a 32-bit picture added to the target's at a 0..255 constant alpha.
void addRows(QImage &target, const QRect &to, const QImage &picture, QPoint from, int constAlpha)
{
    const bool opaque = picture.format() == QImage::Format_RGB32;
    for (int row = 0; row < to.height(); ++row)
        video::addScaledRow(reinterpret_cast<quint32 *>(target.scanLine(to.top() + row)) + to.left(),
                            reinterpret_cast<const quint32 *>(picture.constScanLine(from.y() + row)) + from.x(),
                            to.width(), constAlpha, opaque);
}

// The band's rows (the picture's from `first` on) become the picture at a 0..255 constant alpha
// laid over black.
void overBlackRows(QImage &band, const QImage &picture, int first, int constAlpha)
{
    for (int row = 0; row < band.height(); ++row)
        video::scaleOverBlackRow(reinterpret_cast<quint32 *>(band.scanLine(row)),
                                 reinterpret_cast<const quint32 *>(picture.constScanLine(first + row)), band.width(),
                                 constAlpha);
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

// Target (premultiplied, the picture's size) becomes the picture at the opacity, row by row,
// in bands of at least bandRows when that is above 0.
void scaleRows(QImage &target, const QImage &picture, double opacity, int bandRows)
{
    const auto scale = [&](QImage &rows, int first) {
        rows.fill(Qt::transparent);
        QPainter painter(&rows);
        painter.setOpacity(opacity);
        painter.drawImage(QPoint(0, -first), picture);
    };
    if (bandRows <= 0) {
        scale(target, 0);
        return;
    }
    uchar *bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    video::forEachBand(target.height(), bandRows, [&](int begin, int end) {
        QImage rows(bits + qsizetype(begin) * stride, target.width(), end - begin, stride, target.format());
        scale(rows, begin);
    });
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
    : m_outputSize(outputSize),
      m_program(outputSize, QImage::Format_ARGB32_Premultiplied),
      m_preview(outputSize, QImage::Format_ARGB32_Premultiplied),
      m_mixFrames(std::make_unique<CpuMixFrames>(source)),
      m_pictures(std::make_unique<video::CpuPictures>(*m_mixFrames)),
      m_scaled(std::make_unique<video::ScaledPictures>())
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
        QImage picture(m_outputSize, QImage::Format_ARGB32_Premultiplied);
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
    const QList<PaintStep> programSteps = planScene(program, m_program, nullptr);
    if (QImage whole = wholePicture(programSteps, m_outputSize); !whole.isNull()) {
        m_heldPrograms.append(std::move(m_program));
        m_program = std::move(whole);
        m_programBorrowed = true;
    } else {
        paintPlan(programSteps, m_program);
    }
    // A preview whose scene and pictures are those of its last paint is left as it is.
    QList<qint64> look;
    const QList<PaintStep> steps = planScene(preview, m_preview, &look);
    if (m_previewLook.valid && m_previewLook.pictures == look && m_previewLook.scene == preview) {
        ++m_previewRepeats;
    } else {
        if (QImage whole = wholePicture(steps, m_outputSize); !whole.isNull()) {
            if (m_ownPreview.isNull())
                m_ownPreview = std::exchange(m_preview, QImage());
            m_preview = std::move(whole);
        } else {
            if (!m_ownPreview.isNull())
                m_preview = std::exchange(m_ownPreview, QImage());
            paintPlan(steps, m_preview);
        }
        m_previewLook.scene = preview;
        m_previewLook.pictures = std::move(look);
        m_previewLook.valid = true;
    }
    m_pictures->endFrame();
    m_scaled->endPaint();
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
    if (m_programBorrowed) {
        // An input's own picture is never painted into: the input may still show it.
        m_program = QImage();
        m_programBorrowed = false;
    } else if (m_program.isDetached()) {
        return;
    } else {
        // Sinks (writer queues, displays) still hold the last picture: paint into one they let go of.
        m_heldPrograms.append(std::move(m_program));
        m_program = QImage();
    }
    for (qsizetype i = 0; i < m_heldPrograms.size(); ++i) {
        if (m_heldPrograms.at(i).isDetached() && m_heldPrograms.at(i).size() == m_outputSize) {
            m_program = m_heldPrograms.takeAt(i);
            break;
        }
    }
    if (m_program.isNull())
        m_program = QImage(m_outputSize, QImage::Format_ARGB32_Premultiplied);
    // Pictures held longer than a few frames are left to their holders.
    while (m_heldPrograms.size() > kHeldProgramPictures)
        m_heldPrograms.removeFirst();
}

QImage CpuCompositor::wholePicture(const QList<PaintStep> &steps, QSize size)
{
    if (steps.size() != 1 || !steps.constFirst().placement.covers || !steps.constFirst().solid.isEmpty())
        return QImage();
    const PaintStep &step = steps.constFirst();
    const QImage &picture = step.picture;
    if (picture.size() != size || step.placement.from != QRect(QPoint(0, 0), size))
        return QImage();
    if (picture.format() == QImage::Format_ARGB32_Premultiplied)
        return picture;
    if (picture.format() != QImage::Format_RGB32)
        return QImage();
    // The same bytes seen as premultiplied (the alpha byte of RGB32 is 255), kept alive by a
    // share of the picture: the source does not reuse a picture while anyone holds it.
    auto *held = new QImage(picture);
    return QImage(
        held->constBits(), held->width(), held->height(), held->bytesPerLine(), QImage::Format_ARGB32_Premultiplied,
        [](void *info) { delete static_cast<QImage *>(info); }, held);
}

void CpuCompositor::paintScene(const Scene &scene, QImage &target)
{
    paintPlan(planScene(scene, target, nullptr), target);
}

QList<CpuCompositor::PaintStep> CpuCompositor::planScene(const Scene &scene, const QImage &target,
                                                         QList<qint64> *look)
{
    // Looks at pictures no paint asked about in a while are forgotten.
    ++m_paints;
    for (auto it = m_opaqueLooks.begin(); it != m_opaqueLooks.end();) {
        if (m_paints - it->paint > 8)
            it = m_opaqueLooks.erase(it);
        else
            ++it;
    }
    const QSizeF size = target.size();
    const double aspect = target.width() / double(std::max(target.height(), 1));
    const QList<video::DrawItem> items = video::buildDrawList(scene, aspect);
    QList<PaintStep> steps;
    steps.reserve(items.size());
    qsizetype scratches = 0;
    for (const video::DrawItem &item : items) {
        PaintStep step;
        for (int i = 0; i < 4; ++i)
            step.polygon << video::projectDrawPoint(item.points.data() + i * 3, size);
        if (!item.clip.isNull())
            step.clip = QRectF(item.clip.x() * size.width(), item.clip.y() * size.height(),
                               item.clip.width() * size.width(), item.clip.height() * size.height());
        step.opacity = item.opacity;
        step.mode = item.mode;
        if (item.input.isNull()) {
            step.colour = item.colour.isValid() ? item.colour : QColor(Qt::black);
            steps.append(std::move(step));
            continue;
        }
        const QImage *picture =
            m_pictures->scenePicture(item.input, scene.inputs, scene.mirroredInputs, target.size(), &step.solid);
        if (!picture) {
            picture = &m_mixFrames->image(item.input);
            step.solid = m_mixFrames->solidSize(item.input);
        }
        if (picture->isNull())
            continue;
        if (look)
            *look << picture->cacheKey() << qint64(m_mixFrames->serial(item.input))
                  << ((qint64(step.solid.width()) << 32) | step.solid.height());
        step.picture = *picture;
        const auto place = [&] {
            const QSizeF from = step.solid.isEmpty() ? QSizeF(step.picture.size()) : QSizeF(step.solid);
            step.source = QRectF(item.source.x() * from.width(), item.source.y() * from.height(),
                                 item.source.width() * from.width(), item.source.height() * from.height());
            QPolygonF sourceQuad;
            sourceQuad << step.source.topLeft() << step.source.topRight() << step.source.bottomRight()
                       << step.source.bottomLeft();
            if (!QTransform::quadToQuad(sourceQuad, step.polygon, step.transform))
                return false;
            step.placement =
                placeUnscaled(target, item, step.clip, step.picture, step.solid, step.transform, step.source);
            return true;
        };
        if (!place())
            continue;
        if (item.mode == 1 && item.opacity < 1.0f && !step.placement.additive) {
            // Plus ignores the painter's opacity on some paths: scale the picture first.
            if (scratches == m_additiveScratch.size())
                m_additiveScratch.append(QImage());
            QImage &scratch = m_additiveScratch[scratches++];
            if (scratch.size() != picture->size())
                scratch = QImage(picture->size(), QImage::Format_ARGB32_Premultiplied);
            scaleRows(scratch, *picture, item.opacity, m_bandRows);
            step.opacity = 1.0;
            step.picture = scratch;
            if (!place())
                continue;
        }
        if (!step.placement.unscaled && step.solid.isEmpty()) {
            // A picture drawn scaled frame after frame is blitted from a copy at its drawn size.
            QRect placed;
            const QImage copy = m_scaled->scaled(step.picture, m_mixFrames->serial(item.input), step.source,
                                                 step.transform, m_bandRows, &placed);
            if (!copy.isNull()) {
                ++m_scaledBlits;
                step.picture = copy;
                step.source = QRectF(QPointF(0, 0), QSizeF(copy.size()));
                step.transform = QTransform::fromTranslate(placed.x(), placed.y());
                step.placement =
                    placeUnscaled(target, item, step.clip, step.picture, step.solid, step.transform, step.source);
            }
        }
        // Qt rasterises a filled rectangle with the edges of a drawn picture; an opaque uniform
        // picture needs no sampling. (Translucent ones blend with other rounding.)
        step.flat = !step.solid.isEmpty() && step.transform.type() == QTransform::TxScale && item.mode == 0
                    && step.opacity >= 1.0 && qAlpha(step.picture.pixel(0, 0)) == 255;
        steps.append(std::move(step));
    }
    return steps;
}

void CpuCompositor::paintPlan(const QList<PaintStep> &steps, QImage &target) const
{
    if (target.isNull())
        return;
    // Black goes under everything unless the first draw covers the whole frame opaquely, or
    // lays an opaque picture over the black itself.
    const bool background =
        steps.isEmpty() || !(steps.constFirst().placement.covers || steps.constFirst().placement.overBlack);
    if (m_bandRows <= 0) {
        paintBand(steps, background, target, 0);
        return;
    }
    uchar *bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const int width = target.width();
    const QImage::Format format = target.format();
    // Qt rounds a picture's edges under a perspective differently once the band moves it up, by
    // a whole pixel now and then: in such scenes (3D transitions) every band draws into the
    // whole target, clipped to its own rows.
    const bool perspective = std::any_of(steps.cbegin(), steps.cend(), [](const PaintStep &step) {
        return !step.picture.isNull() && step.transform.type() == QTransform::TxProject;
    });
    if (perspective) {
        video::forEachBand(target.height(), m_bandRows, [&](int begin, int end) {
            QImage whole(bits, width, target.height(), stride, format);
            QImage band(bits + qsizetype(begin) * stride, width, end - begin, stride, format);
            paintBand(steps, background, band, begin, &whole);
        });
        return;
    }
    // Each band is painted a strip at a time, so that the strip stays in the core's cache
    // while every step is blended onto it.
    const int strip = std::max(1, std::min(m_bandRows, kStripRows));
    video::forEachBand(target.height(), m_bandRows, [&](int begin, int end) {
        for (int top = begin; top < end; top += strip) {
            const int bottom = std::min(end, top + strip);
            QImage band(bits + qsizetype(top) * stride, width, bottom - top, stride, format);
            paintBand(steps, background, band, top);
        }
    });
}

void CpuCompositor::paintBand(const QList<PaintStep> &steps, bool background, QImage &band, int first,
                              QImage *whole)
{
    QPainter painter(whole ? whole : &band);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect rows(0, first, band.width(), band.height());
    if (background) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(whole ? rows : band.rect(), Qt::black);
    }
    // Every draw is in the target's coordinates, moved up to the band's first row.
    const QTransform up = whole ? QTransform() : QTransform::fromTranslate(0, -first);
    for (const PaintStep &step : steps) {
        painter.setTransform(up);
        painter.setClipping(false);
        if (!step.clip.isNull())
            painter.setClipRect(step.clip);
        if (whole)
            painter.setClipRect(rows, step.clip.isNull() ? Qt::ReplaceClip : Qt::IntersectClip);
        painter.setOpacity(step.opacity);
        painter.setCompositionMode(step.mode == 1 ? QPainter::CompositionMode_Plus
                                                  : QPainter::CompositionMode_SourceOver);
        if (step.picture.isNull()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(step.colour);
            painter.drawPolygon(step.polygon, Qt::OddEvenFill);
            continue;
        }
        if (!background && &step == &steps.constFirst() && step.placement.overBlack) {
            overBlackRows(band, step.picture, first, video::rasterConstAlpha(step.opacity));
            continue;
        }
        if (drawUnscaled(painter, band, first, step))
            continue;
        painter.setTransform(step.transform * up);
        if (step.flat)
            painter.fillRect(step.source, QColor::fromRgba(step.picture.pixel(0, 0)));
        else
            video::drawPicturePart(painter, step.picture, step.solid, step.source);
    }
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
    placement.overBlack = !placement.direct && target.format() == QImage::Format_ARGB32_Premultiplied && item.mode == 0
                          && solid.isEmpty() && placement.to == target.rect() && placement.from == placement.to
                          && opaquePicture(picture);
    // Additive blends of whole 32-bit pictures at their own size are done by hand, opacity and all.
    placement.additive = target.format() == QImage::Format_ARGB32_Premultiplied && item.mode == 1 && solid.isEmpty()
                         && (picture.format() == QImage::Format_ARGB32_Premultiplied
                             || picture.format() == QImage::Format_RGB32);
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

bool CpuCompositor::drawUnscaled(QPainter &painter, QImage &band, int first, const PaintStep &step)
{
    const Placement &placement = step.placement;
    const QImage &picture = step.picture;
    const QSize solid = step.solid;
    if (!placement.unscaled)
        return false;
    if (placement.to.isEmpty())
        return true;
    if (!solid.isEmpty() && !placement.direct && !placement.blend)
        return false;
    // The part of the placement in this band: `to` where the painter draws, `rows` in the band.
    const QRect to = placement.to & QRect(0, first, band.width(), band.height());
    if (to.isEmpty())
        return true;
    const QPoint from = placement.from.topLeft() + (to.topLeft() - placement.to.topLeft());
    const QRect rows = to.translated(0, -first);
    if (!solid.isEmpty()) {
        if (placement.direct) {
            fillRows(band, rows, picture.pixel(0, 0));
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            blendRows(painter, to, picture.pixel(0, 0));
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        }
        return true;
    }
    if (placement.direct) {
        copyRows(band, rows, picture, from);
        return true;
    }
    if (placement.additive) {
        addRows(band, rows, picture, from, video::rasterConstAlpha(step.opacity));
        return true;
    }
    // Qt blends an unscaled picture with its fast routines only without smooth sampling, which
    // changes nothing at whole-pixel offsets.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(to.topLeft(), picture, QRect(from, to.size()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    return true;
}

} // namespace kelm
