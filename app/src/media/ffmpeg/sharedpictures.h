// The program picture in the encoders' own formats, made once per picture and target and shared
// by every encoder, recorder and stream that takes the same picture: the first writer thread
// that needs a target converts, the others wait for it and take a reference to the same planes.
// Pictures are told apart by QImage::cacheKey(), which every frame of the render engine and of
// the output routes changes. Any thread; each target converts on one thread at a time.
#pragma once

#include "media/ffmpeg/libavhandles.h"
#include "media/ffmpeg/pictureconverter.h"

#include <QImage>
#include <QSize>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QObject;

namespace kelm::media {

struct YuvTarget
{
    QSize source;
    PictureConverter::Crop crop;
    AVPixelFormat format = AV_PIX_FMT_NONE;
    QSize size;
    bool fullRange = false;

    bool operator==(const YuvTarget &other) const
    {
        return source == other.source && crop.x == other.crop.x && crop.width == other.crop.width
               && format == other.format && size == other.size && fullRange == other.fullRange;
    }
};

class SharedPictures
{
public:
    struct Counts
    {
        qint64 conversions = 0; // pictures converted
        qint64 shared = 0;      // requests answered with a picture already converted
    };

    // Pictures kept per target for writers that lag a little behind the first.
    static constexpr int keptPictures = 4;

    // A new reference to the picture's planes in the target's format (the caller may set its
    // time stamps; the planes are read-only), or null when the conversion is not possible.
    FramePtr convert(const QImage &picture, const YuvTarget &target);
    Counts counts() const;

private:
    struct Slot;
    std::shared_ptr<Slot> slotFor(const YuvTarget &target);

    mutable std::mutex m_lock; // the slot list and the counts
    std::vector<std::shared_ptr<Slot>> m_slots;
    Counts m_counts;
};

// The conversions shared by every output of one render engine (or other owner of the program
// frames): made on the first call and released with the owner once no writer holds them.
// The owner's thread.
std::shared_ptr<SharedPictures> sharedPicturesOf(QObject &owner);

} // namespace kelm::media
