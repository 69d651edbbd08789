#include "render/video/rawpicture.h"

#include "render/video/rowbands.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelm::video {

namespace {

// Fixed-point terms of the YUV to RGB matrix, 16 fraction bits, one entry per 8-bit code.
struct YuvTables
{
    std::array<int, 256> y{};
    std::array<int, 256> rFromV{};
    std::array<int, 256> gFromU{};
    std::array<int, 256> gFromV{};
    std::array<int, 256> bFromU{};
};

YuvTables makeTables(YuvMatrix matrix, bool fullRange)
{
    const double kr = matrix == YuvMatrix::Bt601 ? 0.299 : 0.2126;
    const double kb = matrix == YuvMatrix::Bt601 ? 0.114 : 0.0722;
    const double kg = 1.0 - kr - kb;
    const double yScale = fullRange ? 1.0 : 255.0 / 219.0;
    const double yOffset = fullRange ? 0.0 : 16.0;
    const double cScale = fullRange ? 1.0 : 255.0 / 224.0;
    constexpr double one = 65536.0;
    YuvTables t;
    for (int code = 0; code < 256; ++code) {
        const double c = (code - 128) * cScale;
        t.y[code] = int(std::lround((code - yOffset) * yScale * one));
        t.rFromV[code] = int(std::lround(2.0 * (1.0 - kr) * c * one));
        t.gFromU[code] = int(std::lround(-2.0 * kb * (1.0 - kb) / kg * c * one));
        t.gFromV[code] = int(std::lround(-2.0 * kr * (1.0 - kr) / kg * c * one));
        t.bFromU[code] = int(std::lround(2.0 * (1.0 - kb) * c * one));
    }
    return t;
}

inline quint32 pixel(int r, int g, int b)
{
    const auto channel = [](int fixed) { return quint32(std::clamp((fixed + 32768) >> 16, 0, 255)); };
    return 0xff000000u | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// One picture row: luma every YStep bytes, the chroma of pixel pair n at n * CStep of the chroma
// rows; each pair's chroma terms are looked up once.
template <int YStep, int CStep>
void convertRow(const uchar *y, const uchar *u, const uchar *v, quint32 *out, int width, const YuvTables &t)
{
    int x = 0;
    for (; x + 1 < width; x += 2) {
        const int c = (x >> 1) * CStep;
        const int r = t.rFromV[v[c]], g = t.gFromU[u[c]] + t.gFromV[v[c]], b = t.bFromU[u[c]];
        const int y0 = t.y[y[x * YStep]], y1 = t.y[y[(x + 1) * YStep]];
        out[x] = pixel(y0 + r, y0 + g, y0 + b);
        out[x + 1] = pixel(y1 + r, y1 + g, y1 + b);
    }
    if (x < width) {
        const int c = (x >> 1) * CStep, y0 = t.y[y[x * YStep]];
        out[x] = pixel(y0 + t.rFromV[v[c]], y0 + t.gFromU[u[c]] + t.gFromV[v[c]], y0 + t.bFromU[u[c]]);
    }
}

QImage convertYuv(const RawFrame &frame, QImage *reuse)
{
    QImage picture;
    if (reuse && reuse->size() == frame.size && reuse->format() == QImage::Format_ARGB32_Premultiplied
        && reuse->isDetached())
        picture = std::move(*reuse);
    else
        picture = QImage(frame.size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    const YuvTables t = makeTables(frame.matrix, frame.fullRange);
    const int width = frame.size.width();
    uchar *bits = picture.bits(); // taken once: bands write rows in parallel
    const qsizetype bytesPerLine = picture.bytesPerLine();
    const auto at = [&frame](int plane, int row) {
        return frame.planes[plane].data + qsizetype(row) * frame.planes[plane].stride;
    };
    forEachBand(frame.size.height(), 64, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            auto *out = reinterpret_cast<quint32 *>(bits + row * bytesPerLine);
            switch (frame.format) {
            case RawPixelFormat::Nv12:
                convertRow<1, 2>(at(0, row), at(1, row / 2), at(1, row / 2) + 1, out, width, t);
                break;
            case RawPixelFormat::I420:
                convertRow<1, 1>(at(0, row), at(1, row / 2), at(2, row / 2), out, width, t);
                break;
            case RawPixelFormat::Yuyv:
                convertRow<2, 4>(at(0, row), at(0, row) + 1, at(0, row) + 3, out, width, t);
                break;
            default: // Uyvy
                convertRow<2, 4>(at(0, row) + 1, at(0, row), at(0, row) + 2, out, width, t);
                break;
            }
        }
    });
    return picture;
}

void releaseStorage(void *held)
{
    delete static_cast<std::shared_ptr<const void> *>(held);
}

} // namespace

QImage pictureFromRawFrame(const RawFrame &frame, QImage *reuse)
{
    if (!frame.isValid())
        return QImage();
    if (frame.isYuv())
        return convertYuv(frame, reuse);
    // The picture keeps the frame's buffer alive; writing to it detaches into a copy.
    return QImage(frame.planes[0].data, frame.size.width(), frame.size.height(), frame.planes[0].stride,
                  RawFrame::imageFormat(frame.format), releaseStorage, new std::shared_ptr<const void>(frame.storage));
}

} // namespace kelm::video
