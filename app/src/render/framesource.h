// What a compositor reads input pictures through, by input key. GUI thread only.
#pragma once

#include "core/rawframe.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QUuid>

namespace kelm {

class FrameSource
{
public:
    virtual ~FrameSource() = default;
    // A reference to an empty picture when there is none; valid until the entry next changes.
    virtual const QImage &image(const QUuid &input) const = 0;
    // A larger value whenever the picture changes; 0 when there is none.
    virtual quint64 serial(const QUuid &input) const = 0;
    virtual QList<QUuid> keys() const = 0;
    // The useful part of a padded picture, in fractions; (0, 0, 1, 1) when unknown.
    virtual QRectF contentRect(const QUuid &input) const = 0;
    // Pixels changed since the picture of serial `since`; empty means the whole picture.
    virtual QRegion dirtyRegion(const QUuid &input, quint64 since) const = 0;
    // An input showing one colour over its whole picture hands out a 2x2 stand-in from image()
    // (render/video/solidpicture.h): the size of the picture it stands for. Empty otherwise.
    virtual QSize solidSize(const QUuid &input) const { return QSize(); }
    // The YUV frame the current picture was made from, under the same serial; an invalid frame
    // when the picture did not come as one. A reader that draws the planes itself need not call
    // image(), which may then hold an older picture (MediaCache::setGpuPlanePath).
    virtual RawFrame rawFrame(const QUuid &input) const { return RawFrame(); }
};

} // namespace kelm
