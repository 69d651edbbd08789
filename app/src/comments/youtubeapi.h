// What the YouTube sign-in and the chat sources share: the four HTTPS endpoints, the client
// configuration (built-in client, environment, the stored API key), the language of chat
// requests, and API error replies read into the few kinds a chat source reacts to.
// GUI thread, except youTubeEndpoints and the pure functions (any thread).
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

class QNetworkReply;

namespace kelm::comments {

struct YouTubeEndpoints
{
    QUrl apiBase;   // resource paths such as "/liveChat/messages" are appended
    QUrl authorize; // OAuth 2.0 authorisation
    QUrl token;
    QUrl revoke;
};

struct YouTubeClientConfig
{
    QString clientId;
    QString clientSecret;
    QString apiKey;
};

enum class YouTubeErrorKind : int {
    None = 0,
    Network = 1,
    Unauthorized = 2,
    QuotaExceeded = 3,
    RateLimited = 4,
    ChatEnded = 5,
    ChatNotFound = 6,
    ChatDisabled = 7,
    Forbidden = 8,
    Other = 9,
};

struct YouTubeApiError
{
    YouTubeErrorKind kind = YouTubeErrorKind::None;
    int httpStatus = 0; // 0: no HTTP answer came
    QString reason;     // of the first error entry
    QString message;    // to show; never holds a request's query values
};

// The environment variable whose loopback origin ("http://127.0.0.1:PORT") replaces the
// provider's hosts for the test run; any other origin is ignored.
inline constexpr char kYouTubeTestOriginVariable[] = "VASK_YOUTUBE_TEST_ORIGIN";

// Built once per process on first use.
const YouTubeEndpoints &youTubeEndpoints();
// The endpoints on that origin, or none unless it is http or https on a loopback address.
std::optional<YouTubeEndpoints> loopbackEndpoints(const QString &origin);

// Worked out anew on every call: built-in client, then VASK_YOUTUBE_CLIENT_ID,
// VASK_YOUTUBE_CLIENT_SECRET and VASK_YOUTUBE_API_KEY, then the key saved in the secret store.
YouTubeClientConfig youTubeClientConfig();
// A blank key removes the stored one. False with the store's error text on failure.
bool saveYouTubeApiKey(const QString &key, QString *error = nullptr);
QString storedYouTubeApiKey();
// "zh_CN" gives "zh-CN", an empty code "en", any other code itself.
QString youTubeLanguage(const QString &code);

// Every query value of every address in the text masked ("key=***"), so that a transport's
// error text can be shown and logged.
QString maskAddressQueries(const QString &text);
QString maskAddressQueries(const QUrl &address);
// The kind of a reply: httpStatus 0 when no HTTP answer came; the error text is masked.
YouTubeApiError parseYouTubeError(int httpStatus, const QByteArray &body, bool transportFailed, const QString &errorText);
// A finished reply read whole (at most kMaxReplyBytes of body) and classified.
inline constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;
YouTubeApiError readYouTubeReply(QNetworkReply &reply, QByteArray *body);
// Aborts the reply as soon as its body passes the limit, so that it ends as a network error.
void limitReplySize(QNetworkReply *reply, qint64 maxBytes);

} // namespace kelm::comments
