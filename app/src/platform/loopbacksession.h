// The work of one loopback capture's thread: a connection of its own to the sound server, one
// monitor stream per wanted playback stream (followed as streams come, go and move between
// sinks), and their sum handed to the frames callback. Runs on the capture thread until the
// link says stop.
#pragma once

#include "platform/loopbackcapture.h"
#include "platform/pulseclient.h"

namespace kelm::platform {

// What the capture thread reports to, and is stopped by. Any thread.
class LoopbackSessionLink
{
public:
    virtual ~LoopbackSessionLink() = default;
    virtual bool stopping() const = 0;
    // Once, when the capture runs (empty text) or could not start (the reason).
    virtual void activationDone(const QString &error) = 0;
    virtual void setStatus(const QString &text) = 0;
    // The connection to wake when stop is asked; null once it is gone.
    virtual void attach(PulseConnection *connection) = 0;
};

// Whether a playback stream of that process belongs to the capture: mode 1 keeps the streams
// of the target's tree, any other mode those outside it. A stream whose client named no
// process belongs to no tree.
bool loopbackWants(int mode, quint32 streamProcessId, quint32 target);

void runLoopbackSession(LoopbackSessionLink &link, int mode, qint64 processId, const LoopbackFrames &onFrames);

} // namespace kelm::platform
