#include "api/apiserver.h"
#include "api/statexml.h"

#include "api/replayxml.h"
#include "core/engine.h"

#include <QHostInfo>
#include <QHttpServerRequest>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>

namespace kelm {

namespace {

const char kApiTextType[] = "text/plain; charset=utf-8";
const char kApiXmlType[] = "text/xml; charset=utf-8";

QHttpServerResponse apiTextResponse(const QString &text, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(QByteArray(kApiTextType), text.toUtf8(), status);
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    // Runs over the expected length whatever the given value is.
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    for (qsizetype i = 0; i < b.size(); ++i)
        diff |= static_cast<unsigned char>(b.at(i) ^ (i < a.size() ? a.at(i) : 0));
    return diff == 0;
}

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

QHostAddress unmappedAddress(const QHostAddress &address)
{
    bool ok = false;
    const quint32 v4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : address;
}

// Counts connections and the bytes of each request before the HTTP server sees them:
// the 6.4 server has no limits of its own.
class CappedHttpListener : public QTcpServer
{
public:
    explicit CappedHttpListener(QObject *parent) : QTcpServer(parent) {}

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (m_open >= ApiServer::maxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        ++m_open;
        connect(socket, &QObject::destroyed, this, [this] { --m_open; });
        auto received = std::make_shared<qint64>(0);
        // Connected before the HTTP server's own slot, so it sees each chunk before it is read.
        connect(socket, &QTcpSocket::readyRead, socket, [socket, received] {
            *received += socket->bytesAvailable();
            if (*received > ApiServer::maxRequestBytes)
                socket->abort();
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, [received] { *received = 0; });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        addPendingConnection(socket);
    }

private:
    int m_open = 0;
};

} // namespace

bool isLocalNetworkAddress(const QHostAddress &given)
{
    const QHostAddress address = unmappedAddress(given);
    if (address.isLoopback() || address.isLinkLocal() || address.isUniqueLocalUnicast())
        return true;
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    const quint32 v4 = address.toIPv4Address();
    return (v4 >> 24) == 10 || (v4 >> 20) == ((172u << 4) | 1u) || (v4 >> 16) == ((192u << 8) | 168u);
}

ApiServer::ApiServer(Engine &engine, QObject *parent) : QObject(parent), m_engine(engine)
{
    const auto api = [this](const QHttpServerRequest &request) { return answerApiRequest(request); };
    const auto replay = [this](const QHttpServerRequest &request) { return answerReplayRequest(request); };
    m_http.route(QStringLiteral("/api"), api);
    m_http.route(QStringLiteral("/api/"), api);
    m_http.route(QStringLiteral("/titles"), api);
    m_http.route(QStringLiteral("/titles/"), api);
    m_http.route(QStringLiteral("/ReplayAPI"), replay);
    m_http.route(QStringLiteral("/ReplayAPI/"), replay);
    m_http.route(QStringLiteral("/ReplayEventsAPI"), replay);
    m_http.route(QStringLiteral("/ReplayEventsAPI/"), replay);
}

ApiServer::~ApiServer() = default;

bool ApiServer::listen(const QString &bindAddress, quint16 port, QString *error)
{
    auto *socket = new CappedHttpListener(this);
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
    m_port = socket->serverPort();
    return true;
}

bool ApiServer::isOwnHostHeader(const QByteArray &hostHeader)
{
    QString host = QString::fromLatin1(hostHeader).trimmed();
    if (host.isEmpty())
        return false;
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
    if (!QHostAddress(host).isNull())
        return true;
    host = host.toLower();
    if (host.endsWith(QLatin1Char('.')))
        host.chop(1);
    const QString own = QHostInfo::localHostName().toLower();
    return host == QLatin1String("localhost") || (!own.isEmpty() && host == own)
        || (!own.isEmpty() && host == own + QStringLiteral(".local"));
}

bool ApiServer::isSameOrigin(const QByteArray &origin, const QByteArray &host)
{
    if (origin.isEmpty())
        return true;
    const QUrl url(QString::fromLatin1(origin));
    if (!url.isValid() || url.host().isEmpty())
        return false;
    QString authority = url.host(QUrl::FullyEncoded);
    if (authority.contains(QLatin1Char(':')))
        authority = QStringLiteral("[%1]").arg(authority);
    if (url.port() >= 0)
        authority += QStringLiteral(":%1").arg(url.port());
    return authority.compare(QString::fromLatin1(host).trimmed(), Qt::CaseInsensitive) == 0;
}

std::optional<QHttpServerResponse> ApiServer::checkCommon(const QHttpServerRequest &request,
                                                          bool functionRoute) const
{
    if (m_access.lanOnly && !m_isLocal(request.remoteAddress()))
        return apiTextResponse(QStringLiteral("Access is restricted to the local network."),
                               QHttpServerResponse::StatusCode::Forbidden);
    const QByteArray host = apiRequestHeader(request, "Host");
    if (!isOwnHostHeader(host))
        return apiTextResponse(QStringLiteral("Unknown host."), QHttpServerResponse::StatusCode::Forbidden);
    if (functionRoute && !isSameOrigin(apiRequestHeader(request, "Origin"), host))
        return apiTextResponse(QStringLiteral("Requests from other sites are refused."),
                               QHttpServerResponse::StatusCode::Forbidden);
    return std::nullopt;
}

bool ApiServer::gaveApiPassword(const QHttpServerRequest &request) const
{
    if (m_access.password.isEmpty())
        return false;
    const QByteArray expected = "Basic "
        + (m_access.username + QLatin1Char(':') + m_access.password).toUtf8().toBase64();
    return constantTimeEquals(apiRequestHeader(request, "Authorization"), expected);
}

std::optional<QHttpServerResponse> ApiServer::checkLogin(const QHttpServerRequest &request, bool exempt) const
{
    if (m_access.password.isEmpty() || exempt)
        return std::nullopt;
    if (m_access.localWithoutLogin && unmappedAddress(request.remoteAddress()).isLoopback())
        return std::nullopt;
    if (gaveApiPassword(request))
        return std::nullopt;
    QHttpServerResponse refusal = apiTextResponse(QStringLiteral("Login required."),
                                                  QHttpServerResponse::StatusCode::Unauthorized);
    refusal.setHeader("WWW-Authenticate", "Basic realm=\"VASK\"");
    return refusal;
}

std::optional<QHttpServerResponse> ApiServer::checkAccess(const QHttpServerRequest &request,
                                                          const QString &section) const
{
    if (auto refusal = checkCommon(request, false))
        return refusal;
    return checkLogin(request, m_access.noLoginPages.contains(section, Qt::CaseInsensitive));
}

QHttpServerResponse ApiServer::answerApiRequest(const QHttpServerRequest &request)
{
    if (auto refusal = checkAccess(request, QStringLiteral("API")))
        return std::move(*refusal);
    const QString path = request.url().path(QUrl::FullyDecoded);
    if (path == QLatin1String("/titles") || path.startsWith(QLatin1String("/titles/")))
        return apiTextResponse(QStringLiteral("Not Found"), QHttpServerResponse::StatusCode::NotFound);
    bool named = false;
    const FunctionCall call = parseCallQuery(request.url().query(QUrl::FullyEncoded), &named);
    if (!named) {
        // Only a reader who gave the password counts as logged in; loopback and exempt readers do not.
        StateXmlReader reader;
        reader.loggedIn = gaveApiPassword(request);
        return QHttpServerResponse(QByteArray(kApiXmlType), buildStateXml(m_engine, reader).toUtf8());
    }
    // A page of another site may send simple requests; they must not run functions.
    if (auto refusal = checkCommon(request, true))
        return std::move(*refusal);
    if (request.method() == QHttpServerRequest::Method::Head
        || request.method() == QHttpServerRequest::Method::Options)
        return apiTextResponse(QStringLiteral("Functions are not run for HEAD or OPTIONS requests."),
                               QHttpServerResponse::StatusCode::MethodNotAllowed);
    const FunctionResult result = m_engine.executeCall(call);
    return apiTextResponse(result.message, result.ok ? QHttpServerResponse::StatusCode::Ok
                                                     : QHttpServerResponse::StatusCode::InternalServerError);
}

QHttpServerResponse ApiServer::answerReplayRequest(const QHttpServerRequest &request)
{
    if (auto refusal = checkCommon(request, false))
        return std::move(*refusal);
    if (auto refusal = checkLogin(request, false))
        return std::move(*refusal);
    const bool events = request.url().path(QUrl::FullyDecoded).startsWith(QLatin1String("/ReplayEvents"));
    return QHttpServerResponse(QByteArray(kApiXmlType),
                               (events ? replayEventsXml(m_engine) : replayXml(m_engine)).toUtf8());
}

void ApiServer::addPage(const QString &path, const QString &section, PageHandler handler)
{
    m_http.route(path, [this, section, handler](const QHttpServerRequest &request) {
        if (auto refusal = checkAccess(request, section))
            return std::move(*refusal);
        return handler(request);
    });
}

void ApiServer::addWebSocket(const QString &path, const QString &section, WebSocketHandler handler)
{
    if (m_webSockets.isEmpty())
        connect(&m_http, &QAbstractHttpServer::newWebSocketConnection, this, &ApiServer::dispatchWebSockets);
    m_webSockets.insert(path, std::move(handler));
    m_webSocketSections.insert(path, section);
}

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
        const bool originOk = isSameOrigin(upgrade.rawHeader("Origin"), host);
        const bool peerOk = !m_access.lanOnly || m_isLocal(socket->peerAddress());
        bool loginOk = true;
        const QString section = m_webSocketSections.value(path);
        if (!m_access.password.isEmpty() && !m_access.noLoginPages.contains(section, Qt::CaseInsensitive)
            && !(m_access.localWithoutLogin && unmappedAddress(socket->peerAddress()).isLoopback())) {
            const QByteArray expected = "Basic "
                + (m_access.username + QLatin1Char(':') + m_access.password).toUtf8().toBase64();
            loginOk = constantTimeEquals(upgrade.rawHeader("Authorization"), expected);
        }
        if (found == m_webSockets.constEnd()) {
            socket->abort();
            continue;
        }
        if (!hostOk || !originOk || !peerOk || !loginOk) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            socket.release()->deleteLater();
            continue;
        }
        (*found)(socket.release());
    }
}

} // namespace kelm
