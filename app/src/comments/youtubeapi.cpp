/*
 * Gives the sign-in and chat code its endpoints, its client configuration and a uniform reading of
 * API replies. The endpoints are the provider's own unless an environment variable names a
 * loopback origin; the configuration is layered from build, environment and secret store.
 * readYouTubeReply takes status and body from a finished reply and hands them to
 * parseYouTubeError, which masks query values in the message and lets kindOf choose the error kind
 * from status and reason. limitReplySize works earlier, while a reply is still arriving.
 */
#include "comments/youtubeapi.h"

#include "platform/secrets.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>

#ifndef VASK_BUILTIN_YOUTUBE_CLIENT_ID
#define VASK_BUILTIN_YOUTUBE_CLIENT_ID ""
#endif
#ifndef VASK_BUILTIN_YOUTUBE_CLIENT_SECRET
#define VASK_BUILTIN_YOUTUBE_CLIENT_SECRET ""
#endif

namespace kelm::comments {
namespace {

const QString kApiKeySecret = QStringLiteral("youtube-api-key");

YouTubeEndpoints providerEndpoints()
{
    return YouTubeEndpoints{QUrl(QStringLiteral("https://www.googleapis.com/youtube/v3")),
                            QUrl(QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")),
                            QUrl(QStringLiteral("https://oauth2.googleapis.com/token")),
                            QUrl(QStringLiteral("https://oauth2.googleapis.com/revoke"))};
}

QUrl onOrigin(const QUrl &origin, const QUrl &endpoint)
{
    // Scheme, host and port come from the origin and only the path from the endpoint: an origin on
    // port 8080 with the token endpoint gives port 8080 and path /token.
    QUrl url = origin;
    url.setPath(endpoint.path());
    return url;
}

QString environmentValue(const char *name)
{
    return qEnvironmentVariable(name).trimmed();
}

YouTubeErrorKind kindOf(int httpStatus, const QString &reason)
{
    const auto is = [&reason](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (reason == QLatin1String(name))
                return true;
        }
        return false;
    };
    // The order of the tests decides mixed cases. 401 wins over any reason, a quota reason wins
    // over status 429, and a 403 with rateLimitExceeded is RateLimited, not Forbidden.
    if (httpStatus == 401)
        return YouTubeErrorKind::Unauthorized;
    if (is({"quotaExceeded", "dailyLimitExceeded"}))
        return YouTubeErrorKind::QuotaExceeded;
    if (is({"rateLimitExceeded", "userRateLimitExceeded"}) || httpStatus == 429)
        return YouTubeErrorKind::RateLimited;
    if (is({"liveChatEnded"}))
        return YouTubeErrorKind::ChatEnded;
    // A bare 404 is read as a missing chat; a 404 with a reason not named here ends as Other.
    if (is({"liveChatNotFound"}) || (httpStatus == 404 && reason.isEmpty()))
        return YouTubeErrorKind::ChatNotFound;
    if (is({"liveChatDisabled"}))
        return YouTubeErrorKind::ChatDisabled;
    if (is({"forbidden", "insufficientPermissions", "insufficientLivePermissions"}))
        return YouTubeErrorKind::Forbidden;
    return YouTubeErrorKind::Other;
}

} // namespace

std::optional<YouTubeEndpoints> loopbackEndpoints(const QString &origin)
{
    const QUrl url(origin.trimmed(), QUrl::StrictMode);
    const bool webScheme = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    // QHostAddress parses only literal addresses and looks up no names, so localhost has to be
    // compared as text.
    const QHostAddress address(url.host());
    const bool loopback = url.host() == QLatin1String("localhost") || (!address.isNull() && address.isLoopback());
    if (!url.isValid() || !webScheme || !loopback || !url.userInfo().isEmpty())
        return std::nullopt;
    const QUrl base = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const YouTubeEndpoints provider = providerEndpoints();
    return YouTubeEndpoints{onOrigin(base, provider.apiBase), onOrigin(base, provider.authorize),
                            onOrigin(base, provider.token), onOrigin(base, provider.revoke)};
}

const YouTubeEndpoints &youTubeEndpoints()
{
    // A function-local static is initialised once even when several threads arrive together. A
    // later change of the environment variable has no effect in this process.
    static const YouTubeEndpoints endpoints = [] {
        const QString origin = environmentValue(kYouTubeTestOriginVariable);
        if (!origin.isEmpty()) {
            if (const std::optional<YouTubeEndpoints> local = loopbackEndpoints(origin))
                return *local;
        }
        return providerEndpoints();
    }();
    return endpoints;
}

YouTubeClientConfig youTubeClientConfig()
{
    // Each later source overwrites an earlier one only when it is not empty, so an unset variable
    // keeps the built-in value, and a stored API key wins over the one from the environment.
    YouTubeClientConfig config{QStringLiteral(VASK_BUILTIN_YOUTUBE_CLIENT_ID).trimmed(),
                               QStringLiteral(VASK_BUILTIN_YOUTUBE_CLIENT_SECRET).trimmed(), QString()};
    if (const QString id = environmentValue("VASK_YOUTUBE_CLIENT_ID"); !id.isEmpty())
        config.clientId = id;
    if (const QString secret = environmentValue("VASK_YOUTUBE_CLIENT_SECRET"); !secret.isEmpty())
        config.clientSecret = secret;
    if (const QString key = environmentValue("VASK_YOUTUBE_API_KEY"); !key.isEmpty())
        config.apiKey = key;
    if (const QString stored = storedYouTubeApiKey(); !stored.isEmpty())
        config.apiKey = stored;
    return config;
}

bool saveYouTubeApiKey(const QString &key, QString *error)
{
    const QString trimmed = key.trimmed();
    // Blank input is a request to remove the key, so an entry of spaces is never written.
    if (trimmed.isEmpty())
        return platform::secrets::remove(QString(), kApiKeySecret);
    return platform::secrets::write(QString(), kApiKeySecret, trimmed.toUtf8(), error);
}

QString storedYouTubeApiKey()
{
    return QString::fromUtf8(platform::secrets::read(QString(), kApiKeySecret)).trimmed();
}

QString youTubeLanguage(const QString &code)
{
    if (code == QLatin1String("zh_CN"))
        return QStringLiteral("zh-CN");
    return code.isEmpty() ? QStringLiteral("en") : code;
}

QString maskAddressQueries(const QString &text)
{
    // A query item of an address: after "?" or "&", a name, "=", and the value up to the next
    // item, blank, quote or fragment.
    static const QRegularExpression item(QStringLiteral("([?&][^?&=\\s\"'#<>]+)=[^&\\s\"'#<>]*"));
    QString masked = text;
    // The name stays and the value goes: "?key=abc&part=snippet" becomes "?key=***&part=***".
    masked.replace(item, QStringLiteral("\\1=***"));
    return masked;
}

QString maskAddressQueries(const QUrl &address)
{
    return maskAddressQueries(address.toString());
}

YouTubeApiError parseYouTubeError(int httpStatus, const QByteArray &body, bool transportFailed, const QString &errorText)
{
    YouTubeApiError error;
    error.httpStatus = httpStatus;
    // A body that is not JSON, or whose "error" is not an object, gives an empty object here, and
    // message and reason then stay empty.
    const QJsonObject details = QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
    error.message = maskAddressQueries(details.value(QLatin1String("message")).toString());
    const QJsonArray errors = details.value(QLatin1String("errors")).toArray();
    if (!errors.isEmpty())
        error.reason = errors.first().toObject().value(QLatin1String("reason")).toString();
    const QString safeText = maskAddressQueries(errorText);
    // Success needs both a 2xx status and an intact transfer. A reply that breaks off after status
    // 200 goes on below and ends as Other with the transport's text.
    if (httpStatus >= 200 && httpStatus <= 299 && !transportFailed)
        return error;
    if (httpStatus == 0) {
        error.kind = YouTubeErrorKind::Network;
        if (error.message.isEmpty())
            error.message = safeText;
        return error;
    }
    error.kind = kindOf(httpStatus, error.reason);
    // The server's own message comes first, then the masked transport text, then the bare status
    // such as "HTTP 503".
    if (error.message.isEmpty())
        error.message = safeText.isEmpty() ? QStringLiteral("HTTP %1").arg(httpStatus) : safeText;
    return error;
}

YouTubeApiError readYouTubeReply(QNetworkReply &reply, QByteArray *body)
{
    // The attribute is missing when no HTTP answer came, and toInt then gives the 0 that
    // parseYouTubeError reads as a network error.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool failed = reply.error() != QNetworkReply::NoError;
    QString errorText = failed ? reply.errorString() : QString();
    QByteArray data;
    // An oversized body is left unread and counts as a failed transfer, so even status 200 is then
    // reported as an error with this text.
    if (reply.bytesAvailable() > kMaxReplyBytes) {
        failed = true;
        errorText = QStringLiteral("reply larger than %1 bytes").arg(kMaxReplyBytes);
    } else {
        data = reply.readAll();
    }
    // Must come before the move below, which empties data. The caller receives the body for failed
    // replies as well.
    YouTubeApiError error = parseYouTubeError(status, data, failed, errorText);
    if (body)
        *body = std::move(data);
    return error;
}

void limitReplySize(QNetworkReply *reply, qint64 maxBytes)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64 total) {
        // total is the announced length, or -1 when unknown. An announced excess stops the
        // transfer early; otherwise the bytes received so far decide.
        if (received > maxBytes || total > maxBytes)
            reply->abort();
    });
}

} // namespace kelm::comments
