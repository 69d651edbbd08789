#include "media/filesource.h"

#include "audio/audioring.h"
#include "core/engine.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

namespace kelm::media {
namespace {

constexpr qint64 kReportEveryMs = 90;

QString unreadableFileText()
{
    return QCoreApplication::translate("kelm::media::FileSource", "파일을 열 수 없음");
}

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

} // namespace

FileSource::FileSource(const InputItem &item, const MediaContext &context, QObject *parent)
    : MediaSource(item, context, parent)
{
    registerAudio(item.title);
    m_converter.setInputFormat(mixFormat());
    MediaFilePlayer::Sinks sinks;
    sinks.picture = [this](const RawFrame &frame) { publishFrame(frame); };
    sinks.sound = [this](const void *data, qint64 bytes, const QAudioFormat &format) { takeSound(data, bytes, format); };
    m_player = new MediaFilePlayer(std::move(sinks), {item.media.hardwareDecoder, context.outputSize}, this);
    connect(m_player, &MediaFilePlayer::mediaStatusChanged, this, &FileSource::onStatus);
    connect(m_player, &MediaFilePlayer::errorOccurred, this, &FileSource::onError);
    connect(m_player, &MediaFilePlayer::positionChanged, this, &FileSource::onPosition);
    connect(m_player, &MediaFilePlayer::durationChanged, this, &FileSource::onDuration);
    m_reportClock.start();
    m_player->setSource(item.file);
    applyItem(item);
}

FileSource::~FileSource()
{
    // The player thread calls the sinks, which use this object: it stops first.
    delete m_player;
    m_player = nullptr;
}

void FileSource::applyItem(const InputItem &item)
{
    if (item.loop != m_looping) {
        m_looping = item.loop;
        m_player->setLoops(m_looping ? -1 : 1);
    }
    if (!sameRate(item.rate, m_rate)) {
        m_rate = item.rate;
        m_player->setPlaybackRate(m_rate);
    }
    if (item.playing != m_playing) {
        m_playing = item.playing;
        if (m_playing)
            m_player->play();
        else
            m_player->pause();
        m_reportClock.restart();
        reportPosition(m_player->position());
    }
}

void FileSource::seek(qint64 positionMs)
{
    if (ring())
        ring()->clear();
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
    if (Engine *engine = context().engine)
        engine->reportMediaPosition(key(), positionMs, m_player->duration());
}

void FileSource::onStatus(MediaFilePlayer::Status status)
{
    switch (status) {
    case MediaFilePlayer::Status::Loaded:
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
        if (!m_playing)
            m_player->pause(); // the first picture shows, and stays
        return;
    case MediaFilePlayer::Status::EndOfMedia:
        m_reportClock.restart();
        reportPosition(m_player->position());
        if (m_looping)
            return;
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
    setStatusText(trimmed.isEmpty() || trimmed.contains(QChar(0xFFFD)) ? unreadableFileText() : trimmed);
}

void FileSource::onPosition(qint64 positionMs)
{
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
    target->write(m_audioScratch.data(), int(m_audioScratch.size() / 2));
}

MediaSource *createFileSource(const InputItem &item, const SourceSetup &setup, QObject *parent)
{
    return new FileSource(item, setup.context, parent);
}

} // namespace kelm::media
