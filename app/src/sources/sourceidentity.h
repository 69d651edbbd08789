// The identity text of an input's source: two records with the same text can be served by the
// same source object, a different text needs a new one. Any thread.
#pragma once

#include <QString>

namespace kelm {

struct InputItem;

// The kind number, file, device id, audio device id, "<w>x<h>@<fps>" and a tail by kind,
// joined by "|".
QString sourceIdentity(const InputItem &input);

// True for the ids of system and application sound capture ("loopback:...").
bool isLoopbackAudioId(const QString &id);

} // namespace kelm
