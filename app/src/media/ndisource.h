// NDI inputs: one receiver per input, pictures fitted to the output aspect into the media cache
// and sound resampled into a buffered ring, both on the receive thread; the connection state on
// the input and the input's tally back to the sender. GUI thread.
#pragma once

#include <QString>

class QObject;

namespace kelm {
struct InputItem;
}

namespace kelm::media {

class MediaSource;
struct SourceSetup;

MediaSource *createNdiSource(const InputItem &item, const SourceSetup &setup, QObject *parent);

// The user's text for the NDI runtime status (code 1 to 6, the detail fills %1); empty for others.
QString ndiStatusText(int code, const QString &detail);

} // namespace kelm::media
