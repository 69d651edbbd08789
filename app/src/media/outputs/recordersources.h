// What the MP4 recorder takes from the render engine and the audio engine: program frames with
// their clock, the 48 kHz sample clock, a sound tap and the audio status for its logs.
// `engineRecorderSources` forwards to the real engines; tests drive their own. GUI thread,
// except the tap callback, which the audio side calls on its own thread.
#pragma once

#include "audio/audioengine.h"
#include "audio/audioroute.h"
#include "render/cpuframe.h"

#include <functional>
#include <memory>

namespace kelm {
class RenderEngine;
}

namespace kelm::media {

class SharedPictures;

class RecorderSources
{
public:
    using FrameSink = std::function<void(const CpuFrame &)>;

    virtual ~RecorderSources() = default;
    virtual double framesPerSecond() const = 0;
    // The render clock in ns; the time stamps of the frames count on it.
    virtual qint64 renderClockNs() const = 0;
    virtual int addFrameSink(FrameSink sink) = 0;
    virtual void removeFrameSink(int id) = 0;
    virtual qint64 currentSampleTime() const = 0;
    // 0 when nothing was registered. After removeSoundTap returns the callback never runs again.
    virtual int addSoundTap(const audio::AudioRoute &route, RouteTapCallback callback) = 0;
    virtual void removeSoundTap(int id) = 0;
    virtual AudioEngineStatus audioStatus() const = 0;
    // The conversions of the program pictures shared with the other outputs; null: the
    // recording converts on its own.
    virtual std::shared_ptr<SharedPictures> sharedPictures() { return nullptr; }
    // Pictures the render engine could not draw in time since it started; -1 when unknown.
    virtual qint64 renderDrops() const { return -1; }
    virtual QList<audio::InputAudioStats> audioInputStatistics() const = 0;
};

std::unique_ptr<RecorderSources> engineRecorderSources(RenderEngine &render, AudioEngine &audio);

} // namespace kelm::media
