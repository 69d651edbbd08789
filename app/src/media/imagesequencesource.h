// The source of an ImageSequence input: a numbered series of still pictures shown one per render
// tick, like a video without sound. Pictures are decoded on the global thread pool ahead of the
// play position into a small cache of output-size pictures; a picture that is not decoded in time
// makes the sequence wait on it rather than skip. Position and duration are counted in pictures.
// GUI thread, except the decode tasks, which share only State with it.
#pragma once

#include "sources/mediasource.h"
#include "sources/sourcetable.h"

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <memory>

namespace kelm::media {

class ImageSequenceSource : public ExtraSource
{
    Q_OBJECT

public:
    // Shared with the decode tasks, so it outlives the source while they run.
    struct State
    {
        QMutex mutex;
        QHash<int, QImage> frames; // by picture index, fitted to outputSize; under mutex
        QSet<int> pending;         // handed to the pool, not decoded yet; under mutex
        QStringList files;         // fixed after construction: read without the lock
        QSize outputSize;          // fixed after construction
    };

    ImageSequenceSource(const InputItem &item, const MediaContext &context, QObject *parent);

    // A picture index, clamped to the sequence; shown at the next tick once decoded, even paused.
    void seek(qint64 position) override;
    void frameTick(const InputItem &item) override;

    int current() const { return m_current; }
    // How many decoded pictures are held; for tests of the cache limit.
    int cachedPictures() const;

private:
    void prefetch(int first, int count);
    QImage picture(int index) const;
    void trim(int current);
    void report(int position) const;

    std::shared_ptr<State> m_state;
    int m_current = 0;
    int m_shown = -1; // -1: nothing published since the start or the last seek
};

MediaSource *createImageSequenceSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
