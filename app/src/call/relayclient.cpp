/*
 * Holds one WebSocket session to the relay and turns its JSON messages into signals about guests,
 * codes and devices. start() checks the address and credentials, connectNow() opens the socket,
 * sendHello() introduces the client, and handleWelcome() makes the state Online. A lost connection
 * ends in handleDisconnected(), which schedules the next connectNow() with a growing delay and
 * keeps the guests for a grace period, so a short break does not throw them out. The relay's boot
 * id tells a resumed session from a restarted relay, whose guests are reported gone at once.
 */
#include "call/relayclient.h"

#include "call/callprotocol.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QTimer>
#include <QWebSocket>

namespace kelm::call {

namespace {

Q_LOGGING_CATEGORY(lcRelay, "kelm.call")

// A plain ws:// connection carries the operator key and every room password in the clear:
// only a loopback literal may be reached that way.
bool plainTextAllowed(const QUrl &url)
{
    if (url.scheme() != QLatin1String("ws"))
        return true;
    QHostAddress address;
    return address.setAddress(url.host()) && address.isLoopback();
}

} // namespace

QString relayStateName(int state)
{
    // Indexed by the RelayState values, so the order must follow that enum: 2 gives "Online",
    // while -1 or 5 gives an empty string.
    static const char *const names[] = {"Off", "Connecting", "Online", "Refused", "Offline"};
    return state >= RelayOff && state <= RelayOffline ? QLatin1String(names[state]) : QString();
}

QList<QByteArray> parseCertificatePins(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    QList<QByteArray> pins;
    for (const QString &entry : text.split(separators, Qt::SkipEmptyParts)) {
        QString hex = entry;
        hex.remove(QLatin1Char(':'));
        const QByteArray digest = QByteArray::fromHex(hex.toLatin1());
        static const QRegularExpression hexOnly(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        // fromHex() skips characters that are not hex digits, so the digest size alone would
        // accept an entry with stray letters in it; the pattern tests the text itself. A
        // fingerprint of 32 colon-separated pairs has 95 characters, 64 without the colons, and
        // gives 32 bytes. A repeated pin is kept once.
        if (hexOnly.match(hex).hasMatch() && digest.size() == 32 && !pins.contains(digest))
            pins.append(digest);
    }
    return pins;
}

void logRelayStates(RelayClient &client)
{
    // The client is also the connection's context object, so the connection ends with it and the
    // captured reference cannot dangle. A second call for the same client would log each change
    // twice.
    QObject::connect(&client, &RelayClient::stateChanged, &client, [&client] {
        qCInfo(lcRelay, "Call relay: %s (%s)", qUtf8Printable(relayStateName(client.state())),
               qUtf8Printable(client.statusText()));
    });
}

RelayClient::RelayClient(QObject *parent)
    : QObject(parent)
    , m_reconnectTimer(new QTimer(this))
    , m_leaveTimer(new QTimer(this))
    , m_pingTimer(new QTimer(this))
    , m_renewTimer(new QTimer(this))
{
    // Needed so that guestJoined can carry its argument through a queued connection.
    qRegisterMetaType<RelayGuest>();
    m_reconnectTimer->setObjectName(QStringLiteral("reconnectTimer"));
    m_reconnectTimer->setSingleShot(true);
    m_leaveTimer->setObjectName(QStringLiteral("leaveTimer"));
    m_leaveTimer->setSingleShot(true);
    m_pingTimer->setObjectName(QStringLiteral("pingTimer"));
    m_pingTimer->setInterval(20000);
    m_renewTimer->setObjectName(QStringLiteral("renewTimer"));
    m_renewTimer->setSingleShot(true);
    connect(m_reconnectTimer, &QTimer::timeout, this, &RelayClient::connectNow);
    connect(m_leaveTimer, &QTimer::timeout, this, &RelayClient::flushPendingLeaves);
    connect(m_pingTimer, &QTimer::timeout, this, &RelayClient::pingTick);
    connect(m_renewTimer, &QTimer::timeout, this, &RelayClient::requestDueCodes);
}

RelayClient::~RelayClient()
{
    // stop() emits several signals; blocked, they cannot reach slots that would call back into a
    // half-destroyed client. The close messages to the relay still go out.
    const bool blocked = blockSignals(true);
    stop();
    blockSignals(blocked);
}

void RelayClient::setPinnedCertificates(const QList<QByteArray> &sha256)
{
    m_pins = sha256;
}

void RelayClient::setClock(UtcClock clock)
{
    m_clock = std::move(clock);
}

QDateTime RelayClient::nowUtc() const
{
    // Without a clock the system time is used. A supplied clock may return local time, since the
    // result is converted.
    return m_clock ? m_clock().toUTC() : QDateTime::currentDateTimeUtc();
}

void RelayClient::start(const QString &address, const QString &operatorKey, const QByteArray &accountToken)
{
    // Ends the previous session first, so its rooms, guests and boot id cannot leak into the new
    // one. The checks below return before a socket exists.
    stop();
    m_relayAddress = address.trimmed();
    m_operatorKey = operatorKey.trimmed();
    m_accountToken = accountToken.trimmed();
    const QUrl url = relayHostUrl(m_relayAddress);
    if (url.isEmpty()) {
        setState(RelayOffline,
                 QCoreApplication::translate("kelm::call::RelayClient", "중계 서버 주소가 올바르지 않습니다"));
        return;
    }
    if (!plainTextAllowed(url)) {
        setState(RelayOffline,
                 QCoreApplication::translate("kelm::call::RelayClient", "중계 서버 주소는 https여야 합니다 (http는 이 컴퓨터에만)"));
        return;
    }
    if (m_operatorKey.isEmpty() && m_accountToken.isEmpty()) {
        setState(RelayRefused,
                 QCoreApplication::translate("kelm::call::RelayClient", "VASK 계정 로그인이 필요합니다"));
        return;
    }
    m_attempts = 0;
    connectNow();
}

void RelayClient::stop()
{
    m_reconnectTimer->stop();
    m_pingTimer->stop();
    m_leaveTimer->stop();
    m_renewTimer->stop();
    const bool hadCodes = !m_codes.isEmpty();
    m_codes.clear();
    m_requestedCodes.clear();
    // The support flags fall before clearDevices() emits devicesChanged, so a slot that answers it
    // with startDevice() gets false.
    m_codesSupported = false;
    m_devicesSupported = false;
    m_deviceOmtSupported = false;
    clearDevices();
    if (m_socket) {
        QWebSocket *socket = m_socket;
        // Disconnected before closing; otherwise the close would reach handleDisconnected() and
        // schedule a retry of a session that was ended on purpose.
        socket->disconnect(this);
        if (m_state == RelayOnline) {
            // send() works through m_socket, so the rooms are closed while the pointer is still
            // set. The flush pushes these messages out before the close frame follows.
            for (auto it = m_openedRooms.cbegin(); it != m_openedRooms.cend(); ++it)
                send(QJsonObject{{QStringLiteral("t"), QStringLiteral("close")}, {QStringLiteral("room"), it.key()}});
            socket->flush();
            socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
            socket->flush();
        } else {
            socket->abort();
        }
        m_socket = nullptr;
        socket->deleteLater();
    }
    // The guests are forgotten without guestLeft; whoever tracks them has to take the Off state as
    // their end.
    m_openedRooms.clear();
    m_guestRooms.clear();
    m_guestAddresses.clear();
    m_pendingLeaves.clear();
    m_queuedKicks.clear();
    m_kickedGuests.clear();
    m_bootId.clear();
    m_publicUrl.clear();
    m_iceServers = QJsonArray();
    setState(RelayOff, QString());
    // Emitted last, when the codes, guests and state are all reset, so a slot sees the finished
    // result.
    if (hadCodes)
        Q_EMIT codesChanged();
}

void RelayClient::setState(int state, const QString &note)
{
    // Repeating the same state and note emits nothing. The error handlers write m_statusNote
    // directly, without a signal; their text becomes visible to listeners with the next change of
    // state.
    if (state == m_state && note == m_statusNote)
        return;
    m_state = state;
    m_statusNote = note;
    Q_EMIT stateChanged();
}

QString RelayClient::statusText() const
{
    const bool bare = m_statusNote.isEmpty();
    switch (m_state) {
    case RelayOff:
        return QCoreApplication::translate("kelm::call::RelayClient", "꺼짐");
    case RelayConnecting:
        if (bare)
            return QCoreApplication::translate("kelm::call::RelayClient", "중계 서버에 연결하는 중");
        return QCoreApplication::translate("kelm::call::RelayClient", "중계 서버에 연결하는 중 (%1)").arg(m_statusNote);
    case RelayOnline:
        if (bare)
            return QCoreApplication::translate("kelm::call::RelayClient", "중계 서버에 연결됨");
        return QCoreApplication::translate("kelm::call::RelayClient", "중계 서버에 연결됨 · %1").arg(m_statusNote);
    case RelayRefused:
        return QCoreApplication::translate("kelm::call::RelayClient", "중계 서버가 연결을 거부함: %1").arg(m_statusNote);
    case RelayOffline:
        return QCoreApplication::translate("kelm::call::RelayClient", "중계 서버에 연결할 수 없음: %1 · 다시 시도하는 중")
            .arg(m_statusNote);
    default:
        return QString();
    }
}

QString RelayClient::publicBaseUrl() const
{
    // Until a welcome has named a public URL, links are based on the configured address. The
    // relay's own value survives a reconnect and is cleared by stop().
    return m_publicUrl.isEmpty() ? normalizeBaseUrl(m_relayAddress) : m_publicUrl;
}

void RelayClient::dropSocket()
{
    if (!m_socket)
        return;
    // abort() can emit disconnected; with the signals cut first, replacing a socket does not count
    // as a lost connection. deleteLater() allows a call from within one of the socket's own
    // signals.
    m_socket->disconnect(this);
    m_socket->abort();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void RelayClient::connectNow()
{
    // Runs from start() and from the retry timer. Dropping the old socket first keeps it to one
    // connection at a time.
    dropSocket();
    const QUrl url = relayHostUrl(m_relayAddress);
    if (url.isEmpty() || !plainTextAllowed(url))
        return;
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    // Both limits are set before open(): a message may arrive as one frame or as several, and each
    // way is held to 1 MiB.
    m_socket->setMaxAllowedIncomingMessageSize(quint64(kMaxIncomingMessage));
    m_socket->setMaxAllowedIncomingFrameSize(quint64(kMaxIncomingMessage));
    connect(m_socket, &QWebSocket::sslErrors, this, &RelayClient::handleSslErrors);
    connect(m_socket, &QWebSocket::connected, this, &RelayClient::sendHello);
    connect(m_socket, &QWebSocket::pong, this, [this] { m_missedPongs = 0; });
    connect(m_socket, &QWebSocket::textMessageReceived, this, &RelayClient::handleMessage);
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this] {
        // The first cause is kept: after a certificate error has left its note, the general socket
        // error that follows does not replace it. The note also lasts through failed retries until
        // a welcome clears it.
        if (m_socket && m_statusNote.isEmpty())
            m_statusNote = m_socket->errorString();
    });
    connect(m_socket, &QWebSocket::disconnected, this, &RelayClient::handleDisconnected);
    if (m_state != RelayConnecting)
        setState(RelayConnecting, m_statusNote);
    m_socket->open(url);
}

void RelayClient::handleSslErrors(const QList<QSslError> &errors)
{
    if (!m_socket || errors.isEmpty())
        return;
    // A pinned certificate stands in for an authority, for the very certificate pinned only.
    bool pinned = !m_pins.isEmpty();
    // Each reported error must concern a pinned certificate. With a pinned self-signed
    // certificate, a host name mismatch on it passes too, but one error that names another
    // certificate, or none, fails the whole handshake. An empty pin list accepts nothing.
    for (const QSslError &error : errors) {
        const QSslCertificate certificate = error.certificate();
        if (certificate.isNull() || !m_pins.contains(certificate.digest(QCryptographicHash::Sha256))) {
            pinned = false;
            break;
        }
    }
    if (pinned) {
        // This works only while the sslErrors signal is being delivered, so the slot must stay
        // directly connected.
        m_socket->ignoreSslErrors();
        return;
    }
    m_statusNote =
        QCoreApplication::translate("kelm::call::RelayClient", "인증서 오류: %1").arg(errors.first().errorString());
}

void RelayClient::sendHello()
{
    // An open socket is not yet Online: the state stays Connecting until the relay answers with a
    // welcome. The count restarts here so that pongs missed on an earlier connection do not count
    // against this one.
    m_missedPongs = 0;
    m_pingTimer->start();
    send(QJsonObject{{QStringLiteral("t"), QStringLiteral("hello")},
                     {QStringLiteral("key"), m_operatorKey},
                     {QStringLiteral("app"), QCoreApplication::applicationName()},
                     {QStringLiteral("version"), QCoreApplication::applicationVersion()},
                     {QStringLiteral("proto"), 1}});
}

void RelayClient::pingTick()
{
    if (!m_socket)
        return;
    // Counted up before each ping and reset by a pong. With no pong at all, the ticks at 20 and 40
    // seconds send pings and the one at 60 seconds raises the count to 3 and aborts. That abort
    // keeps the signals connected, so handleDisconnected() runs and schedules the retry.
    ++m_missedPongs;
    if (m_missedPongs > 2) {
        m_socket->abort();
        return;
    }
    m_socket->ping(QByteArray());
}

void RelayClient::send(const QJsonObject &message)
{
    // Without an open connection the message is dropped silently; a caller that needs it delivered
    // later must queue it, as kickGuest() does.
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
}

void RelayClient::sendToGuest(int guest, const QJsonObject &message)
{
    // During the grace period after a lost connection the guest is still known but the state is
    // not Online, so the message is lost, not queued.
    if (m_state != RelayOnline || !m_guestRooms.contains(guest))
        return;
    send(QJsonObject{{QStringLiteral("t"), QStringLiteral("send")}, {QStringLiteral("g"), guest},
                     {QStringLiteral("m"), message}});
}

void RelayClient::kickGuest(int guest, const QJsonObject &message)
{
    m_guestAddresses.remove(guest);
    m_pendingLeaves.remove(guest);
    // An unknown or already kicked guest sends nothing. For a known one no guestLeft follows: the
    // later "left" message finds the id gone.
    if (!m_guestRooms.remove(guest))
        return;
    QJsonObject kick{{QStringLiteral("t"), QStringLiteral("kick")}, {QStringLiteral("g"), guest}};
    if (!message.isEmpty())
        kick.insert(QStringLiteral("m"), message);
    // Remembered so that handleGuest() ignores the id if the relay announces it again, for
    // instance after a reconnect that overtakes the kick. A queued kick goes out with the next
    // welcome, unless the relay restarted.
    m_kickedGuests.insert(guest);
    if (m_state == RelayOnline)
        send(kick);
    else
        m_queuedKicks.insert(guest, kick);
}

void RelayClient::handleMessage(const QString &text)
{
    // Text that is not a JSON object becomes an empty object with an empty type and matches no
    // branch, as does an unknown type.
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = message.value(QLatin1String("t")).toString();
    if (type == QLatin1String("welcome")) {
        handleWelcome(message);
    } else if (type == QLatin1String("guest")) {
        handleGuest(message);
    } else if (type == QLatin1String("msg")) {
        const int guest = message.value(QLatin1String("g")).toInt();
        // A missing "g" reads as 0, which handleGuest() never stores, so such messages and those
        // of kicked guests are dropped.
        if (m_guestRooms.contains(guest))
            Q_EMIT guestMessage(guest, message.value(QLatin1String("m")).toObject());
    } else if (type == QLatin1String("left")) {
        const int guest = message.value(QLatin1String("g")).toInt();
        if (m_guestRooms.remove(guest)) {
            m_guestAddresses.remove(guest);
            m_pendingLeaves.remove(guest);
            Q_EMIT guestLeft(guest);
        }
    } else if (type == QLatin1String("error")) {
        handleError(message);
    } else if (type == QLatin1String("devices")) {
        handleDeviceList(message);
    } else if (type == QLatin1String("device")) {
        handleDevice(message);
    } else if (type == QLatin1String("device-gone")) {
        if (m_devices.remove(message.value(QLatin1String("id")).toString()))
            Q_EMIT devicesChanged();
    } else if (type == QLatin1String("preview")) {
        handlePreview(message);
    } else if (type == QLatin1String("ice")) {
        m_iceServers = message.value(QLatin1String("iceServers")).toArray();
    } else if (type == QLatin1String("code")) {
        handleCode(message);
    }
}

void RelayClient::handleWelcome(const QJsonObject &message)
{
    m_attempts = 0;
    const QString boot = message.value(QLatin1String("boot")).toString();
    // An empty m_bootId means the first welcome since start(), when there is nothing to discard.
    // On a changed id the pending guests leave immediately instead of waiting for the timer.
    if (boot != m_bootId && !m_bootId.isEmpty()) {
        // The relay restarted: its guests, kicks and join codes are gone.
        m_queuedKicks.clear();
        m_kickedGuests.clear();
        m_leaveTimer->stop();
        flushPendingLeaves();
        if (!m_codes.isEmpty()) {
            m_codes.clear();
            Q_EMIT codesChanged();
        }
    }
    m_bootId = boot;
    m_codesSupported = message.value(QLatin1String("codes")).toBool();
    m_requestedCodes.clear();
    m_publicUrl = normalizeBaseUrl(message.value(QLatin1String("publicUrl")).toString());
    m_iceServers = message.value(QLatin1String("iceServers")).toArray();
    m_devicesSupported = message.value(QLatin1String("devices")).toBool();
    m_deviceOmtSupported = m_devicesSupported && message.value(QLatin1String("deviceOmt")).toBool();
    // Nothing is open on a new connection yet. The flags, URL and ICE servers are stored before
    // setState(), so slots of stateChanged can read them.
    m_openedRooms.clear();
    setState(RelayOnline, QString());
    syncRooms();
    clearDevices();
    requestDevices();
    for (const QJsonObject &kick : std::as_const(m_queuedKicks))
        send(kick);
    m_queuedKicks.clear();
    // This restarts the countdown: guests that the relay does not announce again within 3 seconds
    // are reported as left. After a reconnect 4 seconds into the 25, the wait is thus 3 more
    // seconds, not 21.
    if (!m_pendingLeaves.isEmpty())
        m_leaveTimer->start(m_resumeGraceMs);
}

void RelayClient::handleGuest(const QJsonObject &message)
{
    const int guest = message.value(QLatin1String("g")).toInt();
    if (guest <= 0 || m_kickedGuests.contains(guest))
        return;
    RelayGuest joined;
    joined.id = guest;
    joined.room = message.value(QLatin1String("room")).toString();
    joined.name = message.value(QLatin1String("name")).toString();
    joined.address = message.value(QLatin1String("ip")).toString();
    joined.resumed = message.value(QLatin1String("resumed")).toBool();
    const QJsonObject ice = message.value(QLatin1String("ice")).toObject();
    joined.guestIce = ice.value(QLatin1String("guest")).toArray();
    joined.hostIce = ice.value(QLatin1String("host")).toArray();
    // A guest already known takes no new place: with 1024 guests a returning id is accepted and a
    // new one is kicked.
    const bool full = !m_guestRooms.contains(guest) && m_guestRooms.size() >= kMaxGuests;
    if (!m_roomPasswords.contains(joined.room) || full) {
        send(QJsonObject{{QStringLiteral("t"), QStringLiteral("kick")}, {QStringLiteral("g"), guest},
                         {QStringLiteral("m"), QJsonObject{{QStringLiteral("t"), QStringLiteral("ended")}}}});
        return;
    }
    m_guestRooms.insert(guest, joined.room);
    m_guestAddresses.insert(guest, joined.address);
    // Announced again in time, the guest stays. guestJoined is emitted for it once more, so
    // receivers must cope with an id they already hold.
    m_pendingLeaves.remove(guest);
    Q_EMIT guestJoined(joined);
}

void RelayClient::handleError(const QJsonObject &message)
{
    const QString code = message.value(QLatin1String("code")).toString();
    if (code == QLatin1String("auth")) {
        // No retry with a key the relay rejected: handleDisconnected() sees Refused and returns
        // before it schedules one, so it takes a new start().
        m_reconnectTimer->stop();
        setState(RelayRefused,
                 QCoreApplication::translate("kelm::call::RelayClient", "운영자 키가 맞지 않습니다"));
    } else if (code == QLatin1String("room-taken") || code == QLatin1String("room-owned")) {
        handleRoomRefused(code, message.value(QLatin1String("room")).toString());
    } else if (code == QLatin1String("code")) {
        handleCodeError(message);
    } else if (code == QLatin1String("device")) {
        Q_EMIT deviceStartFailed(message.value(QLatin1String("id")).toString(),
                                 message.value(QLatin1String("input")).toString(),
                                 message.value(QLatin1String("reason")).toString());
    } else {
        qCWarning(lcRelay, "Call relay: %s %s", qUtf8Printable(code.left(64)),
                  qUtf8Printable(message.value(QLatin1String("message")).toString().left(200)));
    }
}

void RelayClient::handleDisconnected()
{
    if (!m_socket)
        return;
    const QString reason = m_socket->closeReason();
    QWebSocket *socket = m_socket;
    // Cleared before any signal below, so a slot that sends something finds no socket and the
    // message is dropped.
    m_socket = nullptr;
    socket->disconnect(this);
    socket->deleteLater();
    m_pingTimer->stop();
    m_openedRooms.clear();
    m_requestedCodes.clear();
    m_renewTimer->stop();
    // The answers to open requests died with the connection.
    for (RelayRoomCode &code : m_codes)
        code.pending = false;
    clearDevices();
    if (m_state == RelayRefused)
        return;
    if (!m_guestRooms.isEmpty()) {
        for (auto it = m_guestRooms.cbegin(); it != m_guestRooms.cend(); ++it)
            m_pendingLeaves.insert(it.key());
        // A running countdown is not restarted, so failed retries cannot extend the 25 seconds
        // counted from the first loss.
        if (!m_leaveTimer->isActive())
            m_leaveTimer->start(m_leaveGraceMs);
    }
    QString note = m_statusNote;
    if (note.isEmpty())
        note = reason.isEmpty() ? QCoreApplication::translate("kelm::call::RelayClient", "연결이 끊겼습니다")
                                : reason;
    setState(RelayOffline, note);
    // Doubles per failed attempt: 1, 2, 4, 8 and 16 seconds, then 32, capped to 30. The shift
    // stops at 5 however many attempts follow. m_attempts returns to 0 on a welcome, not on a mere
    // connection, so a relay that accepts and then closes is still backed off from.
    const int delay = int(qMin<qint64>(qint64(m_reconnectBaseMs) << qMin(m_attempts, 5), m_reconnectMaxMs));
    ++m_attempts;
    m_reconnectTimer->start(delay);
}

void RelayClient::flushPendingLeaves()
{
    // The set is emptied before the loop, so slots of guestLeft may change m_pendingLeaves without
    // disturbing the iteration. Each guest is removed before its signal, and hasGuest() is already
    // false there.
    const QSet<int> leaving = std::exchange(m_pendingLeaves, {});
    for (const int guest : leaving) {
        m_guestRooms.remove(guest);
        m_guestAddresses.remove(guest);
        Q_EMIT guestLeft(guest);
    }
}

} // namespace kelm::call
