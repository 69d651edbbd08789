// Picture helpers that several sources share: fitting a picture into the output size, reading
// a picture file small, publishing a source's still picture, and padding a picture to the output
// aspect. Any thread, except publishPicture, which follows the media cache's setImage (any thread).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelm::media {

class MediaSource;

// A new output-size premultiplied picture, transparent where the picture does not reach: a
// picture of the output size is drawn as it is, any other scaled smoothly to fit inside it,
// keeping its aspect, centred (offsets rounded toward zero). A null picture gives the
// transparent picture.
QImage fitToOutput(const QImage &picture, QSize outputSize);
// The file read with its orientation applied, decoded at most at the size that fits the output
// (large photos are decoded small), then fitted; transparent when it cannot be read.
QImage loadScaledPicture(const QString &path, QSize outputSize);
// The source's input picture; a null picture shows transparent rather than the previous one.
void publishPicture(const MediaSource &source, const QImage &picture);
// The picture centred unscaled on a transparent canvas of the output aspect (widened or made
// taller); returned as it is when the two aspects differ by at most 0.01.
QImage letterboxToAspect(const QImage &picture, QSize outputSize);
// A live source's picture made ready for the cache: letterboxed, and premultiplied RGBA when it was.
QImage padToOutputAspect(const QImage &picture, QSize outputSize);

} // namespace kelm::media
