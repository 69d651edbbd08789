// The base of every source object: one per input whose picture or sound comes from something
// live. A source publishes the input's latest picture into the media cache and writes the
// input's sound into its audio ring. Construction, applyItem, seek, frameTick and destruction
// run on the GUI thread; a source may deliver from threads of its own, which it must stop in its
// own destructor. The key and the context never change, so any thread may read them.
#pragma once

#include "sources/mediacontext.h"

#include <QObject>
#include <QUuid>
#include <memory>

class QImage;

namespace kelm {
struct InputItem;
struct RawFrame;
} // namespace kelm

namespace kelm::audio {
class AudioRing;
}

namespace kelm::media {

class MediaSource : public QObject
{
    Q_OBJECT

public:
    MediaSource(const InputItem &item, const MediaContext &context, QObject *parent);
    // Retires the input's mixer strip when the source registered sound.
    ~MediaSource() override;

    const QUuid &key() const { return m_key; }
    const MediaContext &context() const { return m_context; }
    const std::shared_ptr<audio::AudioRing> &ring() const { return m_ring; }

    // The input's current record, after every state change of the engine; a source acts only
    // on the settings that changed since it last applied them.
    virtual void applyItem(const InputItem &item);
    // Moves a playing source to the position.
    virtual void seek(qint64 positionMs);

protected:
    // Registers the input's strip with the mixer (the name is shown on the strip) and keeps the
    // ring; registering again renames the strip and returns the same ring. Null without an
    // audio engine.
    std::shared_ptr<audio::AudioRing> registerAudio(const QString &name);
    // For sound that arrives over a network: the source's own fill targets, drift correction on.
    std::shared_ptr<audio::AudioRing> registerAudioBuffered(const QString &name, int targetFill, int maxFill);
    // The input's status text (empty clears it). Any thread: from others it is posted to the
    // GUI thread and dropped when the source is gone by then.
    void setStatusText(const QString &text);
    // The input's latest picture. Any thread; never blocks for longer than a hash insert.
    bool publishFrame(const RawFrame &frame) const;
    void publishImage(const QImage &picture) const;

private:
    const QUuid m_key;
    const MediaContext m_context;
    std::shared_ptr<audio::AudioRing> m_ring;
};

// Sources of the input source manager, which also get a per-frame update.
class ExtraSource : public MediaSource
{
    Q_OBJECT

public:
    using MediaSource::MediaSource;

    // Once per render tick, after the engine's tick and before the scenes are built.
    virtual void frameTick(const InputItem &item);
};

} // namespace kelm::media
