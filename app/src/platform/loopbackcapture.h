// Capture of other programs' sound by process tree, at 48 kHz interleaved stereo float: either
// one program with its child processes, or everything but one process tree (our own, so that
// our own output never comes back in). On Linux each playback stream of the sound server that
// belongs to the wanted processes is recorded through a monitor stream of its own, and the
// streams are summed on the capture's thread. start and stop run on the caller's thread (the
// GUI thread); the frames arrive on the capture thread.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

namespace kelm::platform {

// frameCount stereo frames (2 x frameCount floats), valid only during the call.
using LoopbackFrames = std::function<void(const float *frames, int frameCount)>;

class LoopbackCapture
{
public:
    // The capture modes of start.
    static constexpr int kExcludeTree = 0;
    static constexpr int kIncludeTree = 1;

    virtual ~LoopbackCapture() = default;
    // Mode 1 captures the process tree of processId only, any other value everything except
    // that tree. Stops a running capture first; blocks at most about 6 s while the server is
    // asked. False with *error when it cannot start; the object can then be started again.
    // onFrames runs on the capture thread, must be safe there and must not call stop.
    virtual bool start(int mode, qint64 processId, LoopbackFrames onFrames, QString *error) = 0;
    // No call of onFrames begins after stop returns. Does nothing when stopped.
    virtual void stop() = 0;
    // Empty while all is well; the reason once the sound server connection is gone.
    virtual QString statusText() const = 0;
};

// Whether this system can capture by process tree; answered once per process.
bool processLoopbackSupported();
// A new capture, or null when processLoopbackSupported() answers false.
std::unique_ptr<LoopbackCapture> createLoopbackCapture();
// The back end's name when supported, otherwise the reason system and application sound are
// unavailable, for the operator.
QString loopbackBackendText();

} // namespace kelm::platform
