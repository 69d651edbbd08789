// A relay server for the relay client's tests: a QWebSocketServer on a free loopback port behind
// a certificate that openssl makes at test time, recording every frame the client sends. Test
// thread only.
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>
#include <QWebSocketServer>

#include <csignal>

namespace calltest {

// One self-signed certificate for 127.0.0.1 and "localhost" per test run.
struct RelayCertificate
{
    QSslCertificate certificate;
    QSslKey key;
    QString error;

    static const RelayCertificate &shared()
    {
        static const RelayCertificate made = make();
        return made;
    }

    QByteArray sha256() const { return certificate.digest(QCryptographicHash::Sha256); }

private:
    static RelayCertificate make()
    {
        RelayCertificate made;
        QTemporaryDir dir;
        const QString certPath = dir.filePath(QStringLiteral("cert.pem"));
        const QString keyPath = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                       QStringLiteral("-nodes"), QStringLiteral("-keyout"), keyPath, QStringLiteral("-out"), certPath,
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            made.error = QString::fromLocal8Bit(openssl.readAllStandardError());
            return made;
        }
        QFile cert(certPath);
        QFile key(keyPath);
        if (cert.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly)) {
            made.certificate = QSslCertificate(cert.readAll(), QSsl::Pem);
            made.key = QSslKey(key.readAll(), QSsl::Ec, QSsl::Pem);
        }
        if (made.certificate.isNull() || made.key.isNull())
            made.error = QStringLiteral("openssl wrote no usable certificate");
        return made;
    }
};

class FakeRelay : public QObject
{
public:
    explicit FakeRelay(bool secure = true)
        : m_server(QStringLiteral("relay"), secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode)
    {
        // The relay answers a closing client with its own closing frame, which may meet a
        // socket already gone: that write must fail with EPIPE, as in the program, not kill.
        m_oldPipeHandler = std::signal(SIGPIPE, SIG_IGN);
        if (secure) {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(RelayCertificate::shared().certificate);
            tls.setPrivateKey(RelayCertificate::shared().key);
            m_server.setSslConfiguration(tls);
        }
        m_secure = secure;
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *peer = m_server.nextPendingConnection()) {
                peer->setParent(this);
                m_paths.append(peer->requestUrl().path());
                m_peer = peer;
                connect(peer, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
                    m_frames.append(QJsonDocument::fromJson(text.toUtf8()).object());
                    m_texts.append(text);
                });
                connect(peer, &QWebSocket::aboutToClose, this, [this] { ++m_closeFrames; });
                connect(peer, &QWebSocket::disconnected, this, [this, peer] { m_closeCodes.append(peer->closeCode()); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    ~FakeRelay() override
    {
        // The recording slots go before the lists they write to.
        // Aborted, not closed: a closing frame to a client already gone would raise SIGPIPE.
        for (QWebSocket *peer : findChildren<QWebSocket *>()) {
            peer->disconnect(this);
            peer->abort();
        }
        m_server.disconnect(this);
        m_server.close();
        std::signal(SIGPIPE, m_oldPipeHandler);
    }

    // Everything the client sent before answering this ping has arrived once the pong is in.
    bool roundTrip()
    {
        if (!m_peer)
            return false;
        bool answered = false;
        const auto connection = connect(m_peer, &QWebSocket::pong, this, [&answered] { answered = true; });
        m_peer->ping();
        const bool ok = QTest::qWaitFor([&] { return answered; }, 5000);
        disconnect(connection);
        return ok;
    }

    QString address(const QString &host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("%1://%2:%3").arg(m_secure ? QStringLiteral("https") : QStringLiteral("http"), host,
                                                QString::number(m_server.serverPort()));
    }

    QWebSocket *peer() const { return m_peer; }
    int connections() const { return int(m_paths.size()); }
    const QStringList &paths() const { return m_paths; }
    const QList<QJsonObject> &frames() const { return m_frames; }
    const QStringList &texts() const { return m_texts; }
    const QList<QWebSocketProtocol::CloseCode> &closeCodes() const { return m_closeCodes; }
    // Closing handshakes the client began, as opposed to connections it just dropped.
    int closeFrames() const { return m_closeFrames; }
    void clearFrames()
    {
        m_frames.clear();
        m_texts.clear();
    }

    // Frames of one type, in the order they came.
    QList<QJsonObject> framesOf(const QString &type) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &frame : m_frames) {
            if (frame.value(QLatin1String("t")).toString() == type)
                found.append(frame);
        }
        return found;
    }

    bool waitForFrames(const QString &type, int count, int timeoutMs = 5000)
    {
        return QTest::qWaitFor([&] { return framesOf(type).size() >= count; }, timeoutMs);
    }

    void play(const QJsonObject &message)
    {
        if (m_peer)
            m_peer->sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }

    void playText(const QString &text)
    {
        if (m_peer)
            m_peer->sendTextMessage(text);
    }

    void dropPeer(QWebSocketProtocol::CloseCode code = QWebSocketProtocol::CloseCodeGoingAway,
                  const QString &reason = QString())
    {
        if (m_peer)
            m_peer->close(code, reason);
    }

    void close() { m_server.close(); }

private:
    QWebSocketServer m_server;
    bool m_secure = true;
    QPointer<QWebSocket> m_peer;
    QStringList m_paths;
    QList<QJsonObject> m_frames;
    QStringList m_texts;
    QList<QWebSocketProtocol::CloseCode> m_closeCodes;
    int m_closeFrames = 0;
    void (*m_oldPipeHandler)(int) = SIG_DFL;
};

} // namespace calltest
