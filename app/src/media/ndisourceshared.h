// What the NDI and OMT sources share besides their sound converter: the tally last sent to the
// sender, and the picture handler that fits a received picture to the output aspect.
#pragma once

#include "media/inputtally.h"

#include <QSize>
#include <QUuid>

class QImage;

namespace kelm {
class PictureSink;
}

namespace kelm::media {

class MediaSource;

// GUI thread.
class SentTally
{
public:
    // True, and taken as sent, when the tally differs from the one sent last or none was sent.
    bool update(const InputTally &tally);
    // The same for the source's input as the engine's production state has it now.
    bool update(const MediaSource &source, InputTally &tally);

private:
    bool m_sent = false;
    InputTally m_last;
};

// Receiving thread: the picture centred on the output aspect into the cache under the key.
void publishFitted(PictureSink *cache, const QUuid &key, QSize outputSize, const QImage &picture);

} // namespace kelm::media
