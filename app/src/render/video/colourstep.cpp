#include "render/video/floatlanes.h"
#include "render/video/processparams.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace kelm::video {

namespace {

// The scalar step for one premultiplied pixel, as the picture loop always did it.
void colourStepOnePixel(const ProcessParams &params, float *p, float matteLuma)
{
    float a = p[3];
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = a > 0.0f ? std::min(p[k] / a, 1.0f) : 0.0f;
    params.applyToPixel(c, a, matteLuma);
    for (int k = 0; k < 3; ++k)
        p[k] = c[k] * a;
    p[3] = a;
}

#ifdef __SSE2__
// A named namespace keeps the using-directive out of the other files of the unity build.
namespace colourstepdetail {
using namespace lanes;

// pow stays the library's, lane by lane, remembered in a table per thread and exponent: the
// gamma curve is fixed for a picture, and its inputs repeat (often a few hundred values).
class ColourStepPow
{
public:
    explicit ColourStepPow(float e) : m_memo(memoFor(e)) {}

    V operator()(V v)
    {
        alignas(16) float x[4];
        _mm_store_ps(x, v);
        for (float &f : x) {
            const std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
            Slot &slot = m_memo.table[((bits ^ (bits >> 13)) * 0x9E3779B1u) >> (32 - kMemoBits)];
            if (slot.input != bits) {
                slot.input = bits;
                slot.output = std::pow(f, m_memo.exponent);
            }
            f = slot.output;
        }
        return _mm_load_ps(x);
    }

private:
    static constexpr int kMemoBits = 11;
    struct Slot
    {
        std::uint32_t input = 0; // the bits of the argument whose pow is in output
        float output = 0.0f;
    };
    struct Memo
    {
        float exponent = 1.0f;
        Slot table[1 << kMemoBits];
    };

    // The three channels' exponents of the pictures this thread processes come and go together;
    // a fourth different exponent takes the slot of the least recently used one.
    static Memo &memoFor(float exponent)
    {
        thread_local Memo memos[3];
        thread_local int lastUse[3] = {0, 0, 0};
        thread_local int uses = 0;
        int chosen = -1;
        for (int i = 0; i < 3; ++i)
            if (std::bit_cast<std::uint32_t>(memos[i].exponent) == std::bit_cast<std::uint32_t>(exponent))
                chosen = i;
        if (chosen < 0) {
            chosen = int(std::min_element(lastUse, lastUse + 3) - lastUse);
            Memo &memo = memos[chosen];
            memo.exponent = exponent;
            const float zeroPow = std::pow(0.0f, exponent);
            for (Slot &slot : memo.table)
                slot = {0, zeroPow};
        }
        lastUse[chosen] = ++uses;
        return memos[chosen];
    }

    Memo &m_memo;
};

V colourStepLuma709(const V c[3])
{
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(splat(0.2126f), c[0]), _mm_mul_ps(splat(0.7152f), c[1])),
                      _mm_mul_ps(splat(0.0722f), c[2]));
}

V colourStepLuma601(const V c[3])
{
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(splat(0.299f), c[0]), _mm_mul_ps(splat(0.587f), c[1])),
                      _mm_mul_ps(splat(0.114f), c[2]));
}

void colourStepMatrix(const V m[9], V c[3])
{
    const V r = c[0], g = c[1], b = c[2];
    for (int i = 0; i < 3; ++i)
        c[i] = _mm_add_ps(_mm_add_ps(_mm_mul_ps(m[i * 3], r), _mm_mul_ps(m[i * 3 + 1], g)), _mm_mul_ps(m[i * 3 + 2], b));
}

// The per-picture numbers in four lanes, and which steps do anything.
struct ColourStepLanes
{
    V keyColour[3], tolerance[3], softness, chromaDistance, chromaSoftness, keyCb, keyCr, spillAmount;
    V lumaKeyHalf;
    V colourMatrix[9], hueMatrix[9];
    V blackLevel, stretch, offset[3], saturation;
    V lift[3], gain[3], ccSaturation;
    V alpha;
    bool levels = false;

    explicit ColourStepLanes(const ProcessParams &p)
    {
        for (int i = 0; i < 3; ++i) {
            keyColour[i] = splat(p.keyColour[i]);
            tolerance[i] = splat(p.tolerance[i]);
            offset[i] = splat(p.offset[i]);
            lift[i] = splat(p.lift[i]);
            gain[i] = splat(p.gain[i]);
        }
        for (int i = 0; i < 9; ++i) {
            colourMatrix[i] = splat(p.colourMatrix[i]);
            hueMatrix[i] = splat(p.hueMatrix[i]);
        }
        softness = splat(p.softness);
        chromaDistance = splat(p.chromaDistance);
        chromaSoftness = splat(std::max(p.softness, 0.04f));
        keyCb = splat(p.keyCb);
        keyCr = splat(p.keyCr);
        spillAmount = splat(p.spillAmount);
        lumaKeyHalf = splat(p.lumaKey / 2.0f);
        blackLevel = splat(p.blackLevel);
        stretch = splat(p.stretch);
        saturation = splat(p.saturation);
        ccSaturation = splat(p.ccSaturation);
        alpha = splat(p.alpha);
        // (c - 0) x 1 + 0 is c; only the sign of a zero could differ, and no later step tells.
        levels = p.blackLevel != 0.0f || p.stretch != 1.0f || p.offset[0] != 0.0f || p.offset[1] != 0.0f
                 || p.offset[2] != 0.0f;
    }
};

// applyToPixel for four unpremultiplied pixels, one colour channel per vector.
void colourStepFour(const ProcessParams &p, const ColourStepLanes &k, ColourStepPow pow[3], V c[3], V &a, V matte)
{
    const V zero = _mm_setzero_ps(), one = splat(1.0f);
    if (p.premultiplied) {
        const V visible = _mm_cmpgt_ps(a, zero);
        for (int i = 0; i < 3; ++i)
            c[i] = select(visible, minOf(_mm_div_ps(c[i], a), one), c[i]);
    }
    V ka = one;
    if (p.keyEnabled) {
        V d = splat(-1.0f);
        for (int i = 0; i < 3; ++i)
            d = maxOf(d, _mm_sub_ps(absOf(_mm_sub_ps(c[i], k.keyColour[i])), k.tolerance[i]));
        ka = p.softness > 0.0f ? clampOf(_mm_div_ps(d, k.softness), zero, one)
                               : _mm_and_ps(_mm_cmpgt_ps(d, splat(0.0001f)), one);
        if (p.chromaDistance > 0.0f) {
            const V y = colourStepLuma709(c);
            const V cb = _mm_sub_ps(_mm_div_ps(_mm_sub_ps(c[2], y), splat(1.8556f)), k.keyCb);
            const V cr = _mm_sub_ps(_mm_div_ps(_mm_sub_ps(c[0], y), splat(1.5748f)), k.keyCr);
            const V dist = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(cb, cb), _mm_mul_ps(cr, cr)));
            ka = minOf(ka, clampOf(_mm_div_ps(_mm_sub_ps(dist, k.chromaDistance), k.chromaSoftness), zero, one));
        }
        if (p.spillAmount > 0.0f) {
            const int dc = p.dominantChannel;
            const V v = c[dc];
            const V spill = maxOf(zero, _mm_sub_ps(v, maxOf(c[(dc + 1) % 3], c[(dc + 2) % 3])));
            c[dc] = _mm_sub_ps(v, _mm_mul_ps(spill, k.spillAmount));
            ka = _mm_mul_ps(ka, _mm_sub_ps(one, _mm_mul_ps(k.spillAmount, clampOf(_mm_mul_ps(splat(4.0f), spill), zero, one))));
        }
    }
    if (p.lumaKey > 0.0f)
        ka = _mm_mul_ps(ka, clampOf(_mm_div_ps(_mm_sub_ps(colourStepLuma601(c), k.lumaKeyHalf), k.lumaKeyHalf), zero, one));
    if (p.useMatte)
        ka = _mm_mul_ps(ka, matte);
    if (p.rec601to709)
        colourStepMatrix(k.colourMatrix, c);
    if (k.levels)
        for (int i = 0; i < 3; ++i)
            c[i] = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(c[i], k.blackLevel), k.stretch), k.offset[i]);
    if (p.saturation != 1.0f) {
        const V y = colourStepLuma709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = _mm_add_ps(y, _mm_mul_ps(_mm_sub_ps(c[i], y), k.saturation));
    }
    if (p.ccEnabled) {
        for (int i = 0; i < 3; ++i) {
            const V v = maxOf(zero, _mm_mul_ps(_mm_add_ps(c[i], _mm_mul_ps(k.lift[i], _mm_sub_ps(one, c[i]))), k.gain[i]));
            c[i] = clampOf(p.gammaExponent[i] == 1.0f ? v : pow[i](v), zero, one);
        }
        colourStepMatrix(k.hueMatrix, c);
        const V y = colourStepLuma709(c);
        for (int i = 0; i < 3; ++i)
            c[i] = _mm_add_ps(y, _mm_mul_ps(_mm_sub_ps(c[i], y), k.ccSaturation));
    }
    for (int i = 0; i < 3; ++i)
        c[i] = clampOf(c[i], zero, one);
    a = clampOf(_mm_mul_ps(_mm_mul_ps(ka, a), k.alpha), zero, one);
}

} // namespace colourstepdetail
#endif

} // namespace

void ProcessParams::applyToPremultiplied(float *pixels, std::size_t count, const float *matteLumas) const
{
    std::size_t i = 0;
#ifdef __SSE2__
    using namespace colourstepdetail;
    const ColourStepLanes k(*this);
    ColourStepPow pow[3] = {ColourStepPow(gammaExponent[0]), ColourStepPow(gammaExponent[1]),
                            ColourStepPow(gammaExponent[2])};
    const V zero = _mm_setzero_ps(), one = splat(1.0f);
    for (; i + 4 <= count; i += 4) {
        float *q = pixels + i * 4;
        V c[3] = {_mm_loadu_ps(q), _mm_loadu_ps(q + 4), _mm_loadu_ps(q + 8)};
        V a = _mm_loadu_ps(q + 12);
        _MM_TRANSPOSE4_PS(c[0], c[1], c[2], a);
        if (_mm_movemask_ps(_mm_cmpeq_ps(a, one)) == 0xf) {
            // c / 1 is c: opaque pixels need no division.
            for (V &channel : c)
                channel = minOf(channel, one);
        } else {
            const V visible = _mm_cmpgt_ps(a, zero);
            for (V &channel : c)
                channel = _mm_and_ps(visible, minOf(_mm_div_ps(channel, a), one));
        }
        colourStepFour(*this, k, pow, c, a, useMatte && matteLumas ? _mm_loadu_ps(matteLumas + i) : one);
        V out[4] = {_mm_mul_ps(c[0], a), _mm_mul_ps(c[1], a), _mm_mul_ps(c[2], a), a};
        _MM_TRANSPOSE4_PS(out[0], out[1], out[2], out[3]);
        for (int n = 0; n < 4; ++n)
            _mm_storeu_ps(q + n * 4, out[n]);
    }
#endif
    for (; i < count; ++i)
        colourStepOnePixel(*this, pixels + i * 4, matteLumas ? matteLumas[i] : 1.0f);
}

} // namespace kelm::video
