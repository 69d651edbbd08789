// Pictures made by the still-source tests: numbered PNG files whose red level tells their number,
// written with QImage in a temporary folder, and readers of what the media cache shows.
#pragma once

#include "sourcefixture.h"

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>

namespace mediatest {

// The colour of picture n: red n, green 255 - n, blue 128 (n below 256).
inline QColor numberedColour(int n)
{
    return QColor(n % 256, 255 - n % 256, 128);
}

inline QString writePicture(const QString &path, QSize size, const QColor &colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path) ? path : QString();
}

// "<prefix>0000.png" ... in the folder, one colour each.
inline QStringList writeNumberedPictures(const QTemporaryDir &dir, int count, QSize size = QSize(64, 36),
                                         const QString &prefix = QStringLiteral("shot"))
{
    QStringList paths;
    for (int n = 0; n < count; ++n)
        paths << writePicture(dir.filePath(QStringLiteral("%1%2.png").arg(prefix).arg(n, 4, 10, QLatin1Char('0'))),
                              size, numberedColour(n));
    return paths;
}

// The number of the picture the cache shows for the input: -1 nothing, -2 transparent.
inline int shownNumber(kelm::MediaCache &cache, const QUuid &key)
{
    cache.update();
    const QImage &picture = cache.image(key);
    if (picture.isNull() || picture.width() < 12 || picture.height() < 12)
        return -1;
    const QColor colour = picture.pixelColor(10, 10);
    return colour.alpha() == 0 ? -2 : colour.red();
}

inline QColor shownColour(kelm::MediaCache &cache, const QUuid &key, QPoint at = QPoint(10, 10))
{
    cache.update();
    const QImage &picture = cache.image(key);
    return picture.isNull() ? QColor() : picture.pixelColor(at);
}

// Lets every queued decode finish.
inline void settleDecodes()
{
    QThreadPool::globalInstance()->waitForDone();
}

} // namespace mediatest
