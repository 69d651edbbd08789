#include "media/youtubeplayerlink.h"

#include "core/engine.h"
#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace kelm::media {

namespace {

constexpr int kAnswerMs = 20000;
constexpr int kSeekGapMs = 200;

} // namespace

YouTubePlayerLink::YouTubePlayerLink(const InputItem &item, Engine *engine, Send send, QObject *parent)
    : QObject(parent), m_engine(engine), m_key(item.key), m_send(std::move(send))
{
    takeWishes(item);
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(kAnswerMs);
    connect(&m_answerTimer, &QTimer::timeout, this, [this] { onAnswerTimeout(); });
    m_answerTimer.start();
    m_seekTimer.setSingleShot(true);
    connect(&m_seekTimer, &QTimer::timeout, this, [this] { onSeekTimer(); });
}

void YouTubePlayerLink::takeWishes(const InputItem &item)
{
    const YouTubeInputSettings &y = item.media.youTube;
    m_wanted.playing = item.playing;
    m_wanted.loop = item.loop && y.items.isEmpty(); // a list input loops over its own entries
    m_wanted.muted = y.playerMuted;
    m_wanted.volume = y.playerVolume;
    m_startSeconds = y.start;
}

void YouTubePlayerLink::applyItem(const InputItem &item)
{
    takeWishes(item);
    sync();
}

void YouTubePlayerLink::sync()
{
    if (!m_ready)
        return;
    const bool first = !m_synced;
    if (first || m_wanted.muted != m_applied.muted)
        send({{"cmd", "mute"}, {"on", m_wanted.muted}});
    if (first || m_wanted.volume != m_applied.volume)
        send({{"cmd", "volume"}, {"v", m_wanted.volume}});
    if (first || m_wanted.loop != m_applied.loop)
        send({{"cmd", "loop"}, {"on", m_wanted.loop}});
    if (m_keptSeek >= 0) {
        const qint64 kept = m_keptSeek;
        m_keptSeek = -1;
        m_deferredSeek = -1;
        sendSeek(kept);
    }
    if (first ? m_wanted.playing : m_wanted.playing != m_applied.playing)
        send({{"cmd", m_wanted.playing ? "play" : "pause"}});
    m_applied = m_wanted;
    m_synced = true;
}

void YouTubePlayerLink::send(const QJsonObject &command)
{
    if (m_send)
        m_send(QString::fromUtf8(QJsonDocument(command).toJson(QJsonDocument::Compact)));
}

void YouTubePlayerLink::seek(qint64 positionMs)
{
    const qint64 target = positionMs > 0 ? positionMs : qint64(m_startSeconds) * 1000;
    if (!m_ready) {
        m_keptSeek = target;
        return;
    }
    const qint64 elapsed = m_sinceSeek.isValid() ? m_sinceSeek.elapsed() : kSeekGapMs;
    if (!m_seekTimer.isActive() && elapsed >= kSeekGapMs) {
        sendSeek(target);
        return;
    }
    m_deferredSeek = target;
    if (!m_seekTimer.isActive())
        m_seekTimer.start(int(qBound<qint64>(1, kSeekGapMs - elapsed, qint64(kSeekGapMs))));
}

void YouTubePlayerLink::sendSeek(qint64 ms)
{
    m_sinceSeek.start();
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

bool YouTubePlayerLink::handleMessage(const QString &message)
{
    if (!message.contains(QLatin1String("vaskYouTube")))
        return false;
    const QJsonObject event = QJsonDocument::fromJson(message.toUtf8()).object();
    if (!event.contains(QLatin1String("vaskYouTube")))
        return false;
    const QString ev = event.value(QLatin1String("ev")).toString();
    if (ev == QLatin1String("error")) {
        const int code = event.value(QLatin1String("code")).toInt();
        qCInfo(lcMedia, "YouTube input %s: player error %d %s", qUtf8Printable(m_key.toString(QUuid::WithoutBraces)), code,
               qUtf8Printable(event.value(QLatin1String("detail")).toString()));
        if (code == -1)
            m_answerTimer.stop();
        showError(code == 0 ? -1 : code);
        return true;
    }
    if (ev == QLatin1String("autoplayBlocked"))
        return true;
    const int state = event.value(QLatin1String("state")).toInt(-1);
    if (ev == QLatin1String("ready")) {
        m_ready = true;
        m_answerTimer.stop();
        if (m_errorCode < 0)
            showError(0);
    }
    if (state == 1 && m_errorCode != 0)
        showError(0);
    const double time = event.value(QLatin1String("time")).toDouble(-1);
    const double duration = event.value(QLatin1String("duration")).toDouble(-1);
    if (m_engine && (time >= 0 || duration >= 0)) {
        const bool live = event.value(QLatin1String("live")).toBool();
        const qint64 durationMs = duration < 0 ? -1 : live ? qint64(std::floor(duration)) * 1000 : std::llround(duration * 1000);
        m_engine->reportMediaPosition(m_key, time < 0 ? -1 : std::llround(time * 1000), durationMs);
    }
    if (ev == QLatin1String("ready"))
        sync();
    else if (ev == QLatin1String("state") && state == 0 && !event.value(QLatin1String("looped")).toBool()
             && event.value(QLatin1String("final")).toBool(true)) {
        m_wanted.playing = m_applied.playing = false;
        if (m_engine)
            m_engine->onMediaCompleted(m_key);
    }
    return true;
}

void YouTubePlayerLink::onAnswerTimeout()
{
    if (m_ready)
        return;
    qCWarning(lcMedia, "YouTube input %s: %s", qUtf8Printable(m_key.toString(QUuid::WithoutBraces)), "no answer from the player in 20 s");
    showError(-2);
}

void YouTubePlayerLink::reportError(const QString &detail, int code)
{
    qCWarning(lcMedia, "YouTube input %s: %s", qUtf8Printable(m_key.toString(QUuid::WithoutBraces)), qUtf8Printable(detail));
    showError(code);
}

void YouTubePlayerLink::showError(int code)
{
    m_errorCode = code;
    if (m_engine)
        m_engine->setInputErrorText(m_key, errorText(code));
}

QString YouTubePlayerLink::errorText(int code)
{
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
