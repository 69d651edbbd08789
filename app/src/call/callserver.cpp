/*
 * Serves the call's pages over HTTP or HTTPS and turns WebSockets on "/ws" into numbered guests
 * whose messages leave as signals. A TCP connection first passes CallListener, which applies the
 * connection cap and finishes TLS, then a ConnectionWatch that bounds its time and bytes, and only
 * then reaches the HTTP server. That server answers with embedded resources or leaves an upgrade
 * to become a WebSocket, which acceptGuest judges and enters in m_guests. From there a guest is
 * known by its number alone, and taking its entry out of m_guests is what ends it. start() begins
 * with stop(), so one object can be started again with another configuration.
 */
#include "call/callserver.h"

#include "call/callmessages.h"
#include "call/callprotocol.h"
#include "call/serveridentity.h"
#include "core/inputcallsettings.h"

#include <QAbstractHttpServer>
#include <QCoreApplication>
#include <QFile>
#include <QHostInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLoggingCategory>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTimer>
#include <QWebSocket>

namespace kelm::call {

// Open TCP connections of one server object, pages and WebSockets together. Shared with the
// watches of the sockets, which may outlive a listener that is being torn down.
struct ServerConnections
{
    // Changed only by ConnectionWatch, up in its constructor and down in its destructor, so it
    // also counts connections still in their TLS handshake.
    int open = 0;
    // A copy that start() takes of the server's limits; the socket watches read this one, not the
    // server's own.
    ServerLimits limits;
};

namespace {

const QByteArray kHtmlType = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray kCssType = QByteArrayLiteral("text/css; charset=utf-8");
const QByteArray kScriptType = QByteArrayLiteral("text/javascript; charset=utf-8");
// Scripts load from the page's own origin only, so an inline script added to a page will not run,
// while inline styles will. No other page can frame these.
const QByteArray kContentSecurityPolicy = QByteArrayLiteral(
    "default-src 'self'; connect-src 'self' ws: wss:; img-src 'self' data: blob:; media-src 'self' blob: mediastream:; "
    "style-src 'self' 'unsafe-inline'; script-src 'self'; frame-ancestors 'none'");
const QString kFontRoot = QStringLiteral("/fonts/otf/");

struct Page
{
    const char *path;
    const char *resource;
    // A reference, so the table shares the type constants above. The temporary given for the icon
    // is bound inside the braces and therefore lives as long as the table.
    const QByteArray &type;
};

// Paths are compared whole and case-sensitively by CallServer::content(), so a resource without a
// row here is not reachable. "/cam" and "/screen" give the same page.
const Page kPages[] = {
    {"/", ":/call/guest.html", kHtmlType},
    {"/index.html", ":/call/guest.html", kHtmlType},
    {"/guest.js", ":/call/guest.js", kScriptType},
    {"/guest.css", ":/call/guest.css", kCssType},
    {"/icon.svg", ":/call/icon.svg", QByteArrayLiteral("image/svg+xml")},
    {"/call.js", ":/call/call.js", kScriptType}, // what both pages' scripts share
    {"/cam", ":/call/remote.html", kHtmlType},
    {"/screen", ":/call/remote.html", kHtmlType},
    {"/remote.js", ":/call/remote.js", kScriptType},
    {"/remote.css", ":/call/remote.css", kCssType},
};

// Qt's HTTP server writes every request, its target with it, to "qt.httpserver" at debug
// level; a guest link carries its password in the query, so that level stays off.
QLoggingCategory::CategoryFilter previousLogFilter = nullptr;

// Runs for each logging category. The earlier filter goes first, so that it cannot switch the
// debug level back on after this one has switched it off.
void keepRequestsOutOfTheLog(QLoggingCategory *category)
{
    // Still null while installFilter() applies this function to the categories that exist already,
    // because the earlier filter is only returned afterwards.
    if (previousLogFilter)
        previousLogFilter(category);
    if (qstrcmp(category->categoryName(), "qt.httpserver") == 0)
        category->setEnabled(QtDebugMsg, false);
}

void installLogFilterOnce()
{
    // The static makes this happen once per process, however many servers are created. A second
    // installation would return this very filter as the previous one, and it would then call
    // itself without end.
    static const bool installed = [] {
        previousLogFilter = QLoggingCategory::installFilter(keepRequestsOutOfTheLog);
        return true;
    }();
    Q_UNUSED(installed);
}

// A request head is complete at its blank line; HTTP/1.1 parsers also take a bare LF.
qsizetype headEnd(const QByteArray &bytes)
{
    // Returns the offset just past the blank line, or -1 while there is none. In "GET /
    // HTTP/1.1\r\n\r\n" the CRLF pair is found at 14, so the head ends at 18.
    const qsizetype crlf = bytes.indexOf("\r\n\r\n");
    const qsizetype lf = bytes.indexOf("\n\n");
    if (crlf < 0)
        return lf < 0 ? -1 : lf + 2;
    // With both forms present the earlier one ends the head; a later one belongs to the body.
    return lf < 0 || crlf + 4 <= lf + 2 ? crlf + 4 : lf + 2;
}

bool isUpgradeHead(const QByteArray &head)
{
    // Splitting at LF serves both line endings, since trimmed() removes a CR that is left. The
    // request line normally has no colon and is passed over, and the first Upgrade header decides.
    for (const QByteArray &line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare("upgrade", Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed().compare("websocket", Qt::CaseInsensitive) == 0;
    }
    return false;
}

// Holds a connection's place for as long as its socket lives, and ends a connection whose TLS
// handshake, request head or request takes too long or too many bytes. A child of the socket;
// its slot sees each chunk before the HTTP server reads it. Once the HTTP server hands the
// socket to a WebSocket it cuts this watch's reading, and the WebSocket keeps its own limits.
class ConnectionWatch : public QObject
{
public:
    ConnectionWatch(QTcpSocket *socket, std::shared_ptr<ServerConnections> connections, bool handshake)
        : QObject(socket), m_socket(socket), m_connections(std::move(connections))
    {
        // Constructed only after the listener has compared the count with the cap, so refused
        // sockets never enter it.
        ++m_connections->open;
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &ConnectionWatch::onTimeout);
        // Connected before the listener hands the socket over. Slots run in the order of
        // connection, which is why this one sees the bytes ahead of the HTTP server. The handle is
        // kept because its state later tells whether the socket still carries plain requests.
        m_reading = connect(socket, &QTcpSocket::readyRead, this, &ConnectionWatch::onReadyRead);
        connect(socket, &QTcpSocket::bytesWritten, this, &ConnectionWatch::onBytesWritten);
        const ServerLimits &limits = m_connections->limits;
        m_timer.start(handshake ? limits.handshakeTimeout : limits.requestTimeout);
    }
    ~ConnectionWatch() override { --m_connections->open; }

    // Gives the first request its full time, however long the handshake took.
    void handshakeDone() { m_timer.start(m_connections->limits.requestTimeout); }

private:
    void onReadyRead()
    {
        const ServerLimits &limits = m_connections->limits;
        const qint64 available = m_socket->bytesAvailable();
        m_received += available;
        // One budget for head and body together, counted since the last answer was fully written.
        // The body's own limit is checked again in handleRequest(), which can still answer with a
        // status; here the connection is simply cut.
        if (m_received > limits.maxHeadBytes + limits.maxBodyBytes) {
            m_socket->abort();
            return;
        }
        if (m_headDone || !m_socket->isOpen())
            return;
        // Peeking leaves the bytes for the HTTP server. The four extra bytes make room for the
        // blank line after a head of exactly the permitted length.
        m_head = m_socket->peek(std::min<qint64>(available, limits.maxHeadBytes + 4));
        const qsizetype end = headEnd(m_head);
        if (end < 0) {
            // More bytes than a head may have and still no blank line: waiting for the rest would
            // only fill memory.
            if (m_head.size() > limits.maxHeadBytes)
                m_socket->abort();
            return;
        }
        m_headDone = true;
        // A WebSocket's frames are no request bodies: its server keeps its own limits.
        if (isUpgradeHead(m_head.left(end))) {
            disconnect(m_reading);
            m_timer.stop();
        }
    }

    // The HTTP server writes each answer whole while it handles the request.
    void onBytesWritten()
    {
        // The signal may come several times for one answer; only an empty write buffer means that
        // the answer is out.
        if (m_socket->bytesToWrite() > 0)
            return;
        // A kept-alive connection starts its next request with a fresh byte budget and a fresh
        // timer. The same timer therefore also ends a connection that stays idle after an answer.
        m_received = 0;
        m_headDone = false;
        m_head.clear();
        m_timer.start(m_connections->limits.requestTimeout);
    }

    void onTimeout()
    {
        // The answer to an upgrade restarts the timer through onBytesWritten(). By then the
        // reading connection is cut and m_reading tests false, so a running WebSocket is not
        // aborted here.
        if (m_reading && m_socket->isOpen())
            m_socket->abort();
    }

    QTcpSocket *m_socket;
    std::shared_ptr<ServerConnections> m_connections;
    QTimer m_timer;
    QMetaObject::Connection m_reading;
    QByteArray m_head;
    qint64 m_received = 0;
    bool m_headDone = false;
};

// Admits connections against the cap before the HTTP server sees them, and hands over a TLS
// connection only once its handshake is done: the 6.4 server has neither limit of its own.
class CallListener : public QTcpServer
{
public:
    CallListener(std::shared_ptr<ServerConnections> connections, std::optional<QSslConfiguration> tls)
        : m_connections(std::move(connections)), m_tls(std::move(tls))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Plain and TLS sockets share the steps up to the watch; the static_cast further down
        // relies on this choice.
        QTcpSocket *socket = m_tls ? new QSslSocket(this) : new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // With a cap of 2 and two sockets open, the third is aborted and the count stays at 2. The
        // place is free again once a watched socket is destroyed, not when it merely disconnects.
        if (m_connections->open >= m_connections->limits.maxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        auto *watch = new ConnectionWatch(socket, m_connections, m_tls.has_value());
        if (!m_tls) {
            addPendingConnection(socket);
            return;
        }
        auto *ssl = static_cast<QSslSocket *>(socket);
        ssl->setSslConfiguration(*m_tls);
        connect(ssl, &QSslSocket::encrypted, this, [this, ssl, watch] {
            // Removes the failure handlers below along with this one. Left in place, they would
            // abort and delete a socket that the HTTP server already uses when its peer
            // disconnects.
            disconnect(ssl, nullptr, this, nullptr);
            watch->handshakeDone();
            addPendingConnection(ssl);
        });
        const auto give_up = [this, ssl] {
            // Must come before abort(), which itself emits disconnected() and would enter this
            // handler again.
            disconnect(ssl, nullptr, this, nullptr);
            ssl->abort();
            ssl->deleteLater();
        };
        connect(ssl, &QSslSocket::errorOccurred, this, give_up);
        connect(ssl, &QAbstractSocket::disconnected, this, give_up);
        ssl->startServerEncryption();
    }

private:
    std::shared_ptr<ServerConnections> m_connections;
    std::optional<QSslConfiguration> m_tls;
};

QHttpServerResponse pageResponse(const QString &path)
{
    const std::optional<CallServer::Content> content = CallServer::content(path);
    if (!content)
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    QHttpServerResponse response(content->type, content->body);
    // Fonts may be cached for a week (604800 seconds). The rest is fetched anew each time, so a
    // browser does not keep pages or scripts of an earlier run.
    response.setHeader("Cache-Control", path.startsWith(QLatin1String("/fonts/")) ? "max-age=604800" : "no-store");
    response.setHeader("X-Content-Type-Options", "nosniff");
    // The page's address can carry the password in its query; this keeps the browser from passing
    // it on as a referrer.
    response.setHeader("Referrer-Policy", "no-referrer");
    response.setHeader("Content-Security-Policy", kContentSecurityPolicy);
    return response;
}

bool isWebSocketUpgrade(const QHttpServerRequest &request)
{
    return request.value(QByteArrayLiteral("upgrade")).compare(QByteArrayLiteral("websocket"), Qt::CaseInsensitive) == 0;
}

// The Host header of a WebSocket must name this machine, so that a page of a name that a
// foreign resolver points here is still refused.
bool isOwnHost(const QString &authority)
{
    // Cuts the port off: "localhost:8080" becomes "localhost" and "[::1]:8080" becomes "::1". The
    // brackets are handled first because an IPv6 address has colons of its own.
    QString host = authority.trimmed();
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        host = host.mid(1, close - 1);
    } else if (const qsizetype colon = host.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        host = host.left(colon);
    }
    if (host.isEmpty())
        return false;
    // A literal address passes without being compared to the machine's own, since no resolver
    // takes part in reaching it.
    if (!QHostAddress(host).isNull())
        return true;
    host = host.toLower();
    // A fully qualified name may end in a dot: "localhost." counts as "localhost".
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const QString own = QHostInfo::localHostName().toLower();
    return host == QLatin1String("localhost") || (!own.isEmpty() && (host == own || host == own + QStringLiteral(".local")));
}

void closeAndForget(QWebSocket *socket, QWebSocketProtocol::CloseCode code, const QString &reason)
{
    // The socket is its own receiver here, so this connection survives when a caller cuts the
    // socket's links to the server.
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    socket->close(code, reason);
    // A peer that never answers the close is cut.
    QTimer::singleShot(3000, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
}

} // namespace

// Routes requests without Qt's router: a path is looked up directly in CallServer::content(). The
// signal connected in the constructor carries finished WebSocket upgrades to the owner.
class CallHttpServer : public QAbstractHttpServer
{
public:
    explicit CallHttpServer(CallServer &owner) : m_owner(owner)
    {
        connect(this, &QAbstractHttpServer::newWebSocketConnection, &owner, &CallServer::acceptGuests);
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        const QString path = request.url().path(QUrl::FullyDecoded);
        // An upgrade on "/ws" is left unanswered for the server to take over.
        if (path == QLatin1String("/ws") && isWebSocketUpgrade(request))
            return true;
        // Made only after the upgrade case has returned, because that socket is not to be answered
        // from here.
        QHttpServerResponder responder = makeResponder(request, socket);
        if (request.body().size() > m_owner.m_limits.maxBodyBytes) {
            responder.write(QHttpServerResponder::StatusCode::PayloadTooLarge);
            return true;
        }
        pageResponse(path).write(std::move(responder));
        return true;
    }

    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    CallServer &m_owner;
};

CallServer::CallServer(QObject *parent)
    : QObject(parent), m_connections(std::make_shared<ServerConnections>())
{
    installLogFilterOnce();
}

CallServer::~CallServer()
{
    stop();
}

QString CallServer::selfSignedFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/call");
}

// Finds the bytes and type for a path, or nothing, which pageResponse() turns into a 404. It uses
// no server state, so it works without a running server.
std::optional<CallServer::Content> CallServer::content(const QString &path)
{
    if (path == QLatin1String("/fonts/noto-sans-kr-5.3.1/noto-sans-kr.css")) {
        if (!QFile::exists(QStringLiteral(":/fonts/NotoSansKR-Regular.otf")))
            return std::nullopt;
        QByteArray css;
        // Each entry is weight and file suffix: "400:Regular" gives a face of weight 400 whose
        // source ends in "-Regular.otf", a path that the next branch serves.
        for (const char *face : {"400:Regular", "500:Medium", "700:Bold"}) {
            const QList<QByteArray> parts = QByteArray(face).split(':');
            css += "@font-face{font-family:\"Noto Sans KR\";font-style:normal;font-weight:" + parts.at(0)
                + ";font-display:swap;src:url(/fonts/otf/NotoSansKR-" + parts.at(1) + ".otf) format(\"opentype\")}\n";
        }
        return Content{css, kCssType};
    }
    if (path.startsWith(kFontRoot + QStringLiteral("NotoSansKR-")) && path.endsWith(QLatin1String(".otf"))) {
        const QString name = path.mid(kFontRoot.size());
        // Only these three exact names reach the resource path, so nothing else from the request
        // becomes part of a file name.
        if (name != QLatin1String("NotoSansKR-Regular.otf") && name != QLatin1String("NotoSansKR-Medium.otf")
            && name != QLatin1String("NotoSansKR-Bold.otf"))
            return std::nullopt;
        QFile font(QStringLiteral(":/fonts/") + name);
        if (!font.open(QIODevice::ReadOnly))
            return std::nullopt;
        return Content{font.readAll(), QByteArrayLiteral("font/otf")};
    }
    for (const Page &page : kPages) {
        if (path != QLatin1String(page.path))
            continue;
        QFile file(QLatin1String(page.resource));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QByteArray body = file.readAll();
        // Only HTML has the placeholder filled in. The name is escaped first, as it lands in
        // markup.
        if (page.type.startsWith("text/html"))
            body.replace("{{APP}}", QCoreApplication::applicationName().toHtmlEscaped().toUtf8());
        return Content{body, page.type};
    }
    return std::nullopt;
}

bool CallServer::start(const ServerConfig &config, QString *error)
{
    stop();
    m_config = config;
    m_certificateText.clear();
    m_tls = config.usesTls();
    // Every failure after this point goes through here, so a failed start leaves no listener and
    // port 0, as after stop(). The caller may pass a null error.
    const auto fail = [this, error](const QString &why) {
        stop();
        if (error)
            *error = why;
        return false;
    };
    std::optional<QSslConfiguration> tls;
    if (m_tls) {
        ServerIdentity identity;
        QString why;
        // TLS without a certificate in the configuration means a self-signed one. It is requested
        // for the loopback names and, if there is one, the LAN address, which are the hosts guests
        // open.
        const bool selfSigned = config.certificate.isEmpty();
        if (selfSigned) {
            QStringList hosts{QStringLiteral("localhost"), QStringLiteral("127.0.0.1")};
            if (const QString lan = lanAddress(); !lan.isEmpty())
                hosts.append(lan);
            if (!selfSignedIdentity(selfSignedFolder(), serviceBrandName(), hosts, &identity, &why))
                return fail(why);
        } else if (!readServerIdentity(config.certificate, config.privateKey, &identity, &why)) {
            return fail(why);
        }
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setLocalCertificateChain(identity.chain);
        ssl.setPrivateKey(identity.key);
        ssl.setPeerVerifyMode(QSslSocket::VerifyNone); // browsers present no client certificate
        tls = ssl;
        m_certificateText = (selfSigned ? QStringLiteral("self-signed, ") : QString())
            + fingerprintText(identity.chain.first());
    }
    // Must precede listen(), as the listener reads the cap from here. The object itself is kept
    // across restarts, so sockets that still await deletion go on counting.
    m_connections->limits = m_limits;
    m_http = std::make_unique<CallHttpServer>(*this);
    auto *listener = new CallListener(m_connections, tls);
    listener->setMaxPendingConnections(32);
    // Any listens on IPv4 and IPv6 together, while LocalHost is the IPv4 loopback only.
    const QHostAddress address(config.lan ? QHostAddress::Any : QHostAddress::LocalHost);
    if (!listener->listen(address, config.port)) {
        const QString why = listener->errorString();
        // Nothing owns the listener until bind(), so it has to be deleted by hand on this path.
        delete listener;
        return fail(why);
    }
    m_http->bind(listener); // 6.4 binds a listening server without fail
    m_listener = listener;
    // Read back instead of copied from the configuration: with port 0 the system picks a free one.
    m_port = listener->serverPort();
    return true;
}

void CallServer::stop()
{
    // Emptied before any socket is touched, so a slot that runs during the teardown finds no
    // guests. stop() emits no guestDisconnected(); its caller has to forget the guests itself.
    const QHash<int, Guest> guests = std::exchange(m_guests, {});
    for (const Guest &guest : guests) {
        if (!guest.socket)
            continue;
        disconnect(guest.socket, nullptr, this, nullptr);
        guest.socket->abort();
        guest.socket->deleteLater();
    }
    // Sockets being closed after a refusal or a drop go as well.
    for (QWebSocket *socket : findChildren<QWebSocket *>(QString(), Qt::FindDirectChildrenOnly)) {
        socket->abort();
        socket->deleteLater();
    }
    if (m_listener)
        m_listener->close();
    m_http.reset(); // the listener and its connections with it
    m_port = 0;
}

void CallServer::send(int guest, const QJsonObject &message)
{
    const auto found = m_guests.constFind(guest);
    if (found == m_guests.constEnd() || !found->socket)
        return;
    found->socket->sendTextMessage(QString::fromUtf8(messageText(message)));
}

void CallServer::drop(int guest, const QJsonObject &lastMessage)
{
    // Taken out first, so the guest counts as gone for whatever runs below. An unknown number, or
    // a second drop, ends at the next check without a signal.
    const Guest dropped = m_guests.take(guest);
    if (!dropped.socket)
        return;
    if (!lastMessage.isEmpty())
        dropped.socket->sendTextMessage(QString::fromUtf8(messageText(lastMessage)));
    // The last message is queued before the close. With the links cut, nothing more from this peer
    // reaches onText(), and the signal below is the only one for this guest.
    disconnect(dropped.socket, nullptr, this, nullptr);
    closeAndForget(dropped.socket, QWebSocketProtocol::CloseCodeNormal, QString());
    emit guestDisconnected(guest);
}

QHostAddress CallServer::guestAddress(int guest) const
{
    const auto found = m_guests.constFind(guest);
    return found == m_guests.constEnd() || !found->socket ? QHostAddress() : found->peer;
}

// The address must be in the form that acceptGuest() stores, with mapped IPv4 reduced to IPv4, or
// nothing will match.
int CallServer::unjoinedFrom(const QHostAddress &peer) const
{
    int count = 0;
    for (const Guest &guest : m_guests)
        count += !guest.joined && guest.peer == peer ? 1 : 0;
    return count;
}

bool CallServer::admitsOrigin(const QWebSocket &socket) const
{
    const QNetworkRequest &upgrade = socket.request();
    const QString host = QString::fromLatin1(upgrade.rawHeader("Host")).trimmed();
    if (!isOwnHost(host))
        return false;
    const QByteArray origin = upgrade.rawHeader("Origin").trimmed();
    if (origin.isEmpty())
        return true; // not a browser: another switcher, a test client
    const QUrl url(QString::fromLatin1(origin));
    // The page must have come over the same kind of connection as this server offers. An origin of
    // "null" has no scheme and is refused here.
    if (url.scheme() != (m_tls ? QLatin1String("https") : QLatin1String("http")) || url.host().isEmpty())
        return false;
    // Rebuilds the origin in the form of a Host header. An https origin on localhost port 8443
    // becomes "localhost:8443"; without an explicit port nothing is added, just as browsers leave
    // a default port out of Host. QUrl gives IPv6 hosts without brackets, so they are put back.
    QString authority = url.host(QUrl::FullyEncoded);
    if (authority.contains(QLatin1Char(':')))
        authority = QLatin1Char('[') + authority + QLatin1Char(']');
    if (url.port() >= 0)
        authority += QLatin1Char(':') + QString::number(url.port());
    return authority.compare(host, Qt::CaseInsensitive) == 0;
}

void CallServer::acceptGuests()
{
    if (!m_http)
        return;
    // Empties the whole queue, so it does not matter if several sockets wait behind one signal.
    while (m_http->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http->nextPendingWebSocketConnection();
        if (socket)
            acceptGuest(socket.release());
    }
}

void CallServer::acceptGuest(QWebSocket *socket)
{
    // Ownership passes to this object, and stop() can find the socket among its children even if
    // it is refused below.
    socket->setParent(this);
    // 6.4 has no upgrade verifier: every rule is judged once the socket is a WebSocket.
    if (socket->requestUrl().path(QUrl::FullyDecoded) != QLatin1String("/ws")) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    if (!admitsOrigin(*socket)) {
        closeAndForget(socket, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("origin"));
        return;
    }
    // A dual-stack listener sees IPv4 peers as mapped IPv6 addresses; they are counted as IPv4.
    bool isV4 = false;
    const quint32 v4 = socket->peerAddress().toIPv4Address(&isV4);
    const QHostAddress peer = isV4 ? QHostAddress(v4) : socket->peerAddress();
    // Checked before the new guest is entered: with a limit of 3 per peer, the fourth waiting
    // socket is turned away. Guests that have joined no longer count, so many can share one
    // address.
    if (m_guests.size() >= m_limits.maxGuests || unjoinedFrom(peer) >= m_limits.maxUnjoinedPerPeer) {
        closeAndForget(socket, QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("busy"));
        return;
    }
    socket->setMaxAllowedIncomingMessageSize(kGuestFrameLimit);
    // Both limits are needed, because a large message can be split into frames that are each small
    // enough.
    socket->setMaxAllowedIncomingFrameSize(kGuestFrameLimit);
    // Numbers are not reused, not even after a restart, so a late send() or drop() with an old
    // number reaches nobody. The handlers below capture the number, not the entry, and look it up
    // again.
    const int number = m_nextGuest++;
    m_guests.insert(number, Guest{socket, peer, false});
    connect(socket, &QWebSocket::textMessageReceived, this, [this, number](const QString &text) { onText(number, text); });
    connect(socket, &QWebSocket::disconnected, this, [this, number] { onDisconnected(number); });
    // A child of the socket, so it ends with it; onText() finds it by its object name.
    auto *joinTimer = new QTimer(socket);
    joinTimer->setObjectName(QStringLiteral("join"));
    joinTimer->setSingleShot(true);
    connect(joinTimer, &QTimer::timeout, this, [this, number] {
        const auto found = m_guests.constFind(number);
        if (found == m_guests.constEnd() || found->joined)
            return;
        const Guest idle = m_guests.take(number);
        disconnect(idle.socket, nullptr, this, nullptr);
        closeAndForget(idle.socket, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("join"));
        emit guestDisconnected(number);
    });
    joinTimer->start(m_limits.joinTimeout);
    // Comes last, when entry, handlers and timer are in place, so a receiver may call send() or
    // drop() at once.
    emit guestConnected(number);
}

void CallServer::onText(int guest, const QString &text)
{
    const auto found = m_guests.find(guest);
    if (found == m_guests.end())
        return;
    // A frame that cannot be read is ignored, and the guest stays connected.
    const std::optional<QJsonObject> message = readGuestFrame(text.toUtf8());
    if (!message)
        return;
    // Joined means here that a join with some password was sent; the password is not compared at
    // this point. A join without one is passed on as well, but the timer keeps running and the
    // guest still counts as waiting.
    if (!found->joined && messageType(*message) == QLatin1String("join")
        && !message->value(QLatin1String("password")).toString().isEmpty()) {
        found->joined = true;
        if (auto *timer = found->socket->findChild<QTimer *>(QStringLiteral("join")))
            timer->stop();
    }
    // A receiver may drop the guest during this signal, so the iterator must not be used after it.
    emit guestMessage(guest, *message);
}

void CallServer::onDisconnected(int guest)
{
    // Empty when the guest has already been taken out elsewhere, which keeps guestDisconnected()
    // to one signal per guest.
    const Guest gone = m_guests.take(guest);
    if (!gone.socket)
        return;
    gone.socket->deleteLater();
    emit guestDisconnected(guest);
}

} // namespace kelm::call
