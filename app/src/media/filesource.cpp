/*
 * Item changes and seeks steer a MediaFilePlayer from the GUI thread, while its two sinks carry
 * pictures and converted sound out on the player thread. The player is disposable: openPlayer
 * rebuilds one from the stored file, loop flag and rate, and the kept position, duration and
 * pending seek bridge the time when there is none or it has not loaded. The Loaded status is the
 * turning point: a seek is held before it, then carried out by onStatus, which also pauses a file
 * that is not meant to play.
 */
#include "media/filesource.h"

#include "audio/audioring.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kelm::media {
namespace {

constexpr qint64 kReportEveryMs = 90;

QString unreadableFileText()
{
    return QCoreApplication::translate("kelm::media::FileSource", "파일을 열 수 없음");
}

// The tolerance is relative: around a rate of 2.0 a difference up to 2e-12 counts as equal. Two
// zeros compare equal too, since the test is <=.
bool sameRate(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}

QAudioFormat mixFormat()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

// Covers the places a scene can name an input: its main inputs, layered items, sub-mixes, and the
// items inside its mixes. A place left out here would let closeIfUnseen close a player that is on
// show.
bool sceneShows(const Scene &scene, const QUuid &key)
{
    if (scene.input == key || scene.target == key || scene.inputs.contains(key) || scene.mixItems.contains(key))
        return true;
    const auto drawn = [&key](const QList<SceneItem> &items) {
        return std::any_of(items.cbegin(), items.cend(), [&key](const SceneItem &item) { return item.input == key; });
    };
    if (drawn(scene.items))
        return true;
    for (const SceneSubMix &mix : scene.subMixes) {
        if (mix.input == key || mix.target == key)
            return true;
    }
    return std::any_of(scene.mixItems.cbegin(), scene.mixItems.cend(), drawn);
}

} // namespace

// The converter gets its format before openPlayer, because from then on takeSound uses it on the
// player thread. applyItem comes last: it compares the item with the members' defaults and passes
// the differences to the player.
FileSource::FileSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : MediaSource(item, context, parent), m_file(item.file), m_hardwareDecoder(item.media.hardwareDecoder)
{
    registerAudio(item.title);
    m_converter.setInputFormat(mixFormat());
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(kCloseAfterMs);
    connect(&m_closeTimer, &QTimer::timeout, this, &FileSource::closeIfUnseen);
    m_reportClock.start();
    openPlayer();
    applyItem(item);
}

// Serves both the first opening and a reopening. A new player starts with one pass at rate 1.0, so
// just the settings that differ are sent; -1 loops without end.
void FileSource::openPlayer()
{
    MediaFilePlayer::Sinks sinks;
    sinks.picture = [this](const RawFrame &frame) { publishFrame(frame); };
    sinks.sound = [this](const void *data, qint64 bytes, const QAudioFormat &format) { takeSound(data, bytes, format); };
    m_player = new MediaFilePlayer(std::move(sinks), {m_hardwareDecoder, context().outputSize}, this);
    connect(m_player, &MediaFilePlayer::mediaStatusChanged, this, &FileSource::onStatus);
    connect(m_player, &MediaFilePlayer::errorOccurred, this, &FileSource::onError);
    connect(m_player, &MediaFilePlayer::positionChanged, this, &FileSource::onPosition);
    connect(m_player, &MediaFilePlayer::durationChanged, this, &FileSource::onDuration);
    m_loaded = false;
    m_player->setSource(m_file);
    if (m_looping)
        m_player->setLoops(-1);
    if (!sameRate(m_rate, 1.0))
        m_player->setPlaybackRate(m_rate);
}

// The old position becomes a pending seek, carried out once the file has loaded. seek() replaces
// it with its own target: closed at 4200 and asked for 9000, the player goes to 9000.
MediaFilePlayer &FileSource::openedPlayer()
{
    if (!m_player) {
        openPlayer();
        m_pendingSeekMs = m_closedAtMs;
    }
    return *m_player;
}

void FileSource::closeIfUnseen()
{
    // Before loading, the position may still be a pending seek, so there is nothing dependable to
    // remember. onStatus starts the timer again after the load.
    if (!m_player || m_playing || !m_loaded)
        return;
    Engine *engine = context().engine;
    if (engine && (sceneShows(engine->programScene(), key()) || sceneShows(engine->previewScene(), key())))
        return; // the next state change looks again
    // Both values must be read before the player goes; reportPosition and openedPlayer rely on
    // them.
    m_closedAtMs = m_player->position();
    m_durationMs = m_player->duration();
    delete m_player;
    m_player = nullptr;
    m_loaded = false;
}

// Left to QObject's child cleanup, the player would outlive the converter and scratch buffer that
// takeSound writes to.
FileSource::~FileSource()
{
    // The player thread calls the sinks, which use this object: it stops first.
    delete m_player;
    m_player = nullptr;
}

// Loop and rate come before playing, so that playback starts with the new settings. While the
// player is closed they are just stored, and openPlayer applies them later.
void FileSource::applyItem(const InputItem &item)
{
    if (item.loop != m_looping) {
        m_looping = item.loop;
        if (m_player)
            m_player->setLoops(m_looping ? -1 : 1);
    }
    if (!sameRate(item.rate, m_rate)) {
        m_rate = item.rate;
        if (m_player)
            m_player->setPlaybackRate(m_rate);
    }
    if (item.playing != m_playing) {
        m_playing = item.playing;
        if (m_playing)
            openedPlayer().play();
        else if (m_player)
            m_player->pause();
        m_reportClock.restart();
        // A pending seek wins over the player's position, which does not reflect it until the file
        // has loaded.
        reportPosition(m_pendingSeekMs >= 0 ? m_pendingSeekMs : m_player ? m_player->position() : m_closedAtMs);
    }
    // A running timer is left alone, so repeated updates of a paused item do not keep postponing
    // the close. One that has fired is started again, which gives closeIfUnseen another look.
    if (m_playing)
        m_closeTimer.stop();
    else if (m_player && !m_closeTimer.isActive())
        m_closeTimer.start();
}

// The ring is emptied first so that sound from before the jump is not played after it. With
// several seeks before the load, the last one counts.
void FileSource::seek(qint64 positionMs)
{
    if (ring())
        ring()->clear();
    if (!m_player) {
        openedPlayer();
        m_pendingSeekMs = positionMs;
        m_closeTimer.start();
        reportPosition(positionMs);
        return;
    }
    if (!m_loaded) {
        m_pendingSeekMs = positionMs;
        return;
    }
    m_player->setPosition(positionMs);
    m_reportClock.restart();
    reportPosition(positionMs);
}

void FileSource::reportPosition(qint64 positionMs)
{
    // With no player and no remembered length the duration goes out as -1. A reopened player still
    // saying 0 is covered by the remembered value, for example 60000.
    qint64 duration = m_player ? m_player->duration() : -1;
    if (duration <= 0 && m_durationMs > 0) // a player opened again has not read the file yet
        duration = m_durationMs;
    if (Engine *engine = context().engine)
        engine->reportMediaPosition(key(), positionMs, duration);
}

void FileSource::onStatus(MediaFilePlayer::Status status)
{
    switch (status) {
    case MediaFilePlayer::Status::Loaded:
        // A repeated Loaded must not pause or reposition the file again.
        if (m_loaded)
            return;
        m_loaded = true;
        m_reportClock.restart();
        if (m_pendingSeekMs >= 0) {
            const qint64 target = std::exchange(m_pendingSeekMs, -1);
            m_player->setPosition(target);
            reportPosition(target);
        } else {
            reportPosition(m_player->position());
        }
        if (!m_playing) {
            m_player->pause(); // the first picture shows, and stays
            m_closeTimer.start();
        }
        return;
    case MediaFilePlayer::Status::EndOfMedia:
        m_reportClock.restart();
        reportPosition(m_player->position());
        if (m_looping)
            return;
        // Cleared here, so a later item whose playing flag is set counts as a change and starts
        // the file again.
        m_playing = false;
        if (Engine *engine = context().engine)
            engine->onMediaCompleted(key());
        return;
    case MediaFilePlayer::Status::Invalid:
        setStatusText(unreadableFileText());
        return;
    case MediaFilePlayer::Status::Loading:
        return;
    }
}

void FileSource::onError(const QString &text)
{
    const QString trimmed = text.trimmed();
    // U+FFFD marks bytes that could not be decoded, so such a text is replaced by the general
    // message.
    setStatusText(trimmed.isEmpty() || trimmed.contains(QChar(0xFFFD)) ? unreadableFileText() : trimmed);
}

void FileSource::onPosition(qint64 positionMs)
{
    // With reports at 40, 80 and 120 ms after the last one sent, the first two are dropped and the
    // third passes. Seeks and status changes restart the clock as well.
    if (m_reportClock.elapsed() < kReportEveryMs)
        return;
    m_reportClock.restart();
    reportPosition(positionMs);
}

void FileSource::onDuration(qint64)
{
    m_reportClock.restart();
    reportPosition(m_player->position());
}

// Player thread. The converter is set up again when rate, channel count or sample type differs
// from the previous block.
void FileSource::takeSound(const void *data, qint64 bytes, const QAudioFormat &format)
{
    const std::shared_ptr<audio::AudioRing> &target = ring();
    if (!target || !data || bytes <= 0)
        return;
    if (format.sampleRate() != m_converter.inputFormat().sampleRate()
        || format.channelCount() != m_converter.inputFormat().channelCount()
        || format.sampleFormat() != m_converter.inputFormat().sampleFormat())
        m_converter.setInputFormat(format);
    m_audioScratch.clear();
    m_converter.convert(data, bytes, m_audioScratch);
    // Two floats make one stereo frame: 960 samples are written as 480 frames, 10 ms at 48 kHz.
    target->write(m_audioScratch.data(), int(m_audioScratch.size() / 2));
}

MediaSource *createFileSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new FileSource(item, setup.context, parent);
}

} // namespace kelm::media
