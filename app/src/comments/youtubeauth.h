// The YouTube sign-in: channels linked by the OAuth 2.0 code flow with PKCE through a loopback
// listener, the linked accounts and stream-destination links (settings store), the channels'
// refresh tokens and pending revocations (secret store only) and short-lived access tokens
// (memory only). GUI thread; replies, sockets and timers arrive through the event loop.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <functional>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTcpServer;
class QTcpSocket;
class QTimer;

namespace kelm::comments {

struct YouTubeAccount
{
    QString channelId;
    QString title; // the channel id when no title is known
    friend bool operator==(const YouTubeAccount &, const YouTubeAccount &) = default;
};

// "youtube-" and the first 24 hex digits of the SHA-256 of the channel id.
QString youTubeSecretName(const QString &channelId);
// "youtube-revoke-" and the same 24 hex digits.
QString youTubeRevocationName(const QString &channelId);
inline constexpr char kRevocationPrefix[] = "youtube-revoke-";
// A form POST to the provider: url-encoded body, 20 s transfer time-out.
QNetworkRequest formRequest(const QUrl &url);
// The error text of a token reply: "error (error_description)", the error, or the reply's text.
QString describeTokenError(QNetworkReply &reply, const QJsonObject &body);
// The sign-in's reply page as a whole HTTP response.
QByteArray loopbackPage(const QString &title, const QString &text, const QString &language, const QString &fontStack);
// Bounds the sign-in and the token operations keep to.
inline constexpr qint64 kMaxTokenReplyBytes = 4 * 1024 * 1024;
inline constexpr int kMaxRequestHead = 16384;
inline constexpr int kMaxLoopbackConnections = 8;
inline constexpr int kLoopbackHeadTimeoutMs = 10000;
// "expires_in" clamped to 60 s to one day, 3600 when absent.
qint64 tokenLifetimeMs(const QJsonObject &reply);

class YouTubeAuth : public QObject
{
    Q_OBJECT
public:
    using TokenCallback = std::function<void(const QString &token, const QString &error)>;
    struct CachedToken
    {
        QString accessToken;
        qint64 expiresAtMs = 0;
    };
    // The reply page's language tag and font stack; without them "en" and the browser's font.
    struct PageLook
    {
        std::function<QString()> language;
        std::function<QString()> fontStack;
    };

    YouTubeAuth(QNetworkAccessManager *manager, const QString &secretsFolder, QObject *parent = nullptr);
    ~YouTubeAuth() override;

    // Opens the consent page; the desktop's browser unless replaced.
    void setOpenBrowser(std::function<bool(const QUrl &)> opener) { m_openBrowser = std::move(opener); }
    void setSignInTimeoutMs(int ms) { m_signInTimeoutMs = ms; }
    // How long a loopback connection may take to send its request head; tests shorten it.
    void setHeadTimeoutMs(int ms) { m_headTimeoutMs = ms; }
    void setPageLook(PageLook look) { m_pageLook = std::move(look); }

    // True when the browser was asked to open the consent page; the outcome comes as signedIn
    // or signInFailed.
    bool startSignIn(QString *error = nullptr);
    void cancelSignIn();
    bool isSigningIn() const;
    QString redirectUri() const { return m_redirectUri; }
    quint16 listenerPort() const;

    QList<YouTubeAccount> accounts() const;
    YouTubeAccount account(const QString &channelId) const;
    qint64 accountCheckedAt(const QString &channelId) const;
    void rememberAccount(const YouTubeAccount &account);
    void forgetAccount(const QString &channelId);
    void signOut(const QString &channelId);
    void forgetAllAccounts();
    QString destinationAccount(int destination) const;
    void setDestinationAccount(int destination, const QString &channelId);
    void refreshAccounts(qint64 minimumAgeMs);

    // The callback may run before this returns (cache hit, or no refresh token).
    void accessToken(const QString &channelId, TokenCallback callback);
    bool forgetCachedToken(const QString &channelId);
    void revokeToken(const QByteArray &refreshToken, const QString &pendingName);
    void retryPendingRevocations();
    int pendingRevocations() const { return m_pendingRevocations; }
    QString secretsFolder() const { return m_secretsDir; }

signals:
    void signedIn(const kelm::comments::YouTubeAccount &account);
    void signInFailed(const QString &message);
    void accountsChanged();
    void accountRemoved(const QString &channelId);
    void revocationFinished(bool revoked);

private:
    void acceptConnections();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &response);
    void answerPage(QTcpSocket *socket, const QString &title, const QString &text);
    void exchangeCode(const QString &code);
    void lookupChannel(const QString &accessToken, const QString &refreshToken, qint64 expiresAtMs);
    void failSignIn(const QString &message);
    QNetworkReply *trackSignInReply(QNetworkReply *reply);

    QNetworkAccessManager *m_manager;
    QString m_secretsDir;
    std::function<bool(const QUrl &)> m_openBrowser;
    int m_signInTimeoutMs = 300000;
    QPointer<QTcpServer> m_server;
    QTimer *m_signInTimer = nullptr;
    QString m_codeVerifier;
    QString m_state;
    QString m_redirectUri;
    // The exchange or lookup of the sign-in in progress: a cancel, time-out or new sign-in
    // aborts it, so a late answer can link nothing.
    QPointer<QNetworkReply> m_signInReply;
    QHash<QString, CachedToken> m_tokenCache;
    QHash<QString, QList<TokenCallback>> m_pendingTokenRequests;
    QSet<QString> m_expiredChannels;
    int m_pendingRevocations = 0;
    int m_openConnections = 0;
    int m_headTimeoutMs = kLoopbackHeadTimeoutMs;
    PageLook m_pageLook;
};

} // namespace kelm::comments

Q_DECLARE_METATYPE(kelm::comments::YouTubeAccount)
