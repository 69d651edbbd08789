// The guest server on loopback: its pages and headers through curl, its TLS identity through
// openssl s_client and the files it keeps, and its WebSockets with the limits that keep idle
// or foreign sockets out.
#include "call/callserver.h"
#include "call/selfsignedcertificate.h"
#include "common/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

using namespace kelm;
using call::CallServer;
using call::ServerConfig;

namespace {

// An exitCode of -1 marks a program that crashed instead of exiting.
struct Run
{
    int exitCode = -1;
    QByteArray out;
};

// Runs a program to its end and returns its exit code and standard output; error output is not
// collected. QProcess::waitForFinished() would not do here: it keeps this thread's event loop from
// turning, so the server could not answer the very program being waited for.
Run run(const QString &program, const QStringList &args, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, args);
    if (!input.isEmpty())
        process.write(input);
    // Closing the channel sends end of file once the pending input is written, so a program that
    // reads its standard input does not wait for more.
    process.closeWriteChannel();
    // The server answers on this thread: the event loop turns while the peer runs.
    (void)QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

// Status line and headers of curl -i, lower-cased names; "status" holds the code.
QHash<QByteArray, QByteArray> headersOf(const QByteArray &response)
{
    // Lines are split at the line feed, and trimmed() removes the carriage return left at the end
    // of each value. If a name occurs twice, the last value stays.
    QHash<QByteArray, QByteArray> headers;
    const QList<QByteArray> lines = response.left(response.indexOf("\r\n\r\n")).split('\n');
    if (lines.isEmpty())
        return headers;
    // In "HTTP/1.1 200 OK" the second word is the code. value(1) gives an empty array for a line
    // without one, so a failed curl shows up as a wrong status and not as a crash.
    headers.insert("status", lines.first().split(' ').value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Only the first colon separates; a policy value such as "connect-src 'self' ws: wss:"
        // keeps its own colons.
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0)
            headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    return headers;
}

// -i puts the headers into the output for headersOf(), -k accepts the self-signed certificate, and
// --noproxy keeps a proxy set in the environment away from loopback. The 10 seconds of curl end
// before the 30 of run(), so a server that hangs ends as an empty answer.
Run curl(const QString &url, const QStringList &more = {})
{
    return run(QStringLiteral("curl"), QStringList{"-s", "-i", "-k", "--noproxy", "*", "--max-time", "10"} + more + QStringList{url});
}

// Port 0 lets the system pick a free port, so several servers can run side by side. The real
// number is known only after start(), from port().
ServerConfig plainConfig()
{
    ServerConfig config;
    config.port = 0;
    return config;
}

// No certificate paths are set, so the server makes or reuses its self-signed pair; tests of the
// user's own files fill the paths in afterwards.
ServerConfig tlsConfig()
{
    ServerConfig config = plainConfig();
    config.https = true;
    config.localTls = true;
    return config;
}

// A WebSocket client of the server; TLS errors of the self-signed certificate are accepted.
struct Client
{
    // The handlers are connected before open(), so no TLS error or early message can be missed.
    // They capture this, so a Client has to stay at its address; a collection of clients holds
    // pointers.
    explicit Client(const QUrl &url, const QByteArray &origin = {}, const QByteArray &host = {})
    {
        QObject::connect(&socket, &QWebSocket::sslErrors, &socket, [this] { socket.ignoreSslErrors(); });
        // Text that is not a JSON object is still recorded, as an empty object, so received counts
        // the messages that arrive.
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket,
                         [this](const QString &text) { received.append(QJsonDocument::fromJson(text.toUtf8()).object()); });
        // An empty origin or host leaves the header as QWebSocket sends it. Given values let the
        // test play a browser on another site's page or one that reached the server under a
        // different name.
        QNetworkRequest request(url);
        if (!origin.isEmpty())
            request.setRawHeader("Origin", origin);
        if (!host.isEmpty())
            request.setRawHeader("Host", host);
        socket.open(request);
    }
    // True means that the client's side of the handshake is done. The server may not have counted
    // the guest yet, so tests wait separately for guestConnected or guestCount().
    bool connected() { return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 10000); }
    // This is also true for a socket whose handshake was refused, so tests that care about the
    // reason look at closeCode() as well.
    bool closed(int timeout = 10000)
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, timeout);
    }
    void send(const QJsonObject &message) { socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))); }
    // A guest that sends this no longer counts as idle; the limits on silent sockets stop applying
    // to it.
    void join() { send({{"t", "join"}, {"name", "Ann"}, {"password", "12345678"}}); }

    QWebSocket socket;
    QList<QJsonObject> received;
};

// Call this only after start(), since the port and the scheme come from the running server. The
// path is the last arg(), so percent signs in it are not taken for place markers.
QUrl wsUrl(const CallServer &server, const QString &path = QStringLiteral("/ws"))
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(server.tls() ? "wss" : "ws").arg(server.port()).arg(path));
}

QString pageUrl(const CallServer &server, const QString &path)
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(server.tls() ? "https" : "http").arg(server.port()).arg(path);
}

// The same names the server uses in its folder: tests plant files here before a start and read
// back what the server wrote.
QString selfSignedCertificatePath()
{
    return CallServer::selfSignedFolder() + QStringLiteral("/selfsigned-cert.pem");
}

QString selfSignedKeyPath()
{
    return CallServer::selfSignedFolder() + QStringLiteral("/selfsigned-key.pem");
}

// A certificate and key whose validity ended yesterday, as PEM, made with OpenSSL directly.
std::pair<QByteArray, QByteArray> expiredPair()
{
    // Building the certificate by hand gives control over both dates: valid from ten days ago
    // until one day ago, so it is correct in everything but its age.
    EVP_PKEY *key = EVP_RSA_gen(2048);
    X509 *certificate = X509_new();
    // The version field counts from zero, so 2 means X.509 version 3.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 7);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -10L * 86400);
    X509_gmtime_adj(X509_getm_notAfter(certificate), -86400);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char *>("old"), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate, which makes it
    // self-signed.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    X509_set_pubkey(certificate, key);
    // Signing comes after all the fields are set, because the signature covers them; a later
    // change would make it invalid.
    X509_sign(certificate, key, EVP_sha256());
    BIO *out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, certificate);
    char *data = nullptr;
    long size = BIO_get_mem_data(out, &data);
    // The data pointer belongs to the BIO, so the bytes are copied into the QByteArray before
    // BIO_free() releases them. The key below goes the same way.
    const QByteArray certificatePem(data, size);
    BIO_free(out);
    out = BIO_new(BIO_s_mem());
    // No cipher and no passphrase: the key is written unencrypted, so it can be loaded without
    // asking for a password.
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    size = BIO_get_mem_data(out, &data);
    const QByteArray keyPem(data, size);
    BIO_free(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return {certificatePem, keyPem};
}

// The folder is created first, because init() has removed it. QVERIFY needs a function that
// returns void, and on failure it leaves only this helper, not the test that called it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that is missing or cannot be opened reads as empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CallServerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip in initTestCase() skips the whole class, so the tests below can call both programs
    // without checking again.
    void initTestCase()
    {
        for (const char *tool : {"curl", "openssl"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("curl and openssl are needed");
        }
    }

    // Qt Test calls this before each test and each row, so no certificate pair is carried over
    // from one to the next. Whatever the folder holds is deleted.
    void init() { QDir(CallServer::selfSignedFolder()).removeRecursively(); }

    // Which paths give which content; a page path is exact and case-sensitive.
    void contentByPath_data()
    {
        // content() is static, so these rows need no running server. An empty type means that the
        // path must yield nothing.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("type"); // empty: no content
        const QByteArray html = "text/html; charset=utf-8";
        QTest::addRow("guest page") << "/" << html;
        QTest::addRow("guest page by name") << "/index.html" << html;
        QTest::addRow("camera page") << "/cam" << html;
        QTest::addRow("screen page") << "/screen" << html;
        QTest::addRow("guest script") << "/guest.js" << QByteArray("text/javascript; charset=utf-8");
        QTest::addRow("remote style") << "/remote.css" << QByteArray("text/css; charset=utf-8");
        QTest::addRow("shared script") << "/call.js" << QByteArray("text/javascript; charset=utf-8");
        QTest::addRow("capitals") << "/Cam" << QByteArray();
        QTest::addRow("trailing slash") << "/cam/" << QByteArray();
        // The socket path belongs to the WebSocket upgrade and has no page behind it.
        QTest::addRow("the socket path") << "/ws" << QByteArray();
        // A route written as a regular expression with an unescaped dot would match this path.
        QTest::addRow("a dot is not a wildcard") << "/indexXhtml" << QByteArray();
        QTest::addRow("another face") << "/fonts/otf/NotoSansKR-Light.otf" << QByteArray();
        // The path has the right beginning and the right ending, so a check of those two alone
        // would let the dots climb out of the font folder.
        QTest::addRow("a face out of the font folder") << "/fonts/otf/NotoSansKR-../../call/guest.otf" << QByteArray();
        // The pages live in Qt resources, but a resource path in the request must not reach them.
        QTest::addRow("a resource by its own name") << "/:/call/guest.html" << QByteArray();
    }
    void contentByPath()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, type);
        const std::optional<CallServer::Content> content = CallServer::content(path);
        // The row decides both ways: a type demands content, an empty type demands none.
        QCOMPARE(content.has_value(), !type.isEmpty());
        if (content) {
            QCOMPARE(content->type, type);
            QVERIFY(!content->body.isEmpty());
        }
    }

    void fontStyleSheet()
    {
        const std::optional<CallServer::Content> css = CallServer::content(QStringLiteral("/fonts/noto-sans-kr-5.3.1/noto-sans-kr.css"));
        // The faces are compiled in only in some builds. Without them the style sheet must be
        // absent too, as it would point to fonts that cannot be loaded; this is checked before the
        // skip.
        if (!QFile::exists(QStringLiteral(":/fonts/NotoSansKR-Regular.otf"))) {
            QVERIFY(!css);
            QSKIP("the Noto Sans KR faces are not built here");
        }
        QVERIFY(css);
        const QList<QByteArray> lines = css->body.split('\n');
        // split() also counts an empty piece after a final line feed, so the number fixes the
        // layout of the whole sheet. The second line is the rule for weight 500, which must point
        // to the Medium face.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(1), QByteArray("@font-face{font-family:\"Noto Sans KR\";font-style:normal;font-weight:500;"
                                         "font-display:swap;src:url(/fonts/otf/NotoSansKR-Medium.otf) format(\"opentype\")}"));
        // A path of the form used in the sheet's src entries, so the addresses the sheet hands out
        // have to be served as well.
        const std::optional<CallServer::Content> bold = CallServer::content(QStringLiteral("/fonts/otf/NotoSansKR-Bold.otf"));
        QVERIFY(bold);
        QCOMPARE(bold->type, QByteArray("font/otf"));
    }

    // The application name enters the pages as text: escaped, never as markup.
    void applicationNameEscaped()
    {
        // The name is global to the process and also goes into the certificate's common name. It
        // is put back before the first check, because a failing QVERIFY returns at once and would
        // leave the odd name to later tests.
        const QString before = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("A<b>&\"Z"));
        const std::optional<CallServer::Content> page = CallServer::content(QStringLiteral("/"));
        const std::optional<CallServer::Content> camera = CallServer::content(QStringLiteral("/cam"));
        const std::optional<CallServer::Content> script = CallServer::content(QStringLiteral("/guest.js"));
        QCoreApplication::setApplicationName(before);
        QVERIFY(page && camera && script);
        for (const QByteArray &body : {page->body, camera->body}) {
            // The ampersand has to be escaped first or in a single pass; otherwise "&lt;" would
            // turn into "&amp;lt;". The next check proves that no place marker was left unfilled.
            QVERIFY(body.contains("A&lt;b&gt;&amp;&quot;Z"));
            QVERIFY(!body.contains("{{APP}}"));
            QVERIFY(!body.contains("A<b>"));
        }
    }

    // curl on plain HTTP: the four headers on every page, none on a 404, any method.
    void pageHeaders_data()
    {
        // An empty cache value goes with the statuses other than 200, where pageHeaders() expects
        // none of the four headers.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("curlArgs");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("cache");
        QTest::addRow("guest page") << "/" << QStringList{} << QByteArray("200") << QByteArray("no-store");
        QTest::addRow("POST is answered like GET") << "/" << QStringList{"-X", "POST", "-d", "a=1"} << QByteArray("200")
                                                   << QByteArray("no-store");
        QTest::addRow("screen page") << "/screen" << QStringList{} << QByteArray("200") << QByteArray("no-store");
        // The query is not part of the path, so a link with a password still finds the guest page,
        // and no-store keeps the answer out of caches.
        QTest::addRow("guest link with password") << "/?p=1234567890" << QStringList{} << QByteArray("200")
                                                  << QByteArray("no-store");
        QTest::addRow("unknown") << "/nothing" << QStringList{} << QByteArray("404") << QByteArray();
        QTest::addRow("socket path as a page") << "/ws" << QStringList{} << QByteArray("404") << QByteArray();
        // 17 x 1024 = 17408 bytes are just over the limit of 16384, so the answer is 413 even on a
        // path that exists.
        QTest::addRow("body over 16 KB") << "/" << QStringList{"-X", "POST", "--data-binary", QString(17 * 1024, 'a')}
                                         << QByteArray("413") << QByteArray();
    }
    void pageHeaders()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, curlArgs);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, cache);
        CallServer server;
        QString error;
        QVERIFY2(server.start(plainConfig(), &error), qPrintable(error));
        // Port 0 was asked for; the server has to report the one it really got.
        QVERIFY(server.port() != 0);
        QVERIFY(!server.tls());
        const Run answer = curl(pageUrl(server, path), curlArgs);
        const QHash<QByteArray, QByteArray> headers = headersOf(answer.out);
        QCOMPARE(headers.value("status"), status);
        if (status != "200") {
            for (const char *name : {"content-security-policy", "x-content-type-options", "referrer-policy", "cache-control"})
                QVERIFY2(!headers.contains(name), name);
            return;
        }
        QCOMPARE(headers.value("cache-control"), cache);
        QCOMPARE(headers.value("x-content-type-options"), QByteArray("nosniff"));
        QCOMPARE(headers.value("referrer-policy"), QByteArray("no-referrer"));
        // Beginning and end are compared and the middle is left open. The ws: and wss: sources let
        // the page open its WebSocket, and frame-ancestors 'none' keeps it out of other sites'
        // frames.
        QVERIFY(headers.value("content-security-policy").startsWith("default-src 'self'; connect-src 'self' ws: wss:;"));
        QVERIFY(headers.value("content-security-policy").endsWith("script-src 'self'; frame-ancestors 'none'"));
    }

    // A guest link carries its password in the query: even with the HTTP server's own debug
    // output switched on, no log line names a request's target.
    void requestTargetsNotLogged()
    {
        // A message handler is a plain function pointer, so its lambda cannot capture; the list
        // has to be static and is cleared for that reason.
        static QStringList lines;
        lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qt.httpserver*=true"));
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { lines.append(text); });
        CallServer server;
        const bool started = server.start(plainConfig());
        // One request that is served and one that ends in 404, since the two take different ways
        // through the server and either could log its target.
        const Run page = curl(pageUrl(server, QStringLiteral("/?p=9876543210")));
        const Run missing = curl(pageUrl(server, QStringLiteral("/nothing?p=9876543210")));
        // Handler and filter rules are restored before the first check: a failing QVERIFY returns
        // at once, and later messages would go on landing in the list.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(started);
        QCOMPARE(headersOf(page.out).value("status"), QByteArray("200"));
        QCOMPARE(headersOf(missing.out).value("status"), QByteArray("404"));
        for (const QString &line : lines)
            QVERIFY2(!line.contains(QLatin1String("9876543210")), qPrintable(line));
    }

    // A body far over the cap is cut before the server buffers it.
    void hugeBodyCut()
    {
        CallServer server;
        QVERIFY(server.start(plainConfig()));
        QTcpSocket socket;
        // Waiting without the event loop works here, since the system completes a loopback
        // connection before the server accepts it.
        socket.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(socket.waitForConnected(5000));
        // The head announces 10000000 bytes but only 102400 follow. A server that waited for the
        // whole body would keep the socket open, and the wait below would fail.
        socket.write("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000000\r\n\r\n");
        socket.write(QByteArray(100 * 1024, 'x'));
        QByteArray answer;
        // The answer is collected as it comes, since the server may close right after it. The
        // isOpen() guard avoids reading from a socket that is already closed.
        connect(&socket, &QTcpSocket::readyRead, &socket, [&] { if (socket.isOpen()) answer += socket.readAll(); });
        QVERIFY(QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::UnconnectedState; }, 10000));
        QVERIFY(!answer.contains("200 OK"));
    }

    // The self-signed pair: openssl s_client sees the names and the validity; the key is 0600
    // in a 0700 folder; a second start keeps the pair.
    void selfSignedOverTls()
    {
        CallServer server;
        QString error;
        QVERIFY2(server.start(tlsConfig(), &error), qPrintable(error));
        QVERIFY(server.tls());
        QVERIFY2(server.certificateText().startsWith(QLatin1String("self-signed, SHA-256 ")), qPrintable(server.certificateText()));
        // After the prefix come 23 characters of the fingerprint and the three dots, so the text
        // stays short enough to show.
        QCOMPARE(server.certificateText().size(), QStringLiteral("self-signed, SHA-256 ").size() + 23 + 3);
        QVERIFY(server.certificateText().endsWith(QLatin1String("...")));

        const Run page = curl(pageUrl(server, QStringLiteral("/cam")));
        const QHash<QByteArray, QByteArray> headers = headersOf(page.out);
        QCOMPARE(headers.value("status"), QByteArray("200"));
        QCOMPARE(headers.value("x-content-type-options"), QByteArray("nosniff"));

        // The Q on standard input ends s_client after the handshake. Its output mixes the
        // certificates with other text, and fromData() picks out the PEM blocks.
        const Run handshake = run(QStringLiteral("openssl"),
                                  {"s_client", "-connect", QStringLiteral("127.0.0.1:%1").arg(server.port()), "-servername",
                                   "localhost", "-showcerts"},
                                  "Q\n");
        const QList<QSslCertificate> served = QSslCertificate::fromData(handshake.out, QSsl::Pem);
        QVERIFY2(!served.isEmpty(), handshake.out.constData());
        const QSslCertificate &certificate = served.first();
        QCOMPARE(certificate.subjectInfo(QSslCertificate::CommonName).value(0),
                 QCoreApplication::applicationName() + QStringLiteral(" CONNECT"));
        const auto names = certificate.subjectAlternativeNames();
        QVERIFY(names.values(QSsl::DnsEntry).contains(QStringLiteral("localhost")));
        QVERIFY(names.values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        // The validity begins a day in the past, so a client whose clock runs slow still accepts
        // the certificate. secsTo() gives about -86400, and adding 86400 leaves nearly 0; the 120
        // seconds allow for the time the test takes.
        QVERIFY(qAbs(now.secsTo(certificate.effectiveDate()) + 86400) < 120);
        // 397 days are 34300800 seconds from now.
        QVERIFY(qAbs(now.secsTo(certificate.expiryDate()) - 397LL * 86400) < 120);

        // Qt reports the owner's rights twice, as Owner and as User, so 0600 appears as 0x6600 and
        // the folder's 0700 as 0x7700. The mask 0x7777 also covers group and others, whose bits
        // must be clear.
        QCOMPARE(QFileInfo(selfSignedKeyPath()).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QFileInfo(CallServer::selfSignedFolder()).permissions() & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                     | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(QSslCertificate::fromPath(selfSignedCertificatePath()).value(0), certificate);

        const QString first = server.certificateText();
        // Starting a running server again is allowed and restarts it. The same fingerprint shows
        // that the pair came from the folder and was not made anew, so guests who accepted the
        // certificate are not asked again.
        QVERIFY(server.start(tlsConfig()));
        QCOMPARE(server.certificateText(), first);
    }

    // A pair that has expired, cannot be read, or whose key is not its own is made anew.
    void selfSignedPairRenewed_data()
    {
        QTest::addColumn<QByteArray>("certificate");
        QTest::addColumn<QByteArray>("key");
        // The pairs are made here but written to disk only in the test, because init() empties the
        // folder before each row.
        const auto [oldCertificate, oldKey] = expiredPair();
        QByteArray freshCertificate, freshKey, otherCertificate, otherKey;
        call::createSelfSignedCertificate(QStringLiteral("x"), {}, &freshCertificate, &freshKey, nullptr);
        call::createSelfSignedCertificate(QStringLiteral("y"), {}, &otherCertificate, &otherKey, nullptr);
        QTest::addRow("expired") << oldCertificate << oldKey;
        QTest::addRow("not PEM") << QByteArray("garbage") << QByteArray("garbage");
        QTest::addRow("key missing") << freshCertificate << QByteArray();
        // Both files are valid by themselves; only comparing the key with the certificate reveals
        // the mismatch.
        QTest::addRow("key of another certificate") << freshCertificate << otherKey;
    }
    void selfSignedPairRenewed()
    {
        QFETCH(QByteArray, certificate);
        QFETCH(QByteArray, key);
        writeFile(selfSignedCertificatePath(), certificate);
        if (!key.isEmpty())
            writeFile(selfSignedKeyPath(), key);
        // The old key is made readable for others, so the last check shows that renewal tightens
        // the rights instead of inheriting them. In the row without a key file this call has no
        // effect.
        QFile::setPermissions(selfSignedKeyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        CallServer server;
        QString error;
        QVERIFY2(server.start(tlsConfig(), &error), qPrintable(error));
        const QByteArray renewed = readFile(selfSignedCertificatePath());
        QVERIFY(renewed != certificate);
        QVERIFY(call::keyMatchesCertificate(renewed, readFile(selfSignedKeyPath())));
        // The new certificate runs for 397 days; 390 leaves some slack and still rules out every
        // planted one.
        QVERIFY(QSslCertificate(renewed).expiryDate() > QDateTime::currentDateTimeUtc().addDays(390));
        QCOMPARE(QFileInfo(selfSignedKeyPath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    }

    // The user's own files: a chain is served whole, an EC key is taken, and bad files fail
    // with the server stopped.
    void userCertificate()
    {
        QTemporaryDir folder;
        const QString certificatePath = folder.filePath(QStringLiteral("chain.pem"));
        const QString keyPath = folder.filePath(QStringLiteral("key.pem"));
        // An elliptic-curve key shows that the server is not tied to RSA; -nodes leaves it
        // unencrypted.
        const Run made = run(QStringLiteral("openssl"),
                             {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-subj",
                              "/CN=studio.example", "-days", "2", "-keyout", keyPath, "-out", certificatePath});
        QCOMPARE(made.exitCode, 0);
        QByteArray otherCertificate, otherKey;
        QVERIFY(call::createSelfSignedCertificate(QStringLiteral("intermediate"), {}, &otherCertificate, &otherKey, nullptr));
        // The second certificate did not sign the first. The server is expected to send what the
        // file holds, in its order, without judging the chain. The file is closed before the start
        // so that all of it is on disk.
        QFile chain(certificatePath);
        QVERIFY(chain.open(QIODevice::Append));
        chain.write(otherCertificate);
        chain.close();

        ServerConfig config = tlsConfig();
        config.certificate = certificatePath;
        config.privateKey = keyPath;
        CallServer server;
        QString error;
        QVERIFY2(server.start(config, &error), qPrintable(error));
        // The text lacks the "self-signed" beginning, which marks the server's own pair.
        QVERIFY(server.certificateText().startsWith(QLatin1String("SHA-256 ")));
        const Run handshake = run(QStringLiteral("openssl"),
                                  {"s_client", "-connect", QStringLiteral("127.0.0.1:%1").arg(server.port()), "-showcerts"},
                                  "Q\n");
        const QList<QSslCertificate> served = QSslCertificate::fromData(handshake.out, QSsl::Pem);
        QCOMPARE(served.size(), 2);
        QCOMPARE(served.at(0).subjectInfo(QSslCertificate::CommonName).value(0), QStringLiteral("studio.example"));
        // init() removed the folder, so a key there could only come from this start; with the
        // user's files set, no pair may be made.
        QVERIFY(!QFile::exists(selfSignedKeyPath()));
    }

    void userCertificateRefused_data()
    {
        QTest::addColumn<QByteArray>("certificate"); // empty: no such file
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("error");
        QByteArray certificatePem, keyPem;
        call::createSelfSignedCertificate(QStringLiteral("x"), {}, &certificatePem, &keyPem, nullptr);
        // The %1 stands for the certificate's path, filled in by the test since the folder is
        // temporary. It is the certificate that is named even when the key is the missing file, as
        // in the next row.
        QTest::addRow("no certificate file") << QByteArray() << keyPem << "Cannot read the certificate / key: %1";
        QTest::addRow("no key file") << certificatePem << QByteArray() << "Cannot read the certificate / key: %1";
        QTest::addRow("certificate not PEM") << QByteArray("junk") << keyPem
                                             << "The certificate or its key cannot be read (PEM expected).";
        QTest::addRow("key not PEM") << certificatePem << QByteArray("junk")
                                     << "The certificate or its key cannot be read (PEM expected).";
    }
    void userCertificateRefused()
    {
        QFETCH(QByteArray, certificate);
        QFETCH(QByteArray, key);
        QFETCH(QString, error);
        QTemporaryDir folder;
        ServerConfig config = tlsConfig();
        config.certificate = folder.filePath(QStringLiteral("cert.pem"));
        config.privateKey = folder.filePath(QStringLiteral("key.pem"));
        if (!certificate.isEmpty())
            writeFile(config.certificate, certificate);
        if (!key.isEmpty())
            writeFile(config.privateKey, key);
        CallServer server;
        // The server already runs on plain HTTP, so the failed start below has something to stop.
        // A wrong certificate must not leave the old, unencrypted server going: isRunning() is
        // false and port() is back to 0.
        QVERIFY(server.start(plainConfig()));
        QString why;
        QVERIFY(!server.start(config, &why));
        QCOMPARE(why, error.contains(QLatin1String("%1")) ? error.arg(config.certificate) : error);
        QVERIFY(!server.isRunning());
        QCOMPARE(server.port(), quint16(0));
    }

    void portInUse()
    {
        CallServer first;
        QVERIFY(first.start(plainConfig()));
        ServerConfig config = plainConfig();
        // The first server stays alive to the end of the test and keeps the port taken. The error
        // text may come from the system, so only its presence is checked.
        config.port = first.port();
        CallServer second;
        QString error;
        QVERIFY(!second.start(config, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!second.isRunning());
    }

    // Messages both ways, numbering that survives a restart, drop and disconnection.
    void guestsOverTls()
    {
        CallServer server;
        QVERIFY(server.start(tlsConfig()));
        QSignalSpy connected(&server, &CallServer::guestConnected);
        QSignalSpy messages(&server, &CallServer::guestMessage);
        QSignalSpy disconnected(&server, &CallServer::guestDisconnected);
        // The Origin has to match the server's scheme, address and port, as a browser would send
        // it from the guest page.
        Client ann(wsUrl(server), QStringLiteral("https://127.0.0.1:%1").arg(server.port()).toLatin1());
        QVERIFY(ann.connected());
        // wait() returns false if the signal came before it was called, which is possible because
        // connected() turns the event loop; the size covers that case.
        QVERIFY(connected.wait(5000) || connected.size() == 1);
        const int guest = connected.at(0).at(0).toInt();
        QCOMPARE(guest, 1);
        QCOMPARE(server.guestAddress(guest), QHostAddress(QHostAddress::LocalHost));
        // Neither text is a JSON object; both are dropped without a signal and without closing the
        // socket. Messages keep their order, so once the join has arrived these two have been
        // handled, and the count of 1 proves it.
        ann.socket.sendTextMessage(QStringLiteral("not json"));
        ann.socket.sendTextMessage(QStringLiteral("[1,2]"));
        ann.join();
        QVERIFY(QTest::qWaitFor([&messages] { return messages.size() == 1; }, 5000));
        QCOMPARE(messages.at(0).at(1).toJsonObject().value("password").toString(), QStringLiteral("12345678"));
        server.send(guest, {{"t", "joined"}, {"app", "A"}});
        // There is no guest 99. The message must vanish and not reach Ann, who gets exactly one.
        server.send(99, {{"t", "joined"}});
        QVERIFY(QTest::qWaitFor([&ann] { return ann.received.size() == 1; }, 5000));
        QCOMPARE(ann.received.at(0).value("t").toString(), QStringLiteral("joined"));
        // Signalling traffic far over a request's size keeps the socket open.
        const QJsonObject offer{{"t", "sdp"}, {"sid", 1}, {"sdp", QJsonObject{{"type", "answer"}, {"sdp", QString(20000, 'v')}}}};
        for (int i = 0; i < 5; ++i)
            ann.send(offer);
        QVERIFY(QTest::qWaitFor([&messages] { return messages.size() == 6; }, 5000));
        // The farewell is sent before the close, so Ann still receives it. The signal comes during
        // the call itself, since its count is checked without waiting.
        server.drop(guest, {{"t", "ended"}});
        QCOMPARE(disconnected.size(), 1);
        QVERIFY(ann.closed());
        QCOMPARE(ann.received.last().value("t").toString(), QStringLiteral("ended"));
        QCOMPARE(ann.socket.closeCode(), QWebSocketProtocol::CloseCodeNormal);
        // A number no longer in use gives the default, null address.
        QCOMPARE(server.guestAddress(guest), QHostAddress());

        // Numbers go on after a restart; a stop drops sockets without a signal.
        QVERIFY(server.start(tlsConfig()));
        Client ben(wsUrl(server));
        QVERIFY(ben.connected());
        QVERIFY(QTest::qWaitFor([&connected] { return connected.size() == 2; }, 5000));
        QCOMPARE(connected.at(1).at(0).toInt(), 2);
        // The count of disconnections stays at 1 from Ann: whoever stops the server gets no signal
        // for each guest and has to clear its own list.
        server.stop();
        QVERIFY(ben.closed());
        QCOMPARE(disconnected.size(), 1);
        QCOMPARE(server.guestCount(), 0);
    }

    // WebSockets refused after the upgrade: another site's page, a foreign Host, other paths.
    void socketsRefused_data()
    {
        // A close code of 0 means accepted, and 1008 is a policy violation. With -1 the socket
        // must close without becoming a guest, but its code is not checked.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("origin"); // "own" is this server's
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("closeCode"); // 0: accepted
        QTest::addRow("own origin") << "/ws" << QByteArray("own") << QByteArray() << 0;
        QTest::addRow("no origin") << "/ws" << QByteArray() << QByteArray() << 0;
        QTest::addRow("foreign origin") << "/ws" << QByteArray("https://evil.example") << QByteArray() << 1008;
        // Scheme, host and port together make an origin, so the same address on another port is a
        // foreign site; so is the plain scheme in the next row.
        QTest::addRow("own host, other port") << "/ws" << QByteArray("https://127.0.0.1:1") << QByteArray() << 1008;
        QTest::addRow("own host, plain scheme") << "/ws" << QByteArray("http-own") << QByteArray() << 1008;
        // Origin and Host agree with each other here, so comparing only these two would let the
        // page in. The name itself has to be refused, as it is not one of the server's own.
        QTest::addRow("rebound name") << "/ws" << QByteArray("https://rebound.example") << QByteArray("rebound.example") << 1008;
        QTest::addRow("trailing slash") << "/ws/" << QByteArray() << QByteArray() << -1;
        QTest::addRow("capitals") << "/WS" << QByteArray() << QByteArray() << -1;
        QTest::addRow("a page path") << "/cam" << QByteArray() << QByteArray() << -1;
    }
    void socketsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, origin);
        QFETCH(QByteArray, host);
        QFETCH(int, closeCode);
        CallServer server;
        QVERIFY(server.start(tlsConfig()));
        QSignalSpy connected(&server, &CallServer::guestConnected);
        // The port is unknown while the table is built, so the rows hold the words "own" and
        // "http-own", which are replaced here.
        const QByteArray own = QStringLiteral("127.0.0.1:%1").arg(server.port()).toLatin1();
        if (origin == "own")
            origin = "https://" + own;
        else if (origin == "http-own")
            origin = "http://" + own;
        Client client(wsUrl(server, path), origin, host);
        if (closeCode == 0) {
            QVERIFY(client.connected());
            QVERIFY(QTest::qWaitFor([&connected] { return connected.size() == 1; }, 5000));
            return;
        }
        QVERIFY(client.closed());
        QCOMPARE(connected.size(), 0);
        if (closeCode > 0)
            QCOMPARE(int(client.socket.closeCode()), closeCode);
    }

    // 32 places: the 33rd socket hears 1001 "busy". One address holds at most four sockets
    // that have not joined; a join frees the place.
    void placesAndIdleSockets()
    {
        CallServer server;
        QVERIFY(server.start(plainConfig()));
        QSignalSpy messages(&server, &CallServer::guestMessage);
        std::vector<std::unique_ptr<Client>> clients;
        // Adds a client and waits until the server has counted it. The count is read before the
        // event loop turns, so the new socket cannot be in it yet. With join, it also waits for
        // the message, so the server has freed the idle place before the next client comes.
        const auto add = [&](bool join) {
            clients.push_back(std::make_unique<Client>(wsUrl(server)));
            const int count = server.guestCount();
            if (!clients.back()->connected() || !QTest::qWaitFor([&] { return server.guestCount() == count + 1; }, 5000))
                return false;
            if (!join)
                return true;
            const qsizetype before = messages.size();
            clients.back()->join();
            return QTest::qWaitFor([&] { return messages.size() == before + 1; }, 5000);
        };
        // The first three stay idle and 29 join. Each newcomer is briefly the fourth idle socket,
        // which still fits, so the limit for idle ones does not interfere while all 32 places fill
        // up.
        for (int i = 0; i < 32; ++i)
            QVERIFY(add(i >= 3));
        Client latecomer(wsUrl(server));
        QVERIFY(latecomer.closed());
        QCOMPARE(latecomer.socket.closeCode(), QWebSocketProtocol::CloseCodeGoingAway);
        QCOMPARE(latecomer.socket.closeReason(), QStringLiteral("busy"));
        QCOMPARE(server.guestCount(), 32);

        // Three idle and one joined are left; a fourth idle one fits, a fifth does not until
        // one of them joins.
        clients.resize(4);
        QVERIFY(QTest::qWaitFor([&server] { return server.guestCount() == 4; }, 5000));
        QVERIFY(add(false));
        // Only five of 32 places are taken, so this refusal comes from the limit of four idle
        // sockets for one address, not from the number of places.
        Client fifthIdle(wsUrl(server));
        QVERIFY(fifthIdle.closed());
        QCOMPARE(fifthIdle.socket.closeReason(), QStringLiteral("busy"));
        const qsizetype before = messages.size();
        // The last client is the fourth idle one. Its join brings the idle count down to three, so
        // another fits: 4 + 1 + 1 = 6 guests.
        clients.back()->join();
        QVERIFY(QTest::qWaitFor([&] { return messages.size() == before + 1; }, 5000));
        QVERIFY(add(false));
        QCOMPARE(server.guestCount(), 6);
    }

    // The time limits, lowered: a socket without a join, a silent TLS client, a slow request head
    // and the connection cap.
    void timeLimits()
    {
        // The limits are set before start(), so they hold from the first connection.
        CallServer server;
        call::ServerLimits limits;
        limits.joinTimeout = std::chrono::milliseconds(300);
        limits.handshakeTimeout = std::chrono::milliseconds(300);
        limits.requestTimeout = std::chrono::milliseconds(300);
        limits.maxConnections = 2;
        server.setLimits(limits);
        QVERIFY(server.start(tlsConfig()));
        QSignalSpy disconnected(&server, &CallServer::guestDisconnected);
        // These two sockets use up both connections. The one that sends no join is cut after 300
        // ms with code 1008, and because it had been a guest, guestDisconnected is emitted.
        Client idle(wsUrl(server));
        Client joined(wsUrl(server));
        QVERIFY(idle.connected() && joined.connected());
        joined.join();
        QVERIFY(idle.closed(3000));
        QCOMPARE(idle.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        QCOMPARE(disconnected.size(), 1);
        // 500 ms is well past the 300 ms limit, so the joined socket has shown that the limit no
        // longer applies to it.
        QTest::qWait(500);
        QCOMPARE(joined.socket.state(), QAbstractSocket::ConnectedState);

        // One connection of two is left: a silent client takes it and is cut; while it is there
        // the next one is refused at once.
        QTcpSocket silent;
        silent.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(silent.waitForConnected(5000));
        // The server has to accept the silent client before the next one connects. 50 ms is enough
        // for that and short of the 300 ms after which the silent client would give up its place.
        QTest::qWait(50);
        QTcpSocket refused;
        refused.connectToHost(QHostAddress::LocalHost, server.port());
        QVERIFY(QTest::qWaitFor([&refused] { return refused.state() == QAbstractSocket::UnconnectedState; }, 3000));
        // The silent client never begins its TLS handshake, so the handshake limit ends it.
        QVERIFY(QTest::qWaitFor([&silent] { return silent.state() == QAbstractSocket::UnconnectedState; }, 3000));
    }

    // The time a socket may stay without a join, as the server is built.
    void idleSocketClosedAfterTenSeconds()
    {
        // No limits are set, so the built-in ones apply. Still open after 8 seconds and closed at
        // most 4 later puts the limit between 8 and 12; the test really takes that long.
        CallServer server;
        QVERIFY(server.start(plainConfig()));
        Client idle(wsUrl(server));
        QVERIFY(idle.connected());
        QTest::qWait(8000);
        QCOMPARE(idle.socket.state(), QAbstractSocket::ConnectedState);
        QVERIFY(idle.closed(4000));
        QCOMPARE(idle.socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    }
};

// As the class is declared in this .cpp file, its moc output is included right after this line.
VASK_TEST_CLASS(CallServerTest)
#include "tst_callserver.moc"
