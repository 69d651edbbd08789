#include "media/ndisourceshared.h"

#include "media/sourcepictures.h"
#include "render/mediacache.h"

namespace kelm::media {

bool SentTally::update(const InputTally &tally)
{
    if (m_sent && tally.preview == m_last.preview && tally.program == m_last.program)
        return false;
    m_sent = true;
    m_last = tally;
    return true;
}

void publishFitted(MediaCache *cache, const QUuid &key, QSize outputSize, const QImage &picture)
{
    if (cache)
        cache->setImage(key, letterboxToAspect(picture, outputSize));
}

} // namespace kelm::media
