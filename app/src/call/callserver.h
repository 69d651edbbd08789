// The guest web server on this computer: the guest, phone-camera and screen pages with their
// scripts, style sheets, icon and fonts over HTTPS (plain HTTP on 127.0.0.1 only), and the
// participants' WebSockets on "/ws", numbered and handed up as JSON objects. GUI thread only.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QTcpServer;
class QWebSocket;

namespace kelm::call {

class CallHttpServer;
struct ServerConnections;

struct ServerConfig
{
    bool lan = false;     // every interface; false listens on 127.0.0.1 only
    quint16 port = 8098;  // 0 lets the system choose
    bool https = false;
    QString certificate;  // the user's PEM chain; empty for the self-signed pair
    QString privateKey;   // the user's PEM key
    bool localTls = false; // TLS on 127.0.0.1 as well

    bool usesTls() const { return https && (lan || localTls); }
    bool operator==(const ServerConfig &other) const = default;
};

// What the server allows before the call service sees anything; tests lower the times.
struct ServerLimits
{
    int maxConnections = 64;     // TCP connections at once, pages and WebSockets together
    int maxGuests = 32;          // WebSockets at once; the next is closed 1001 "busy"
    int maxUnjoinedPerPeer = 4;  // WebSockets of one address that have not sent a "join"
    qint64 maxBodyBytes = 16 * 1024;
    qint64 maxHeadBytes = 16 * 1024;
    std::chrono::milliseconds handshakeTimeout{10'000}; // TLS, from the connection
    std::chrono::milliseconds requestTimeout{10'000};   // a request head, from the connection or the last answer
    std::chrono::milliseconds joinTimeout{10'000};      // a WebSocket's first "join"
};

class CallServer : public QObject
{
    Q_OBJECT

public:
    struct Content
    {
        QByteArray body;
        QByteArray type;
    };

    explicit CallServer(QObject *parent = nullptr);
    ~CallServer() override;

    // Stops first; on failure stays stopped and error, when given, says why.
    bool start(const ServerConfig &config, QString *error = nullptr);
    // Aborts every guest without guestDisconnected and closes the listener.
    void stop();
    void send(int guest, const QJsonObject &message);
    // The last message, when not empty, goes first; then a normal close.
    void drop(int guest, const QJsonObject &lastMessage);
    QHostAddress guestAddress(int guest) const;

    bool isRunning() const { return !m_listener.isNull(); }
    quint16 port() const { return m_port; }
    bool tls() const { return m_tls; }
    const ServerConfig &config() const { return m_config; }
    QString certificateText() const { return m_certificateText; }
    int guestCount() const { return int(m_guests.size()); }
    // Applies from the next start.
    void setLimits(const ServerLimits &limits) { m_limits = limits; }

    // The bytes and type served at a decoded path; nothing for an unknown path.
    static std::optional<Content> content(const QString &path);
    // The folder of the self-signed pair: the app-local data folder and "/call".
    static QString selfSignedFolder();

Q_SIGNALS:
    void guestConnected(int guest);
    void guestMessage(int guest, const QJsonObject &message);
    void guestDisconnected(int guest);

private:
    struct Guest
    {
        QPointer<QWebSocket> socket;
        QHostAddress peer;
        bool joined = false;
    };

    friend class CallHttpServer;
    void acceptGuests();
    void acceptGuest(QWebSocket *socket);
    bool admitsOrigin(const QWebSocket &socket) const;
    int unjoinedFrom(const QHostAddress &peer) const;
    void onText(int guest, const QString &text);
    void onDisconnected(int guest);

    std::unique_ptr<CallHttpServer> m_http;
    QPointer<QTcpServer> m_listener;
    std::shared_ptr<ServerConnections> m_connections;
    ServerConfig m_config;
    ServerLimits m_limits;
    quint16 m_port = 0;
    bool m_tls = false;
    QString m_certificateText;
    QHash<int, Guest> m_guests;
    int m_nextGuest = 1;
};

} // namespace kelm::call
