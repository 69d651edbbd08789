#include "render/video/rawpicture.h"

#include "render/video/rowbands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

namespace kelm::video {

namespace {

constexpr qint64 kOneThreadPixels = 1920 * 1088;
constexpr qsizetype kStreamBytes = 1 << 20;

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

// The same matrix in 16-bit lanes: luma and chroma are taken as (code - offset) << 6 and
// multiplied by coefficients in 2^-14 through the high half of a product, which leaves the terms
// in 2^-4. The red and blue factors of the chroma are above 1 and 2: those whole parts are added
// by shifts and only the rest is multiplied, so every factor fits 16 bits.
struct YuvFactors
{
    short yOffset, y, r, gu, gv, b;
};

YuvFactors makeFactors(YuvMatrix matrix, bool fullRange)
{
    const double kr = matrix == YuvMatrix::Bt601 ? 0.299 : 0.2126;
    const double kb = matrix == YuvMatrix::Bt601 ? 0.114 : 0.0722;
    const double kg = 1.0 - kr - kb;
    const double yScale = fullRange ? 1.0 : 255.0 / 219.0;
    const double cScale = fullRange ? 1.0 : 255.0 / 224.0;
    const auto q14 = [](double factor) { return short(std::lround(factor * 16384.0)); };
    return YuvFactors{short(fullRange ? 0 : 16),
                      q14(yScale),
                      q14(2.0 * (1.0 - kr) * cScale - 1.0),
                      q14(-2.0 * kb * (1.0 - kb) / kg * cScale),
                      q14(-2.0 * kr * (1.0 - kr) / kg * cScale),
                      q14(2.0 * (1.0 - kb) * cScale - 2.0)};
}

#if defined(__SSE2__)
struct YuvLanes
{
    __m128i yOffset, y, r, gu, gv, b;
};

YuvLanes makeLanes(const YuvFactors &f)
{
    return YuvLanes{_mm_set1_epi16(f.yOffset), _mm_set1_epi16(f.y),  _mm_set1_epi16(f.r),
                    _mm_set1_epi16(f.gu),      _mm_set1_epi16(f.gv), _mm_set1_epi16(f.b)};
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

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define VASK_YUV_AVX2 1
// The SSE2 arithmetic above in 256-bit lanes, bit for bit, for a pair of rows that share their
// chroma row: the chroma terms are worked out once for both. VEX-encoded, so it pays no penalty on
// a thread whose AVX upper state a library left dirty. Stream: the pixels go to memory past the
// caches (16-byte aligned rows only), which neither reads the target in first nor pushes the
// decoder's pictures out; the picture is read by another thread a frame later anyway.
struct YuvLanes256
{
    __m256i yOffset, y, r, gu, gv, b;
};

__attribute__((target("avx2"))) inline YuvLanes256 makeLanes256(const YuvFactors &f)
{
    return YuvLanes256{_mm256_set1_epi16(f.yOffset), _mm256_set1_epi16(f.y),  _mm256_set1_epi16(f.r),
                       _mm256_set1_epi16(f.gu),      _mm256_set1_epi16(f.gv), _mm256_set1_epi16(f.b)};
}

// Thirty-two pixels of one row. Each 128-bit half works on its own sixteen: luma bytes 0-15 and
// 16-31, chroma terms 0-7 and 8-15 (16-bit).
template <bool Stream>
__attribute__((target("avx2"))) inline void convertThirtyTwo(const uchar *y, __m256i rc, __m256i gc, __m256i bc,
                                                              quint32 *out, const YuvLanes256 &k)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i rounding = _mm256_set1_epi16(8);
    const __m256i luma = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(y));
    __m256i channel[3][2];
    for (int part = 0; part < 2; ++part) {
        const __m256i codes = part == 0 ? _mm256_unpacklo_epi8(luma, zero) : _mm256_unpackhi_epi8(luma, zero);
        const __m256i yt =
            _mm256_add_epi16(_mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(codes, k.yOffset), 6), k.y), rounding);
        const __m256i r = part == 0 ? _mm256_unpacklo_epi16(rc, rc) : _mm256_unpackhi_epi16(rc, rc);
        const __m256i g = part == 0 ? _mm256_unpacklo_epi16(gc, gc) : _mm256_unpackhi_epi16(gc, gc);
        const __m256i b = part == 0 ? _mm256_unpacklo_epi16(bc, bc) : _mm256_unpackhi_epi16(bc, bc);
        channel[0][part] = _mm256_srai_epi16(_mm256_add_epi16(yt, r), 4);
        channel[1][part] = _mm256_srai_epi16(_mm256_add_epi16(yt, g), 4);
        channel[2][part] = _mm256_srai_epi16(_mm256_add_epi16(yt, b), 4);
    }
    const __m256i red = _mm256_packus_epi16(channel[0][0], channel[0][1]);
    const __m256i green = _mm256_packus_epi16(channel[1][0], channel[1][1]);
    const __m256i blue = _mm256_packus_epi16(channel[2][0], channel[2][1]);
    const __m256i opaque = _mm256_set1_epi8(char(0xff));
    const __m256i bgLow = _mm256_unpacklo_epi8(blue, green), bgHigh = _mm256_unpackhi_epi8(blue, green);
    const __m256i raLow = _mm256_unpacklo_epi8(red, opaque), raHigh = _mm256_unpackhi_epi8(red, opaque);
    // Pixels 0-3 | 16-19, 4-7 | 20-23, 8-11 | 24-27, 12-15 | 28-31: the halves go back in order.
    const __m256i p0 = _mm256_unpacklo_epi16(bgLow, raLow), p1 = _mm256_unpackhi_epi16(bgLow, raLow);
    const __m256i p2 = _mm256_unpacklo_epi16(bgHigh, raHigh), p3 = _mm256_unpackhi_epi16(bgHigh, raHigh);
    if constexpr (Stream) {
        auto *target = reinterpret_cast<__m128i *>(out);
        const __m256i quarters[4] = {p0, p1, p2, p3};
        for (int i = 0; i < 4; ++i) {
            _mm_stream_si128(target + i, _mm256_castsi256_si128(quarters[i]));
            _mm_stream_si128(target + 4 + i, _mm256_extracti128_si256(quarters[i], 1));
        }
    } else {
        auto *target = reinterpret_cast<__m256i *>(out);
        _mm256_storeu_si256(target, _mm256_permute2x128_si256(p0, p1, 0x20));
        _mm256_storeu_si256(target + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
        _mm256_storeu_si256(target + 2, _mm256_permute2x128_si256(p0, p1, 0x31));
        _mm256_storeu_si256(target + 3, _mm256_permute2x128_si256(p2, p3, 0x31));
    }
}

// The whole thirty-twos of one or two 4:2:0 rows (y1 and out1 null for one); returns the pixels
// done in each. uv: NV12's interleaved chroma, or null with separate u and v.
template <bool Stream>
__attribute__((target("avx2"))) int convertRows420Avx2(const uchar *y0, const uchar *y1, const uchar *uv,
                                                        const uchar *u, const uchar *v, quint32 *out0, quint32 *out1,
                                                        int width, const YuvFactors &factors)
{
    const YuvLanes256 k = makeLanes256(factors);
    const __m256i lowBytes = _mm256_set1_epi16(0x00ff);
    const __m256i half = _mm256_set1_epi16(128);
    int x = 0;
    for (; x + 32 <= width; x += 32) {
        __m256i us, vs;
        if (uv) {
            const __m256i pairs = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(uv + x));
            us = _mm256_and_si256(pairs, lowBytes);
            vs = _mm256_srli_epi16(pairs, 8);
        } else {
            us = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(u + x / 2)));
            vs = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(v + x / 2)));
        }
        const __m256i u6 = _mm256_slli_epi16(_mm256_sub_epi16(us, half), 6);
        const __m256i v6 = _mm256_slli_epi16(_mm256_sub_epi16(vs, half), 6);
        const __m256i rc = _mm256_add_epi16(_mm256_srai_epi16(v6, 2), _mm256_mulhi_epi16(v6, k.r));
        const __m256i gc = _mm256_add_epi16(_mm256_mulhi_epi16(u6, k.gu), _mm256_mulhi_epi16(v6, k.gv));
        const __m256i bc = _mm256_add_epi16(_mm256_srai_epi16(u6, 1), _mm256_mulhi_epi16(u6, k.b));
        convertThirtyTwo<Stream>(y0 + x, rc, gc, bc, out0 + x, k);
        if (y1)
            convertThirtyTwo<Stream>(y1 + x, rc, gc, bc, out1 + x, k);
    }
    return x;
}

bool hasAvx2()
{
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

// Streamed pixels are ordered with other stores only after a fence.
inline void fenceStreams()
{
    _mm_sfence();
}
#endif

// Rows row and, when pair, row + 1 (both of the same chroma row) of an NV12 or I420 frame: the
// widest lanes the processor has, then sixteen at a time, then one by one.
void convertRows420(const RawFrame &frame, int row, bool pair, quint32 *out0, quint32 *out1, const YuvTables &t,
                    const YuvFactors &factors, bool stream)
{
    const auto at = [&frame](int plane, int line) {
        return frame.planes[plane].data + qsizetype(line) * frame.planes[plane].stride;
    };
    const bool nv12 = frame.format == RawPixelFormat::Nv12;
    const uchar *c1 = at(1, row / 2);
    const uchar *c2 = nv12 ? nullptr : at(2, row / 2);
    const int width = frame.size.width();
    int wide = 0;
#if defined(VASK_YUV_AVX2)
    if (hasAvx2()) {
        const auto rows = stream ? convertRows420Avx2<true> : convertRows420Avx2<false>;
        wide = rows(at(0, row), pair ? at(0, row + 1) : nullptr, nv12 ? c1 : nullptr, c1, c2, out0, pair ? out1 : nullptr,
                    width, factors);
    }
#else
    Q_UNUSED(stream);
#endif
    for (int i = 0; i < (pair ? 2 : 1); ++i) {
        const uchar *y = at(0, row + i) + wide;
        quint32 *out = (i == 0 ? out0 : out1) + wide;
        int done = 0; // beyond wide; always even
#if defined(__SSE2__)
        const YuvLanes lanes = makeLanes(factors);
        done = nv12 ? convertRow420(y, c1 + wide, nullptr, nullptr, out, width - wide, lanes)
                    : convertRow420(y, nullptr, c1 + wide / 2, c2 + wide / 2, out, width - wide, lanes);
#endif
        const int from = wide + done;
        if (nv12)
            convertRow<1, 2>(y + done, c1 + from, c1 + from + 1, out + done, width - from, t);
        else
            convertRow<1, 1>(y + done, c1 + from / 2, c2 + from / 2, out + done, width - from, t);
    }
}

// One row of a packed 4:2:2 frame (YUYV, or UYVY with lumaFirst false) split into a luma row
// and a chroma row of interleaved u and v, the layout of an NV12 row and its chroma row.
void splitPacked422(const uchar *packed, bool lumaFirst, int width, uchar *luma, uchar *chroma)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i lowBytes = _mm_set1_epi16(0x00ff);
    for (; x + 16 <= width; x += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(packed + 2 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(packed + 2 * x + 16));
        const __m128i low = _mm_packus_epi16(_mm_and_si128(a, lowBytes), _mm_and_si128(b, lowBytes));
        const __m128i high = _mm_packus_epi16(_mm_srli_epi16(a, 8), _mm_srli_epi16(b, 8));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(luma + x), lumaFirst ? low : high);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(chroma + x), lumaFirst ? high : low);
    }
#endif
    const int lumaAt = lumaFirst ? 0 : 1;
    for (int i = x; i < width; ++i)
        luma[i] = packed[2 * i + lumaAt];
    // A last odd pixel still has its pair's two chroma samples.
    for (int c = x; c < width; c += 2) {
        chroma[c] = packed[2 * c + 1 - lumaAt];
        chroma[c + 1] = packed[2 * c + 3 - lumaAt];
    }
}

// A packed 4:2:2 row through the NV12 lanes: its two planes are split out first.
void convertPacked422Row(const uchar *packed, bool lumaFirst, int width, uchar *luma, uchar *chroma, quint32 *out,
                         const YuvTables &t, const YuvFactors &factors, bool stream)
{
    splitPacked422(packed, lumaFirst, width, luma, chroma);
    int wide = 0;
#if defined(VASK_YUV_AVX2)
    if (hasAvx2()) {
        const auto rows = stream ? convertRows420Avx2<true> : convertRows420Avx2<false>;
        wide = rows(luma, nullptr, chroma, chroma, nullptr, out, nullptr, width, factors);
    }
#else
    Q_UNUSED(stream);
    Q_UNUSED(factors);
#endif
    int done = 0;
#if defined(__SSE2__)
    done = convertRow420(luma + wide, chroma + wide, nullptr, nullptr, out + wide, width - wide, makeLanes(factors));
#endif
    const int from = wide + done;
    convertRow<1, 2>(luma + from, chroma + from, chroma + from + 1, out + from, width - from, t);
}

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
    const YuvFactors factors = makeFactors(frame.matrix, frame.fullRange);
    const bool planar420 = frame.format == RawPixelFormat::Nv12 || frame.format == RawPixelFormat::I420;
    uchar *bits = picture.bits(); // taken once: bands write rows in parallel
    const qsizetype bytesPerLine = picture.bytesPerLine();
    // A picture larger than a core's cache would only push out what the thread works on.
    const bool stream = picture.sizeInBytes() > kStreamBytes && quintptr(bits) % 16 == 0 && bytesPerLine % 16 == 0;
    const auto line = [&](int row) { return reinterpret_cast<quint32 *>(bits + row * bytesPerLine); };
    const auto packed = [&frame](int row) { return frame.planes[0].data + qsizetype(row) * frame.planes[0].stride; };
    const auto convertBand = [&](int begin, int end) {
        std::vector<uchar> split(planar420 ? 0 : 2 * (size_t(frame.size.width()) + 1));
        for (int row = begin; row < end;) {
            if (planar420) {
                // Rows that share a chroma row go together; a band may start or end between them.
                const bool pair = row % 2 == 0 && row + 1 < end;
                convertRows420(frame, row, pair, line(row), pair ? line(row + 1) : nullptr, t, factors, stream);
                row += pair ? 2 : 1;
                continue;
            }
            const int width = frame.size.width();
            convertPacked422Row(packed(row), frame.format == RawPixelFormat::Yuyv, width, split.data(),
                                split.data() + width + 1, line(row), t, factors, stream);
            ++row;
        }
#if defined(VASK_YUV_AVX2)
        if (stream)
            fenceStreams();
#endif
    };
    // A frame up to about 1080p takes a millisecond or so on the thread that hands it in; only
    // larger ones are worth the wake-ups of the pool's threads.
    if (qint64(frame.size.width()) * frame.size.height() <= kOneThreadPixels)
        convertBand(0, frame.size.height());
    else
        forEachBand(frame.size.height(), 64, convertBand);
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
