/*
 * Brings pictures to the output's size or shape by drawing them on a transparent premultiplied
 * canvas. File pictures run through loadScaledPicture into fitToOutput, which scales; live
 * pictures run through padToOutputAspect into letterboxToAspect, which only adds margins. Nothing
 * is kept between calls.
 */
#include "media/sourcepictures.h"

#include "render/mediacache.h"
#include "sources/mediasource.h"

#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace kelm::media {

namespace {

QImage transparentPicture(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Width over height, a height below 2 counting as 1.
double aspectOf(QSize size)
{
    return double(size.width()) / (size.height() < 2 ? 1 : size.height());
}

} // namespace

QImage fitToOutput(const QImage &picture, QSize outputSize)
{
    QImage canvas = transparentPicture(outputSize);
    // An empty output size gives a null canvas, which a painter could not draw on.
    if (picture.isNull() || canvas.isNull())
        return canvas;
    const QImage fitted = picture.size() == outputSize
                              ? picture
                              : picture.scaled(outputSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&canvas);
    painter.drawImage((outputSize.width() - fitted.width()) / 2, (outputSize.height() - fitted.height()) / 2, fitted);
    painter.end();
    return canvas;
}

QImage loadScaledPicture(const QString &path, QSize outputSize)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Only shrinking is left to the decoder: for a 1920x1080 output a 6000x4000 photo is decoded
    // at 1620x1080, while a 640x480 one is read as it is and enlarged by fitToOutput.
    if (size.isValid() && (size.width() > outputSize.width() || size.height() > outputSize.height()))
        reader.setScaledSize(size.scaled(outputSize, Qt::KeepAspectRatio));
    const QImage read = reader.read();
    return fitToOutput(read.isNull() ? read : read.convertToFormat(QImage::Format_ARGB32_Premultiplied), outputSize);
}

void publishPicture(const MediaSource &source, const QImage &picture)
{
    PictureSink *cache = source.context().pictures;
    if (cache)
        cache->setImage(source.key(), picture.isNull() ? transparentPicture(source.context().outputSize) : picture);
}

QImage letterboxToAspect(const QImage &picture, QSize outputSize)
{
    const double output = aspectOf(outputSize);
    // For a 1920x1080 output (1.7778) a 1366x768 picture (1.7786) passes unchanged, but 1920x1088
    // (1.7647) gets a canvas.
    if (picture.isNull() || std::abs(output - aspectOf(picture.size())) <= 0.01)
        return picture;
    QSize canvasSize = picture.size();
    // One side grows and the other stays, so no pixel is lost: 640x480 for a 16:9 output gets an
    // 853x480 canvas and starts at x = 106.
    if (output < aspectOf(picture.size()))
        canvasSize.setHeight(int(std::lround(picture.width() / output)));
    else
        canvasSize.setWidth(int(std::lround(picture.height() * output)));
    QImage canvas = transparentPicture(canvasSize);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage((canvasSize.width() - picture.width()) / 2, (canvasSize.height() - picture.height()) / 2, picture);
    painter.end();
    return canvas;
}

QImage padToOutputAspect(const QImage &picture, QSize outputSize)
{
    const QImage padded = letterboxToAspect(picture, outputSize);
    // An equal size means no margin was added; such a picture keeps its own format and skips the
    // conversion.
    return padded.size() == picture.size() ? picture : padded.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

} // namespace kelm::media
