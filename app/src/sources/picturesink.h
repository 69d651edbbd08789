// Where sources publish the pictures of their inputs, by input key: the media cache implements
// it. Each function says from which threads it may be called.
#pragma once

#include <QImage>
#include <QRegion>
#include <QUuid>

namespace kelm {

class FrameSource;
struct RawFrame;

class PictureSink
{
public:
    // Any thread.
    virtual void setImage(const QUuid &key, const QImage &picture) = 0;
    virtual void setImageRegion(const QUuid &key, const QImage &picture, const QRegion &changed) = 0;
    // False (and nothing stored) for an invalid frame.
    virtual bool setFrame(const QUuid &key, const RawFrame &frame) = 0;
    // GUI thread: a picture under a key of its own that no input has (a staged copy), and its
    // removal.
    virtual void setGraphic(const QUuid &key, const QImage &picture) = 0;
    virtual void dropGraphic(const QUuid &key) = 0;
    // GUI thread: the pictures published so far, for a source that draws other inputs' pictures.
    virtual FrameSource &publishedPictures() = 0;

protected:
    ~PictureSink() = default;
};

} // namespace kelm
