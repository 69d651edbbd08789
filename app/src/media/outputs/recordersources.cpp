/*
 * Passes the recorder's requests straight on to a render engine and an audio engine, so that the
 * recorder depends on the interface alone. The adapter keeps no state besides two references, and
 * ids and callbacks go through it unchanged.
 */
#include "media/outputs/recordersources.h"

#include "media/ffmpeg/sharedpictures.h"
#include "render/renderengine.h"

namespace kelm::media {

namespace {

class EngineSources final : public RecorderSources
{
public:
    EngineSources(RenderEngine &render, AudioEngine &audio)
        : m_render(render)
        , m_audio(audio)
    {
    }

    double framesPerSecond() const override { return m_render.fps(); }
    qint64 renderClockNs() const override { return m_render.clockNs(); }
    int addFrameSink(FrameSink sink) override { return m_render.addSink(std::move(sink)); }
    void removeFrameSink(int id) override { m_render.removeSink(id); }
    qint64 currentSampleTime() const override { return m_audio.currentSampleTime(); }
    // The tap is added through a free function that takes the engine, but its id is the one the
    // engine's own removeRouteTap expects.
    int addSoundTap(const audio::AudioRoute &route, RouteTapCallback callback) override
    {
        return addRouteTap(m_audio, route, std::move(callback));
    }
    void removeSoundTap(int id) override { m_audio.removeRouteTap(id); }
    AudioEngineStatus audioStatus() const override { return m_audio.outputStatus(); }
    QList<audio::InputAudioStats> audioInputStatistics() const override { return m_audio.mixer().statistics(); }
    std::shared_ptr<SharedPictures> sharedPictures() override { return sharedPicturesOf(m_render); }
    // Replaces the base class's -1, so a real count is available here.
    qint64 renderDrops() const override { return qint64(m_render.droppedFrames()); }

private:
    // Not owned: both engines must outlive this object.
    RenderEngine &m_render;
    AudioEngine &m_audio;
};

} // namespace

std::unique_ptr<RecorderSources> engineRecorderSources(RenderEngine &render, AudioEngine &audio)
{
    return std::make_unique<EngineSources>(render, audio);
}

} // namespace kelm::media
