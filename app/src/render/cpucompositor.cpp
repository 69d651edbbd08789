#include "render/cpucompositor.h"

#include "render/video/cpupictures.h"
#include "render/video/drawlist.h"
#include "render/video/solidpicture.h"

#include <QPainter>
#include <QSet>
#include <QTransform>

namespace kelm {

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
    paintScene(program, m_program);
    paintScene(preview, m_preview);
    m_pictures->endFrame();
    if (m_frameCallback) {
        CpuFrame out;
        out.image = m_program.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        out.frame = frame;
        out.timeNs = ns;
        m_frameCallback(out);
    }
}

void CpuCompositor::paintScene(const Scene &scene, QImage &target)
{
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(target.rect(), Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    const QSizeF size = target.size();
    const double aspect = target.width() / double(std::max(target.height(), 1));
    const QList<video::DrawItem> items = video::buildDrawList(scene, aspect);
    for (const video::DrawItem &item : items) {
        QPolygonF polygon;
        for (int i = 0; i < 4; ++i)
            polygon << video::projectDrawPoint(item.points.data() + i * 3, size);
        painter.resetTransform();
        painter.setClipping(false);
        if (!item.clip.isNull())
            painter.setClipRect(QRectF(item.clip.x() * size.width(), item.clip.y() * size.height(),
                                       item.clip.width() * size.width(), item.clip.height() * size.height()));
        painter.setOpacity(item.opacity);
        painter.setCompositionMode(item.mode == 1 ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver);

        if (item.input.isNull()) {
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
            painter.setOpacity(1.0);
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
        painter.setTransform(transform);
        video::drawPicturePart(painter, *picture, solid, src);
    }
    painter.end();
}

} // namespace kelm
