// The CPU per-input picture pipeline: scales an input's raw picture to the render size and
// places it with its aspect box, crop, zoom, pan and rotation, with its background under it and
// its layers over it. Results are cached per input and redrawn only when a serial or a setting
// changed. One thread at a time (the GUI thread for the compositor).
#pragma once

#include "core/sceneinput.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QUuid>
#include <memory>

namespace kelm {
class FrameSource;
}

namespace kelm::video {

class CpuPictures
{
public:
    explicit CpuPictures(FrameSource &frames);
    explicit CpuPictures(FrameSource *frames) : CpuPictures(*frames) {}
    ~CpuPictures();
    CpuPictures(const CpuPictures &) = delete;
    CpuPictures &operator=(const CpuPictures &) = delete;

    // The output size against which layer borders and corner radii are measured.
    void setTargetSize(QSize size);
    // Wait for LUT files still loading (one-off renders); otherwise the LUT joins once loaded.
    void setWaitForLuts(bool wait);
    // Called once per rendered frame: drops cached pictures unused for kEntryLifetimeFrames.
    void endFrame();
    static constexpr quint64 kEntryLifetimeFrames = 300;
    // Cached pictures of every stage (tests and diagnostics).
    int entryCount() const;
    // A copy of the input's picture at renderSize; null when there is none.
    QImage inputPicture(const QUuid &key, const QHash<QUuid, SceneInput> &inputs, const QList<QUuid> &mirrored,
                        QSize renderSize);
    // For the compositor: null when inputs has no entry for key (the raw picture is drawn then);
    // otherwise the cached picture, valid until the next call for that key. *solid (when given)
    // is the size the picture stands for when it is a solid stand-in (FrameSource::solidSize).
    const QImage *scenePicture(const QUuid &key, const QHash<QUuid, SceneInput> &inputs,
                               const QList<QUuid> &mirrored, QSize renderSize, QSize *solid = nullptr);
    const QImage *picture(const QUuid &key, const QHash<QUuid, SceneInput> &inputs, const QList<QUuid> &mirrored,
                          QSize renderSize)
    {
        return scenePicture(key, inputs, mirrored, renderSize);
    }

    struct Impl;

private:
    std::unique_ptr<Impl> d;
};

} // namespace kelm::video
