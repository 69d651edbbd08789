/*
 * Turns a decoded frame into a RawFrame, either by pointing at the decoder's planes or by scaling
 * into a new buffer with bars. setTarget() fixes the announced picture size and the canvas around
 * it, and convert() chooses the path for each frame. A shared frame lives through a cloned AVFrame
 * kept in its storage, a scaled one owns its pixels. The scaler context is kept between frames and
 * reused while their shape stays the same.
 */
#include "media/ffmpeg/decodedpicture.h"

#include <cmath>
#include <cstring>

namespace kelm::media {
namespace {

// The canvas with bars: the picture's aspect widened or heightened to the output's, even sides.
QSize canvasFor(QSize picture, QSize output)
{
    const auto aspectOf = [](QSize s) { return double(s.width()) / double(s.height() < 2 ? 1 : s.height()); };
    const double outputAspect = aspectOf(output);
    const double pictureAspect = aspectOf(picture);
    // A small difference in aspect counts as equal, so rounding of the sizes neither adds thin
    // bars nor rules out sharing.
    if (std::abs(outputAspect - pictureAspect) <= 0.01)
        return picture;
    const auto even = [](double v) { return std::max(2, int(std::lround(v / 2.0)) * 2); };
    if (outputAspect < pictureAspect)
        return QSize(picture.width(), even(picture.width() / outputAspect));
    // A 640x480 picture for a 1920x1080 output needs 480 * 1.778 = 853.3 columns, which becomes
    // 854. The picture itself is not enlarged, only the canvas.
    return QSize(even(picture.height() * outputAspect), picture.height());
}

bool sharable(int format)
{
    // YUVJ420P has the same plane layout as YUV420P and differs only in its value range, which
    // convert() records separately.
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_NV12;
}

// Keeps the decoder's buffers alive while any copy of the raw frame holds them.
std::shared_ptr<const void> holdFrame(const AVFrame *frame)
{
    // The clone takes its own reference to the buffers, so the decoder can unref or reuse its
    // frame while the planes stay readable.
    AVFrame *clone = libavApi()->av_frame_clone(frame);
    if (!clone)
        return {};
    return std::shared_ptr<const void>(clone, [](const void *p) {
        AVFrame *f = static_cast<AVFrame *>(const_cast<void *>(p));
        libavApi()->av_frame_free(&f);
    });
}

} // namespace

YuvMatrix yuvMatrixOf(const AVFrame *frame)
{
    switch (frame->colorspace) {
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_FCC:
        return YuvMatrix::Bt601;
    case AVCOL_SPC_BT709:
        return YuvMatrix::Bt709;
    default:
        // Unmarked pictures are judged by height: 576 rows still count as BT.601, 720 as BT.709.
        return frame->height > 576 ? YuvMatrix::Bt709 : YuvMatrix::Bt601;
    }
}

void DecodedPictureConverter::setTarget(QSize announced, QSize outputSize)
{
    // Rounds down to even sides of at least 2, so that halved chroma planes fit exactly: 1921x1081
    // becomes 1920x1080.
    m_announced = QSize(std::max(2, announced.width() & ~1), std::max(2, announced.height() & ~1));
    m_canvas = outputSize.isEmpty() ? m_announced : canvasFor(m_announced, outputSize);
}

RawFrame DecodedPictureConverter::convert(const AVFrame *frame, qint64 timestampNs)
{
    // The announced size is empty only until setTarget() is called, so converting before that
    // gives an invalid frame.
    if (!frame || frame->width < 1 || frame->height < 1 || m_announced.isEmpty())
        return {};
    const AVPixFmtDescriptor *desc = libavApi()->av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    // Hardware formats hold surface handles instead of readable planes, so neither path could use
    // them.
    if (!desc || (desc->flags & AV_PIX_FMT_FLAG_HWACCEL))
        return {};
    // Palette pictures count as RGB, since their colours are looked up in an RGB table and may
    // carry alpha.
    const bool rgb = (desc->flags & (AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL)) != 0;
    RawFrame raw;
    // All three conditions matter: the layout must suit RawFrame, the frame must really have the
    // announced size, and the canvas must need no bars, as those cannot be added to borrowed
    // planes.
    if (sharable(frame->format) && QSize(frame->width, frame->height) == m_announced && m_canvas == m_announced) {
        raw.format = frame->format == AV_PIX_FMT_NV12 ? RawPixelFormat::Nv12 : RawPixelFormat::I420;
        raw.size = m_announced;
        raw.matrix = yuvMatrixOf(frame);
        raw.fullRange = frame->format == AV_PIX_FMT_YUVJ420P || frame->color_range == AVCOL_RANGE_JPEG;
        for (int p = 0; p < raw.planeCount(); ++p)
            raw.planes[size_t(p)] = RawPlane{frame->data[p], frame->linesize[p]};
        raw.storage = holdFrame(frame);
        // Without the clone the plane pointers would outlive their buffers, so the frame is given
        // up.
        if (!raw.storage)
            return {};
    } else {
        raw = scaled(frame, rgb);
    }
    raw.timestampNs = timestampNs;
    return raw.isValid() ? raw : RawFrame();
}

RawFrame DecodedPictureConverter::scaled(const AVFrame *frame, bool rgb)
{
    const FfmpegApi &av = *libavApi();
    const AVPixelFormat target = rgb ? AV_PIX_FMT_BGRA : AV_PIX_FMT_YUV420P;
    // sws_getCachedContext takes over the old context and returns it or frees it for a new one.
    // Releasing it from m_scaler first prevents a second free.
    SwsContext *scaler = av.sws_getCachedContext(m_scaler.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                       m_announced.width(), m_announced.height(), target, SWS_BILINEAR, nullptr,
                                       nullptr, nullptr);
    m_scaler.reset(scaler);
    if (!scaler)
        return {};
    RawFrame raw = RawFrame::allocate(rgb ? RawPixelFormat::Bgra8888 : RawPixelFormat::I420, m_canvas);
    if (!raw.isValid())
        return {};
    // Bars: transparent for BGRA (the allocation is zero-filled), black for YUV.
    const int x = (m_canvas.width() - m_announced.width()) / 2 & ~1;
    // Even offsets keep the halved chroma offset whole. For 640 columns in 854, x is 107 rounded
    // down to 106, and chroma starts at column 53.
    const int y = (m_canvas.height() - m_announced.height()) / 2 & ~1;
    uint8_t *dst[4] = {};
    int dstStride[4] = {};
    for (int p = 0; p < raw.planeCount(); ++p) {
        uchar *plane = raw.mutablePlane(p);
        const int stride = raw.planes[size_t(p)].stride;
        const bool chroma = !rgb && p > 0;
        // In limited range, luma 16 with both chroma planes at 128 is black. The whole plane is
        // filled, and the picture then overwrites its middle.
        if (!rgb)
            std::memset(plane, chroma ? 128 : 16, size_t(stride) * size_t(raw.planeRows(p)));
        // Offsets are in bytes: four per BGRA pixel, one per luma sample, and half the luma offset
        // in chroma planes.
        const int px = rgb ? x * 4 : (chroma ? x / 2 : x);
        const int py = chroma ? y / 2 : y;
        dst[p] = plane + size_t(py) * size_t(stride) + size_t(px);
        dstStride[p] = stride;
    }
    // The scaler knows only the announced size; the shifted start pointers and the canvas strides
    // place its output between the bars.
    if (av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, dst, dstStride) <= 0)
        return {};
    // Taken from the source frame, whose own height decides when it carries no marking, not from
    // the scaled size.
    if (!rgb)
        raw.matrix = yuvMatrixOf(frame);
    return raw;
}

} // namespace kelm::media
