/*
 * Builds the HTML page that holds the YouTube player and the address it is loaded from.
 * youTubePlayerPageUrl puts an input's settings into the query and picks the base from an
 * environment variable; by default that is a small HTTP server on the loopback address, started on
 * first use. The server passes each request path to youTubePageResponse, which wraps
 * youTubePlayerPage: the HTML resource with a configuration line and the bridge script put in. The
 * settings reach the page only through its query, so the served page is the same for every input.
 */
#include "media/youtubepage.h"

#include "core/inputitem.h"
#include "media/ffmpeg/medialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace kelm::media {

namespace {

const QLatin1String kOwnHost("com.kelm.vask");
const QLatin1String kDefaultPlayerApi("https://www.youtube.com/iframe_api");
constexpr qsizetype kMaxRequestBytes = 16384;
constexpr int kMaxConnections = 16;
constexpr int kRequestMs = 5000;

// Read anew on each call and used in three ways: "noreferrer" changes the page itself, a full page
// address replaces the base, and a bare https origin supplies only the host name.
QString pageOrigin()
{
    return qEnvironmentVariable("VASK_YOUTUBE_PAGE_ORIGIN").trimmed();
}

bool isPagePath(const QString &path)
{
    return path == QLatin1String("/player/youtube/") || path == QLatin1String("/player/youtube")
           || path == QLatin1String("/player/youtube/index.html");
}

QByteArray answer(const QByteArray &status, const QString &contentType, const QByteArray &body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType.toUtf8() + "\r\nContent-Length: "
           + QByteArray::number(body.size())
           + "\r\nCache-Control: no-store\r\nReferrer-Policy: strict-origin-when-cross-origin\r\nConnection: close\r\n\r\n"
           + body;
}

// One request per connection from this machine: a GET of the page, within 16,384 bytes and 5 s.
void serveRequest(QTcpSocket *socket, QByteArray &buffer)
{
    // A request can arrive in several pieces, and this runs for each of them, so the bytes are
    // collected in the connection's own buffer.
    buffer += socket->readAll();
    if (buffer.size() > kMaxRequestBytes) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The blank line ends the headers. Until it comes, the next readyRead or the connection's
    // timer carries on.
    if (!buffer.contains("\r\n\r\n"))
        return;
    const QByteArray line = buffer.left(buffer.indexOf("\r\n"));
    buffer.clear();
    const QList<QByteArray> parts = line.split(' ');
    const QByteArray method = parts.value(0);
    // "GET /player/youtube/?v=x HTTP/1.1" gives the path "/player/youtube/"; the query is for the
    // page's script, not for the server. A malformed line gives empty parts and ends as 404.
    const QString path = QString::fromLatin1(parts.value(1)).section(QLatin1Char('?'), 0, 0);
    QString contentType;
    const QByteArray body = method == "GET" ? youTubePageResponse(path, &contentType) : QByteArray();
    socket->disconnect(); // a pipelined second request is not read
    if (body.isEmpty())
        socket->write(answer("404 Not Found", QStringLiteral("text/plain"), "not found"));
    else
        socket->write(answer("200 OK", contentType, body));
    // The disconnect above also removed the clean-up connection made in incomingConnection, so it
    // is made again here, before the closing starts.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // Closes only after the pending answer has been written. If the socket is already unconnected,
    // the signal may not come any more, hence the direct deleteLater below.
    socket->disconnectFromHost();
    if (socket->state() == QAbstractSocket::UnconnectedState)
        socket->deleteLater();
}

class PageServer : public QTcpServer
{
protected:
    void incomingConnection(qintptr descriptor) override
    {
        // As a child of the server the socket is counted below and is deleted with the server at
        // the latest.
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        // The new socket is in this count already, so 16 connections are served and the 17th is
        // dropped. Sockets still waiting for their deletion count too.
        const qsizetype open = findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly).size();
        if (open > kMaxConnections || !socket->peerAddress().isLoopback()) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // Held by the readyRead lambda, so the buffer lives as long as that connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer] { serveRequest(socket, *buffer); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never finishes its request does not keep one of the few connections.
        QTimer::singleShot(kRequestMs, socket, [socket] {
            // Unsent bytes mean an answer is on its way to a slow peer, and that is not cut off.
            // The socket is the timer's context, so nothing runs once it is deleted.
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0) {
                socket->abort();
                socket->deleteLater();
            }
        });
    }
};

} // namespace

QString readTextResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString youTubePlayerApiUrl()
{
    const QString value = qEnvironmentVariable("VASK_YOUTUBE_PLAYER_API").trimmed();
    if (value.isEmpty())
        return kDefaultPlayerApi;
    const QUrl url(value);
    const QString scheme = url.scheme().toLower();
    const bool loopback = url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                          || QHostAddress(url.host()).isLoopback();
    if (!url.isValid() || url.host().isEmpty()
        || !(scheme == QLatin1String("https") || (scheme == QLatin1String("http") && loopback))) {
        // User info and query are left out of the log line, as they may hold credentials.
        qCWarning(lcMedia, "YouTube player API address refused (https, or http on this machine only): %s",
                  qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)));
        return kDefaultPlayerApi;
    }
    return url.toString(QUrl::FullyEncoded);
}

QString youTubePlayerPage()
{
    const QString page = readTextResource(QStringLiteral(":/youtube/youtube-player.html"));
    const QString script = readTextResource(QStringLiteral(":/youtube/youtube-bridge.js"));
    // The page is of no use without its script, so either one missing gives an empty page, which
    // youTubePageResponse passes on as no content.
    if (page.isEmpty() || script.isEmpty())
        return QString();
    // What the script cannot read from its own address: where the player API is and the client
    // name it gives the player. JSON text, so no value can end the script.
    const QJsonObject config{{QStringLiteral("api"), youTubePlayerApiUrl()},
                             {QStringLiteral("client"), QStringLiteral("https://%1/player/youtube/").arg(kOwnHost)}};
    // In JSON "\/" reads as "/", so the replacement keeps the value the same while "</script>" can
    // no longer appear in the line.
    QString configLine = QStringLiteral("window.__vaskYouTubeConfig = ")
                         + QString::fromUtf8(QJsonDocument(config).toJson(QJsonDocument::Compact))
                               .replace(QLatin1String("</"), QLatin1String("<\\/"))
                         + QStringLiteral(";\n");
    QString result = page;
    // The configuration comes before the bridge script in the same element, so it is set by the
    // time the script runs.
    result.replace(QLatin1String("<!--VASK_BRIDGE-->"), QStringLiteral("<script>\n") + configLine + script
                                                            + QStringLiteral("</script>"));
    return result;
}

QByteArray youTubePageResponse(const QString &path, QString *contentType)
{
    if (!isPagePath(path))
        return QByteArray();
    QString page = youTubePlayerPage();
    if (page.isEmpty())
        return QByteArray();
    if (pageOrigin().compare(QLatin1String("noreferrer"), Qt::CaseInsensitive) == 0) {
        // Both replacements look for exact text in the HTML resource; if its wording changes, they
        // do nothing and give no error.
        page.replace(QLatin1String("content=\"strict-origin-when-cross-origin\""), QLatin1String("content=\"no-referrer\""));
        page.replace(QLatin1String("<!--VASK_ANONYMOUS-->"),
                     QLatin1String("<script>window.__vaskYouTubeAnonymous = true;</script>"));
    }
    if (contentType)
        *contentType = QStringLiteral("text/html; charset=utf-8");
    return page.toUtf8();
}

bool isYouTubePageAddress(const QString &value)
{
    // Tells a full page address from a mere origin. http and file values always count as
    // addresses; an https value counts only when its path is longer than "/", so a trailing slash
    // alone still leaves an origin.
    if (value.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return true;
    return value.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) && QUrl(value).path().size() > 1;
}

QString youTubePageOriginHost()
{
    const QString origin = pageOrigin();
    if (!origin.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) || isYouTubePageAddress(origin))
        return kOwnHost;
    // A bare https origin is cut to its host, so a port in it is lost.
    const QString host = QUrl(origin).host().toLower();
    return host.isEmpty() ? QString(kOwnHost) : host;
}

QString youTubePageServerUrl()
{
    // The application owns the server. The QPointer turns null when it is destroyed, so no stale
    // pointer is used.
    static QPointer<PageServer> server;
    if (!server) {
        auto *made = new PageServer;
        made->setParent(QCoreApplication::instance());
        // Port 0 lets the system choose a free port, so the address can differ from run to run and
        // has to be asked for here each time.
        if (!made->listen(QHostAddress::LocalHost, 0)) {
            qCWarning(lcMedia, "YouTube page server: cannot listen on 127.0.0.1 (%s)", qUtf8Printable(made->errorString()));
            delete made;
            return QString();
        }
        // Stored only once it listens: after a failure the next call tries again.
        server = made;
        qCInfo(lcMedia, "YouTube page server: http://127.0.0.1:%d/player/youtube/", int(server->serverPort()));
    }
    return QStringLiteral("http://127.0.0.1:%1/player/youtube/").arg(server->serverPort());
}

QString youTubePlayerPageUrl(const InputItem &item, const QString &language)
{
    const YouTubeInputSettings &y = item.media.youTube;
    QUrlQuery query;
    // The settings below are added only when they differ from the page's plain case, so an input
    // with nothing set gives an address without a query.
    const auto add = [&query](const char *key, const QString &value) { query.addQueryItem(QLatin1String(key), value); };
    if (!y.videoId.isEmpty())
        add("v", y.videoId);
    if (!y.list.isEmpty())
        add("list", y.list);
    if (y.index > 0)
        add("index", QString::number(y.index));
    if (y.start > 0)
        add("start", QString::number(y.start));
    if (y.end > 0)
        add("end", QString::number(y.end));
    if (y.playerMuted)
        add("mute", QStringLiteral("1"));
    if (y.playerVolume != 100)
        add("vol", QString::number(y.playerVolume));
    // An input with its own list of videos does not ask the page to loop, as that would repeat the
    // one video.
    if (item.loop && y.items.isEmpty())
        add("loop", QStringLiteral("1"));
    if (y.liveHint)
        add("live", QStringLiteral("1"));
    if (y.captionsOn) {
        add("cc", QStringLiteral("1"));
        if (!y.captionsLanguage.isEmpty())
            add("cclang", y.captionsLanguage);
    }
    if (y.directControl)
        add("controls", QStringLiteral("1"));
    if (!language.isEmpty())
        add("hl", language);

    // Under the page engine's own scheme the page has no https origin and the player gets no
    // http(s) referrer, which the site may refuse: here the loopback server is the default, and
    // memory serving is kept for an https origin value.
    const QString origin = pageOrigin();
    QString base;
    if (isYouTubePageAddress(origin))
        base = origin;
    else if (!origin.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        base = youTubePageServerUrl();
    // Reached with an https origin, or when the server could not listen; without an origin value
    // the host is then kOwnHost.
    if (base.isEmpty())
        base = QStringLiteral("https://%1/player/youtube/").arg(youTubePageOriginHost());
    QUrl url(base);
    // Replaces any query the configured address already had.
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace kelm::media
