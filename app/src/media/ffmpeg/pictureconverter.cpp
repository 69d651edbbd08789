#include "media/ffmpeg/pictureconverter.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace kelm::media {
namespace {

// BT.709 limited range from full-range 8-bit RGB in 14-bit fixed point; each row sums to 0 for
// chroma and to 219/255 for luma, so grey stays grey and white lands on 235.
constexpr int kLumaR = 2991, kLumaG = 10064, kLumaB = 1016;
constexpr int kCbR = -1649, kCbG = -5547, kCbB = 7196;
constexpr int kCrR = 7196, kCrG = -6536, kCrB = -660;

[[gnu::always_inline]] inline uchar lumaOf(const uchar *p, int r, int g, int b)
{
    return uchar((kLumaR * p[r] + kLumaG * p[g] + kLumaB * p[b] + (16 << 14) + (1 << 13)) >> 14);
}

// Two source rows into two luma rows and one chroma row (2x2 box average). R, G, B: byte
// positions inside a pixel; Interleaved: NV12's CbCr pairs, else separate planes.
template <int R, int G, int B, bool Interleaved>
[[gnu::always_inline]] inline void convertRowPair(const uchar *top, const uchar *bottom, int width, uchar *yTop, uchar *yBottom, uchar *cb, uchar *cr)
{
    for (int x = 0; x < width; ++x)
        yTop[x] = lumaOf(top + 4 * x, R, G, B);
    for (int x = 0; x < width; ++x)
        yBottom[x] = lumaOf(bottom + 4 * x, R, G, B);
    for (int x = 0; x < width / 2; ++x) {
        const uchar *a = top + 8 * x;
        const uchar *b = bottom + 8 * x;
        const int r = a[R] + a[R + 4] + b[R] + b[R + 4];
        const int g = a[G] + a[G + 4] + b[G] + b[G + 4];
        const int bl = a[B] + a[B + 4] + b[B] + b[B + 4];
        // Sums of four pixels: two more bits of shift.
        const uchar u = uchar((kCbR * r + kCbG * g + kCbB * bl + (128 << 16) + (1 << 15)) >> 16);
        const uchar v = uchar((kCrR * r + kCrG * g + kCrB * bl + (128 << 16) + (1 << 15)) >> 16);
        if constexpr (Interleaved) {
            cb[2 * x] = u;
            cb[2 * x + 1] = v;
        } else {
            cb[x] = u;
            cr[x] = v;
        }
    }
}

template <int R, int G, int B, bool Interleaved>
[[gnu::always_inline]] inline void convertRows(const uchar *bits, qsizetype stride, int width, int height, AVFrame *frame)
{
    for (int y = 0; y < height; y += 2) {
        const uchar *top = bits + y * stride;
        uchar *yTop = frame->data[0] + qsizetype(y) * frame->linesize[0];
        uchar *cb = frame->data[1] + qsizetype(y / 2) * frame->linesize[1];
        uchar *cr = Interleaved ? nullptr : frame->data[2] + qsizetype(y / 2) * frame->linesize[2];
        convertRowPair<R, G, B, Interleaved>(top, top + stride, width, yTop, yTop + frame->linesize[0], cb, cr);
    }
}

// The buffer of a picture lent to FFmpeg keeps a shared copy of the QImage (not of its pixels)
// alive until FFmpeg lets go of it.
void releaseLentPicture(void *opaque, uint8_t *)
{
    delete static_cast<QImage *>(opaque);
}

using ConvertPicture = void (*)(const uchar *bits, qsizetype stride, int width, int height, AVFrame *frame);

template <int R, int G, int B, bool Interleaved>
void convertPictureBaseline(const uchar *bits, qsizetype stride, int width, int height, AVFrame *frame)
{
    convertRows<R, G, B, Interleaved>(bits, stride, width, height, frame);
}

#if defined(__x86_64__) || defined(__i386__)
// The same loops in VEX-encoded AVX2: faster, and immune to the penalty that legacy SSE code
// pays on a thread whose AVX upper state some library left dirty (FFmpeg's do).
template <int R, int G, int B, bool Interleaved>
__attribute__((target("avx2"))) void convertPictureAvx2(const uchar *bits, qsizetype stride, int width, int height,
                                                         AVFrame *frame)
{
    convertRows<R, G, B, Interleaved>(bits, stride, width, height, frame);
}
#endif

template <int R, int G, int B, bool Interleaved>
ConvertPicture pictureConversion()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        return convertPictureAvx2<R, G, B, Interleaved>;
#endif
    return convertPictureBaseline<R, G, B, Interleaved>;
}

bool bgraBytes(QImage::Format format)
{
    // Little-endian 32-bit ARGB words are B, G, R, A in memory.
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32
           || format == QImage::Format_RGB32;
}

bool rgbaBytes(QImage::Format format)
{
    return format == QImage::Format_RGBA8888_Premultiplied || format == QImage::Format_RGBA8888
           || format == QImage::Format_RGBX8888;
}

} // namespace

PictureConverter::Crop PictureConverter::cropFor(const QSize &source, const QString &scaling)
{
    const int w = source.width();
    const int h = source.height();
    int width = w;
    if (scaling.startsWith(QLatin1String("Square")))
        width = std::min(h, w);
    else if (scaling.startsWith(QLatin1String("Vertical")))
        width = std::min(int(std::lround(h * 9 * 0.0625)), w);
    width &= ~1;
    return {((w - width) / 2) & ~1, std::max(width, 0)};
}

int PictureConverter::scalerThreads()
{
    const QByteArray text = qgetenv("VASK_SWS_THREADS");
    if (!text.isNull()) {
        bool ok = false;
        const int threads = text.trimmed().toInt(&ok);
        return ok && threads >= 2 ? threads : 1;
    }
    return std::clamp(QThread::idealThreadCount() / 4, 1, 4);
}

bool PictureConverter::setUp(const QSize &source, Crop crop, AVPixelFormat target, const QSize &targetSize,
                             bool fullRange, int threads)
{
    m_source = source;
    m_crop = crop;
    m_target = target;
    m_targetSize = targetSize;
    m_fullRange = fullRange;
    m_threads = threads;
    m_scaler.reset();
    m_scalerSource = AV_PIX_FMT_NONE;
    m_direct = crop.width == targetSize.width() && source.height() == targetSize.height() && !fullRange
               && (target == AV_PIX_FMT_NV12 || target == AV_PIX_FMT_YUV420P) && crop.width % 2 == 0
               && source.height() % 2 == 0 && crop.width > 0 && source.height() > 0;
    if (m_direct)
        return true;
    m_sourceFrame.reset(libavApi()->av_frame_alloc());
    return m_sourceFrame && setUpScaler(AV_PIX_FMT_RGBA);
}

bool PictureConverter::setUpScaler(AVPixelFormat sourceFormat)
{
    const FfmpegApi &av = *libavApi();
    m_scaler.reset();
    m_scalerSource = AV_PIX_FMT_NONE;
    ScalerPtr scaler(av.sws_alloc_context());
    if (!scaler)
        return false;
    const std::pair<const char *, int64_t> settings[] = {
        {"srcw", m_crop.width},          {"srch", m_source.height()},       {"src_format", sourceFormat},
        {"dstw", m_targetSize.width()},  {"dsth", m_targetSize.height()},   {"dst_format", m_target},
        {"sws_flags", SWS_BILINEAR},     {"threads", m_threads},
    };
    // A refused value (a zero width) would leave the scaler's default in place.
    for (const auto &[key, value] : settings) {
        if (av.av_opt_set_int(scaler.get(), key, value, 0) < 0)
            return false;
    }
    if (av.sws_init_context(scaler.get(), nullptr, nullptr) < 0)
        return false;
    const int *bt709 = av.sws_getCoefficients(SWS_CS_ITU709);
    // Brightness 0, contrast and saturation 1.0 in 16.16.
    av.sws_setColorspaceDetails(scaler.get(), bt709, 1, bt709, m_fullRange ? 1 : 0, 0, 1 << 16, 1 << 16);
    m_scaler = std::move(scaler);
    m_scalerSource = sourceFormat;
    return true;
}

bool PictureConverter::convertDirect(const QImage &picture, AVFrame *frame) const
{
    const uchar *bits = picture.constBits() + qsizetype(m_crop.x) * 4;
    const qsizetype stride = picture.bytesPerLine();
    const int width = m_crop.width;
    const int height = picture.height();
    const bool bgra = bgraBytes(picture.format());
    ConvertPicture convert = nullptr;
    if (m_target == AV_PIX_FMT_NV12)
        convert = bgra ? pictureConversion<2, 1, 0, true>() : pictureConversion<0, 1, 2, true>();
    else
        convert = bgra ? pictureConversion<2, 1, 0, false>() : pictureConversion<0, 1, 2, false>();
    convert(bits, stride, width, height, frame);
    return true;
}

bool PictureConverter::convert(const QImage &picture, AVFrame *frame)
{
    if (picture.size() != m_source)
        return false;
    const bool known = rgbaBytes(picture.format()) || bgraBytes(picture.format());
    // Pictures of other layouts are copied once into RGBA; the program's frames never are.
    const QImage rgba = known ? picture : picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (m_direct)
        return convertDirect(rgba, frame);

    // The scaler reads the picture's own byte order: ARGB32 words are B, G, R, A in memory.
    const AVPixelFormat sourceFormat = bgraBytes(rgba.format()) ? AV_PIX_FMT_BGRA : AV_PIX_FMT_RGBA;
    if (sourceFormat != m_scalerSource && !setUpScaler(sourceFormat))
        return false;
    const FfmpegApi &av = *libavApi();
    AVFrame *src = m_sourceFrame.get();
    src->format = sourceFormat;
    src->width = m_crop.width;
    src->height = rgba.height();
    // Read in place: the crop is an offset into the shared picture's bytes. Without a buffer
    // reference FFmpeg's scaler would copy the whole picture first.
    auto *lent = new QImage(rgba);
    src->buf[0] = av.av_buffer_create(const_cast<uint8_t *>(lent->constBits()), int(lent->sizeInBytes()),
                                      releaseLentPicture, lent, AV_BUFFER_FLAG_READONLY);
    if (!src->buf[0]) {
        delete lent;
        return false;
    }
    src->data[0] = src->buf[0]->data + qsizetype(m_crop.x) * 4;
    src->linesize[0] = int(rgba.bytesPerLine());
    bool ok = av.sws_scale_frame(m_scaler.get(), frame, src) >= 0;
    if (!ok) {
        const uint8_t *const planes[4] = {src->data[0], nullptr, nullptr, nullptr};
        const int strides[4] = {src->linesize[0], 0, 0, 0};
        ok = av.sws_scale(m_scaler.get(), planes, strides, 0, src->height, frame->data, frame->linesize) > 0;
    }
    av.av_frame_unref(src);
    return ok;
}

} // namespace kelm::media
