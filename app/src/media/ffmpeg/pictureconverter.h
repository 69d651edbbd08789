// Turns program pictures (premultiplied RGBA or ARGB32 words; alpha is not used) into an encoder's
// frames: a centred crop, BT.709 colour and scaling. Writer thread.
#pragma once

#include "media/ffmpeg/libavhandles.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm::media {

class PictureConverter
{
public:
    // Columns of the source that are encoded; both even, full height.
    struct Crop
    {
        int x = 0;
        int width = 0;
    };
    // "Square..." takes a centred square, "Vertical..." a centred 9:16 strip, else everything.
    static Crop cropFor(const QSize &source, const QString &scaling);
    // VASK_SWS_THREADS when set (below 2 or not a number: 1), else a quarter of the processor's
    // threads, 1 to 4.
    static int scalerThreads();

    // False when FFmpeg cannot convert between the two.
    bool setUp(const QSize &source, Crop crop, AVPixelFormat target, const QSize &targetSize, bool fullRange,
               int threads);
    // Fills the frame's planes from the picture (of the set-up source size).
    bool convert(const QImage &picture, AVFrame *frame);
    // True when pictures go through the built-in converter instead of FFmpeg's scaler.
    bool direct() const { return m_direct; }

private:
    bool convertDirect(const QImage &picture, AVFrame *frame) const;
    // FFmpeg's scaler for pictures of this byte order (RGBA or BGRA).
    bool setUpScaler(AVPixelFormat sourceFormat);

    QSize m_source;
    Crop m_crop;
    AVPixelFormat m_target = AV_PIX_FMT_NONE;
    QSize m_targetSize;
    bool m_fullRange = false;
    int m_threads = 1;
    bool m_direct = false;
    ScalerPtr m_scaler;
    AVPixelFormat m_scalerSource = AV_PIX_FMT_NONE;
    FramePtr m_sourceFrame; // describes the picture's bytes without owning them
};

} // namespace kelm::media
