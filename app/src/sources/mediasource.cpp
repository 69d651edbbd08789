#include "sources/mediasource.h"

#include "audio/audioengine.h"
#include "core/engine.h"
#include "core/rawframe.h"
#include "sources/picturesink.h"

#include <QHash>
#include <QThread>

namespace kelm::media {

namespace {

// Source objects alive per input key. Two live at once when an input moves from one manager's
// kinds to the other's: the new one is made before the old one goes, and shares its strip.
// GUI thread only, where sources are made and destroyed.
QHash<QUuid, int> &liveSources()
{
    static QHash<QUuid, int> live;
    return live;
}

} // namespace

MediaSource::MediaSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : QObject(parent), m_key(item.key), m_context(context)
{
    ++liveSources()[m_key];
}

MediaSource::~MediaSource()
{
    const auto live = liveSources().find(m_key);
    const bool last = live == liveSources().end() || --live.value() <= 0;
    if (last && live != liveSources().end())
        liveSources().erase(live);
    // The strip fades out on the audio thread and is removed there; the ring dies with its last
    // holder. A source that still serves the input keeps the strip.
    if (m_ring && m_context.audioEngine && last)
        m_context.audioEngine->mixer().resetInputStrip(m_key);
    m_ring.reset();
}

void MediaSource::applyItem(const InputItem &) {}

void MediaSource::seek(qint64) {}

std::shared_ptr<audio::AudioRing> MediaSource::registerAudio(const QString &name)
{
    if (!m_context.audioEngine)
        return {};
    m_ring = m_context.audioEngine->mixer().addInput(m_key, name);
    return m_ring;
}

std::shared_ptr<audio::AudioRing> MediaSource::registerAudioBuffered(const QString &name, int targetFill, int maxFill)
{
    if (!m_context.audioEngine)
        return {};
    m_ring = m_context.audioEngine->mixer().addInputBuffered(m_key, name, targetFill, maxFill, true);
    return m_ring;
}

void MediaSource::setStatusText(const QString &text)
{
    Engine *engine = m_context.engine;
    if (!engine)
        return;
    if (QThread::currentThread() == thread()) {
        engine->setInputErrorText(m_key, text);
        return;
    }
    QMetaObject::invokeMethod(
        this, [engine, key = m_key, text] { engine->setInputErrorText(key, text); }, Qt::QueuedConnection);
}

bool MediaSource::publishFrame(const RawFrame &frame) const
{
    return m_context.pictures && m_context.pictures->setFrame(m_key, frame);
}

void MediaSource::publishImage(const QImage &picture) const
{
    if (m_context.pictures)
        m_context.pictures->setImage(m_key, picture);
}

void ExtraSource::frameTick(const InputItem &) {}

} // namespace kelm::media
