// OMT inputs: one receiver per input, pictures fitted to the output aspect into the media cache
// and sound resampled into a buffered ring on the receiver's thread; the connection state on the
// input; bandwidth, quality and tally back to the sender. GUI thread.
#pragma once

class QObject;

namespace kelm {
struct InputItem;
}

namespace kelm::media {

class MediaSource;
struct SourceSetup;

MediaSource *createOmtSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

} // namespace kelm::media
