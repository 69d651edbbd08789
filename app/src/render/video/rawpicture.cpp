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

inline uint channel(int fixed)
{
    return uint(std::clamp((fixed + 32768) >> 16, 0, 255));
}

// Where the samples of one picture row are: luma every yStep bytes, chroma of pixel pair n at
// n * cStep in the two chroma rows.
struct RowSamples
{
    const uchar *y;
    const uchar *u;
    const uchar *v;
    int yStep;
    int cStep;
};

RowSamples samplesOf(const RawFrame &frame, int row)
{
    const auto at = [&frame](int plane, int r) { return frame.planes[plane].data + qsizetype(r) * frame.planes[plane].stride; };
    switch (frame.format) {
    case RawPixelFormat::Nv12:
        return {at(0, row), at(1, row / 2), at(1, row / 2) + 1, 1, 2};
    case RawPixelFormat::I420:
        return {at(0, row), at(1, row / 2), at(2, row / 2), 1, 1};
    case RawPixelFormat::Yuyv:
        return {at(0, row), at(0, row) + 1, at(0, row) + 3, 2, 4};
    default: // Uyvy
        return {at(0, row) + 1, at(0, row), at(0, row) + 2, 2, 4};
    }
}

QImage convertYuv(const RawFrame &frame)
{
    QImage picture(frame.size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    const YuvTables t = makeTables(frame.matrix, frame.fullRange);
    const int width = frame.size.width();
    uchar *bits = picture.bits(); // taken once: bands write rows in parallel
    const qsizetype bytesPerLine = picture.bytesPerLine();
    forEachBand(frame.size.height(), 64, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            const RowSamples s = samplesOf(frame, row);
            auto *out = reinterpret_cast<quint32 *>(bits + row * bytesPerLine);
            for (int x = 0; x < width; ++x) {
                const int c = (x >> 1) * s.cStep;
                const int y = t.y[s.y[x * s.yStep]];
                const uchar u = s.u[c], v = s.v[c];
                out[x] = 0xff000000u | channel(y + t.rFromV[v]) << 16 | channel(y + t.gFromU[u] + t.gFromV[v]) << 8
                         | channel(y + t.bFromU[u]);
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

QImage pictureFromRawFrame(const RawFrame &frame)
{
    if (!frame.isValid())
        return QImage();
    if (frame.isYuv())
        return convertYuv(frame);
    // The picture keeps the frame's buffer alive; writing to it detaches into a copy.
    return QImage(frame.planes[0].data, frame.size.width(), frame.size.height(), frame.planes[0].stride,
                  RawFrame::imageFormat(frame.format), releaseStorage, new std::shared_ptr<const void>(frame.storage));
}

} // namespace kelm::video
