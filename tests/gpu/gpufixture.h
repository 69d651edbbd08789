// A frame source of hand-made pictures and a GPU compositor on whatever device the machine has
// (llvmpipe or lavapipe under Xvfb), shared by the GPU tests.
#pragma once

#include "render/cpucompositor.h"
#include "render/framesource.h"
#include "render/gpu/rhicompositor.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>

namespace gputest {

class PictureSource : public kelm::FrameSource
{
public:
    struct Entry
    {
        QImage image;
        quint64 serial = 0;
        QRegion dirty; // since the previous serial; empty means whole
    };

    QUuid add(const QImage &image)
    {
        const QUuid key = QUuid::createUuid();
        m_order.append(key);
        put(key, image);
        return key;
    }
    // A new serial; dirty names what changed since the previous one.
    void put(const QUuid &key, const QImage &image, const QRegion &dirty = QRegion())
    {
        Entry &e = m_entries[key];
        e.image = image;
        e.serial = ++m_lastSerial;
        e.dirty = dirty;
    }
    void remove(const QUuid &key)
    {
        m_entries.remove(key);
        m_order.removeAll(key);
    }

    const QImage &image(const QUuid &input) const override
    {
        const auto it = m_entries.constFind(input);
        return it == m_entries.constEnd() ? m_empty : it->image;
    }
    quint64 serial(const QUuid &input) const override { return m_entries.value(input).serial; }
    QList<QUuid> keys() const override { return m_order; }
    QRectF contentRect(const QUuid &) const override { return QRectF(0, 0, 1, 1); }
    QRegion dirtyRegion(const QUuid &input, quint64 since) const override
    {
        const auto it = m_entries.constFind(input);
        // Only the change from the serial just before is known.
        return it != m_entries.constEnd() && since + 1 == it->serial ? it->dirty : QRegion();
    }

private:
    QHash<QUuid, Entry> m_entries;
    QList<QUuid> m_order;
    quint64 m_lastSerial = 0;
    QImage m_empty;
};

// Smooth pictures: scaling them on the CPU (bilinear) and on the GPU (mipmaps) gives the same values.
inline QImage gradientPicture(QSize size, const QColor &left, const QColor &right, bool vertical = false)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QLinearGradient g(0, 0, vertical ? 0 : size.width(), vertical ? size.height() : 0);
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.fillRect(image.rect(), g);
    return image;
}

inline QImage solidPicture(QSize size, const QColor &colour, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// A compositor on any device, software ones included; null (and a test failure) when none starts.
inline std::unique_ptr<kelm::RhiCompositor> startGpu(kelm::FrameSource *source, QSize size,
                                                     const QList<QRhi::Implementation> &backends = {QRhi::Vulkan,
                                                                                                    QRhi::OpenGLES2})
{
    auto gpu = std::make_unique<kelm::RhiCompositor>(source, size);
    gpu->setAllowSoftwareDevice(true);
    gpu->setBackends(backends);
    QString error;
    if (!gpu->init(&error)) {
        qWarning("GPU compositor did not start: %s", qUtf8Printable(error));
        return nullptr;
    }
    return gpu;
}

// Renders one frame and returns the program picture read back (RGBA8888_Premultiplied).
inline QImage gpuProgram(kelm::RhiCompositor &gpu, const kelm::Scene &program, const kelm::Scene &preview,
                         quint64 frame)
{
    QImage got;
    gpu.setFrameCallback([&got](const kelm::CpuFrame &f) { got = f.image.copy(); });
    gpu.render(program, preview, frame, qint64(frame) * 1000);
    gpu.setFrameCallback({});
    return got;
}

// The largest difference of any channel at any pixel; -1 when the sizes differ.
inline int largestChannelDifference(const QImage &a, const QImage &b, QPoint *where = nullptr)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i) {
            const int diff = std::abs(int(p[i]) - int(q[i]));
            if (diff > worst) {
                worst = diff;
                if (where)
                    *where = QPoint(i / 4, row);
            }
        }
    }
    return worst;
}

inline bool channelsNear(QRgb got, const QColor &expected, int tolerance)
{
    return std::abs(qRed(got) - expected.red()) <= tolerance && std::abs(qGreen(got) - expected.green()) <= tolerance
           && std::abs(qBlue(got) - expected.blue()) <= tolerance;
}

} // namespace gputest
