// Pictures that the compositor draws scaled (a picture in picture, a zoomed input), kept at the
// size they are drawn while they stay the same, so that later frames blit them unscaled.
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <QTransform>

namespace kelm::video {

class ScaledPictures
{
public:
    // The source part of the picture as transform draws it, at the size it lands, when the
    // transform only scales and moves it onto whole pixels and the same picture (by cache key
    // and the serial its source gave it) was drawn so in the paint before; *placed is where it
    // lands. Null otherwise (the caller draws it
    // scaled itself). bandRows > 0 scales a new copy in bands on the thread pool.
    QImage scaled(const QImage &picture, quint64 serial, const QRectF &source, const QTransform &transform, int bandRows, QRect *placed);
    // Ends a paint: copies no paint asked for in a while are let go.
    void endPaint();
    qsizetype size() const { return m_copies.size(); }

private:
    struct Key
    {
        qint64 picture = 0;
        quint64 serial = 0;
        QRectF source;
        QRect placed;
        bool operator==(const Key &other) const
        {
            return picture == other.picture && serial == other.serial && source == other.source && placed == other.placed;
        }
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.picture, key.serial, key.source.x(), key.source.y(), key.source.width(), key.source.height(),
                          key.placed.x(), key.placed.y(), key.placed.width(), key.placed.height());
    }
    struct Copy
    {
        QImage image;    // null until the second paint that draws it
        quint64 paint = 0; // the last paint that asked
    };
    static constexpr quint64 kKeptPaints = 8;
    QHash<Key, Copy> m_copies;
    quint64 m_paint = 1;
};

} // namespace kelm::video
