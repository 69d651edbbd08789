/*
 * Links YouTube channels through the OAuth code flow with PKCE in the user's browser, and renews
 * their tokens afterwards. startSignIn listens on a loopback port, readRequest takes the browser's
 * redirect, exchangeCode trades its code for tokens, and lookupChannel stores the refresh token
 * and remembers the channel. cancelSignIn clears the state these steps share, and their reply
 * handlers notice it through m_signInReply. Later accessToken serves callers from memory or by a
 * refresh request that they share. Refresh tokens lie in the secret store; channel names, check
 * times and destination links lie in QSettings.
 */
#include "comments/youtubeauth.h"

#include "comments/youtubeapi.h"
#include "media/youtubeconsent.h"
#include "platform/secrets.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDesktopServices>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

namespace kelm::comments {
namespace {

// The three lists run in parallel: the same index means the same channel. Whoever changes one must
// change the others alike; readers cope with titles or check times that are too short.
const QString kIdsKey = QStringLiteral("comments/youtube/accountIds");
const QString kTitlesKey = QStringLiteral("comments/youtube/accountTitles");
const QString kCheckedKey = QStringLiteral("comments/youtube/accountChecked");
constexpr int kRequestTimeoutMs = 20000;
// A cached token is handed out only while more than this much of its life remains, so that it does
// not expire on the way.
constexpr qint64 kTokenMarginMs = 60000;
constexpr qint64 kUnverifiedLimitMs = 2592000000LL; // 30 days

QString destinationKey(int destination)
{
    return QStringLiteral("comments/youtube/destination%1").arg(destination);
}

QString digestDigits(const QString &channelId)
{
    // 24 hex digits are the first 12 bytes of the hash. The same channel gives the same digits in
    // every run, which is how its stored secret is found again.
    return QString::fromLatin1(QCryptographicHash::hash(channelId.toUtf8(), QCryptographicHash::Sha256).toHex().left(24));
}

QString randomUnreserved(int length)
{
    // The 66 characters that need no percent-encoding in a URL and that PKCE allows in a verifier.
    // The system generator is used because the results must not be predictable.
    static const QByteArray alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    return text;
}

QByteArray formBody(const QList<QPair<QString, QString>> &items)
{
    QByteArray body;
    for (const auto &[key, value] : items) {
        if (!body.isEmpty())
            body += '&';
        // Encoding both sides keeps a "&" or "=" inside a value from splitting the item: "a&b" is
        // sent as "a%26b".
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

QNetworkRequest bearerRequest(const QUrl &url, const QString &token)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setTransferTimeout(kRequestTimeoutMs);
    return request;
}

QUrl channelsUrl()
{
    // mine=true asks for the channel of whoever the bearer token belongs to, so no channel id is
    // needed before the sign-in is complete.
    return QUrl(youTubeEndpoints().apiBase.toString() + QStringLiteral("/channels?part=snippet&mine=true"));
}

QJsonObject replyObject(QNetworkReply &reply)
{
    // Reading consumes the body, so call this once per reply. A body that is not a JSON object
    // gives an empty object.
    return QJsonDocument::fromJson(reply.readAll()).object();
}

qint64 signInClockMs()
{
    // Wall-clock time, because check times are saved and compared again in later runs.
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

QString youTubeSecretName(const QString &channelId)
{
    return QStringLiteral("youtube-") + digestDigits(channelId);
}

QString youTubeRevocationName(const QString &channelId)
{
    // The same digits as the channel's token secret, behind the prefix by which
    // retryPendingRevocations finds leftover entries.
    return QLatin1String(kRevocationPrefix) + digestDigits(channelId);
}

QNetworkRequest formRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // A stalled transfer is aborted after 20 seconds and then finishes with an error, so the
    // handlers still run.
    request.setTransferTimeout(kRequestTimeoutMs);
    return request;
}

QString describeTokenError(QNetworkReply &reply, const QJsonObject &body)
{
    const QString error = body.value(QLatin1String("error")).toString();
    const QString description = body.value(QLatin1String("error_description")).toString();
    // Without an OAuth error code in the body only the transport's text is left. It can contain
    // the request address, hence the masking.
    if (error.isEmpty())
        return maskAddressQueries(reply.errorString());
    if (description.isEmpty())
        return error;
    return QStringLiteral("%1 (%2)").arg(error, description);
}

qint64 tokenLifetimeMs(const QJsonObject &reply)
{
    const QJsonValue value = reply.value(QLatin1String("expires_in"));
    // Accepts a number or a numeric string. Anything else, a missing value included, counts as
    // 3600 seconds; a string that is no number gives 0 and is raised to 60 below.
    double seconds = value.isDouble() ? value.toDouble() : value.isString() ? value.toString().toDouble() : 3600;
    // NaN would pass through clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(seconds))
        seconds = 3600;
    // 3599 seconds give 3599000 ms. A lifetime at the lower bound of 60 seconds equals
    // kTokenMarginMs, so such a token is not served from the cache.
    return qint64(std::clamp(seconds, 60.0, 86400.0)) * 1000;
}

QByteArray loopbackPage(const QString &title, const QString &text, const QString &language, const QString &fontStack)
{
    const QString document =
        QStringLiteral("<!DOCTYPE html><html lang=\"%3\"><head><meta charset=\"utf-8\"><title>VASK</title><style>"
                       "body{font-family:%4;background:#13171c;color:#e8eaed;display:flex;align-items:center;"
                       "justify-content:center;height:100vh;margin:0}div{max-width:460px;padding:32px;border-radius:14px;"
                       "background:#1c2127}h1{font-size:20px;margin:0 0 12px;color:#fff}p{margin:0;line-height:1.5;"
                       "color:#c9ced6}</style></head><body><div><h1>%1</h1><p>%2</p></div></body></html>")
            .arg(title.toHtmlEscaped(), text.toHtmlEscaped(), language.toHtmlEscaped(), fontStack.toHtmlEscaped());
    // Content-Length counts bytes, so the size has to be taken from the UTF-8 form; Korean text
    // has more bytes than characters.
    const QByteArray body = document.toUtf8();
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\nConnection: close\r\n"
           "Content-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

YouTubeAuth::YouTubeAuth(QNetworkAccessManager *manager, const QString &secretsFolder, QObject *parent)
    : QObject(parent)
    , m_manager(manager)
    , m_secretsDir(secretsFolder)
    , m_openBrowser([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    // Lets YouTubeAccount travel through queued signal connections.
    qRegisterMetaType<YouTubeAccount>();
}

YouTubeAuth::~YouTubeAuth()
{
    cancelSignIn();
}

bool YouTubeAuth::isSigningIn() const
{
    // The server object stands for the whole sign-in. It stays set after listening has stopped,
    // until cancelSignIn clears it, so the token and channel requests still count as signing in.
    return !m_server.isNull();
}

quint16 YouTubeAuth::listenerPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

// Ends a sign-in at any stage without emitting a signal of this class, and does nothing harmful
// when none is running. Success, failure, restart and destruction all come through here.
void YouTubeAuth::cancelSignIn()
{
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
    }
    m_server.clear();
    if (m_signInTimer) {
        m_signInTimer->stop();
        // Deleted later, not at once, because a timeout reaches this line from inside the timer's
        // own signal.
        m_signInTimer->deleteLater();
        m_signInTimer = nullptr;
    }
    if (QNetworkReply *reply = m_signInReply.data()) {
        // Cleared before abort(), which emits finished at once: the reply's handler must already
        // see that it is no longer the current one.
        m_signInReply.clear();
        reply->abort();
    }
    m_codeVerifier.clear();
    // With an empty state, readRequest turns down a redirect that arrives on a connection still
    // open.
    m_state.clear();
}

bool YouTubeAuth::startSignIn(QString *error)
{
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const YouTubeClientConfig config = youTubeClientConfig();
    // The two refusals below come before cancelSignIn, so a call that may not start leaves a
    // running sign-in untouched.
    if (config.clientId.isEmpty())
        return fail(tr("YouTube 연결 준비 중"));
    if (!youtubeconsent::isAccepted())
        return fail(tr("YouTube 서비스 약관과 VASK 개인정보처리방침에 먼저 동의하세요."));
    // A second start silently replaces the first, and the browser page opened for the first no
    // longer matches.
    cancelSignIn();
    auto *server = new QTcpServer(this);
    // Port 0 lets the system choose a free port. Binding to the loopback address keeps the
    // listener out of reach of other machines.
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        const QString text = server->errorString();
        delete server;
        return fail(tr("로그인 응답을 받을 포트를 열 수 없습니다: %1").arg(text));
    }
    m_server = server;
    connect(server, &QTcpServer::newConnection, this, &YouTubeAuth::acceptConnections);
    // PKCE allows 43 to 128 characters. The verifier stays here until exchangeCode sends it; the
    // browser sees only its hash, 32 bytes written as 43 base64url characters.
    m_codeVerifier = randomUnreserved(64);
    m_state = randomUnreserved(32);
    // Kept as a member because the token request must repeat exactly the address given to the
    // authorisation page.
    m_redirectUri = QStringLiteral("http://127.0.0.1:%1/").arg(server->serverPort());
    const QByteArray challenge = QCryptographicHash::hash(m_codeVerifier.toLatin1(), QCryptographicHash::Sha256)
                                     .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QUrlQuery query;
    const QList<QPair<QString, QString>> items = {
        {QStringLiteral("client_id"), config.clientId},
        {QStringLiteral("redirect_uri"), m_redirectUri},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("scope"), QStringLiteral("https://www.googleapis.com/auth/youtube.readonly")},
        {QStringLiteral("code_challenge"), QString::fromLatin1(challenge)},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), m_state},
        {QStringLiteral("access_type"), QStringLiteral("offline")},
        {QStringLiteral("prompt"), QStringLiteral("consent select_account")},
    };
    QUrl url = youTubeEndpoints().authorize;
    // The items are already percent-encoded, so the text goes in as a finished query.
    url.setQuery(QString::fromLatin1(formBody(items)), QUrl::StrictMode);
    m_signInTimer = new QTimer(this);
    m_signInTimer->setSingleShot(true);
    connect(m_signInTimer, &QTimer::timeout, this, [this] { failSignIn(tr("로그인 시간이 지났습니다. 다시 시도하세요.")); });
    // Only cancelSignIn stops this timer, so the limit covers the browser step, the token exchange
    // and the channel lookup together.
    m_signInTimer->start(m_signInTimeoutMs);
    qInfo("YouTube sign-in: waiting on 127.0.0.1:%u", unsigned(server->serverPort()));
    // Unlike the refusals above, this failure is told twice: by the signInFailed signal and by the
    // return value with its text.
    if (!m_openBrowser || !m_openBrowser(url)) {
        const QString text = tr("브라우저를 열 수 없습니다.");
        failSignIn(text);
        return fail(text);
    }
    return true;
}

void YouTubeAuth::acceptConnections()
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        if (!socket)
            return;
        // A pending socket is a child of the server. Taken over here, it outlives the server's
        // deletion in cancelSignIn and can still deliver its answer page.
        socket->setParent(this);
        if (m_openConnections >= kMaxLoopbackConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_openConnections;
        // Counted down on destruction, however the connection ended. Sockets turned away above
        // were never counted and have no such handler.
        connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // A connection that sends no whole request head in time is dropped.
        auto *headTimer = new QTimer(socket);
        headTimer->setSingleShot(true);
        headTimer->setObjectName(QStringLiteral("vaskHeadTimer"));
        connect(headTimer, &QTimer::timeout, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        headTimer->start(m_headTimeoutMs);
    }
}

void YouTubeAuth::answer(QTcpSocket *socket, const QByteArray &response)
{
    // The response may still be on its way when the head limit passes, and the timer would then
    // abort the socket.
    if (auto *headTimer = socket->findChild<QTimer *>(QStringLiteral("vaskHeadTimer")))
        headTimer->stop();
    // From here on readRequest discards further input, so one connection gets one answer.
    socket->setProperty("vaskAnswered", true);
    socket->write(response);
    // Closes only after the written bytes are sent; the disconnected signal then deletes the
    // socket.
    socket->disconnectFromHost();
}

void YouTubeAuth::answerPage(QTcpSocket *socket, const QString &title, const QString &text)
{
    // Both look functions are optional, with English and a generic font as defaults. They are
    // asked per page, so a changed language shows at once.
    const QString language = m_pageLook.language ? m_pageLook.language() : QStringLiteral("en");
    const QString fonts = m_pageLook.fontStack ? m_pageLook.fontStack() : QStringLiteral("sans-serif");
    answer(socket, loopbackPage(title, text, language, fonts));
}

void YouTubeAuth::readRequest(QTcpSocket *socket)
{
    if (socket->property("vaskAnswered").toBool()) {
        socket->readAll();
        return;
    }
    // A request head may arrive in pieces, so what has come so far is kept on the socket between
    // calls.
    QByteArray buffer = socket->property("vaskBuffer").toByteArray();
    // Reads at most one byte past the limit: with 10 bytes left, 11 at most. The rest of a large
    // request never enters the buffer.
    buffer += socket->read(kMaxRequestHead - buffer.size() + 1);
    socket->setProperty("vaskBuffer", buffer);
    // Waits for the blank line that ends the head. A head that reaches the limit without one is
    // judged by its first line as it stands.
    if (!buffer.contains("\r\n\r\n") && buffer.size() < kMaxRequestHead)
        return;
    const qsizetype lineEnd = buffer.indexOf("\r\n");
    // The request line has the form "GET /?code=...&state=... HTTP/1.1". value() gives an empty
    // piece where one is missing, so a malformed line ends in the 404 below.
    const QList<QByteArray> pieces = (lineEnd < 0 ? buffer : buffer.left(lineEnd)).split(' ');
    const QByteArray method = pieces.value(0);
    const QUrl target(QString::fromLatin1(pieces.value(1)), QUrl::TolerantMode);
    const QUrlQuery query(target);
    const bool hasCode = query.hasQueryItem(QStringLiteral("code"));
    const bool hasError = query.hasQueryItem(QStringLiteral("error"));
    // Other requests, such as a browser asking for a site icon, get a 404 and leave the sign-in
    // waiting.
    if (method != "GET" || target.path(QUrl::FullyDecoded) != QLatin1String("/") || (!hasCode && !hasError)) {
        answer(socket, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    const QString code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    const QString error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    // The state ties the redirect to the page that startSignIn opened. A wrong one ends the
    // sign-in; when it has already been cancelled, failSignIn stays silent.
    if (m_state.isEmpty() || state != m_state) {
        answerPage(socket, tr("연결하지 못했습니다"), tr("요청이 맞지 않습니다. VASK에서 다시 시도하세요."));
        failSignIn(tr("로그인 응답이 이 요청의 것이 아닙니다 (state)."));
        return;
    }
    // An error parameter wins over a code, and an empty code is treated as a refusal.
    if (error.isEmpty() && !code.isEmpty()) {
        answerPage(socket, tr("YouTube 계정을 연결했습니다"), tr("이 창을 닫고 VASK로 돌아가세요."));
        if (m_server)
            m_server->close();
        exchangeCode(code);
        return;
    }
    answerPage(socket, tr("연결하지 못했습니다"), tr("Google이 연결을 허락하지 않았습니다: %1").arg(error));
    // access_denied is the user's own refusal and gets its own wording; other codes are shown as
    // they came.
    failSignIn(error == QLatin1String("access_denied") ? tr("YouTube 연결을 취소했습니다.") : tr("Google 오류: %1").arg(error));
}

QNetworkReply *YouTubeAuth::trackSignInReply(QNetworkReply *reply)
{
    limitReplySize(reply, kMaxTokenReplyBytes);
    // One reply is tracked at a time. The channel lookup starts only after the token reply has
    // been cleared from here.
    m_signInReply = reply;
    return reply;
}

void YouTubeAuth::exchangeCode(const QString &code)
{
    const YouTubeClientConfig config = youTubeClientConfig();
    QList<QPair<QString, QString>> items = {{QStringLiteral("code"), code}, {QStringLiteral("client_id"), config.clientId}};
    if (!config.clientSecret.isEmpty())
        items.append({QStringLiteral("client_secret"), config.clientSecret});
    items.append({QStringLiteral("redirect_uri"), m_redirectUri});
    items.append({QStringLiteral("grant_type"), QStringLiteral("authorization_code")});
    // Google hashes this verifier and compares it with the challenge from startSignIn, so it must
    // not have changed since.
    items.append({QStringLiteral("code_verifier"), m_codeVerifier});
    QNetworkReply *reply = trackSignInReply(m_manager->post(formRequest(youTubeEndpoints().token), formBody(items)));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (m_signInReply != reply)
            return; // the sign-in was cancelled, timed out or replaced meanwhile
        // Cleared first, so that failSignIn below does not abort a reply that has already
        // finished.
        m_signInReply.clear();
        const QJsonObject body = replyObject(*reply);
        const QString access = body.value(QLatin1String("access_token")).toString();
        const QString refresh = body.value(QLatin1String("refresh_token")).toString();
        if (reply->error() != QNetworkReply::NoError || access.isEmpty()) {
            failSignIn(tr("토큰을 받지 못했습니다: %1").arg(describeTokenError(*reply, body)));
            return;
        }
        // Without a refresh token the link would last no longer than this one access token, so
        // nothing is stored.
        if (refresh.isEmpty()) {
            failSignIn(tr("Google이 새로 고침 토큰을 주지 않았습니다. 다시 시도하세요."));
            return;
        }
        // Nothing is saved yet: both tokens travel on as arguments until the channel they belong
        // to is known.
        lookupChannel(access, refresh, signInClockMs() + tokenLifetimeMs(body));
    });
}

void YouTubeAuth::lookupChannel(const QString &accessToken, const QString &refreshToken, qint64 expiresAtMs)
{
    QNetworkReply *reply = trackSignInReply(m_manager->get(bearerRequest(channelsUrl(), accessToken)));
    connect(reply, &QNetworkReply::finished, this, [this, reply, accessToken, refreshToken, expiresAtMs] {
        reply->deleteLater();
        if (m_signInReply != reply)
            return;
        m_signInReply.clear();
        const QJsonArray items = replyObject(*reply).value(QLatin1String("items")).toArray();
        if (reply->error() != QNetworkReply::NoError) {
            failSignIn(tr("채널 정보를 읽지 못했습니다: %1").arg(maskAddressQueries(reply->errorString())));
            return;
        }
        if (items.isEmpty()) {
            failSignIn(tr("이 Google 계정에는 YouTube 채널이 없습니다."));
            return;
        }
        // Only the first channel of the answer is linked. Its id serves as the title when the
        // snippet has none.
        const QJsonObject item = items.first().toObject();
        const QString channelId = item.value(QLatin1String("id")).toString();
        const QString title = item.value(QLatin1String("snippet")).toObject().value(QLatin1String("title")).toString(channelId);
        QString storeError;
        // The secret is written before the account is remembered, so a failed write adds no
        // channel to the list.
        if (channelId.isEmpty()
            || !platform::secrets::write(m_secretsDir, youTubeSecretName(channelId), refreshToken.toUtf8(), &storeError)) {
            failSignIn(tr("로그인 정보를 저장하지 못했습니다: %1").arg(storeError));
            return;
        }
        m_tokenCache.insert(channelId, CachedToken{accessToken, expiresAtMs});
        const YouTubeAccount linked{channelId, title};
        rememberAccount(linked);
        // Ends the sign-in before the signals, so their receivers find isSigningIn() false and may
        // start another one.
        cancelSignIn();
        qInfo("YouTube sign-in: a channel was linked");
        emit signedIn(linked);
        emit accountsChanged();
    });
}

void YouTubeAuth::failSignIn(const QString &message)
{
    // Has to be read before cancelSignIn clears both. It keeps a late failure, after a cancel or a
    // success, from being announced.
    const bool inProgress = !m_server.isNull() || !m_codeVerifier.isEmpty();
    cancelSignIn();
    if (!inProgress || message.isEmpty())
        return;
    qInfo("YouTube sign-in failed: %s", qUtf8Printable(message));
    emit signInFailed(message);
}

QList<YouTubeAccount> YouTubeAuth::accounts() const
{
    const QSettings settings;
    const QStringList ids = settings.value(kIdsKey).toStringList();
    const QStringList titles = settings.value(kTitlesKey).toStringList();
    QList<YouTubeAccount> list;
    list.reserve(ids.size());
    for (qsizetype i = 0; i < ids.size(); ++i)
        list.append({ids.at(i), i < titles.size() ? titles.at(i) : ids.at(i)});
    return list;
}

YouTubeAccount YouTubeAuth::account(const QString &channelId) const
{
    for (const YouTubeAccount &entry : accounts()) {
        if (entry.channelId == channelId)
            return entry;
    }
    // An unknown channel gives an account with an empty id.
    return {};
}

qint64 YouTubeAuth::accountCheckedAt(const QString &channelId) const
{
    const QSettings settings;
    const qsizetype index = settings.value(kIdsKey).toStringList().indexOf(channelId);
    if (index < 0)
        return 0;
    // A missing entry reads as an empty string and gives 0, the same as never checked.
    return settings.value(kCheckedKey).toStringList().value(index).toLongLong();
}

void YouTubeAuth::rememberAccount(const YouTubeAccount &entry)
{
    QSettings settings;
    QStringList ids = settings.value(kIdsKey).toStringList();
    QStringList titles = settings.value(kTitlesKey).toStringList();
    QStringList checked = settings.value(kCheckedKey).toStringList();
    // Brings the lists to equal length before an index is used: with 3 ids and 1 title, two empty
    // titles are added.
    while (titles.size() < ids.size())
        titles.append(QString());
    while (checked.size() < ids.size())
        checked.append(QString());
    const QString now = QString::number(signInClockMs());
    // A known channel keeps its place and gets a new title and check time; only a new one is
    // appended.
    const qsizetype index = ids.indexOf(entry.channelId);
    if (index < 0) {
        ids.append(entry.channelId);
        titles.append(entry.title);
        checked.append(now);
    } else {
        titles[index] = entry.title;
        checked[index] = now;
    }
    settings.setValue(kIdsKey, ids);
    settings.setValue(kTitlesKey, titles);
    settings.setValue(kCheckedKey, checked);
}

void YouTubeAuth::forgetAccount(const QString &channelId)
{
    {
        QSettings settings;
        QStringList ids = settings.value(kIdsKey).toStringList();
        QStringList titles = settings.value(kTitlesKey).toStringList();
        QStringList checked = settings.value(kCheckedKey).toStringList();
        // For a channel not in the list this step is skipped, but links, secret and cached token
        // are still removed and both signals sent.
        if (const qsizetype index = ids.indexOf(channelId); index >= 0) {
            ids.removeAt(index);
            if (index < titles.size())
                titles.removeAt(index);
            if (index < checked.size())
                checked.removeAt(index);
        }
        settings.setValue(kIdsKey, ids);
        settings.setValue(kTitlesKey, titles);
        settings.setValue(kCheckedKey, checked);
        for (int destination = 1; destination <= 5; ++destination) {
            // Only links to this channel are removed; destinations set to another one keep theirs.
            if (settings.value(destinationKey(destination)).toString() == channelId)
                settings.remove(destinationKey(destination));
        }
    }
    platform::secrets::remove(m_secretsDir, youTubeSecretName(channelId));
    m_tokenCache.remove(channelId);
    m_pendingTokenRequests.remove(channelId);
    qInfo("YouTube: a channel was forgotten (token, name, links)");
    emit accountRemoved(channelId);
    emit accountsChanged();
}

void YouTubeAuth::signOut(const QString &channelId)
{
    // Read before forgetAccount deletes the secret. The revocation carries its own copy of the
    // token, so the local removal need not wait for Google's answer.
    const QByteArray refresh = platform::secrets::read(m_secretsDir, youTubeSecretName(channelId));
    if (!refresh.isEmpty())
        revokeToken(refresh, youTubeRevocationName(channelId));
    forgetAccount(channelId);
}

void YouTubeAuth::forgetAllAccounts()
{
    // accounts() returns a list of its own, so signOut may change the settings while the loop
    // runs.
    for (const YouTubeAccount &entry : accounts())
        signOut(entry.channelId);
    QSettings settings;
    // Also clears links to channels that are not in the account list, which signOut would not have
    // met.
    for (int destination = 1; destination <= 5; ++destination)
        settings.remove(destinationKey(destination));
}

QString YouTubeAuth::destinationAccount(int destination) const
{
    return QSettings().value(destinationKey(destination)).toString();
}

void YouTubeAuth::setDestinationAccount(int destination, const QString &channelId)
{
    {
        QSettings settings;
        if (channelId.isEmpty())
            settings.remove(destinationKey(destination));
        else
            settings.setValue(destinationKey(destination), channelId);
    }
    // The one signal covers link changes too, not only channels that come and go.
    emit accountsChanged();
}

void YouTubeAuth::refreshAccounts(qint64 minimumAgeMs)
{
    const qint64 now = signInClockMs();
    for (const YouTubeAccount &entry : accounts()) {
        const QString channelId = entry.channelId;
        const qint64 lastCheck = accountCheckedAt(channelId);
        // With a minimum age of 86400000 ms (one day), a channel checked two hours ago is skipped.
        if (now - lastCheck < minimumAgeMs)
            continue;
        // The callback can run at once or only after a network reply, by which time this object
        // may be gone.
        const QPointer<YouTubeAuth> self(this);
        accessToken(channelId, [self, channelId, lastCheck, now](const QString &token, const QString &error) {
            if (!self)
                return;
            if (token.isEmpty()) {
                // A sign-in that Google has declared invalid is forgotten at once, and remove()
                // uses up that mark. Other failures, such as being offline, are tolerated for 30
                // days after the last successful check: 29 days keep the channel, 31 drop it.
                if (self->m_expiredChannels.remove(channelId) || now - lastCheck > kUnverifiedLimitMs) {
                    qInfo("YouTube: a channel is no longer authorised (%s)", qUtf8Printable(error));
                    self->forgetAccount(channelId);
                }
                return;
            }
            QNetworkReply *reply = self->m_manager->get(bearerRequest(channelsUrl(), token));
            limitReplySize(reply, kMaxTokenReplyBytes);
            connect(reply, &QNetworkReply::finished, self, [self, reply, channelId] {
                reply->deleteLater();
                // A failed lookup leaves the check time as it was, so the channel stays due for
                // the next refresh.
                if (reply->error() != QNetworkReply::NoError)
                    return;
                const QJsonArray items = replyObject(*reply).value(QLatin1String("items")).toArray();
                for (const QJsonValue &value : items) {
                    const QJsonObject item = value.toObject();
                    // Only an entry with this very id counts as a check and renews title and time.
                    if (item.value(QLatin1String("id")).toString() != channelId)
                        continue;
                    self->rememberAccount(
                        {channelId, item.value(QLatin1String("snippet")).toObject().value(QLatin1String("title")).toString(channelId)});
                    emit self->accountsChanged();
                    return;
                }
            });
        });
    }
}

// The callback may run before this method returns, with a cached token or an error, or later from
// the reply handler. Callers must be ready for both.
void YouTubeAuth::accessToken(const QString &channelId, TokenCallback callback)
{
    if (const auto cached = m_tokenCache.constFind(channelId);
        cached != m_tokenCache.cend() && cached->expiresAtMs > signInClockMs() + kTokenMarginMs) {
        callback(cached->accessToken, QString());
        return;
    }
    const QByteArray refresh = platform::secrets::read(m_secretsDir, youTubeSecretName(channelId));
    if (refresh.isEmpty()) {
        callback(QString(), tr("이 채널의 로그인 정보가 없습니다. 다시 로그인하세요."));
        return;
    }
    QList<TokenCallback> &waiting = m_pendingTokenRequests[channelId];
    waiting.append(std::move(callback));
    // The first caller sends the request; those who ask for the same channel meanwhile only join
    // the list and share its result.
    if (waiting.size() > 1)
        return;
    const YouTubeClientConfig config = youTubeClientConfig();
    QList<QPair<QString, QString>> items = {{QStringLiteral("client_id"), config.clientId}};
    if (!config.clientSecret.isEmpty())
        items.append({QStringLiteral("client_secret"), config.clientSecret});
    items.append({QStringLiteral("refresh_token"), QString::fromUtf8(refresh)});
    items.append({QStringLiteral("grant_type"), QStringLiteral("refresh_token")});
    QNetworkReply *reply = m_manager->post(formRequest(youTubeEndpoints().token), formBody(items));
    limitReplySize(reply, kMaxTokenReplyBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply, channelId] {
        reply->deleteLater();
        const QJsonObject body = replyObject(*reply);
        const QString token = body.value(QLatin1String("access_token")).toString();
        QString message;
        if (reply->error() != QNetworkReply::NoError || token.isEmpty()) {
            if (body.value(QLatin1String("error")).toString() == QLatin1String("invalid_grant")) {
                // invalid_grant means the refresh token itself is no longer accepted. The mark
                // lets refreshAccounts tell this from a passing failure.
                m_expiredChannels.insert(channelId);
                message = tr("YouTube 로그인이 만료되었습니다. 다시 로그인하세요.");
            } else {
                message = tr("토큰을 새로 받지 못했습니다: %1").arg(describeTokenError(*reply, body));
            }
        } else {
            m_tokenCache.insert(channelId, CachedToken{token, signInClockMs() + tokenLifetimeMs(body)});
        }
        // Taken out before the callbacks run: one that asks for a token again then starts a new
        // request and does not join a finished one.
        const QList<TokenCallback> callbacks = m_pendingTokenRequests.take(channelId);
        for (const TokenCallback &waiting : callbacks)
            waiting(message.isEmpty() ? token : QString(), message);
    });
}

bool YouTubeAuth::forgetCachedToken(const QString &channelId)
{
    // True when a token was cached. The next accessToken call then goes to the refresh token.
    return m_tokenCache.remove(channelId) > 0;
}

void YouTubeAuth::revokeToken(const QByteArray &refreshToken, const QString &pendingName)
{
    QNetworkReply *reply = m_manager->post(formRequest(youTubeEndpoints().revoke),
                                           formBody({{QStringLiteral("token"), QString::fromUtf8(refreshToken)}}));
    limitReplySize(reply, kMaxTokenReplyBytes);
    ++m_pendingRevocations;
    connect(reply, &QNetworkReply::finished, this, [this, reply, refreshToken, pendingName] {
        reply->deleteLater();
        --m_pendingRevocations;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool revoked = false;
        // 400 ends the matter as well as 200: a token the server refuses would be refused again on
        // each retry.
        if (status == 200 || status == 400) {
            platform::secrets::remove(m_secretsDir, pendingName);
            qInfo("YouTube: token revoked at Google (HTTP %d)", status);
            revoked = true;
        } else {
            QString error;
            // On a retry the token already lies under this name and is not written again; after a
            // fresh sign-out it is stored here for the next attempt.
            if (!platform::secrets::exists(m_secretsDir, pendingName)
                && !platform::secrets::write(m_secretsDir, pendingName, refreshToken, &error))
                qWarning("YouTube: cannot keep a pending revocation: %s", qUtf8Printable(error));
            qInfo("YouTube: revocation not confirmed (HTTP %d %s), will try again at the next start", status,
                  qUtf8Printable(maskAddressQueries(reply->errorString())));
        }
        emit revocationFinished(revoked);
    });
}

void YouTubeAuth::retryPendingRevocations()
{
    // An empty entry holds nothing to revoke and is cleared away. Otherwise the entry's own name
    // is passed on, so a confirmed revocation removes just that entry.
    for (const QString &name : platform::secrets::namesWithPrefix(m_secretsDir, QLatin1String(kRevocationPrefix))) {
        const QByteArray token = platform::secrets::read(m_secretsDir, name);
        if (token.isEmpty())
            platform::secrets::remove(m_secretsDir, name);
        else
            revokeToken(token, name);
    }
}

} // namespace kelm::comments
