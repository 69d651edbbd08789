// Media playback and output state as the sources, the recorder and the output manager report
// it, and the rules that start and pause media inputs going on and off air.
// GUI thread; times are engine clock ms.
#include "core/engine.h"
#include "core/recordingstopreason.h"

#include <algorithm>

namespace kelm {
namespace {

// Keeps the playback and output fields of the state in step with what sources, recorder and
// outputs report, and applies the automatic play, pause and mute rules as inputs go on and off
// air. Seeks travel outwards as mediaSeekRequested, while reported positions and ends come back
// through reportMediaPosition and onMediaCompleted. Setters store the new value before they
// announce it, so listeners read the new state. Elapsed times are worked out on demand from stored
// start times.
bool isPlayableMediaKind(int type)
{
    return type == InputKind::Video || type == InputKind::VideoList || type == InputKind::Photos
           || type == InputKind::ImageSequence || type == InputKind::PowerPoint || type == InputKind::YouTube;
}

// The target of a running transition already counts as on air, so its sound is not muted while it
// fades in. An overlay counts just in state 1.
bool mediaStateOnAir(const SwitcherState &state, const QUuid &key)
{
    if (key.isNull())
        return false;
    if (state.output == key || (state.transition.running && state.transition.to == key))
        return true;
    return std::any_of(state.overlays.begin(), state.overlays.end(), [&key](const OverlayChannel &channel) {
        return channel.state == 1 && channel.input == key;
    });
}

} // namespace

void Engine::applyAutoPlayOnAir(const QUuid &key)
{
    const InputItem *input = findInput(key);
    if (!input)
        return;
    const auto autoPlayStep = [this](const QUuid &k) {
        InputItem *item = findInputForWrite(k);
        // A restart also clears completed, so the autoPlay part below does not ask for a second
        // seek. With autoPlay alone, the input resumes where it stopped unless it had reached its
        // end.
        if (item->autoRestart) {
            item->position = 0;
            item->completed = false;
            Q_EMIT mediaSeekRequested(k, 0);
        }
        if (item->autoPlay) {
            if (item->completed) {
                item->position = 0;
                item->completed = false;
                Q_EMIT mediaSeekRequested(k, 0);
            }
            item->playing = true;
        }
    };

    // The keys are gathered before any playback starts, because each step takes write access to
    // the list and emits signals, after which the input pointer may no longer be valid.
    QList<QUuid> companions;
    const QUuid backdrop = backgroundInput(*input);
    if (!input->newsGraphics.layout.preset.isEmpty() || !backdrop.isNull()) {
        // Layers beyond the layout's visible boxes are not started, and the clamp keeps the slot
        // within the layer array.
        const int boxes = std::clamp(layoutBoxCount(key), 0, kLayerSlotCount);
        for (int slot = 0; slot < boxes; ++slot) {
            const QUuid &layer = input->video.layers[size_t(slot)].input;
            if (!layer.isNull() && layer != key)
                companions << layer;
        }
        if (!backdrop.isNull())
            companions << backdrop;
    }
    // Copied now for the same reason: input must not be read after the companions have been
    // stepped.
    const int type = input->type;
    for (const QUuid &companion : std::as_const(companions)) {
        const InputItem *item = findInput(companion);
        if (item && isPlayableMediaKind(item->type))
            autoPlayStep(companion);
    }
    if (type == InputKind::YouTube || isPlayableMediaKind(type))
        autoPlayStep(key);
}

// Settles each listed input by where it is now, so one that is still shown on an overlay keeps
// playing. Automatic audio works in both directions: muted off air, unmuted on air.
void Engine::applyAutoPauseOffAir(const QList<QUuid> &keys)
{
    for (const QUuid &key : keys) {
        const InputItem *input = findInput(key);
        if (!input)
            continue;
        const bool onAir = mediaStateOnAir(m_state, key);
        InputItem *item = findInputForWrite(key);
        if (!onAir && isPlayableMediaKind(item->type) && item->autoPause)
            item->playing = false;
        if (item->hasAudio && item->audioAuto)
            item->muted = !onAir;
    }
}

void Engine::playInput(InputItem &input)
{
    // Play after the end starts over from 0; otherwise it continues from the current position.
    if (input.completed) {
        input.position = 0;
        input.completed = false;
        Q_EMIT mediaSeekRequested(input.key, 0);
    }
    input.playing = true;
}

void Engine::seekInput(InputItem &input, qint64 positionMs)
{
    qint64 p = std::max<qint64>(positionMs, 0);
    // The upper limit applies once the duration is known, that is above 0. With a duration of
    // 10000, a seek to 12000 lands on 10000 and one to -5 on 0.
    if (input.duration > 0 && p > input.duration)
        p = input.duration;
    input.position = p;
    input.completed = false;
    Q_EMIT mediaSeekRequested(input.key, p);
}

// A negative position or duration means "not reported" and leaves the stored value alone. The
// progress signal goes out in each case where the input exists.
void Engine::reportMediaPosition(const QUuid &key, qint64 positionMs, qint64 durationMs)
{
    InputItem *input = findInputForWrite(key);
    if (!input)
        return;
    bool changed = false;
    if (durationMs >= 0 && durationMs != input->duration) {
        input->duration = durationMs;
        changed = true;
    }
    if (positionMs >= 0)
        input->position = positionMs; // positions alone notify nobody: they change every frame
    if (changed)
        markChanged(true);
    Q_EMIT playbackProgress();
}

void Engine::onMediaCompleted(const QUuid &key)
{
    InputItem *input = findInputForWrite(key);
    if (!input)
        return;
    // A module may change the input list while it handles the end: look the input up again after each.
    for (const auto &module : m_modules) {
        // A module that returns true has dealt with the end itself, so the input is not marked as
        // completed here.
        if (module->mediaCompleted(*input))
            return;
        input = findInputForWrite(key);
        if (!input)
            return;
    }
    // A looping input keeps playing and fires no OnCompletion event.
    if (input->loop)
        return;
    // The final state is set before the event fires, so triggers that run from the queue see a
    // stopped, completed input.
    input->playing = false;
    input->completed = true;
    if (input->duration > 0)
        input->position = input->duration;
    markChanged(true);
    fireInputEvent(key, QStringLiteral("OnCompletion"));
    runTriggerQueue();
}

void Engine::setInputErrorText(const QUuid &key, const QString &text)
{
    InputItem *input = findInputForWrite(key);
    if (!input || input->statusText == text)
        return;
    input->statusText = text;
    markChanged(true);
}

void Engine::updateYouTubeStatus(const QUuid &key, const media::YouTubePlayerStatus &status)
{
    InputItem *input = findInputForWrite(key);
    // A report for an input of another type is dropped, and an unchanged status notifies nobody.
    if (!input || input->type != InputKind::YouTube || input->media.youTube.status == status)
        return;
    input->media.youTube.status = status;
    markChanged(true);
}

void Engine::setRecordingActive(bool on, const QString &file)
{
    // The start time is set just on the change from off to on; a repeated report with on set does
    // not restart the elapsed time.
    if (on && !m_state.recording) {
        m_state.recordingStart = nowMs();
        setRecordingStopReason(*this, QString());
    }
    m_state.recording = on;
    // An empty name keeps the last file, so it can still be shown after the recording stops.
    if (!file.isEmpty())
        m_state.recordingFile = file;
    if (on)
        m_state.hasRecorded = true;
    markChanged(true);
    Q_EMIT recordingChanged();
}

void Engine::setSecondRecordingFile(bool on, const QString &file)
{
    m_state.secondRecording = on;
    if (!file.isEmpty())
        m_state.secondRecordingFile = file;
    markChanged(true);
}

void Engine::setStreamState(int slot, int state, const QString &text)
{
    if (slot < 0 || slot >= streamChannelCount)
        return;
    StreamChannelState &stream = m_state.streams[size_t(slot)];
    // The elapsed time survives connecting, live and reconnecting; a stop or failure restarts it.
    const bool active = state >= 1 && state <= 3;
    if (active && (stream.state == 0 || stream.state == 4))
        stream.liveSince = nowMs();
    const bool changed = stream.state != state || stream.text != text;
    stream.state = state;
    // An empty text with a nonzero state keeps the previous message; state 0 may clear it.
    if (!text.isEmpty() || state == 0)
        stream.text = text;
    if (changed) {
        markChanged(true);
        Q_EMIT outputsChanged();
    }
}

void Engine::setSrtOutputState(int slot, bool running, const QString &text)
{
    if (slot < 0 || slot >= srtOutputCount)
        return;
    m_state.srtOutputs[size_t(slot)].running = running;
    m_state.srtOutputs[size_t(slot)].text = text;
    markChanged(true);
    Q_EMIT outputsChanged();
}

void Engine::setMultiCorderActive(bool on)
{
    // A repeated report returns early, so the start time is not reset while it is running.
    if (on == m_state.multiCorder)
        return;
    m_state.multiCorder = on;
    if (on)
        m_state.multiCorderStart = nowMs();
    markChanged(true);
    Q_EMIT outputsChanged();
}

void Engine::setExternalOutputActive(bool on)
{
    if (on == m_state.external)
        return;
    m_state.external = on;
    markChanged(true);
    Q_EMIT outputsChanged();
}

void Engine::setOutputsConfig(const OutputsConfig &config)
{
    if (m_settings.outputs == config)
        return;
    m_settings.outputs = config;
    Q_EMIT outputsChanged();
}

qint64 Engine::recordingElapsedSeconds() const
{
    if (!m_state.recording)
        return 0;
    // Whole seconds, rounded down: 61999 ms gives 61. A start time ahead of the clock gives 0, not
    // a negative value.
    return std::max<qint64>(0, nowMs() - m_state.recordingStart) / 1000;
}

qint64 Engine::streamElapsedSeconds(int slot) const
{
    if (slot < 0 || slot >= streamChannelCount)
        return 0;
    const StreamChannelState &stream = m_state.streams[size_t(slot)];
    // The same range of states as in setStreamState, outside which liveSince belongs to an earlier
    // run.
    if (stream.state < 1 || stream.state > 3)
        return 0;
    return std::max<qint64>(0, nowMs() - stream.liveSince) / 1000;
}

} // namespace kelm
