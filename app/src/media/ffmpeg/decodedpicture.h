// Turns decoded pictures into raw frames for the media cache. 4:2:0 YUV and NV12 pictures of the
// size the stream announced, already of the output's aspect, are shared without a copy; any
// other format, a picture of another size than announced and a picture that needs bars to keep
// the output's aspect go through the scaler (I420, or BGRA with alpha when the picture has
// alpha or is RGB), so a frame is never read beyond its own size. Decoding thread.
#pragma once

#include "core/rawframe.h"
#include "media/ffmpeg/libavhandles.h"

#include <QSize>

namespace kelm::media {

class DecodedPictureConverter
{
public:
    // announced: the picture size the stream announced, in square pixels; outputSize: the
    // program size whose aspect pictures are fitted to with bars (transparent where the frame
    // carries alpha, black otherwise).
    void setTarget(QSize announced, QSize outputSize);
    // Invalid for a frame that cannot be converted. The frame must be in system memory.
    RawFrame convert(const AVFrame *frame, qint64 timestampNs);

    QSize announced() const { return m_announced; }
    QSize canvas() const { return m_canvas; }

private:
    RawFrame scaled(const AVFrame *frame, bool rgb);

    QSize m_announced;
    QSize m_canvas; // the announced size with bars to the output's aspect
    ScalerPtr m_scaler; // made again when a frame's shape changes
};

// The frame's YUV matrix: BT.601 for the SD standards, BT.709 otherwise (and for unmarked HD).
YuvMatrix yuvMatrixOf(const AVFrame *frame);

} // namespace kelm::media
