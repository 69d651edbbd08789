#include "render/video/rawpicture.h"

#include "render/video/rowbands.h"

#include <algorithm>
#include <array>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// The same matrix in 16-bit lanes: luma and chroma are taken as (code - offset) << 6 and
// multiplied by coefficients in 2^-14 through the high half of a product, which leaves the terms
// in 2^-4. The red and blue factors of the chroma are above 1 and 2: those whole parts are added
// by shifts and only the rest is multiplied, so every factor fits 16 bits.
struct YuvLanes
{
    __m128i yOffset, y, r, gu, gv, b;
};

YuvLanes makeLanes(YuvMatrix matrix, bool fullRange)
{
    const double kr = matrix == YuvMatrix::Bt601 ? 0.299 : 0.2126;
    const double kb = matrix == YuvMatrix::Bt601 ? 0.114 : 0.0722;
    const double kg = 1.0 - kr - kb;
    const double yScale = fullRange ? 1.0 : 255.0 / 219.0;
    const double cScale = fullRange ? 1.0 : 255.0 / 224.0;
    const auto q14 = [](double factor) { return _mm_set1_epi16(short(std::lround(factor * 16384.0))); };
    YuvLanes lanes;
    lanes.yOffset = _mm_set1_epi16(fullRange ? 0 : 16);
    lanes.y = q14(yScale);
    lanes.r = q14(2.0 * (1.0 - kr) * cScale - 1.0);
    lanes.gu = q14(-2.0 * kb * (1.0 - kb) / kg * cScale);
    lanes.gv = q14(-2.0 * kr * (1.0 - kr) / kg * cScale);
    lanes.b = q14(2.0 * (1.0 - kb) * cScale - 2.0);
    return lanes;
}

// Sixteen pixels of a 4:2:0 row: luma bytes y[0..15], chroma u and v as eight 16-bit codes.
inline void convertSixteen(const uchar *y, __m128i u, __m128i v, quint32 *out, const YuvLanes &k)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i u6 = _mm_slli_epi16(_mm_sub_epi16(u, half), 6);
    const __m128i v6 = _mm_slli_epi16(_mm_sub_epi16(v, half), 6);
    const __m128i rc = _mm_add_epi16(_mm_srai_epi16(v6, 2), _mm_mulhi_epi16(v6, k.r));
    const __m128i gc = _mm_add_epi16(_mm_mulhi_epi16(u6, k.gu), _mm_mulhi_epi16(v6, k.gv));
    const __m128i bc = _mm_add_epi16(_mm_srai_epi16(u6, 1), _mm_mulhi_epi16(u6, k.b));
    const __m128i luma = _mm_loadu_si128(reinterpret_cast<const __m128i *>(y));
    const __m128i rounding = _mm_set1_epi16(8);
    __m128i channel[3][2];
    for (int part = 0; part < 2; ++part) {
        const __m128i codes = part == 0 ? _mm_unpacklo_epi8(luma, zero) : _mm_unpackhi_epi8(luma, zero);
        const __m128i yt = _mm_add_epi16(_mm_mulhi_epi16(_mm_slli_epi16(_mm_sub_epi16(codes, k.yOffset), 6), k.y), rounding);
        // Each chroma term serves two neighbouring pixels.
        const __m128i r = part == 0 ? _mm_unpacklo_epi16(rc, rc) : _mm_unpackhi_epi16(rc, rc);
        const __m128i g = part == 0 ? _mm_unpacklo_epi16(gc, gc) : _mm_unpackhi_epi16(gc, gc);
        const __m128i b = part == 0 ? _mm_unpacklo_epi16(bc, bc) : _mm_unpackhi_epi16(bc, bc);
        channel[0][part] = _mm_srai_epi16(_mm_add_epi16(yt, r), 4);
        channel[1][part] = _mm_srai_epi16(_mm_add_epi16(yt, g), 4);
        channel[2][part] = _mm_srai_epi16(_mm_add_epi16(yt, b), 4);
    }
    const __m128i red = _mm_packus_epi16(channel[0][0], channel[0][1]);
    const __m128i green = _mm_packus_epi16(channel[1][0], channel[1][1]);
    const __m128i blue = _mm_packus_epi16(channel[2][0], channel[2][1]);
    const __m128i opaque = _mm_set1_epi8(char(0xff));
    // Memory order of a 32-bit pixel: blue, green, red, alpha.
    const __m128i bgLow = _mm_unpacklo_epi8(blue, green), bgHigh = _mm_unpackhi_epi8(blue, green);
    const __m128i raLow = _mm_unpacklo_epi8(red, opaque), raHigh = _mm_unpackhi_epi8(red, opaque);
    auto *target = reinterpret_cast<__m128i *>(out);
    _mm_storeu_si128(target, _mm_unpacklo_epi16(bgLow, raLow));
    _mm_storeu_si128(target + 1, _mm_unpackhi_epi16(bgLow, raLow));
    _mm_storeu_si128(target + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
    _mm_storeu_si128(target + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
}

// The whole sixteens of a 4:2:0 row; returns the pixels done. uv: NV12's interleaved chroma,
// or null with separate u and v.
int convertRow420(const uchar *y, const uchar *uv, const uchar *u, const uchar *v, quint32 *out, int width,
                  const YuvLanes &k)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i lowBytes = _mm_set1_epi16(0x00ff);
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        __m128i us, vs;
        if (uv) {
            const __m128i pairs = _mm_loadu_si128(reinterpret_cast<const __m128i *>(uv + x));
            us = _mm_and_si128(pairs, lowBytes);
            vs = _mm_srli_epi16(pairs, 8);
        } else {
            us = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(u + x / 2)), zero);
            vs = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(v + x / 2)), zero);
        }
        convertSixteen(y + x, us, vs, out + x, k);
    }
    return x;
}
#endif

QImage convertYuv(const RawFrame &frame, QImage *reuse)
{
    QImage picture;
    if (reuse && reuse->size() == frame.size && reuse->format() == QImage::Format_RGB32 && reuse->isDetached())
        picture = std::move(*reuse);
    else
        picture = QImage(frame.size, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    const YuvTables t = makeTables(frame.matrix, frame.fullRange);
#if defined(__SSE2__)
    const YuvLanes lanes = makeLanes(frame.matrix, frame.fullRange);
#endif
    const int width = frame.size.width();
    uchar *bits = picture.bits(); // taken once: bands write rows in parallel
    const qsizetype bytesPerLine = picture.bytesPerLine();
    const auto at = [&frame](int plane, int row) {
        return frame.planes[plane].data + qsizetype(row) * frame.planes[plane].stride;
    };
    forEachBand(frame.size.height(), 64, [&](int begin, int end) {
        for (int row = begin; row < end; ++row) {
            auto *out = reinterpret_cast<quint32 *>(bits + row * bytesPerLine);
            int done = 0; // pixels converted sixteen at a time; always even
            switch (frame.format) {
            case RawPixelFormat::Nv12:
#if defined(__SSE2__)
                done = convertRow420(at(0, row), at(1, row / 2), nullptr, nullptr, out, width, lanes);
#endif
                convertRow<1, 2>(at(0, row) + done, at(1, row / 2) + done, at(1, row / 2) + done + 1, out + done,
                                 width - done, t);
                break;
            case RawPixelFormat::I420:
#if defined(__SSE2__)
                done = convertRow420(at(0, row), nullptr, at(1, row / 2), at(2, row / 2), out, width, lanes);
#endif
                convertRow<1, 1>(at(0, row) + done, at(1, row / 2) + done / 2, at(2, row / 2) + done / 2, out + done,
                                 width - done, t);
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
