/*
 * Keeps recently converted pictures for each target, so that a repeated request costs a new frame
 * reference instead of a conversion. A request finds or makes the target's slot, then looks for
 * the picture's key and converts on a miss, all under that slot's lock. The lock order is slot
 * first, then m_lock for the counts; slotFor releases m_lock before the slot is locked, and
 * nesting them the other way round could deadlock.
 */
#include "media/ffmpeg/sharedpictures.h"

#include <QObject>

namespace kelm::media {

namespace {

// Keeps the shared conversions alive as long as their owner.
class SharedPicturesHolder : public QObject
{
public:
    explicit SharedPicturesHolder(QObject *owner)
        : QObject(owner)
    {
        // The lookup key of sharedPicturesOf: with another name there, each call would add a new
        // holder.
        setObjectName(QStringLiteral("kelm-shared-pictures"));
    }
    std::shared_ptr<SharedPictures> pictures = std::make_shared<SharedPictures>();
};

} // namespace

struct SharedPictures::Slot
{
    struct Entry
    {
        qint64 key = 0;
        FramePtr frame;
    };

    YuvTarget target;
    std::mutex lock; // held while converting, so a second writer waits instead of converting again
    bool setUp = false;
    bool usable = false;
    PictureConverter converter;
    std::deque<Entry> recent;
    std::vector<FramePtr> spare; // evicted frames no writer referenced any more

    FramePtr frameToFill()
    {
        if (!spare.empty()) {
            FramePtr frame = std::move(spare.back());
            spare.pop_back();
            return frame;
        }
        const FfmpegApi &av = *libavApi();
        FramePtr frame(av.av_frame_alloc());
        if (!frame)
            return nullptr;
        frame->format = target.format;
        frame->width = target.size.width();
        frame->height = target.size.height();
        if (av.av_frame_get_buffer(frame.get(), 0) < 0)
            return nullptr;
        return frame;
    }
};

std::shared_ptr<SharedPictures::Slot> SharedPictures::slotFor(const YuvTarget &target)
{
    std::lock_guard lock(m_lock);
    for (const auto &slot : m_slots) {
        if (slot->target == target)
            return slot;
    }
    auto slot = std::make_shared<Slot>();
    slot->target = target;
    m_slots.push_back(slot);
    return slot;
}

FramePtr SharedPictures::convert(const QImage &picture, const YuvTarget &target)
{
    if (picture.isNull() || picture.size() != target.source)
        return nullptr;
    const FfmpegApi &av = *libavApi();
    const std::shared_ptr<Slot> slot = slotFor(target);
    const qint64 key = picture.cacheKey();
    std::lock_guard lock(slot->lock);
    for (const Slot::Entry &entry : slot->recent) {
        if (entry.key == key) {
            {
                std::lock_guard countLock(m_lock);
                ++m_counts.shared;
            }
            return FramePtr(av.av_frame_clone(entry.frame.get()));
        }
    }
    if (!slot->setUp) {
        // Set before the attempt, so a target whose set-up fails is not tried again: later
        // requests find usable false and return null.
        slot->setUp = true;
        slot->usable = slot->converter.setUp(target.source, target.crop, target.format, target.size, target.fullRange,
                                             PictureConverter::scalerThreads());
    }
    if (!slot->usable)
        return nullptr;
    FramePtr frame = slot->frameToFill();
    if (!frame || !slot->converter.convert(picture, frame.get()))
        return nullptr;
    {
        std::lock_guard countLock(m_lock);
        ++m_counts.conversions;
    }
    // The cache keeps one reference and the caller gets the other. While a caller still holds its
    // own, the frame does not count as writable, which keeps it out of the spare list below.
    FramePtr reference(av.av_frame_clone(frame.get()));
    slot->recent.push_back({key, std::move(frame)});
    while (int(slot->recent.size()) > keptPictures) {
        FramePtr old = std::move(slot->recent.front().frame);
        slot->recent.pop_front();
        // Refilled only when no encoder still reads its planes.
        if (old && av.av_frame_is_writable(old.get()) && slot->spare.size() < 2)
            slot->spare.push_back(std::move(old));
    }
    return reference;
}

SharedPictures::Counts SharedPictures::counts() const
{
    std::lock_guard lock(m_lock);
    return m_counts;
}

std::shared_ptr<SharedPictures> sharedPicturesOf(QObject &owner)
{
    // The holder class has no Q_OBJECT macro, so findChild cannot search for its type; it is found
    // by name and the cast checks the type.
    auto *holder = dynamic_cast<SharedPicturesHolder *>(
        owner.findChild<QObject *>(QStringLiteral("kelm-shared-pictures"), Qt::FindDirectChildrenOnly));
    if (!holder)
        holder = new SharedPicturesHolder(&owner);
    return holder->pictures;
}

} // namespace kelm::media
