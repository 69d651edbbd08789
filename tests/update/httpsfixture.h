// A small HTTPS server on a free loopback port for the updater's tests, with a self-signed
// certificate made by openssl for the test alone; trust() adds it to the default TLS
// configuration until the fixture goes away.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <optional>

// The constructor makes the certificate and starts listening, and incomingConnection then serves
// each client on its own encrypted socket. A complete request is recorded, offered to the handler
// and, if that declines, looked up in the routes. The work runs on the event loop of the fixture's
// thread, so a test must keep that loop running while it waits for an answer.
class HttpsFixture : public QTcpServer
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        // A value of 0 or more is sent as it stands, even if it differs from the body: 100 with a
        // 10-byte body gives the client a download that ends early.
        qint64 contentLength = -1; // -1: the body's size
        bool hang = false;         // accept, read, never answer
    };

    // Takes the default TLS configuration before trust() can change it. If openssl fails, the
    // constructor returns before listen(), so ready() is false; tests should check that first.
    HttpsFixture()
        : m_previous(QSslConfiguration::defaultConfiguration())
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                       "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost",
                       "-keyout", m_dir.filePath("key.pem"), "-out", m_dir.filePath("cert.pem")});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return;
        // value(0) gives a null certificate when none could be read, which ready() reports.
        m_certificate = QSslCertificate::fromPath(m_dir.filePath("cert.pem")).value(0);
        QFile key(m_dir.filePath("key.pem"));
        if (key.open(QIODevice::ReadOnly))
            m_key = QSslKey(&key, QSsl::Ec);
        // Port 0 lets the system pick a free port; url() asks serverPort() for the one chosen.
        listen(QHostAddress::LocalHost, 0);
    }

    ~HttpsFixture() override { QSslConfiguration::setDefaultConfiguration(m_previous); }

    bool ready() const { return isListening() && !m_certificate.isNull() && !m_key.isNull(); }

    void trust()
    {
        // Starts from the saved configuration and not from the current default, so a second call
        // does not add the certificate twice. Call it before the client sets up its connection.
        QSslConfiguration configuration = m_previous;
        configuration.addCaCertificate(m_certificate);
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    QUrl url(const QString &path) const
    {
        // The path is filled in last, so a percent sequence in it, such as "%20", is not taken for
        // a placeholder. It has to begin with a slash.
        return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(serverPort()).arg(path));
    }

    // A request the handler answers (method, path with query, body) goes past the routes.
    using Handler = std::function<std::optional<Response>(const QByteArray &, const QString &, const QByteArray &)>;

    // The key is the whole request target, query included: a route for "/a" does not answer
    // "/a?x=1". Setting the same path again replaces the response.
    void route(const QString &path, const Response &response) { m_routes.insert(path, response); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Request targets in the order they were completed, including those that got a 404 or were
    // left hanging.
    QStringList requests() const { return m_requests; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // The server is the parent, so sockets still open at the end of a test, such as hanging
        // ones, are deleted with it.
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            // A request may arrive in several pieces. The bytes so far are kept in a property of
            // the socket, and each readyRead tries again with the new ones added.
            const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
            socket->setProperty("request", request);
            const qsizetype headEnd = request.indexOf("\r\n\r\n");
            if (headEnd < 0)
                return;
            const QByteArray body = request.mid(headEnd + 4);
            // With "Content-Length: 10" and 4 bytes of body here, this waits for the other 6.
            // Without the header the expected length is 0 and the request is complete.
            if (body.size() < contentLength(request.left(headEnd)))
                return;
            socket->setProperty("request", QByteArray());
            // "GET /m.json HTTP/1.1" splits into three parts, of which the second is the target;
            // value() gives an empty one if the line is too short.
            const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
            const QString path = QString::fromLatin1(requestLine.value(1));
            m_requests << path;
            if (m_handler) {
                if (const std::optional<Response> handled = m_handler(requestLine.value(0), path, body)) {
                    answer(socket, *handled);
                    return;
                }
            }
            answer(socket, m_routes.value(path, Response{404, "not here", {}, -1, false}));
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QSslSocket::sslErrors, socket, [socket] { socket->disconnectFromHost(); });
        socket->startServerEncryption();
    }

private:
    static qint64 contentLength(const QByteArray &head)
    {
        // Splitting at the line feed leaves a carriage return, which trimmed() removes. Header
        // names are compared in lower case because HTTP ignores their case.
        for (const QByteArray &line : head.split('\n')) {
            if (line.trimmed().toLower().startsWith("content-length:"))
                return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        return 0;
    }

    static void answer(QSslSocket *socket, const Response &response)
    {
        // Nothing is written and the socket stays open, so the client runs into its own timeout.
        if (response.hang)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Status\r\nConnection: close\r\n";
        head += "Content-Length: "
            + QByteArray::number(response.contentLength < 0 ? response.body.size() : response.contentLength) + "\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        socket->write(head + "\r\n" + response.body);
        // The socket closes once the written data has gone out, as the "Connection: close" header
        // announces.
        socket->disconnectFromHost();
    }

    QTemporaryDir m_dir;
    QSslConfiguration m_previous;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QHash<QString, Response> m_routes;
    QStringList m_requests;
    Handler m_handler;
};
