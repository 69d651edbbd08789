// The relay client's rooms and their join codes.
#include "call/relayclient.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace kelm::call {

namespace {

Q_LOGGING_CATEGORY(lcRelayRooms, "kelm.call")

QJsonObject typed(const char *type)
{
    return QJsonObject{{QStringLiteral("t"), QLatin1String(type)}};
}

// Seconds from the relay, bounded before any date arithmetic sees them.
qint64 boundedSeconds(const QJsonValue &value, qint64 fallback)
{
    // A missing field or a string is not a double here, so it takes the fallback instead of
    // counting as 0.
    if (!value.isDouble())
        return fallback;
    const double seconds = value.toDouble();
    if (!std::isfinite(seconds))
        return fallback;
    // Bounding while still a double matters: casting one outside the range of qint64 is undefined.
    // A negative number becomes 0, a huge one kMaxCodeSeconds.
    return qint64(qBound(0.0, seconds, double(RelayClient::kMaxCodeSeconds)));
}

} // namespace

// Replaces the whole table instead of merging: a room absent from the new one loses its code, its
// request mark and its guests, and syncRooms() then closes it at the relay. While offline only the
// local tables change.
void RelayClient::setRoomPasswords(const QHash<QString, QString> &rooms)
{
    m_roomPasswords = rooms;
    bool erased = false;
    for (auto it = m_codes.begin(); it != m_codes.end();) {
        if (rooms.contains(it.key())) {
            ++it;
            continue;
        }
        // Without this a room that comes back later would count as already asked for and get no
        // new code from requestDueCodes().
        m_requestedCodes.remove(it.key());
        it = m_codes.erase(it);
        erased = true;
    }
    if (erased)
        Q_EMIT codesChanged();
    for (auto it = m_guestRooms.begin(); it != m_guestRooms.end();) {
        if (rooms.contains(it.value())) {
            ++it;
            continue;
        }
        // The entries that share this key go first, since erase() invalidates the iterator that
        // supplies it.
        m_guestAddresses.remove(it.key());
        m_pendingLeaves.remove(it.key());
        it = m_guestRooms.erase(it);
    }
    syncRooms();
}

void RelayClient::setRoomKinds(const QHash<QString, QString> &kinds)
{
    m_roomKinds = kinds;
    bool erased = false;
    for (auto it = m_codes.begin(); it != m_codes.end();) {
        const auto kind = kinds.constFind(it.key());
        if (kind == kinds.cend()) {
            m_requestedCodes.remove(it.key());
            it = m_codes.erase(it);
            erased = true;
            continue;
        }
        // The old code stays in the table until the answer replaces it. An entry made by
        // requestCode() before any answer has an empty kind and is not compared.
        if (!it->kind.isEmpty() && it->kind != *kind)
            m_requestedCodes.remove(it.key()); // a code of the new kind is due at once
        ++it;
    }
    if (erased)
        Q_EMIT codesChanged();
    requestDueCodes();
}

// Sends the difference between the wanted rooms and m_openedRooms, which holds the password last
// sent for each room. An open is recorded when sent, not when confirmed; handleRoomRefused() takes
// the record back.
void RelayClient::syncRooms()
{
    if (m_state != RelayOnline)
        return;
    for (auto it = m_roomPasswords.cbegin(); it != m_roomPasswords.cend(); ++it) {
        const auto opened = m_openedRooms.constFind(it.key());
        // A changed password sends a second open without a close: with A opened under x and now
        // wanted under y, one open for A with y goes out.
        if (opened != m_openedRooms.cend() && *opened == it.value())
            continue;
        QJsonObject open = typed("open");
        open.insert(QStringLiteral("room"), it.key());
        open.insert(QStringLiteral("password"), it.value());
        send(open);
        m_openedRooms.insert(it.key(), it.value());
    }
    for (auto it = m_openedRooms.begin(); it != m_openedRooms.end();) {
        if (m_roomPasswords.contains(it.key())) {
            ++it;
            continue;
        }
        QJsonObject close = typed("close");
        close.insert(QStringLiteral("room"), it.key());
        send(close);
        it = m_openedRooms.erase(it);
    }
    // Codes come last because a room must be in m_openedRooms before one is requested for it.
    requestDueCodes();
}

void RelayClient::requestDueCodes()
{
    if (m_state == RelayOnline && m_codesSupported) {
        const QDateTime now = nowUtc();
        QStringList due;
        for (auto it = m_roomKinds.cbegin(); it != m_roomKinds.cend(); ++it) {
            if (!m_openedRooms.contains(it.key()))
                continue;
            const RelayRoomCode code = m_codes.value(it.key());
            if (code.pending)
                continue;
            // Due means never asked for, or past its renewal time. A request still waiting for its
            // answer was skipped above, so repeated calls do not send it twice.
            if (!m_requestedCodes.contains(it.key()) || (code.renewAt.isValid() && code.renewAt <= now))
                due.append(it.key());
        }
        for (const QString &room : std::as_const(due))
            requestCode(room, false);
    }
    scheduleCodeRenewal();
}

// The caller checks that the relay is online and the room opened. The answer arrives later through
// handleCode() or handleCodeError().
void RelayClient::requestCode(const QString &room, bool renew)
{
    QJsonObject request = typed("code");
    request.insert(QStringLiteral("room"), room);
    request.insert(QStringLiteral("password"), m_roomPasswords.value(room));
    request.insert(QStringLiteral("kind"), m_roomKinds.value(room));
    if (renew)
        request.insert(QStringLiteral("renew"), true);
    send(request);
    m_requestedCodes.insert(room);
    // Creates the entry if there is none; an existing one keeps its present code while the new one
    // is awaited.
    m_codes[room].pending = true;
}

// True means that the request was sent, not that a new code exists.
bool RelayClient::renewCode(const QString &room)
{
    if (m_state != RelayOnline || !m_codesSupported || !m_openedRooms.contains(room) || !m_roomKinds.contains(room))
        return false;
    requestCode(room, true);
    return true;
}

// One timer serves all rooms and is set for the earliest renewal. Pending rooms are left out, as
// their answer sets a new time and calls this again.
void RelayClient::scheduleCodeRenewal()
{
    m_renewTimer->stop();
    if (m_state != RelayOnline || !m_codesSupported)
        return;
    QDateTime earliest;
    for (auto it = m_codes.cbegin(); it != m_codes.cend(); ++it) {
        if (it->pending || !it->renewAt.isValid() || !m_roomKinds.contains(it.key()))
            continue;
        if (!earliest.isValid() || it->renewAt < earliest)
            earliest = it->renewAt;
    }
    if (!earliest.isValid())
        return;
    // An overdue renewal gives 0 and fires at once; the upper bound of one day in milliseconds
    // also fits the cast to int.
    const qint64 wait = std::clamp<qint64>(nowUtc().msecsTo(earliest), 0, 86400000);
    m_renewTimer->start(int(wait));
}

void RelayClient::handleCode(const QJsonObject &message)
{
    const QString room = message.value(QLatin1String("room")).toString();
    // A late answer for a room dropped meanwhile must not put it back into m_codes.
    if (!m_roomKinds.contains(room))
        return;
    const QDateTime now = nowUtc();
    qint64 ttl = boundedSeconds(message.value(QLatin1String("ttlS")), 0);
    if (ttl < 1)
        ttl = 0;
    // Without a renewal time from the relay, renew an hour before expiry. This is negative for
    // codes shorter than an hour; the floor of 30 below catches that.
    const qint64 renewIn = boundedSeconds(message.value(QLatin1String("renewInS")), ttl - 3600);
    RelayRoomCode code;
    code.code = message.value(QLatin1String("code")).toString().trimmed().toUpper();
    code.kind = message.value(QLatin1String("kind")).toString();
    code.expiresAt = now.addSecs(ttl);
    // With no renewInS, a ttl of 7200 renews after 3602 seconds, 600 after 32, and 0 after 30. The
    // floor keeps short or missing times from causing a rapid run of requests.
    code.renewAt = now.addSecs(qMin(qMax<qint64>(ttl, 30), qMax<qint64>(renewIn, 30) + 2));
    m_codes.insert(room, code);
    scheduleCodeRenewal();
    Q_EMIT codesChanged();
}

void RelayClient::handleCodeError(const QJsonObject &message)
{
    const QString room = message.value(QLatin1String("room")).toString();
    if (!m_roomKinds.contains(room))
        return;
    const QDateTime now = nowUtc();
    RelayRoomCode &code = m_codes[room];
    code.pending = false;
    code.failure = message.value(QLatin1String("reason")).toString();
    if (code.failure.isEmpty())
        code.failure = QStringLiteral("code");
    // Only the reason "full" leaves a code that has not expired in place; after other reasons the
    // text is cleared.
    const bool keep = code.failure == QLatin1String("full") && code.expiresAt.isValid() && code.expiresAt > now;
    if (!keep)
        code.code.clear();
    // The request mark stays set, so this time alone decides when the room is due again.
    code.renewAt = now.addMSecs(m_codeRetryMs);
    qCWarning(lcRelayRooms, "Call relay: no join code for a room (%s)", qUtf8Printable(code.failure.left(64)));
    scheduleCodeRenewal();
    Q_EMIT codesChanged();
}

// With the record gone, the next syncRooms() sends the open again, and until then no code is
// requested for the room. Nothing is retried here.
void RelayClient::handleRoomRefused(const QString &code, const QString &room)
{
    m_openedRooms.remove(room);
    const QString note = code == QLatin1String("room-taken")
                             ? QCoreApplication::translate("kelm::call::RelayClient",
                                                           "다른 %1이(가) 같은 비밀번호의 통화를 열었습니다")
                                   .arg(QCoreApplication::applicationName())
                             : QCoreApplication::translate("kelm::call::RelayClient",
                                                           "이 방 이름을 다른 계정이 쓰고 있습니다: 비밀번호나 링크를 새로 만드세요");
    m_statusNote = note;
    Q_EMIT stateChanged();
}

} // namespace kelm::call
