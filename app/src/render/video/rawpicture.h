// Raw source frames as pictures the compositors draw. The media cache runs it on the source's
// thread as a frame arrives, never on the GUI thread. Any thread.
#pragma once

#include "core/rawframe.h"

#include <QImage>

namespace kelm::video {

// Packed frames become a picture that shares the frame's buffer (no copy); YUV frames are
// converted once into a new Format_RGB32 picture (opaque, so drawing it is a plain copy), chroma
// taken from the nearest sample. A null picture for an invalid frame. A YUV frame is written into *reuse
// (which is then left null) when that picture has the size and format and nothing else shares it.
QImage pictureFromRawFrame(const RawFrame &frame, QImage *reuse = nullptr);

} // namespace kelm::video
