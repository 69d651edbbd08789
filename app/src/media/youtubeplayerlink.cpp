/*
 * Keeps two snapshots of an input's wishes, wanted and applied, and turns their differences into
 * JSON commands for the page. Nothing is sent until the page's "ready" event; the sync it triggers
 * sends the settings in full, later ones only what changed. Events come back through
 * handleMessage, which updates the status, holds back positions that a recent seek has made stale,
 * and reports to the engine. When the viewer plays or pauses in the player, both snapshots change
 * together, so no command goes back for it.
 */
#include "media/youtubeplayerlink.h"

#include "core/engine.h"
#include "core/functioncall.h"
#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"
#include "media/youtubelink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace kelm::media {

namespace {

constexpr int kAnswerMs = 20000;
constexpr qint64 kSeekGapMs = 200;
constexpr qint64 kEchoMs = 1500;      // a page report this soon after a command may be its echo
constexpr qint64 kSeekNearMs = 1500;  // a position this close to a seek's target has arrived
constexpr qint64 kSeekRecentMs = 2500;

qint64 wallMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString keyText(const QUuid &key)
{
    return key.toString(QUuid::WithoutBraces);
}

// A page number of seconds, finite and within 0..limit, else -1.
double boundedSeconds(const QJsonValue &value, double limit)
{
    // The -1 for a missing or unusable number stays distinct from 0, which is a valid time.
    if (!value.isDouble())
        return -1;
    const double seconds = value.toDouble();
    return std::isfinite(seconds) && seconds >= 0 && seconds <= limit ? seconds : -1;
}

} // namespace

YouTubePlayerLink::YouTubePlayerLink(const InputItem &item, Engine *engine, Send send, QObject *parent)
    : QObject(parent), m_engine(engine), m_key(item.key), m_send(std::move(send))
{
    takeWishes(item);
    // Remembered because nothing is applied yet at the first sync: if the entry goes from serial 4
    // to 5 before the page is ready, that sync sees the difference and loads the new video.
    m_initialSerial = item.media.youTube.entrySerial;
    m_status.live = m_liveHint;
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(kAnswerMs);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] { onAnswerTimeout(); });
    // Runs from construction, so the 20 s include the time the page itself takes to load.
    m_answerTimer.start();
    m_seekTimer.setSingleShot(true);
    connect(&m_seekTimer, &QTimer::timeout, this, [this] { onSeekTimer(); });
    sync();
}

YouTubePlayerLink::~YouTubePlayerLink()
{
    m_answerTimer.stop();
    m_seekTimer.stop();
}

void YouTubePlayerLink::takeWishes(const InputItem &item)
{
    const YouTubeInputSettings &y = item.media.youTube;
    m_wanted.playing = item.playing;
    m_wanted.loop = item.loop && y.items.isEmpty(); // a list input loops over its own entries
    m_wanted.muted = y.playerMuted;
    m_wanted.volume = std::clamp(y.playerVolume, 0, 100);
    m_wanted.next = y.nextRequests;
    m_wanted.previous = y.previousRequests;
    m_wanted.entrySerial = y.entrySerial;
    m_videoId = y.videoId;
    m_start = std::max(y.start, 0);
    m_end = std::max(y.end, 0);
    m_liveHint = y.liveHint;
}

void YouTubePlayerLink::update(const InputItem &item)
{
    takeWishes(item);
    sync();
}

void YouTubePlayerLink::sync()
{
    // Wishes that arrive early are not lost: takeWishes has stored them, and the ready event calls
    // sync again.
    if (!m_ready)
        return;
    const bool first = !m_synced;
    const int serial = first ? m_initialSerial : m_applied.entrySerial;
    // Loading comes first because sendLoad drops seeks meant for the previous video and the
    // settings below should reach the new one. With an invalid id nothing is loaded, yet the
    // serial still counts as applied at the end.
    if (m_wanted.entrySerial != serial && isYouTubeVideoId(m_videoId))
        sendLoad();
    if (first || m_wanted.muted != m_applied.muted)
        send({{"cmd", "mute"}, {"on", m_wanted.muted}});
    if (first || m_wanted.volume != m_applied.volume)
        send({{"cmd", "volume"}, {"v", m_wanted.volume}});
    if (first || m_wanted.loop != m_applied.loop)
        send({{"cmd", "loop"}, {"on", m_wanted.loop}});
    // Only a seek asked for before the page was ready is kept here. It goes out directly, without
    // waiting for the pacing timer.
    if (m_keptSeek >= 0) {
        const qint64 kept = m_keptSeek;
        m_keptSeek = -1;
        m_deferredSeek = -1;
        sendSeek(kept);
    }
    // The requests are running counts, so going from 3 to 5 sends two commands and a lower count
    // sends none. The first sync only adopts the counts as its baseline.
    if (!first) {
        for (int i = m_applied.next; i < m_wanted.next; ++i)
            send({{"cmd", "next"}});
        for (int i = m_applied.previous; i < m_wanted.previous; ++i)
            send({{"cmd", "previous"}});
    }
    // On the first sync a stopped input sends nothing, not even a pause.
    if (first ? m_wanted.playing : m_wanted.playing != m_applied.playing)
        send({{"cmd", m_wanted.playing ? "play" : "pause"}});
    m_applied = m_wanted;
    m_synced = true;
}

void YouTubePlayerLink::sendLoad()
{
    // The status and seek targets belong to the previous video. live must be set back here because
    // page events only ever turn it on, and an old seek target would hold back the new video's
    // first positions.
    m_status.live = m_liveHint;
    m_status.errorCode = 0;
    m_status.buffering = false;
    m_keptSeek = m_deferredSeek = m_pendingTarget = -1;
    m_seekTimer.stop();
    send({{"cmd", "load"}, {"v", m_videoId}, {"start", m_start}, {"end", m_end}, {"live", m_liveHint},
          {"play", m_wanted.playing}});
}

void YouTubePlayerLink::send(const QJsonObject &command)
{
    // Every command, a volume change too, restarts the time in which a reported play state may be
    // an echo.
    m_lastCommandAt = wallMs();
    if (m_send)
        m_send(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
}

void YouTubePlayerLink::seek(qint64 ms)
{
    // With a start of 90, seek(0) goes to 90000 ms.
    const qint64 target = ms > 0 ? ms : qint64(m_start) * 1000;
    m_pendingTarget = target;
    if (!m_ready) {
        m_keptSeek = target;
        return;
    }
    const qint64 elapsed = wallMs() - m_lastSeekAt;
    const bool gapOver = elapsed < 0 || elapsed >= kSeekGapMs; // a clock that went back counts as over
    // While the timer runs, even a seek after the gap must go through it; sent directly, it would
    // be followed by the older deferred target.
    if (!m_seekTimer.isActive() && gapOver) {
        sendSeek(target);
        return;
    }
    // With the last seek sent at 1000 ms, one at 1050 starts the timer for 150 ms, one at 1120
    // only replaces the target, and a single command goes out at about 1200.
    m_deferredSeek = target;
    if (!m_seekTimer.isActive())
        m_seekTimer.start(int(std::clamp<qint64>(kSeekGapMs - elapsed, 1, kSeekGapMs)));
}

void YouTubePlayerLink::sendSeek(qint64 ms)
{
    m_lastSeekAt = wallMs();
    m_pendingTarget = ms;
    send({{"cmd", "seek"}, {"t", double(ms) / 1000.0}});
}

void YouTubePlayerLink::onSeekTimer()
{
    if (m_deferredSeek < 0 || !m_ready)
        return;
    const qint64 target = m_deferredSeek;
    m_deferredSeek = -1;
    sendSeek(target);
}

qint64 YouTubePlayerLink::filterPosition(qint64 ms)
{
    if (ms < 0 || m_pendingTarget < 0)
        return ms;
    const qint64 sinceSeek = wallMs() - m_lastSeekAt;
    // A kept or deferred seek counts as recent whatever the clock says, since m_lastSeekAt is set
    // only on sending. After a seek to 60000, a report of 10400 gives -1, while 59200 is within
    // 1500 ms, passes and ends the wait. After 2.5 s any position passes, so a seek that landed
    // elsewhere cannot hold the position back for good.
    const bool recent = m_keptSeek >= 0 || m_deferredSeek >= 0 || (sinceSeek >= 0 && sinceSeek < kSeekRecentMs);
    if (recent && std::abs(ms - m_pendingTarget) > kSeekNearMs)
        return -1;
    m_pendingTarget = -1;
    return ms;
}

bool YouTubePlayerLink::handleMessage(const QString &text)
{
    // A cheap text test spares other messages the parsing; the key itself is checked afterwards.
    if (!text.contains(QLatin1String("vaskYouTube")))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject() || !document.object().contains(QLatin1String("vaskYouTube")))
        return false;
    const QJsonObject event = document.object();
    const QString ev = event.value(QLatin1String("ev")).toString();

    if (ev == QLatin1String("error")) {
        const int code = event.value(QLatin1String("code")).toInt(0);
        qCInfo(lcMedia, "YouTube input %s: player error %d %s", qUtf8Printable(keyText(m_key)), code,
               qUtf8Printable(event.value(QLatin1String("detail")).toString().left(200)));
        // An error without a usable code becomes -1, because 0 means no error.
        m_status.errorCode = code == 0 ? -1 : code;
        // Stopped so that the timeout does not replace the network error with its own -2.
        if (code == -1)
            m_answerTimer.stop();
        reportStatus();
        showError();
        return true;
    }
    if (ev == QLatin1String("autoplayBlocked")) {
        m_status.autoplayBlocked = true;
        reportStatus();
        return true;
    }

    const int state = event.value(QLatin1String("state")).toInt(-1);
    m_status.state = state;
    m_status.buffering = state == 3;
    // Once live, the status stays live until the next load, even if a later event leaves the field
    // out.
    if (!m_status.live)
        m_status.live = event.value(QLatin1String("live")).toBool(false);
    m_status.muted = event.value(QLatin1String("muted")).toBool(false);
    const QJsonValue volume = event.value(QLatin1String("volume"));
    const double v = volume.isDouble() && std::isfinite(volume.toDouble()) ? volume.toDouble() : 100.0;
    m_status.volume = int(std::lround(std::clamp(v, 0.0, 100.0)));
    if (ev == QLatin1String("ready")) {
        m_ready = true;
        m_status.ready = true;
        m_answerTimer.stop();
        // A ready page disproves the negative codes, no connection or no answer. Positive codes
        // stay until the player reports state 1, playing.
        if (m_status.errorCode < 0) {
            m_status.errorCode = 0;
            if (m_engine)
                m_engine->setInputErrorText(m_key, QString());
        }
    }
    if (state == 1 && m_status.errorCode != 0) {
        m_status.errorCode = 0;
        if (m_engine)
            m_engine->setInputErrorText(m_key, QString());
    }

    // The limit depends on the live flag settled above: 400000 s is refused for a video but
    // accepted for a live stream.
    const double limit = m_status.live ? kMaxLiveSeconds : kMaxVideoSeconds;
    const double time = boundedSeconds(event.value(QLatin1String("time")), limit);
    const double duration = boundedSeconds(event.value(QLatin1String("duration")), limit);
    if (m_engine && (time >= 0 || duration >= 0)) {
        // Live durations in whole seconds: the engine's notice of a new duration comes once a second.
        const qint64 durationMs = duration < 0 ? -1
                                  : m_status.live ? qint64(std::floor(duration)) * 1000
                                                  : std::llround(duration * 1000);
        const qint64 positionMs = filterPosition(time < 0 ? -1 : std::llround(time * 1000));
        m_engine->reportMediaPosition(m_key, positionMs, durationMs);
    }
    reportStatus();

    // Runs after the status report, with m_ready already set, as sync would otherwise return at
    // once.
    if (ev == QLatin1String("ready")) {
        sync();
    } else if (ev == QLatin1String("state")) {
        if (state == 0) {
            // An end that loops or is not the final one does not complete the input. A missing
            // "final" counts as true.
            if (!event.value(QLatin1String("looped")).toBool(false) && event.value(QLatin1String("final")).toBool(true)) {
                // With both snapshots stopped, a later update that asks for playing is a
                // difference again and sends play.
                m_wanted.playing = m_applied.playing = false;
                if (m_engine)
                    m_engine->onMediaCompleted(m_key);
            }
        } else if (((state == 2 && m_applied.playing) || (state == 1 && !m_applied.playing))
                   && wallMs() - m_lastCommandAt >= kEchoMs) {
            // Only a state that contradicts the applied one, 1.5 s or more after the last command,
            // is the viewer's choice. After a pause sent at 10000 ms, state 1 at 10800 is ignored,
            // at 12000 it is taken over.
            followPlayer(state == 1);
        }
    }
    return true;
}

void YouTubePlayerLink::followPlayer(bool playing)
{
    // Set before the engine runs the function, so that an update it brings about finds nothing to
    // send.
    m_wanted.playing = m_applied.playing = playing;
    if (m_engine)
        m_engine->executeFunction(playing ? QStringLiteral("Play") : QStringLiteral("Pause"), keyText(m_key), QString(),
                                  QString(), QString(), QString(), OriginAutomation);
}

void YouTubePlayerLink::onAnswerTimeout()
{
    if (m_ready)
        return;
    qCWarning(lcMedia, "YouTube input %s: %s", qUtf8Printable(keyText(m_key)), "no answer from the player in 20 s");
    m_status.errorCode = -2;
    reportStatus();
    showError();
}

void YouTubePlayerLink::reportPageError(const QString &detail, int code)
{
    qCWarning(lcMedia, "YouTube input %s: %s", qUtf8Printable(keyText(m_key)), qUtf8Printable(detail));
    m_status.errorCode = code;
    reportStatus();
    showError();
}

void YouTubePlayerLink::reportStatus()
{
    if (m_engine)
        m_engine->updateYouTubeStatus(m_key, m_status);
}

void YouTubePlayerLink::showError()
{
    if (m_engine)
        m_engine->setInputErrorText(m_key, errorText(m_status.errorCode));
}

QString YouTubePlayerLink::errorText(int code)
{
    // Positive codes come from the player, -1 and -2 stand for connection trouble. An unknown code
    // keeps its number in the text.
    switch (code) {
    case 0:
        return QString();
    case 2:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube: 잘못된 주소나 설정입니다 (오류 2)");
    case 5:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube: 이 영상은 플레이어에서 재생할 수 없습니다 (오류 5)");
    case 100:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube: 영상을 찾을 수 없습니다. 삭제되었거나 비공개입니다 (오류 100)");
    case 101:
    case 150:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube: 퍼가기를 막았거나 볼 수 없는 영상입니다 (오류 %1)").arg(code);
    case 153:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube: 플레이어 구성 오류입니다 (오류 153)");
    case -1:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube에 연결할 수 없습니다 (네트워크)");
    case -2:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube 플레이어가 응답하지 않습니다 (네트워크 또는 플레이어 구성 오류)");
    default:
        return QCoreApplication::translate("kelm::media::YouTubePlayerLink", "YouTube 플레이어 오류 %1").arg(code);
    }
}

} // namespace kelm::media
