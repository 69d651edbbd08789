/*
 * Opens one device for each enabled entry and connects it to the program output of the same
 * number. Pictures go from the frame sink through a FrameDelay to pushFrame, sound from the route
 * tap through an AudioDelayLine to writeAudio; the entry's one signed delay holds back either the
 * pictures or the sound. The sink and tap callbacks share ownership of the device and its delay
 * buffers, so these outlive the entry while a callback still exists. start and stop reach the
 * engines only through the hooks.
 */
#include "media/outputs/externaloutputs.h"

#include "audio/audioengine.h"
#include "media/outputs/encodetiming.h"
#include "media/outputs/externalbackend.h"
#include "media/outputs/externaldelays.h"
#include "media/outputs/sharedmemoryoutput.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace kelm::media {

namespace {

constexpr int kRouteChannels = 16;

// The sound side of one device, owned jointly by the tap so a callback still running while the
// tap goes cannot outlive it. Audio thread only once registered.
struct SoundPath
{
    audio::AudioDelayLine delay;
    std::vector<float> scratch;
};

} // namespace

// The hooks keep references to both arguments, which must outlive the ExternalOutputs made from
// them, as its destructor still removes sinks and taps.
ExternalOutputs::Hooks ExternalOutputs::hooksFor(OutputFrames &outputFrames, AudioEngine &audioEngine)
{
    Hooks hooks;
    hooks.addProgramSink = [&outputFrames](int output, OutputFrames::Sink sink) {
        return outputFrames.addProgramSink(output, std::move(sink));
    };
    hooks.removeProgramSink = [&outputFrames](int id) { outputFrames.removeProgramSink(id); };
    hooks.addRouteTap = [&audioEngine](const audio::AudioRoute &route, RouteTapCallback callback) {
        return addRouteTap(audioEngine, route, std::move(callback));
    };
    hooks.removeRouteTap = [&audioEngine](int id) { audioEngine.removeRouteTap(id); };
    hooks.makeDevice = [] { return std::make_shared<SharedMemoryExternal>(); };
    return hooks;
}

ExternalOutputs::ExternalOutputs(Hooks hooks) : m_hooks(std::move(hooks)) {}

ExternalOutputs::~ExternalOutputs()
{
    stop();
}

// entry counts from 1. Streaming settings win over the entry's own text; "1280x720" splits into
// 1280 and 720, while text such as "1280" or "0x720" falls through to the program size.
QSize ExternalOutputs::pictureSize(const OutputsConfig &config, int entry, QSize programSize)
{
    const OutputsConfig::ExternalOutput &settings = config.external.at(size_t(entry - 1));
    if (settings.useStreamingSettings) {
        const OutputsConfig::StreamQuality &quality = config.streamQuality(0);
        return {quality.width, quality.height};
    }
    const QStringList parts = settings.virtualSize.split(QLatin1Char('x'));
    if (parts.size() == 2) {
        bool widthOk = false;
        bool heightOk = false;
        const int width = parts.at(0).toInt(&widthOk);
        const int height = parts.at(1).toInt(&heightOk);
        if (widthOk && heightOk && width > 0 && height > 0)
            return {width, height};
    }
    return programSize;
}

bool ExternalOutputs::start(const OutputsConfig &config, QSize programSize, double fps, QString *error,
                            QString *problems)
{
    stop();
    QStringList issues;
    for (int slot = 1; slot <= int(config.external.size()); ++slot) {
        const OutputsConfig::ExternalOutput &settings = config.external.at(size_t(slot - 1));
        // This only adds a message; the same slot can still open its virtual device below.
        if (settings.renderer)
            issues << QCoreApplication::translate("kelm::media::ExternalOutputs", "외부 %1: 외부 렌더러 장치가 없습니다 (캡처 카드 백엔드 미설치)").arg(slot);
        if (!settings.virtualDevice)
            continue;
        QString deviceError;
        Entry entry = startDevice(slot, settings, pictureSize(config, slot, programSize), fps, &deviceError);
        if (!entry.device) {
            issues << QCoreApplication::translate("kelm::media::ExternalOutputs", "외부 %1: %2").arg(slot).arg(deviceError);
            continue;
        }
        m_entries << entry;
    }
    if (problems)
        problems->clear();
    if (!m_entries.isEmpty()) {
        if (problems)
            *problems = issues.join(QStringLiteral("; "));
        return true;
    }
    if (error)
        *error = issues.isEmpty() ? QCoreApplication::translate("kelm::media::ExternalOutputs", "외부 출력 장치가 설정되지 않았습니다 (설정 > 외부 출력)")
                                  : issues.join(QStringLiteral("; "));
    return false;
}

ExternalOutputs::Entry ExternalOutputs::startDevice(int slot, const OutputsConfig::ExternalOutput &settings,
                                                    QSize size, double fps, QString *error)
{
    Entry entry;
    std::shared_ptr<ExternalBackend> device = m_hooks.makeDevice();
    // An entry without a device tells start that this slot failed; nothing has been registered
    // yet, so there is nothing to undo.
    if (!device || !device->start(slot, settings, size, fps, error))
        return entry;
    entry.device = device;
    const int delayMs = clampAudioOffsetMs(settings.audioDelayMs);

    // A negative sound delay holds the pictures back, a positive one the sound.
    auto pictures = std::make_shared<FrameDelay>();
    // -100 ms becomes 100000000 ns of picture delay and no sound delay; +100 ms becomes 0 here and
    // 4800 sound frames below.
    pictures->delay = delayMs < 0 ? qint64(-delayMs) * 1000000 : 0;
    entry.sinkId = m_hooks.addProgramSink(slot, [pictures, device](const CpuFrame &frame) {
        qint64 timeNs = 0;
        const QImage picture = pictures->process(frame.image, frame.timeNs, &timeNs);
        // Null while the queue holds nothing old enough, as in the first moments of a picture
        // delay.
        if (!picture.isNull())
            device->pushFrame(picture, timeNs);
    });

    const audio::AudioRoute route = audio::parseAudioRoute(settings.audioChannels, kRouteChannels);
    // Each bus counts as a stereo pair, so 8 buses give 16 channels; an input route has 2.
    const int channels = route.input.isNull() ? 2 * int(route.buses.size()) : 2;
    auto sound = std::make_shared<SoundPath>();
    sound->delay.configure(channels, delayMs >= 1 ? delayMs * 48 : 0);
    entry.tapId = m_hooks.addRouteTap(route, [sound, device](const float *samples, int channels, int frames, qint64) {
        if (sound->delay.delayFrames() < 1) {
            device->writeAudio(samples, frames);
            return;
        }
        const size_t count = size_t(channels) * size_t(frames);
        if (sound->scratch.size() < count)
            sound->scratch.resize(count); // grows to the largest block once, then stays
        // The tap's samples are read-only and the delay line works in place, so the block is
        // copied first.
        std::copy(samples, samples + count, sound->scratch.begin());
        sound->delay.process(sound->scratch.data(), frames);
        device->writeAudio(sound->scratch.data(), frames);
    });
    return entry;
}

bool ExternalOutputs::stop()
{
    if (m_entries.isEmpty())
        return false;
    // Both feeds are taken off before the device stops; an id of 0 means nothing was registered.
    for (const Entry &entry : std::as_const(m_entries)) {
        if (entry.sinkId)
            m_hooks.removeProgramSink(entry.sinkId);
        if (entry.tapId)
            m_hooks.removeRouteTap(entry.tapId);
        entry.device->stop();
    }
    m_entries.clear();
    return true;
}

} // namespace kelm::media
