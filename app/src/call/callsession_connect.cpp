// Connect mode: the session joins another switcher's call as its "remote" participant over a
// WebSocket of its own, and carries the page's signalling over it.
#include "call/callsession.h"

#include "call/callmessages.h"
#include "call/callprotocol.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslError>
#include <QUrlQuery>
#include <QWebSocket>

namespace kelm::call {

namespace {

constexpr int kDefaultCallPort = 8098;

// The messages are marked with QT_TRANSLATE_NOOP under "kelm::call::CallSession"; this looks them
// up at run time in that same context. If the two contexts differ, Qt finds no translation and
// shows the source text.
QString connectText(const char *text)
{
    return QCoreApplication::translate("kelm::call::CallSession", text);
}

// A certificate pinned with the address: "#fp=<SHA-256 in hex>" (colons allowed).
QByteArray pinnedFingerprint(const QString &address)
{
    const qsizetype hash = address.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return {};
    QString pin = QUrlQuery(address.mid(hash + 1)).queryItemValue(QStringLiteral("fp"));
    pin.remove(QLatin1Char(':'));
    const QByteArray bytes = QByteArray::fromHex(pin.toLatin1());
    // A SHA-256 digest is 32 bytes, or 64 hex digits. A pin of another length counts as no pin at
    // all, so a shortened one can never match a certificate.
    return bytes.size() == 32 ? bytes : QByteArray();
}

// Certificate errors are accepted only for a loopback or private IPv4 literal, or for the
// certificate whose fingerprint the address pins; a host name never counts.
bool acceptsCertificateErrors(const QUrl &url, const QByteArray &pin, const QList<QSslError> &errors)
{
    if (isLocalAddress(url))
        return true;
    // Without a pin there is nothing to compare with. An empty error list is refused too, because
    // the loop below would run zero times and accept without having looked at a certificate.
    if (pin.isEmpty() || errors.isEmpty())
        return false;
    for (const QSslError &error : errors) {
        // Each error has to be about the pinned certificate itself. One error that names another
        // certificate of the chain, or none, refuses the whole connection.
        if (error.certificate().isNull() || error.certificate().digest(QCryptographicHash::Sha256) != pin)
            return false;
    }
    return true;
}

} // namespace

QUrl callServerUrl(const QString &address, QString *room)
{
    const JoinLink link = parseJoinLink(address);
    if (room)
        *room = link.ok ? link.room : QString();
    QUrl url;
    if (link.ok) {
        url = QUrl(link.base);
    } else {
        QString text = address.trimmed();
        // The fragment can hold the "#fp=" pin, which pinnedFingerprint() reads from the full
        // address. It is cut here so that it takes no part in finding the scheme, host and port.
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            text.truncate(hash);
        if (!text.contains(QLatin1String("://"))) {
            // The scheme is added only for this parse, so that QUrl splits host from port and
            // "localhost:9000" compares as "localhost".
            const QString host = QUrl(QLatin1String("http://") + text).host();
            const bool loopback = host == QLatin1String("127.0.0.1")
                                  || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
            text.prepend(loopback ? QLatin1String("http://") : QLatin1String("https://"));
        }
        url = QUrl(text);
        if (url.port() < 0)
            url.setPort(kDefaultCallPort);
    }
    url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
    url.setPath(QStringLiteral("/ws"));
    // Nothing but scheme, host and port of the address is kept for the request; the room travels
    // in the join message instead.
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void CallSession::dropSocket(bool now)
{
    // The member is cleared and the signals are cut before abort(), because abort() can emit
    // disconnected, and onSocketDisconnected() would then report a lost call and start the retry
    // timer for a socket we dropped ourselves. With `now` false the object outlives the current
    // event, which is needed when the call comes from one of the socket's own signals.
    QWebSocket *socket = m_socket;
    m_socket = nullptr;
    if (!socket)
        return;
    socket->disconnect(this);
    socket->abort();
    if (now)
        delete socket;
    else
        socket->deleteLater();
}

void CallSession::connectToHost()
{
    if (!m_settings.connectMode || !m_pageReady)
        return;
    // A pending retry and the previous socket are both ended first, so the session has one socket
    // at most. Clearing m_closing lets a later disconnect count as a loss again.
    m_retryTimer.stop();
    m_closing = false;
    dropSocket(false);
    const QString address = m_settings.connectAddress.trimmed();
    if (address.isEmpty()) {
        setState(CallError, connectText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "연결할 주소가 없습니다")));
        return;
    }
    QString room;
    const QUrl url = callServerUrl(address, &room);
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    const QByteArray pin = pinnedFingerprint(address);
    // The lambda keeps this socket's own pointer, since m_socket may be null or point to a newer
    // socket by the time it runs.
    QWebSocket *socket = m_socket;
    connect(socket, &QWebSocket::sslErrors, this, [this, socket, url, pin](const QList<QSslError> &errors) {
        if (acceptsCertificateErrors(url, pin, errors)) {
            // Qt continues the handshake only if this is called while the sslErrors signal is
            // being handled; otherwise the connection is closed.
            socket->ignoreSslErrors();
            return;
        }
        // Refused before anything, the password least of all, was sent; no retry follows.
        m_retryTimer.stop();
        setState(CallError, connectText(QT_TRANSLATE_NOOP("kelm::call::CallSession",
                                                          "상대의 인증서를 확인할 수 없어 연결하지 않았습니다")));
    });
    connect(socket, &QWebSocket::connected, this, [this, room] { sendJoin(room); });
    connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        if (text.size() > kPageMessageLimit)
            return;
        // Text that is not a JSON object becomes an empty object, whose type matches no branch of
        // onHostMessage(), so it is ignored.
        onHostMessage(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    connect(socket, &QWebSocket::disconnected, this, &CallSession::onSocketDisconnected);
    setState(CallConnecting, QString());
    socket->open(url);
}

void CallSession::sendJoin(const QString &room)
{
    if (!m_socket)
        return;
    QJsonObject join{{QStringLiteral("t"), QStringLiteral("join")},
                     {QStringLiteral("name"), m_settings.connectName.isEmpty() ? QCoreApplication::applicationName()
                                                                               : m_settings.connectName},
                     {QStringLiteral("password"), m_settings.password},
                     {QStringLiteral("role"), QStringLiteral("remote")}};
    // The room is known only from a join link; for a typed address it is empty and the field is
    // left out.
    if (!room.isEmpty())
        join.insert(QStringLiteral("room"), room);
    m_socket->sendTextMessage(QString::fromUtf8(messageText(join)));
}

void CallSession::onHostMessage(const QJsonObject &message)
{
    const QString type = message.value(QLatin1String("t")).toString();
    if (type == QLatin1String("joined")) {
        m_hostName = message.value(QLatin1String("host")).toString();
        const QJsonArray servers = message.value(QLatin1String("iceServers")).toArray();
        // The host's ICE servers fill in only when this session has none of its own. They are
        // stored before sendConfig() so that they are in place when the page is configured.
        if (!servers.isEmpty() && m_context.iceServers.isEmpty())
            m_context.iceServers = servers;
        sendConfig();
        showState(CallConnecting, 3, m_mediaNotice, m_hostName);
    } else if (type == QLatin1String("error")) {
        const QString text = message.value(QLatin1String("message")).toString();
        // The state chosen here decides about the retry: after "offline" the call is
        // CallDisconnected, so the close below leads onSocketDisconnected() to start the timer.
        // Other codes set CallError, at which that method stops, and the session stays in error.
        if (message.value(QLatin1String("code")).toString() == QLatin1String("offline")) {
            setState(CallDisconnected, text);
        } else {
            m_retryTimer.stop();
            setState(CallError, text);
        }
        if (m_socket)
            m_socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    } else if (type == QLatin1String("sdp") || type == QLatin1String("ice")) {
        postToPage({{QStringLiteral("t"), QStringLiteral("signal")}, {QStringLiteral("data"), message}});
    } else if (type == QLatin1String("chat")) {
        emit chatFromHost(m_inputKey, message.value(QLatin1String("from")).toString(),
                          message.value(QLatin1String("text")).toString());
    } else if (type == QLatin1String("replaced") || type == QLatin1String("ended")) {
        m_retryTimer.stop();
        postToPage(bareMessage("hangup"));
        showState(CallDisconnected, 3,
                  type == QLatin1String("replaced")
                      ? connectText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "같은 비밀번호로 다른 참가자가 들어왔습니다"))
                      : connectText(QT_TRANSLATE_NOOP("kelm::call::CallSession", "상대가 통화를 끝냈습니다")),
                  m_hostName);
        // The other side ended this on purpose, so the socket is detached before it closes and
        // onSocketDisconnected() cannot start a retry. deleteLater() is needed because this code
        // runs inside the socket's own textMessageReceived signal.
        if (QWebSocket *socket = m_socket) {
            m_socket = nullptr;
            socket->disconnect(this);
            socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
            socket->deleteLater();
        }
    }
}

void CallSession::onSocketDisconnected()
{
    // The page is told to hang up in every case, even when the error or closing check below ends
    // the method early.
    postToPage(bareMessage("hangup"));
    if (m_runtime.state == CallError || m_closing)
        return;
    // A server that said why ("offline") before it closed keeps its words over an empty reason.
    const QString reason = m_socket ? m_socket->closeReason() : QString();
    // Example: the server sent an "offline" error with a text and then closed without a reason.
    // The state is already CallDisconnected, so that text stays on show instead of an empty one.
    const QString text = reason.isEmpty() && m_runtime.state == CallDisconnected ? m_runtime.statusText : reason;
    showState(CallDisconnected, 3, text, m_hostName);
    m_retryTimer.start();
}

} // namespace kelm::call
