/*
 * Filters out tallies that the sender already has, and letterboxes received pictures into the
 * cache.
 */
#include "media/ndisourceshared.h"

#include "core/engine.h"
#include "media/sourcepictures.h"
#include "render/mediacache.h"
#include "sources/mediasource.h"

namespace kelm::media {

bool SentTally::update(const InputTally &tally)
{
    if (m_sent && tally.preview == m_last.preview && tally.program == m_last.program)
        return false;
    m_sent = true;
    m_last = tally;
    return true;
}

bool SentTally::update(const MediaSource &source, InputTally &tally)
{
    // Without an engine nothing is marked as sent, so the first tally still goes out once there is
    // one.
    const Engine *engine = source.context().engine;
    if (!engine)
        return false;
    tally = inputTally(engine->state(), source.key());
    return update(tally);
}

void publishFitted(PictureSink *cache, const QUuid &key, QSize outputSize, const QImage &picture)
{
    // With no cache the picture is dropped before any scaling work.
    if (cache)
        cache->setImage(key, letterboxToAspect(picture, outputSize));
}

} // namespace kelm::media
