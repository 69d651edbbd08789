// The one HTTP client through which the program talks to the outside AI providers: a
// connection check that proves a key is accepted (and reads the credit balance where a
// provider reports one), and a paged model listing filtered for one service. It keeps no keys:
// the caller reads the key from the secret store and passes it with every call. The key goes
// only into the provider's own header (or form body) to the compiled API address; redirects
// are never followed, reply bodies are capped and logs carry no header.
#pragma once

#include "core/aicatalogue.h"

#include <QHash>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace kelm::ai {

enum class ResultCode : int {
    Ok = 0,
    NoKey = 1,
    BadKeyFormat = 2,
    InvalidKey = 3,
    NotAllowed = 4,
    NoCredit = 5,
    RateLimited = 6,
    NetworkError = 7,
    Timeout = 8,
    TlsError = 9,
    NotFound = 10,
    ServerError = 11,
    Rejected = 12,
    BadResponse = 13,
    UnexpectedStatus = 14,
    NoCheckAddress = 15,
};

struct Result
{
    ResultCode code = ResultCode::Ok;
    int httpStatus = 0; // 0: no status, or nothing was sent
    QString detail;     // the provider's error text, keys removed, at most 240 characters
    QString credits;    // the balance a passed check read
};

struct ModelEntry
{
    QString id;
    QStringList methods; // Gemini: generation methods; Deepgram: "streaming"
};

struct ModelPage
{
    QList<ModelEntry> entries;
    QString nextToken;
    bool ok = false;
};

class AiClient : public QObject
{
    Q_OBJECT

public:
    using CheckCallback = std::function<void(Result)>;
    using ListCallback = std::function<void(Result, QStringList)>;

    explicit AiClient(QObject *parent = nullptr);

    // Both answer later through the event loop, exactly once, unless the context or the client
    // is destroyed first.
    void checkConnection(const ServiceInfo &service, const QByteArray &key, QObject *context, CheckCallback callback);
    void listModels(const ServiceInfo &service, const QByteArray &key, QObject *context, ListCallback callback);

    static void checkKeyForm(Provider provider, const QByteArray &key, Result &result);
    static Result decodeReply(Provider provider, int httpStatus, const QByteArray &body,
                              QNetworkReply::NetworkError error, const QByteArray &key, bool check);
    static QString errorText(const QByteArray &body);
    static QString redactKey(const QString &text, const QByteArray &key);
    static QString creditText(Provider provider, const QByteArray &body);
    static QString message(const Result &result);
    static bool isKeyInvalidReply(const QJsonObject &error);
    static bool isQuotaReply(const QJsonObject &error);
    static ModelPage parseModelPage(ModelListStyle style, const QByteArray &body);
    static QStringList filterModels(const QList<ModelEntry> &entries, Provider provider, ModelFilter filter);

private:
    struct Listing;
    // Tests point a provider at a loopback peer through this; nothing the operator, a file or
    // the API can reach sets an override, so a key only ever goes to its provider.
    friend class AiClientTestAccess;

    QUrl baseUrl(Provider provider) const;
    QNetworkRequest makeRequest(Provider provider, const QString &path, const QByteArray &key) const;
    QNetworkReply *send(QNetworkReply *reply, qint64 cap, std::shared_ptr<QByteArray> body);
    void requestModelPage(std::shared_ptr<Listing> listing, const QString &token);
    static void onModelPage(std::shared_ptr<Listing> listing, QNetworkReply *reply, const QByteArray &body);

    QNetworkAccessManager *manager;
    QHash<int, QUrl> baseOverrides;
    int timeoutMs = 15000;
};

} // namespace kelm::ai
