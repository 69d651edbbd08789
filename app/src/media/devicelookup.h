// Capture devices by the text an input stores: empty or "default" (any case, blanks around)
// gives the system's default device, otherwise the first device whose id is the text exactly or
// whose description equals it ignoring case; a null device when none matches. GUI thread.
#pragma once

#include <QAudioDevice>
#include <QCameraDevice>
#include <QString>

namespace kelm::media {

QAudioDevice findAudioInput(const QString &nameOrId);
QCameraDevice findVideoInput(const QString &nameOrId);

} // namespace kelm::media
