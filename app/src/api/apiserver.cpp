/*
 * Answers HTTP requests for state, function calls, titles and replay data, and hands upgraded
 * WebSockets to registered handlers. A listener admits each connection against shared counts and
 * gives its socket a guard that enforces size and time limits before the HTTP server reads from
 * it. Each route then runs its access checks, network, host and login, before it touches the
 * engine, and routes that run functions also refuse requests from other sites. A call that
 * finishes later keeps its responder until the result or a time limit comes. WebSockets are
 * checked by the same rules, but only after their upgrade.
 */
#include "api/apiserver.h"
#include "api/statexml.h"

#include "api/heldreply.h"
#include "api/replayxml.h"
#include "api/titlespages.h"
#include "core/engine.h"

#include <QHostInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <algorithm>

namespace kelm {

namespace {

const char kApiTextType[] = "text/plain; charset=utf-8";
const char kApiXmlType[] = "text/xml; charset=utf-8";

QHttpServerResponse apiTextResponse(const QString &text, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(QByteArray(kApiTextType), text.toUtf8(), status);
}

// The message is the body in both cases; success or failure shows in the status alone, 200 or 500.
QHttpServerResponse apiFunctionResponse(const FunctionResult &result)
{
    return apiTextResponse(result.message, result.ok ? QHttpServerResponse::StatusCode::Ok
                                                     : QHttpServerResponse::StatusCode::InternalServerError);
}

// The second argument must be the expected value, since it sets the length of the loop.
// Differences are gathered instead of returned at once, so a wrong first character takes as long
// as a wrong last one. A given value that is longer is caught by the size test, as its extra
// characters are not read.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    // Runs over the expected length whatever the given value is.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < b.size(); ++i)
        diff |= static_cast<unsigned char>(b.at(i) ^ (i < a.size() ? a.at(i) : 0));
    return diff == 0;
}

// Returns the first header of that name in any case, or empty bytes, so callers cannot tell a
// missing header from an empty one.
QByteArray apiRequestHeader(const QHttpServerRequest &request, const char *name)
{
    const QByteArray wanted(name);
    const auto headers = request.headers();
    for (const auto &pair : headers) {
        if (pair.first.compare(wanted, Qt::CaseInsensitive) == 0)
            return pair.second;
    }
    return {};
}

// Index just past the blank line that ends a request's headers, or -1. Only line feeds at or
// after `from` are tried; HTTP/1.1 parsers accept a bare LF as a line end, so this does too.
qsizetype httpHeadEnd(const QByteArray &bytes, qsizetype from)
{
    // Each line feed is checked by looking back, even to before `from`, so a blank line split over
    // two chunks is still found. For "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the line feed at 26 has a
    // carriage return at 25 and a line feed at 24, so the result is 27.
    for (qsizetype lf = bytes.indexOf('\n', from); lf >= 0; lf = bytes.indexOf('\n', lf + 1)) {
        qsizetype before = lf - 1;
        if (before >= 0 && bytes.at(before) == '\r')
            --before;
        if (before >= 0 && bytes.at(before) == '\n')
            return lf + 1;
    }
    return -1;
}

// HTTP/1.1 keeps the connection unless the request says "close"; HTTP/1.0 closes it unless the
// request says "keep-alive".
bool httpRequestClosesConnection(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    bool close = false;
    bool keepAlive = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().compare("connection", Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray &token : line.mid(colon + 1).split(',')) {
            const QByteArray word = token.trimmed().toLower();
            close = close || word == "close";
            keepAlive = keepAlive || word == "keep-alive";
        }
    }
    // "close" wins over "keep-alive" when a request has both. Trimming takes off the carriage
    // return that splitting at line feeds leaves behind.
    return close || (lines.first().trimmed().endsWith("HTTP/1.0") && !keepAlive);
}

} // namespace

// Open HTTP connections, in total and per peer. Shared by the listener and the guards, since the
// guards of the listener's last sockets go while the listener itself is being destroyed.
struct HttpConnectionTable
{
    ApiLimits limits;
    int open = 0;
    QHash<QHostAddress, int> perPeer;

    // Checks and counts in one step; each true result must be matched by exactly one release,
    // which the guard's destructor makes. With the default limits the 17th open connection from
    // one address is refused, even while fewer than 64 are open. Looking up with value() adds no
    // entry for a refused peer.
    bool admit(const QHostAddress &peer)
    {
        if (!limits.admits(open, perPeer.value(peer)))
            return false;
        ++open;
        ++perPeer[peer];
        return true;
    }
    void release(const QHostAddress &peer)
    {
        --open;
        // The entry goes with the peer's last connection, so the table does not grow with every
        // address that ever connected.
        if (--perPeer[peer] <= 0)
            perPeer.remove(peer);
    }
};

namespace {

// Holds one accepted connection's place in the table for as long as its socket lives, wherever the
// HTTP server hands the socket (a WebSocket keeps it), and drops the connection when a request's
// headers, its body or the pause before the next request take too long. A child of the socket;
// its slots run before the HTTP server's, so it sees each chunk before the server reads it.
class HttpConnectionGuard : public QObject
{
public:
    // Must be created only for a peer that has been admitted, and before the HTTP server connects
    // to the socket, as slots run in the order they were connected. The first header time starts
    // here, so a client that connects and stays silent is dropped too.
    HttpConnectionGuard(QTcpSocket *socket, std::shared_ptr<HttpConnectionTable> table, const QHostAddress &peer)
        : QObject(socket), m_socket(socket), m_table(std::move(table)), m_peer(peer)
    {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &HttpConnectionGuard::onTimeout);
        m_reading = connect(socket, &QTcpSocket::readyRead, this, &HttpConnectionGuard::onReadyRead);
        connect(socket, &QTcpSocket::bytesWritten, this, &HttpConnectionGuard::onBytesWritten);
        enter(Phase::Headers);
    }
    ~HttpConnectionGuard() override { m_table->release(m_peer); }

private:
    // Headers lasts until the blank line, Request covers the body and the answer, and Idle is the
    // pause until the next request's first byte.
    enum class Phase { Headers, Request, Idle };

    // Starting the timer again replaces the time that was left. It happens only on a change of
    // phase, not for each chunk, so a client sending one byte at a time gets no extra time.
    void enter(Phase phase)
    {
        m_phase = phase;
        const ApiLimits &limits = m_table->limits;
        m_timer.start(phase == Phase::Headers ? limits.httpHeaderTimeout : limits.httpIdleTimeout);
    }

    void onReadyRead()
    {
        // Counts headers and body together since the last answer, so the size limit holds for the
        // request as a whole.
        const qint64 available = m_socket->bytesAvailable();
        m_received += available;
        if (m_received > ApiServer::maxRequestBytes) {
            m_socket->abort();
            return;
        }
        if (m_phase == Phase::Request)
            return; // a body, or a request sent ahead of this answer: the HTTP server frames those
        // Peeking leaves the bytes in the socket for the HTTP server, which still has to read the
        // same chunk.
        QByteArray chunk = m_socket->peek(available);
        if (m_head.isEmpty()) {
            // Line ends before a request line are allowed and start nothing.
            qsizetype skip = 0;
            while (skip < chunk.size() && (chunk.at(skip) == '\r' || chunk.at(skip) == '\n'))
                ++skip;
            chunk.remove(0, skip);
            if (chunk.isEmpty())
                return;
            // The first real byte ends the pause, and the shorter header time applies from here
            // on. Bare line ends have returned above, so they cannot prolong a pause.
            if (m_phase == Phase::Idle)
                enter(Phase::Headers);
        }
        // The old length is where the search begins, so bytes from earlier chunks are not scanned
        // again for line feeds.
        const qsizetype from = m_head.size();
        m_head += chunk;
        const qsizetype end = httpHeadEnd(m_head, from);
        if (end < 0)
            return;
        // Decided now and kept until the answer is out, because the collected headers are dropped
        // on the next line to make room for the next request.
        m_closeAfterResponse = httpRequestClosesConnection(m_head.left(end));
        m_head.clear();
        enter(Phase::Request);
    }

    // The HTTP server writes each answer whole while it handles the request, so an empty write
    // buffer means the answer is out.
    void onBytesWritten()
    {
        if (m_socket->bytesToWrite() > 0)
            return;
        m_received = 0;
        // disconnectFromHost lets the socket close in order, unlike the abort used for limits. The
        // timer is stopped first so that it cannot cut this short.
        if (m_closeAfterResponse) {
            m_timer.stop();
            m_socket->disconnectFromHost();
            return;
        }
        // Only a finished request starts the idle time; bytes written in another phase leave the
        // running time alone.
        if (m_phase == Phase::Request)
            enter(Phase::Idle);
    }

    void onTimeout()
    {
        // Cut by the HTTP server when it hands the socket to a WebSocket, which keeps its own time.
        if (!m_reading)
            return;
        m_socket->abort();
    }

    QTcpSocket *m_socket;
    std::shared_ptr<HttpConnectionTable> m_table;
    QHostAddress m_peer;
    QTimer m_timer;
    QMetaObject::Connection m_reading;
    Phase m_phase = Phase::Headers;
    QByteArray m_head; // the current request up to its blank line
    qint64 m_received = 0; // since the last response
    bool m_closeAfterResponse = false;
};

// Admits connections against the caps before the HTTP server sees them: the 6.4 server has no
// limits of its own.
class CappedHttpListener : public QTcpServer
{
public:
    CappedHttpListener(std::shared_ptr<HttpConnectionTable> table, QObject *parent)
        : QTcpServer(parent), m_table(std::move(table))
    {
    }

protected:
    // Replaces the default handling, so it must call addPendingConnection itself; without that the
    // HTTP server would never be told of the socket.
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // Counted in the same form in which it is released later, so an IPv4 peer of a dual-stack
        // socket has one count and not two.
        const QHostAddress peer = apiPeerAddress(socket->peerAddress());
        // A refused connection is dropped without an HTTP answer. It was not counted and has no
        // guard yet, so nothing needs to be released.
        if (!m_table->admit(peer)) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // Owned by the socket, and so deleted with it, which gives the place back.
        new HttpConnectionGuard(socket, m_table, peer);
        // Without this a closed socket would live on as the listener's child and keep its place in
        // the table.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        addPendingConnection(socket);
    }

private:
    std::shared_ptr<HttpConnectionTable> m_table;
};

} // namespace

// Decides who counts as local when access is limited to the local network. Beyond the loopback,
// link-local and unique local ranges that Qt knows, only the private IPv4 ranges pass; any other
// IPv6 address does not.
bool isLocalNetworkAddress(const QHostAddress &given)
{
    const QHostAddress address = apiPeerAddress(given);
    if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast())
        return true;
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 v4 = address.toIPv4Address();
    // Each test compares only the leading bits of the address. In the middle one these are the
    // first octet and the upper half of the second: 16 to 31 all give 1 when shifted right by 4,
    // so 172.16 to 172.31 match and 172.32 does not.
    return (v4 >> 24) == 10 || (v4 >> 20) == ((172u << 4) | 1u) || (v4 >> 16) == ((192u << 8) | 168u);
}

ApiServer::ApiServer(Engine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_connections(std::make_shared<HttpConnectionTable>())
{
    const auto api = [this](const QHttpServerRequest &request) { return answerApiRequest(request); };
    // Takes the responder itself, because a function call may have to be answered after the
    // handler has returned. The other routes give their answer back at once.
    const auto calls = [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        routeApiRequest(request, std::move(responder));
    };
    const auto replay = [this](const QHttpServerRequest &request) { return answerReplayRequest(request); };
    m_http.route(QStringLiteral("/api"), calls);
    m_http.route(QStringLiteral("/api/"), calls);
    m_http.route(QStringLiteral("/titles"), api);
    m_http.route(QStringLiteral("/titles/"), api);
    m_http.route(QStringLiteral("/ReplayAPI"), replay);
    m_http.route(QStringLiteral("/ReplayAPI/"), replay);
    m_http.route(QStringLiteral("/ReplayEventsAPI"), replay);
    m_http.route(QStringLiteral("/ReplayEventsAPI/"), replay);
}

ApiServer::~ApiServer() = default;

// The guards read the same table, so new limits count from the next admission and the next change
// of phase. Open connections are not closed, and a timer already running keeps its old time.
void ApiServer::setLimits(const ApiLimits &limits)
{
    m_connections->limits = limits;
}

// May fail without leaving anything behind: the listener is deleted, and the stored socket and
// port keep their values. An empty address means all interfaces, while a text that is not an IP
// address is refused instead of being looked up.
bool ApiServer::listen(const QString &bindAddress, quint16 port, QString *error)
{
    auto *socket = new CappedHttpListener(m_connections, this);
    const QHostAddress address = bindAddress.isEmpty() ? QHostAddress(QHostAddress::Any)
                                                       : QHostAddress(bindAddress);
    if (address.isNull() || !socket->listen(address, port)) {
        if (error)
            *error = address.isNull() ? QStringLiteral("Invalid bind address: %1").arg(bindAddress)
                                      : socket->errorString();
        delete socket;
        return false;
    }
    m_http.bind(socket);
    m_socket = socket;
    // Read back from the socket, since a request for port 0 lets the system choose one.
    m_port = socket->serverPort();
    return true;
}

// Accepts only names this computer goes by. A foreign name that resolves to this machine still
// arrives in the Host header under that name and is refused, which keeps pages under such a name
// away from the API.
bool ApiServer::isOwnHostHeader(const QByteArray &hostHeader)
{
    QString host = QString::fromLatin1(hostHeader).trimmed();
    if (host.isEmpty())
        return false;
    // An IPv6 address stands in brackets because it contains colons itself: "[::1]:8088" becomes
    // "::1". Otherwise everything from the last colon is taken as the port, so "localhost:8088"
    // becomes "localhost".
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0)
            return false;
        host = host.mid(1, close - 1);
    } else {
        const qsizetype colon = host.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0)
            host = host.left(colon);
    }
    // Any numeric address passes, whether or not it belongs to this machine, since no name lookup
    // was involved in reaching it.
    if (!QHostAddress(host).isNull())
        return true;
    host = host.toLower();
    // A name may be written with the final dot of the DNS root; "localhost." means the same host.
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const QString own = QHostInfo::localHostName().toLower();
    return host == QLatin1String("localhost") || (!own.isEmpty() && host == own)
        || (!own.isEmpty() && host == own + QStringLiteral(".local"));
}

bool ApiServer::isSameOrigin(const QByteArray &origin, const QByteArray &host)
{
    // A request without an Origin passes, as programs that are not browsers usually send none. The
    // Origin "null" does not: it parses as a URL without a host and fails the next test.
    if (origin.isEmpty())
        return true;
    const QUrl url(QString::fromLatin1(origin));
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // QUrl gives an IPv6 host without its brackets, while the Host header has them, so they are
    // put back before comparing.
    QString authority = url.host(QUrl::FullyEncoded);
    if (authority.contains(QLatin1Char(':')))
        authority = QStringLiteral("[%1]").arg(authority);
    if (url.port() >= 0)
        authority += QStringLiteral(":%1").arg(url.port());
    return authority.compare(QString::fromLatin1(host).trimmed(), Qt::CaseInsensitive) == 0;
}

// Any one of the three headers is enough to refuse, and a missing header proves nothing, so a
// request with none of them passes.
bool ApiServer::isCrossSiteRequest(const QByteArray &fetchSite, const QByteArray &origin,
                                   const QByteArray &referer, const QByteArray &host)
{
    const QByteArray site = fetchSite.trimmed().toLower();
    // "same-site" is refused as well, because it also covers a neighbouring subdomain or another
    // port of the same host. Only the exact origin is meant to get through.
    if (site == "cross-site" || site == "same-site")
        return true;
    if (!isSameOrigin(origin, host))
        return true;
    if (referer.trimmed().isEmpty())
        return false;
    const QUrl from(QString::fromLatin1(referer.trimmed()));
    const QUrl fromOrigin = from.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery
                                          | QUrl::RemoveFragment);
    // A page without a host of its own (a local file) names no origin at all: never ours.
    return from.host().isEmpty() || !isSameOrigin(fromOrigin.toString(QUrl::FullyEncoded).toLatin1(), host);
}

// An empty result lets the request go on; otherwise the returned response is the answer. These
// rules have no exemptions per page, unlike the login. The test for other sites is made only for
// routes that run functions.
std::optional<QHttpServerResponse> ApiServer::checkCommon(const QHttpServerRequest &request,
                                                          bool functionRoute) const
{
    if (m_access.lanOnly && !m_isLocal(request.remoteAddress()))
        return apiTextResponse(QStringLiteral("Access is restricted to the local network."),
                               QHttpServerResponse::StatusCode::Forbidden);
    const QByteArray host = apiRequestHeader(request, "Host");
    if (!isOwnHostHeader(host))
        return apiTextResponse(QStringLiteral("Unknown host."), QHttpServerResponse::StatusCode::Forbidden);
    if (functionRoute
        && isCrossSiteRequest(apiRequestHeader(request, "Sec-Fetch-Site"), apiRequestHeader(request, "Origin"),
                              apiRequestHeader(request, "Referer"), host))
        return apiTextResponse(QStringLiteral("Requests from other sites are refused."),
                               QHttpServerResponse::StatusCode::Forbidden);
    return std::nullopt;
}

bool ApiServer::gaveApiPassword(const QHttpServerRequest &request) const
{
    // With no password set nobody counts as having given one; otherwise a header holding just the
    // user name and a colon would match.
    if (m_access.password.isEmpty())
        return false;
    // Basic authentication sends "user:password" in Base64. Encoding the expected pair and
    // comparing the whole header avoids decoding what the client sent.
    const QByteArray expected = "Basic "
        + (m_access.username + QLatin1Char(':') + m_access.password).toUtf8().toBase64();
    return constantTimeEquals(apiRequestHeader(request, "Authorization"), expected);
}

std::optional<QHttpServerResponse> ApiServer::checkLogin(const QHttpServerRequest &request, bool exempt) const
{
    if (m_access.password.isEmpty() || exempt)
        return std::nullopt;
    // Uses the IPv4 form of the peer, so a local client is recognised on a dual-stack socket too.
    if (m_access.localWithoutLogin && apiPeerAddress(request.remoteAddress()).isLoopback())
        return std::nullopt;
    if (gaveApiPassword(request))
        return std::nullopt;
    QHttpServerResponse refusal = apiTextResponse(QStringLiteral("Login required."),
                                                  QHttpServerResponse::StatusCode::Unauthorized);
    // This header makes a browser ask for the login and repeat the request, instead of just
    // showing the refusal.
    refusal.setHeader("WWW-Authenticate", "Basic realm=\"VASK\"");
    return refusal;
}

// The section is only compared with the list of pages that need no login; network and host rules
// hold for exempt sections as well.
std::optional<QHttpServerResponse> ApiServer::checkAccess(const QHttpServerRequest &request,
                                                          const QString &section) const
{
    if (auto refusal = checkCommon(request, false))
        return refusal;
    return checkLogin(request, m_access.noLoginPages.contains(section, Qt::CaseInsensitive));
}

// Answers in one of three ways after the access check: a titles page, the state as XML when the
// query names no function, or the result of a call. For a call that is still pending it also fills
// `held`, and the response returned is then only the first word on it.
QHttpServerResponse ApiServer::answerApiRequest(const QHttpServerRequest &request, FunctionResult *held)
{
    if (auto refusal = checkAccess(request, QStringLiteral("API")))
        return std::move(*refusal);
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (isTitlesPath(path)) {
        // Just viewing titles needs no more than the access check; only a request that would run
        // functions must pass the stricter one too.
        if (titlesRequestRunsFunctions(request)) {
            if (auto refusal = checkFunctionRequest(request))
                return std::move(*refusal);
        }
        return titlesPage(m_engine, request, m_pageLook);
    }
    bool named = false;
    // Left encoded so that an escaped "&" inside a value is not taken for the one that separates
    // two parameters.
    const FunctionCall call = parseCallQuery(request.url().query(QUrl::FullyEncoded), &named);
    if (!named) {
        // Only a reader who gave the password counts as logged in; loopback and exempt readers do not.
        StateXmlReader reader;
        reader.loggedIn = gaveApiPassword(request);
        return QHttpServerResponse(QByteArray(kApiXmlType), buildStateXml(m_engine, reader).toUtf8());
    }
    // Must stay ahead of executeCall, since by the time a result exists the function has already
    // been run.
    if (auto refusal = checkFunctionRequest(request))
        return std::move(*refusal);
    const FunctionResult result = m_engine.executeCall(call);
    if (held && isPendingResult(result))
        *held = result;
    return apiFunctionResponse(result);
}

void ApiServer::routeApiRequest(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    FunctionResult held;
    const QHttpServerResponse response = answerApiRequest(request, &held);
    // A completion is there only if the call was still pending; the response made above is then
    // dropped and holdApiReply answers in its place. The responder is moved on either path, so it
    // can be used only once.
    if (held.completion)
        holdApiReply(std::move(responder), held);
    else
        response.write(std::move(responder));
}

void ApiServer::holdApiReply(QHttpServerResponder &&responder, const FunctionResult &first)
{
    // A responder can be moved but not copied, so the shared pointer lets the reply function be
    // copied. Writing moves the responder out, so the reply may run only once.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    const QPointer<QTcpSocket> socket = held->socket(); // the responder writes to it unchecked
    // The client may be gone by the time the result comes. The guarded pointer turns null when the
    // socket is deleted, and the state test covers one that is closed but not yet deleted.
    const auto reply = [held, socket](const FunctionResult &result) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            apiFunctionResponse(result).write(std::move(*held));
    };
    // With the default times a held call is answered after 20 seconds at the latest, before the
    // connection guard's 30 seconds for a request run out.
    holdCallReply(this, first, m_connections->limits.heldReplyTimeout, reply);
}

QHttpServerResponse ApiServer::answerReplayRequest(const QHttpServerRequest &request)
{
    if (auto refusal = checkCommon(request, false))
        return std::move(*refusal);
    // Replay data has no section name, so the list of pages without login does not apply to it.
    if (auto refusal = checkLogin(request, false))
        return std::move(*refusal);
    const bool events = request.url().path(QUrl::FullyDecoded).startsWith(QLatin1String("/ReplayEvents"));
    return QHttpServerResponse(QByteArray(kApiXmlType),
                               (events ? replayEventsXml(m_engine) : replayXml(m_engine)).toUtf8());
}

void ApiServer::addPage(const QString &path, const QString &section, PageHandler handler)
{
    // Access is judged at each request and not when the page is added, so later changes of the
    // access settings take effect. The lambda holds this object, which owns the HTTP server.
    m_http.route(path, [this, section, handler](const QHttpServerRequest &request) {
        if (auto refusal = checkAccess(request, section))
            return std::move(*refusal);
        return handler(request);
    });
}

std::optional<QHttpServerResponse> ApiServer::checkFunctionRequest(const QHttpServerRequest &request) const
{
    // A page of another site may send simple requests; they must not run functions.
    if (auto refusal = checkCommon(request, true))
        return refusal;
    // Both methods are meant to change nothing, so they must not set off a function even where a
    // route accepts them.
    if (request.method() == QHttpServerRequest::Method::Head
        || request.method() == QHttpServerRequest::Method::Options)
        return apiTextResponse(QStringLiteral("Functions are not run for HEAD or OPTIONS requests."),
                               QHttpServerResponse::StatusCode::MethodNotAllowed);
    return std::nullopt;
}

// For pages whose handler runs functions; one added through addPage instead would not be protected
// from requests of other sites.
void ApiServer::addFunctionPage(const QString &path, const QString &section, PageHandler handler)
{
    m_http.route(path, [this, section, handler](const QHttpServerRequest &request) {
        // Login comes before the method and site checks, so a client without the password learns
        // no more than that a login is needed.
        if (auto refusal = checkAccess(request, section))
            return std::move(*refusal);
        if (auto refusal = checkFunctionRequest(request))
            return std::move(*refusal);
        return handler(request);
    });
}

void ApiServer::addWebSocket(const QString &path, const QString &section, WebSocketHandler handler)
{
    // Connected with the first handler only; a second connection would run the dispatch twice for
    // each new socket.
    if (m_webSockets.isEmpty())
        connect(&m_http, &QAbstractHttpServer::newWebSocketConnection, this, &ApiServer::dispatchWebSockets);
    m_webSockets.insert(path, std::move(handler));
    m_webSocketSections.insert(path, section);
    // 6.4 upgrades a socket only when a route took its request and wrote nothing back; the
    // access rules are judged once the socket is a WebSocket (dispatchWebSockets).
    // The server upgrades only a request that also says "Connection: Upgrade"; any other is
    // answered here, or it would wait unanswered for the idle time.
    m_http.route(path, [](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        // The header may list several words, for example "keep-alive, Upgrade", so each one is
        // compared by itself.
        const QList<QByteArray> connection = request.value(QByteArrayLiteral("connection")).split(',');
        const bool upgrades = std::any_of(connection.cbegin(), connection.cend(), [](const QByteArray &token) {
            return token.trimmed().compare(QByteArrayLiteral("upgrade"), Qt::CaseInsensitive) == 0;
        });
        if (upgrades
            && request.value(QByteArrayLiteral("upgrade")).compare(QByteArrayLiteral("websocket"), Qt::CaseInsensitive) == 0)
            return;
        responder.write(QByteArrayLiteral("WebSocket only."), QByteArrayLiteral("text/plain; charset=utf-8"),
                        QHttpServerResponder::StatusCode::UpgradeRequired);
    });
}

// Takes all waiting sockets, as one signal may find several. A socket that passes goes to its
// path's handler as a raw pointer, and the handler owns it from then on; all others are ended
// here.
void ApiServer::dispatchWebSockets()
{
    while (m_http.hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http.nextPendingWebSocketConnection();
        if (!socket)
            continue;
        const QString path = socket->requestUrl().path(QUrl::FullyDecoded);
        const auto found = m_webSockets.constFind(path);
        // 6.4 has no upgrade verifier: the access rules are judged after the upgrade.
        const QNetworkRequest &upgrade = socket->request();
        const QByteArray host = upgrade.rawHeader("Host");
        const bool hostOk = isOwnHostHeader(host);
        // Asked for every WebSocket, whatever its section, because browsers let a page open
        // sockets to other sites and what it then sends may control the engine.
        const bool originOk = !isCrossSiteRequest(upgrade.rawHeader("Sec-Fetch-Site"), upgrade.rawHeader("Origin"),
                                                  upgrade.rawHeader("Referer"), host);
        const bool peerOk = !m_access.lanOnly || m_isLocal(socket->peerAddress());
        bool loginOk = true;
        const QString section = m_webSocketSections.value(path);
        // The same exemptions as in checkLogin, applied to the request that asked for the upgrade,
        // since no QHttpServerRequest exists at this point.
        if (!m_access.password.isEmpty() && !m_access.noLoginPages.contains(section, Qt::CaseInsensitive)
            && !(m_access.localWithoutLogin && apiPeerAddress(socket->peerAddress()).isLoopback())) {
            const QByteArray expected = "Basic "
                + (m_access.username + QLatin1Char(':') + m_access.password).toUtf8().toBase64();
            loginOk = constantTimeEquals(upgrade.rawHeader("Authorization"), expected);
        }
        // Must be tested before the handler is used. Without a handler the socket is cut at once,
        // with no closing handshake.
        if (found == m_webSockets.constEnd()) {
            socket->abort();
            continue;
        }
        if (!hostOk || !originOk || !peerOk || !loginOk) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            // Deleting the socket right here could cut off the close frame that tells the client
            // why; deleteLater leaves it alive until the event loop runs again.
            socket.release()->deleteLater();
            continue;
        }
        (*found)(socket.release());
    }
}

} // namespace kelm
