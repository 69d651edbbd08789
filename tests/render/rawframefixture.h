// YUV frames written block by block with known colours, for the raw-frame tests of both
// compositors.
#pragma once

#include "core/rawframe.h"
#include "renderfixture.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace rawtest {

using kelm::RawFrame;
using kelm::RawPixelFormat;

struct Yuv
{
    int y, u, v;
};

// Writes one YUV triple per 2x2 (4:2:0) or 2x1 (4:2:2) block: cell(bx, by) gives the block's
// values; stride padding is filled with 0xEE so that reading it would show.
inline RawFrame yuvFrame(RawPixelFormat format, QSize size, const std::function<Yuv(int bx, int by)> &cell,
                         int pad = 0)
{
    RawFrame frame;
    frame.format = format;
    frame.size = size;
    const int count = frame.planeCount();
    auto bytes = std::make_shared<QByteArray>();
    QList<qsizetype> offsets;
    for (int p = 0; p < count; ++p) {
        frame.planes[p].stride = frame.planeRowBytes(p) + pad;
        offsets << bytes->size();
        bytes->append(QByteArray(qsizetype(frame.planes[p].stride) * frame.planeRows(p), char(0xEE)));
    }
    uchar *base = reinterpret_cast<uchar *>(bytes->data());
    for (int p = 0; p < count; ++p)
        frame.planes[p].data = base + offsets[p];
    const auto put = [&](int plane, int row, int at, int value) {
        base[offsets[plane] + qsizetype(row) * frame.planes[plane].stride + at] = uchar(value);
    };
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const Yuv c = cell(x / 2, format == RawPixelFormat::Yuyv || format == RawPixelFormat::Uyvy ? y : y / 2);
            switch (format) {
            case RawPixelFormat::Nv12:
                put(0, y, x, c.y);
                put(1, y / 2, (x / 2) * 2, c.u);
                put(1, y / 2, (x / 2) * 2 + 1, c.v);
                break;
            case RawPixelFormat::I420:
                put(0, y, x, c.y);
                put(1, y / 2, x / 2, c.u);
                put(2, y / 2, x / 2, c.v);
                break;
            case RawPixelFormat::Yuyv:
                put(0, y, (x / 2) * 4 + (x % 2) * 2, c.y);
                put(0, y, (x / 2) * 4 + 1, c.u);
                put(0, y, (x / 2) * 4 + 3, c.v);
                break;
            default: // Uyvy
                put(0, y, (x / 2) * 4 + 1 + (x % 2) * 2, c.y);
                put(0, y, (x / 2) * 4, c.u);
                put(0, y, (x / 2) * 4 + 2, c.v);
                break;
            }
        }
    }
    frame.storage = std::move(bytes);
    return frame;
}

inline const QList<RawPixelFormat> kYuvFormats = {RawPixelFormat::Nv12, RawPixelFormat::I420, RawPixelFormat::Yuyv,
                                                RawPixelFormat::Uyvy};

inline QString formatName(RawPixelFormat format)
{
    switch (format) {
    case RawPixelFormat::Nv12: return QStringLiteral("NV12");
    case RawPixelFormat::I420: return QStringLiteral("I420");
    case RawPixelFormat::Yuyv: return QStringLiteral("YUYV");
    default: return QStringLiteral("UYVY");
    }
}

// Red, blue, green and white in BT.709 studio range, one per quadrant block.
inline const Yuv kRed709{63, 102, 240}, kBlue709{32, 240, 118}, kGreen709{173, 42, 26}, kWhite{235, 128, 128};

// Adds a Video input to the production and hands the cache one frame of the output size: left
// half red, right half blue, the lowest rows white (from row 28, or row 14 for 4:2:2 layouts).
inline QUuid addSplitYuvInput(rendertest::Production &p, RawPixelFormat format, QSize size)
{
    kelm::InputItem video = rendertest::colourInput(QStringLiteral("Camera"), QColor());
    video.type = kelm::InputKind::Video;
    p.engine->mutableState().inputs << video;
    p.cache->syncInputs();
    const int half = size.width() / 4; // in chroma blocks
    if (!p.cache->setFrame(video.key, yuvFrame(format, size, [half](int bx, int by) {
            return by >= 14 ? kWhite : bx < half ? kRed709 : kBlue709;
        })))
        return QUuid();
    p.cache->update();
    return video.key;
}

} // namespace rawtest

