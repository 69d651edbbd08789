// The switcher's end of the video-call relay: one WebSocket to the relay server, the rooms and
// their join codes, the relay's guests and the paired devices it lists. GUI thread only: the
// socket's signals, the four timers and every call arrive there; nothing is locked.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QSslError>
#include <QString>
#include <QStringList>

#include <functional>

class QTimer;
class QWebSocket;

namespace kelm::call {

enum RelayState { RelayOff = 0, RelayConnecting = 1, RelayOnline = 2, RelayRefused = 3, RelayOffline = 4 };
// "Off" … "Offline"; empty for any other value.
QString relayStateName(int state);

struct RelayGuest
{
    int id = 0; // positive: the relay's guest id
    QString room;
    QString name;
    QString address; // as the relay reported it
    QJsonArray guestIce;
    QJsonArray hostIce;
    bool resumed = false;
};

struct RelayRoomCode
{
    QString code; // trimmed, upper case; empty when there is none
    QString kind;
    QDateTime expiresAt; // UTC; invalid until a code arrived
    QDateTime renewAt;   // UTC; invalid until a code or a failure arrived
    QString failure;
    bool pending = false;
    bool operator==(const RelayRoomCode &) const = default;
};

struct RelayDevice
{
    QString id; // "pd_…", at most 48 characters; empty for a refused record
    QString name;
    QString kind;
    QString platform;
    QString app;
    QString version;
    int battery = -1;
    bool charging = false;
    QString network;
    bool hasPreview = false;
    int probePort = 0;
    QStringList probeAddresses; // at most 4
    QString probeId;
    QString sending;
    QString input;
    qint64 since = 0;
    QString omtName;
    int omtPort = 0; // 1024 to 65535, else 0
    bool operator==(const RelayDevice &) const = default;
};

// A device object of the relay, cut to its limits; every field empty when the id is refused.
RelayDevice parseRelayDevice(const QJsonObject &object);
// SHA-256 pins written as hex (colons and blanks allowed), separated by commas, semicolons or
// white space; entries that are not 32 bytes of hex are left out.
QList<QByteArray> parseCertificatePins(const QString &text);

class RelayClient : public QObject
{
    Q_OBJECT

public:
    // The current UTC time; join-code expiry and renewal are computed from it.
    using UtcClock = std::function<QDateTime()>;

    static constexpr qint64 kMaxIncomingMessage = 1024 * 1024;
    static constexpr int kMaxDevices = 256;
    static constexpr int kMaxGuests = 1024;
    static constexpr qint64 kMaxCodeSeconds = 2592000; // thirty days

    explicit RelayClient(QObject *parent = nullptr);
    ~RelayClient() override;

    // The token is kept for the account side and never logged; with neither key nor token the
    // client is Refused at once.
    void start(const QString &address, const QString &operatorKey, const QByteArray &accountToken);
    void stop();
    void setState(int state, const QString &note);
    QString statusText() const;
    // SHA-256 digests of relay certificates the operator accepts although no authority vouches
    // for them; every other TLS error ends the attempt.
    void setPinnedCertificates(const QList<QByteArray> &sha256);
    void setClock(UtcClock clock);

    void setRoomPasswords(const QHash<QString, QString> &rooms);
    void setRoomKinds(const QHash<QString, QString> &kinds);
    void syncRooms();
    void requestDueCodes();
    void requestCode(const QString &room, bool renew);
    bool renewCode(const QString &room);
    void scheduleCodeRenewal();

    bool startDevice(const QString &device, const QString &input, const QString &room, const QString &password,
                     const QString &kind);
    bool startDeviceOmt(const QString &device, const QString &input);
    void stopDevice(const QString &device, const QString &input);
    void requestDevices();
    void setDeviceListWanted(bool wanted);
    void setWatching(bool on);
    void revokeDevice(const QString &id);
    void clearDevices();

    void connectNow();
    void send(const QJsonObject &message);
    void sendToGuest(int guest, const QJsonObject &message);
    void kickGuest(int guest, const QJsonObject &message);
    QString publicBaseUrl() const;

    int state() const { return m_state; }
    const QString &statusNote() const { return m_statusNote; }
    const QString &relayAddress() const { return m_relayAddress; }
    const QString &publicUrl() const { return m_publicUrl; }
    const QJsonArray &iceServers() const { return m_iceServers; }
    const QHash<QString, RelayRoomCode> &codes() const { return m_codes; }
    bool codesSupported() const { return m_codesSupported; }
    const QHash<QString, RelayDevice> &devices() const { return m_devices; }
    bool devicesSupported() const { return m_devicesSupported; }
    bool deviceOmtSupported() const { return m_deviceOmtSupported; }
    bool isWatching() const { return m_watching; }
    QString guestAddress(int guest) const { return m_guestAddresses.value(guest); }
    bool hasGuest(int guest) const { return m_guestRooms.contains(guest); }

Q_SIGNALS:
    void stateChanged();
    void codesChanged();
    void devicesChanged();
    void devicePreview(const QString &id, const QByteArray &jpeg);
    void deviceStartFailed(const QString &id, const QString &input, const QString &reason);
    void guestJoined(const kelm::call::RelayGuest &guest);
    void guestMessage(int guest, const QJsonObject &message);
    void guestLeft(int guest);

private:
    QDateTime nowUtc() const;
    void dropSocket();
    void handleSslErrors(const QList<QSslError> &errors);
    void sendHello();
    void pingTick();
    void handleMessage(const QString &text);
    void handleDisconnected();
    void flushPendingLeaves();
    void handleWelcome(const QJsonObject &message);
    void handleGuest(const QJsonObject &message);
    void handleError(const QJsonObject &message);
    void handleCode(const QJsonObject &message);
    void handleCodeError(const QJsonObject &message);
    void handleRoomRefused(const QString &code, const QString &room);
    void handleDeviceList(const QJsonObject &message);
    void handleDevice(const QJsonObject &message);
    void handlePreview(const QJsonObject &message);

    QWebSocket *m_socket = nullptr;
    QString m_relayAddress;
    QString m_operatorKey;
    QByteArray m_accountToken;
    QString m_publicUrl;
    QString m_bootId;
    int m_state = RelayOff;
    QString m_statusNote;
    QHash<QString, QString> m_roomPasswords;
    QHash<QString, QString> m_openedRooms;
    QHash<int, QString> m_guestRooms;
    QHash<int, QString> m_guestAddresses;
    QSet<int> m_pendingLeaves;
    QHash<int, QJsonObject> m_queuedKicks;
    QSet<int> m_kickedGuests;
    QJsonArray m_iceServers;
    QTimer *m_reconnectTimer = nullptr;
    QTimer *m_leaveTimer = nullptr;
    QTimer *m_pingTimer = nullptr;
    int m_missedPongs = 0;
    int m_attempts = 0;
    int m_reconnectBaseMs = 1000;
    int m_reconnectMaxMs = 30000;
    int m_leaveGraceMs = 25000;
    int m_resumeGraceMs = 3000;
    QHash<QString, QString> m_roomKinds;
    QHash<QString, RelayRoomCode> m_codes;
    QSet<QString> m_requestedCodes;
    bool m_codesSupported = false;
    QTimer *m_renewTimer = nullptr;
    int m_codeRetryMs = 60000;
    bool m_devicesSupported = false;
    bool m_deviceOmtSupported = false;
    bool m_deviceListWanted = false;
    bool m_watching = false;
    QHash<QString, RelayDevice> m_devices;
    QList<QByteArray> m_pins;
    UtcClock m_clock;
};

// Writes every change of the client's state and status line to the log (never the key).
void logRelayStates(RelayClient &client);

} // namespace kelm::call

Q_DECLARE_METATYPE(kelm::call::RelayGuest)
