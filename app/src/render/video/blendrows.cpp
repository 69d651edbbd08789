/*
 * Blends rows of 32-bit pixels at a constant alpha, four at a time with SSE2 where it is built in
 * and one at a time for the rest. Both ways round alike, so a pixel's result does not depend on
 * its place in the row.
 */
#include "render/video/blendrows.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelm::video {

namespace {

// Qt's rounding of x * a / 255 for two channels at once (x holds them at bits 0-7 and 16-23).
inline quint32 byteMulPair(quint32 x, quint32 a)
{
    // Each product is at most 65025, and 65025 + 254 + 128 = 65407 still fits 16 bits, so the
    // lower channel never carries into the upper. For 200 at alpha 128: (25600 + 100 + 128) >> 8 =
    // 100.
    quint32 t = x * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    return t & 0xff00ffu;
}

inline quint32 scaled(quint32 source, quint32 alpha)
{
    return byteMulPair(source & 0xff00ffu, alpha) | (byteMulPair((source >> 8) & 0xff00ffu, alpha) << 8);
}

inline quint32 addScaled(quint32 target, quint32 source, quint32 alpha)
{
    const quint32 add = scaled(source, alpha);
    quint32 out = 0;
    // Channels are summed one by one so that 200 + 100 stops at 255 and does not spill into the
    // next.
    for (int shift = 0; shift < 32; shift += 8) {
        const quint32 sum = ((target >> shift) & 0xffu) + ((add >> shift) & 0xffu);
        out |= (sum > 255u ? 255u : sum) << shift;
    }
    return out;
}

} // namespace

int rasterConstAlpha(double opacity)
{
    // The painter keeps its opacity in 1/256 steps, cut down; the blends scale that to 0..255.
    const int steps = int(std::clamp(opacity, 0.0, 1.0) * 256.0);
    // Opacity 0.5 gives 128 steps and then 127; opacity 1 gives 256 steps and exactly 255.
    return (steps * 255) >> 8;
}

namespace {

#if defined(__SSE2__)
// Four pixels at a time, with the same rounding as scaled().
struct ScaleFour
{
    explicit ScaleFour(int constAlpha) : alpha(_mm_set1_epi16(short(constAlpha))) {}
    __m128i operator()(__m128i pixels) const
    {
        return _mm_packus_epi16(half(_mm_unpacklo_epi8(pixels, zero)), half(_mm_unpackhi_epi8(pixels, zero)));
    }
    __m128i half(__m128i x) const
    {
        // The low 16 bits hold the whole product, and the logical shifts treat it as unsigned.
        const __m128i t = _mm_mullo_epi16(x, alpha);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), round), 8);
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i round = _mm_set1_epi16(0x80);
    __m128i alpha;
};

inline __m128i load(const quint32 *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
inline void store(quint32 *p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), v); }
#endif

} // namespace

void addScaledRow(quint32 *target, const quint32 *source, int count, int constAlpha, bool opaqueSource)
{
    // Filling the alpha byte beforehand lets it be scaled and added like a colour channel.
    const quint32 alphaBits = opaqueSource ? 0xff000000u : 0u;
    int i = 0;
#if defined(__SSE2__)
    const ScaleFour scale(constAlpha);
    const __m128i fill = _mm_set1_epi32(int(alphaBits));
    for (; i + 4 <= count; i += 4)
        store(target + i, _mm_adds_epu8(load(target + i), scale(_mm_or_si128(load(source + i), fill))));
#endif
    // Takes the last zero to three pixels, or the whole row without SSE2.
    for (; i < count; ++i)
        target[i] = addScaled(target[i], source[i] | alphaBits, quint32(constAlpha));
}

// Black adds nothing to the colour, so scaling is the whole blend; the scaled alpha is then
// overwritten with 255.
void scaleOverBlackRow(quint32 *target, const quint32 *source, int count, int constAlpha)
{
    int i = 0;
#if defined(__SSE2__)
    const ScaleFour scale(constAlpha);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    for (; i + 4 <= count; i += 4)
        store(target + i, _mm_or_si128(scale(load(source + i)), opaque));
#endif
    for (; i < count; ++i)
        target[i] = scaled(source[i], quint32(constAlpha)) | 0xff000000u;
}

} // namespace kelm::video
