/*
 * Follows the live chat of one channel or video as a loop of two timed steps, starting with
 * Resolve, which finds the chat id, and going on to Poll, which fetches messages page by page. The
 * timer is single-shot, so the loop goes on because each outcome schedules the next step. A step
 * first gets a token or API key, then sends its request, and the reply is passed on as messages, a
 * status change or an error with its own delay. The chat id and page token live across steps, so a
 * failed poll can resume where it stopped.
 */
#include "comments/youtubechatsource.h"

#include "comments/livechatreader.h"
#include "comments/youtubeauth.h"
#include "core/inputcommentsettings.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>

namespace kelm::comments {
namespace {

constexpr int kChatRequestTimeoutMs = 20000;
// Ceiling for the doubling of the rate-limit and error delays; the waits taken from m_timing are
// not cut to it.
constexpr int kMaxBackoffMs = 60000;

} // namespace

// The prefix keeps a channel and a video with equal ids apart. A channel wins when both are set:
// channel A with video B gives "c:A". A target with neither gives an empty key.
QString chatTargetKey(const ChatTarget &target)
{
    if (!target.channelId.isEmpty())
        return QStringLiteral("c:") + target.channelId;
    if (!target.videoId.isEmpty())
        return QStringLiteral("v:") + target.videoId;
    return {};
}

YouTubeChatSource::YouTubeChatSource(QNetworkAccessManager *manager, YouTubeAuth *auth, const ChatTarget &target,
                                     const ChatSourceTiming &timing, QObject *parent)
    : ChatSource(parent)
    , m_manager(manager)
    , m_auth(auth)
    , m_target(target)
    , m_timing(timing)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &YouTubeChatSource::onTimer);
}

YouTubeChatSource::~YouTubeChatSource()
{
    stop();
}

void YouTubeChatSource::start()
{
    // A second start leaves the scheduled step or running request as it is.
    if (m_running)
        return;
    m_running = true;
    schedule(Resolve, 0);
}

// The chat id and page token are kept, so a later start goes on from the same page if Resolve
// finds the same chat again.
void YouTubeChatSource::stop()
{
    m_running = false;
    m_pending = false;
    m_timer->stop();
    if (QNetworkReply *reply = m_reply.data()) {
        // Cleared before the abort, because abort() emits finished at once and onReply must then
        // see a reply that is no longer current.
        m_reply.clear();
        reply->abort();
        reply->deleteLater();
    }
}

// Runs the waiting step now instead of after its delay. With m_manualTimer set the timer is never
// started, and this call moves the loop on. While a request is under way nothing is pending and it
// does nothing.
void YouTubeChatSource::runScheduledStep()
{
    if (!m_pending)
        return;
    m_timer->stop();
    onTimer();
}

// There is one slot for the next step: a later call replaces the step and delay of an earlier one.
// After stop() it does nothing, which ends the loop.
void YouTubeChatSource::schedule(Step step, int delayMs)
{
    if (!m_running)
        return;
    m_nextStep = step;
    m_pending = true;
    m_pendingDelayMs = std::max(0, delayMs);
    if (!m_manualTimer)
        m_timer->start(m_pendingDelayMs);
}

void YouTubeChatSource::onTimer()
{
    // Cleared before the step runs, because the step may schedule its successor before it returns,
    // for instance when the token callback comes at once with an error.
    m_pending = false;
    if (!m_running)
        return;
    if (m_nextStep == Resolve) {
        // Waiting, quota and error states stay on show while Resolve is repeated, instead of
        // switching to "connecting" at every try.
        if (m_status != CommentWaitingForLive && m_status != CommentQuotaExceeded && m_status < CommentError)
            setStatus(CommentConnecting, tr("라이브 채팅을 찾는 중"));
        withAuth(&YouTubeChatSource::resolve);
    } else if (m_nextStep == Poll) {
        if (m_chatId.isEmpty())
            schedule(Resolve, 0);
        else
            withAuth(&YouTubeChatSource::poll);
    }
}

// Picks the credentials and hands them to the builder, as either a token or a key. A channel
// target needs that channel's own token; a video target takes the API key first, then the first
// linked account. With none of these it reports why and tries again after waitMs.
void YouTubeChatSource::withAuth(Builder builder)
{
    if (!m_auth)
        return;
    const auto withToken = [this, builder](const QString &channelId) {
        const QPointer<YouTubeChatSource> self(this);
        m_auth->accessToken(channelId, [self, builder, channelId](const QString &token, const QString &error) {
            // The token may arrive after this object was destroyed or stopped, so both are checked
            // before any member is used.
            if (!self || !self->m_running)
                return;
            if (token.isEmpty()) {
                self->setStatus(CommentNotConnected, error);
                self->schedule(Resolve, self->m_timing.waitMs);
                return;
            }
            self->m_tokenChannel = channelId;
            (self->*builder)(token, QString());
        });
    };
    if (!m_target.channelId.isEmpty()) {
        withToken(m_target.channelId);
        return;
    }
    const YouTubeClientConfig config = youTubeClientConfig();
    if (!config.apiKey.isEmpty()) {
        m_tokenChannel.clear();
        (this->*builder)(QString(), config.apiKey);
        return;
    }
    const QList<YouTubeAccount> linked = m_auth->accounts();
    if (!linked.isEmpty()) {
        withToken(linked.first().channelId);
        return;
    }
    if (config.clientId.isEmpty())
        setStatus(CommentNotConfigured, tr("YouTube 연결 준비 중"));
    else
        setStatus(CommentNotConnected, tr("YouTube 계정으로 로그인하거나 API 키를 넣으세요."));
    schedule(Resolve, m_timing.waitMs);
}

void YouTubeChatSource::resolve(const QString &token, const QString &key)
{
    if (m_target.channelId.isEmpty()) {
        request(QStringLiteral("/videos"),
                {{QStringLiteral("part"), QStringLiteral("snippet,liveStreamingDetails")},
                 {QStringLiteral("id"), m_target.videoId}},
                token, key, Resolve);
        return;
    }
    if (m_auth) {
        if (const QString title = m_auth->account(m_target.channelId).title; !title.isEmpty())
            m_channelTitle = title;
    }
    request(QStringLiteral("/liveBroadcasts"),
            {{QStringLiteral("part"), QStringLiteral("snippet")},
             {QStringLiteral("broadcastStatus"), QStringLiteral("active")},
             {QStringLiteral("broadcastType"), QStringLiteral("all")},
             {QStringLiteral("maxResults"), QStringLiteral("5")}},
            token, key, Resolve);
}

void YouTubeChatSource::poll(const QString &token, const QString &key)
{
    QList<QPair<QString, QString>> items = {{QStringLiteral("liveChatId"), m_chatId},
                                            {QStringLiteral("part"), QStringLiteral("snippet,authorDetails")},
                                            {QStringLiteral("profileImageSize"), QStringLiteral("88")},
                                            {QStringLiteral("hl"), youTubeLanguage(m_language)}};
    if (!m_pageToken.isEmpty())
        items.append({QStringLiteral("pageToken"), m_pageToken});
    request(QStringLiteral("/liveChat/messages"), items, token, key, Poll);
}

void YouTubeChatSource::request(const QString &path, const QList<QPair<QString, QString>> &items, const QString &token,
                                const QString &key, Step step)
{
    QByteArray query;
    const auto add = [&query](const QString &name, const QString &value) {
        // Names and values are encoded here, so a "+", "=" or "&" inside a page token cannot
        // change the query; the comma in a part list goes out as %2C.
        query += (query.isEmpty() ? "" : "&") + QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    };
    for (const auto &[name, value] : items)
        add(name, value);
    if (!key.isEmpty())
        add(QStringLiteral("key"), key);
    QUrl url(youTubeEndpoints().apiBase.toString() + path);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setTransferTimeout(kChatRequestTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    limitReplySize(reply, kMaxChatReplyBytes);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, step] { onReply(reply, step); });
}

// The step is the one the request was sent for, so an error can repeat exactly that step.
void YouTubeChatSource::onReply(QNetworkReply *reply, Step step)
{
    reply->deleteLater();
    // An aborted or replaced reply ends here and changes no state.
    if (m_reply != reply)
        return;
    m_reply.clear();
    QByteArray body;
    const YouTubeApiError error = readYouTubeReply(*reply, &body);
    if (error.kind != YouTubeErrorKind::None) {
        handleError(error, step);
        return;
    }
    m_errorDelayMs = 0;
    m_authRetried = false;
    // A body that is not a JSON object becomes an empty one and is read as having no items.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (step == Resolve)
        onResolveReply(object);
    else
        onPollReply(object);
}

void YouTubeChatSource::onResolveReply(const QJsonObject &body)
{
    const QJsonArray items = body.value(QLatin1String("items")).toArray();
    QString chat;
    if (m_target.channelId.isEmpty()) {
        if (items.isEmpty()) {
            setStatus(CommentError, tr("동영상을 찾을 수 없습니다: %1").arg(m_target.videoId));
            schedule(Resolve, m_timing.waitMs);
            return;
        }
        const QJsonObject first = items.first().toObject();
        const QJsonValue title = first.value(QLatin1String("snippet")).toObject().value(QLatin1String("channelTitle"));
        if (title.isString())
            m_channelTitle = title.toString().left(200);
        chat = first.value(QLatin1String("liveStreamingDetails")).toObject().value(QLatin1String("activeLiveChatId")).toString();
    } else {
        // Takes the first broadcast that has a chat id; the others are ignored.
        for (const QJsonValue &item : items) {
            chat = item.toObject().value(QLatin1String("snippet")).toObject().value(QLatin1String("liveChatId")).toString();
            if (!chat.isEmpty())
                break;
        }
    }
    if (chat.isEmpty()) {
        setStatus(CommentWaitingForLive, tr("라이브 방송을 기다리는 중"));
        schedule(Resolve, m_timing.waitMs);
        return;
    }
    // The page token belongs to one chat. It is dropped for a new chat but kept for the same one,
    // so resolving again does not fetch old pages anew.
    if (chat != m_chatId) {
        m_chatId = chat;
        m_pageToken.clear();
    }
    setStatus(CommentConnected, QString());
    schedule(Poll, 0);
}

void YouTubeChatSource::onPollReply(const QJsonObject &body)
{
    // Each good poll halves the extra delay, already for the next wait: 4000 becomes 2000, then
    // 1000, and integer division brings it to 0 in the end.
    m_rateBackoffMs /= 2;
    bool ended = false;
    const QList<CommentMessage> messages = parseLiveChatMessages(body.value(QLatin1String("items")).toArray(), &ended);
    if (const QJsonValue next = body.value(QLatin1String("nextPageToken")); next.isString())
        m_pageToken = next.toString();
    if (m_status != CommentConnected)
        setStatus(CommentConnected, QString());
    // Sent before the end of the chat is handled, so the last messages of a broadcast are still
    // delivered.
    if (!messages.isEmpty())
        emit messagesArrived(messages);
    if (ended || body.contains(QLatin1String("offlineAt"))) {
        m_chatId.clear();
        m_pageToken.clear();
        setStatus(CommentWaitingForLive, tr("라이브 방송이 끝났습니다. 다음 방송을 기다리는 중"));
        schedule(Resolve, m_timing.waitMs);
        return;
    }
    const QJsonValue interval = body.value(QLatin1String("pollingIntervalMillis"));
    // Clamped before the sum so that no reply can make it overflow.
    const int asked = interval.isDouble() ? int(std::clamp(interval.toDouble(0), 0.0, double(kMaxPollingIntervalMs))) : 5000;
    // With 5000 asked, a minPollMs of 3000 and 2000 of backoff left, the next poll comes after
    // 7000 ms.
    schedule(Poll, m_rateBackoffMs + std::max(asked, m_timing.minPollMs));
}

void YouTubeChatSource::handleError(const YouTubeApiError &error, Step step)
{
    // The log line names the target by 8 hex digits of a hash of its key; equal targets give equal
    // digits, so their lines can be matched.
    const QByteArray keyDigest =
        QCryptographicHash::hash(chatTargetKey(m_target).toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    const QString detail = error.reason.isEmpty() ? error.message.left(120) : error.reason;
    qInfo("YouTube chat %s: HTTP %d %s", keyDigest.constData(), error.httpStatus, qUtf8Printable(maskAddressQueries(detail)));
    // Only a failed Poll says something about the stored chat; a failed Resolve leaves it alone.
    const auto clearChatAfterPoll = [this, step] {
        if (step == Poll) {
            m_chatId.clear();
            m_pageToken.clear();
        }
    };
    switch (error.kind) {
    case YouTubeErrorKind::Unauthorized:
        // Drops the cached access token and repeats the step once. A second refusal before any
        // good reply falls through to the sign-in message.
        if (!m_target.channelId.isEmpty() && !m_authRetried && m_auth) {
            m_authRetried = true;
            m_auth->forgetCachedToken(m_target.channelId);
            schedule(step, 0);
            return;
        }
        setStatus(CommentNotConnected, tr("YouTube 로그인이 만료되었습니다. 다시 로그인하세요."));
        schedule(Resolve, m_timing.waitMs);
        return;
    case YouTubeErrorKind::QuotaExceeded:
        setStatus(CommentQuotaExceeded,
                  tr("오늘의 YouTube API 할당량을 다 썼습니다. 미국 태평양 시간 자정에 다시 채워집니다."));
        schedule(step, m_timing.quotaWaitMs);
        return;
    case YouTubeErrorKind::RateLimited:
        // Goes 2000, 4000, 8000 and so on up to 60000 while the limit holds. The status stays
        // unchanged, and only good polls bring the value down.
        m_rateBackoffMs = std::clamp(2 * m_rateBackoffMs, 2000, kMaxBackoffMs);
        schedule(step, m_timing.minPollMs + m_rateBackoffMs);
        return;
    case YouTubeErrorKind::Forbidden:
        setStatus(CommentError, tr("이 채팅을 읽을 권한이 없습니다: %1").arg(error.message));
        schedule(step, m_timing.waitMs);
        return;
    case YouTubeErrorKind::ChatEnded:
    case YouTubeErrorKind::ChatNotFound:
        clearChatAfterPoll();
        setStatus(CommentWaitingForLive, tr("라이브 방송을 기다리는 중"));
        schedule(Resolve, m_timing.waitMs);
        return;
    case YouTubeErrorKind::ChatDisabled:
        clearChatAfterPoll();
        setStatus(CommentWaitingForLive, tr("이 방송은 채팅이 꺼져 있습니다."));
        schedule(Resolve, m_timing.waitMs);
        return;
    default:
        setStatus(CommentError, tr("YouTube에 연결하지 못했습니다: %1").arg(error.message));
        // With a retryMs of 5000 the waits are 5000, 10000, 20000, 40000, then 60000, until a good
        // reply resets them. The same step is repeated, so a poll keeps its chat and page.
        m_errorDelayMs = m_errorDelayMs == 0 ? m_timing.retryMs : std::min(2 * m_errorDelayMs, kMaxBackoffMs);
        schedule(step, m_errorDelayMs);
        return;
    }
}

void YouTubeChatSource::setStatus(int status, const QString &message)
{
    // The chat id is compared too, so a move to another chat is reported even when status and text
    // are the same. A new channel title alone is not.
    if (status == m_status && message == m_statusMessage && m_reportedChat == m_chatId)
        return;
    m_status = status;
    m_statusMessage = message;
    m_reportedChat = m_chatId;
    emit statusChanged(status, message, m_chatId, m_channelTitle);
}

} // namespace kelm::comments
