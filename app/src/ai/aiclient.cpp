#include "ai/aiclient.h"

#include "core/version.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>

namespace kelm::ai {
namespace {

constexpr qint64 kCheckBodyCap = 1024 * 1024;
constexpr qint64 kPageBodyCap = 8 * 1024 * 1024;
constexpr int kMaxPages = 10;
constexpr int kMaxDetail = 240;

QByteArray trimmedKey(const QByteArray &key)
{
    return key.trimmed();
}

QByteArray providerLogId(Provider provider)
{
    return Catalogue::providerKey(provider).toLocal8Bit();
}

// Runs the callback after the caller has returned, unless the context is gone by then.
void deliverLater(QObject *context, std::function<void()> call)
{
    QTimer::singleShot(0, context, std::move(call));
}

QJsonObject jsonObject(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object() : QJsonObject();
}

bool containsAny(const QString &id, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (id.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool keepModel(const ModelEntry &entry, Provider provider, ModelFilter filter)
{
    const QString &id = entry.id;
    switch (provider) {
    case Provider::OpenAI:
        if (filter == ModelFilter::Text)
            return !containsAny(id, {"embedding", "whisper", "tts", "dall-e", "moderation", "transcribe", "image", "sora",
                                     "davinci", "babbage", "translate", "realtime", "audio"});
        if (filter == ModelFilter::Image)
            return containsAny(id, {"image"});
        if (filter == ModelFilter::Speech)
            return containsAny(id, {"transcribe", "whisper"});
        return true;
    case Provider::Gemini:
        if (filter == ModelFilter::Text)
            return (entry.methods.isEmpty() || entry.methods.contains(QLatin1String("generateContent")))
                   && !containsAny(id, {"image", "embedding", "tts", "omni", "veo", "imagen", "aqa", "banana", "transcribe"});
        if (filter == ModelFilter::Image)
            return containsAny(id, {"image", "banana"}) && !containsAny(id, {"imagen"});
        if (filter == ModelFilter::Video)
            return containsAny(id, {"omni"});
        if (filter == ModelFilter::Speech)
            return containsAny(id, {"transcribe"});
        return true;
    case Provider::Deepgram:
        if (filter == ModelFilter::Speech)
            return entry.methods.contains(QLatin1String("streaming"));
        return true;
    default:
        return true;
    }
}

// The prefixes providers put in front of their keys (Anthropic, OpenAI projects and accounts,
// Google, ElevenLabs, Luma AI), so that a key quoted in an error text never reaches the screen.
const QRegularExpression &providerKeyPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("\\b(?:sk-ant-|sk-proj-|sk-|AIza|sk_|luma-)[A-Za-z0-9_*.\\-]{4,}"));
    return pattern;
}

QString simplifiedDetail(const QString &text)
{
    QString detail = text.simplified();
    if (detail.size() > kMaxDetail) {
        detail.truncate(kMaxDetail - 1);
        detail.append(QChar(0x2026));
    }
    return detail;
}

} // namespace

struct AiClient::Listing
{
    QPointer<AiClient> client;
    QPointer<QObject> context;
    const ServiceInfo *service = nullptr;
    Provider provider = Provider::Local;
    ProviderInfo record{};
    QElapsedTimer timer;
    QByteArray key;
    int page = 0;
    QList<ModelEntry> entries;
    ListCallback callback;
};

AiClient::AiClient(QObject *parent)
    : QObject(parent)
    , manager(new QNetworkAccessManager(this))
{
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QUrl AiClient::baseUrl(Provider provider) const
{
    const auto override = baseOverrides.constFind(int(provider));
    if (override != baseOverrides.constEnd())
        return *override;
    return QUrl(QString::fromLatin1(Catalogue::provider(provider).apiBase));
}

QNetworkRequest AiClient::makeRequest(Provider provider, const QString &path, const QByteArray &key) const
{
    QUrl url = baseUrl(provider);
    const qsizetype question = path.indexOf(QLatin1Char('?'));
    const QString pathPart = question < 0 ? path : path.left(question);
    url.setPath(url.path(QUrl::FullyDecoded) + pathPart, QUrl::DecodedMode);
    if (question >= 0)
        url.setQuery(path.mid(question + 1), QUrl::TolerantMode);

    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("User-Agent", QByteArray("VASK/") + appVersionString().toLatin1());

    const QByteArray k = trimmedKey(key);
    switch (provider) {
    case Provider::Anthropic:
        request.setRawHeader("x-api-key", k);
        request.setRawHeader("anthropic-version", "2023-06-01");
        break;
    case Provider::OpenAI:
    case Provider::Luma:
    case Provider::Stability:
        request.setRawHeader("Authorization", QByteArray("Bearer ") + k);
        break;
    case Provider::Gemini:
        request.setRawHeader("x-goog-api-key", k);
        break;
    case Provider::Higgsfield:
        request.setRawHeader("Authorization", QByteArray("Key ") + k);
        break;
    case Provider::Runway:
        request.setRawHeader("Authorization", QByteArray("Bearer ") + k);
        request.setRawHeader("X-Runway-Version", "2024-11-06");
        break;
    case Provider::BlackForestLabs:
        request.setRawHeader("x-key", k);
        break;
    case Provider::ElevenLabs:
        request.setRawHeader("xi-api-key", k);
        break;
    case Provider::Deepgram:
        request.setRawHeader("Authorization", QByteArray("Token ") + k);
        break;
    default:
        break;
    }
    return request;
}

// Collects the body as it arrives, never more than cap bytes: a peer that sends more has its
// transfer ended, and the handler sees the first cap bytes (a cut page then fails to parse).
QNetworkReply *AiClient::send(QNetworkReply *reply, qint64 cap, std::shared_ptr<QByteArray> body)
{
    connect(reply, &QNetworkReply::readyRead, reply, [reply, cap, body]() {
        const qint64 room = cap - body->size();
        if (room > 0)
            body->append(reply->read(room));
        if (body->size() >= cap && reply->bytesAvailable() > 0)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return reply;
}

void AiClient::checkConnection(const ServiceInfo &service, const QByteArray &key, QObject *context,
                               CheckCallback callback)
{
    if (!context)
        context = this;
    const Provider provider = service.provider;
    const ProviderInfo &record = Catalogue::provider(provider);
    if (!record.checkPath || !*record.apiBase) {
        Result result;
        result.code = ResultCode::NoCheckAddress;
        deliverLater(context, [callback, result]() { callback(result); });
        return;
    }
    Result form;
    checkKeyForm(provider, key, form);
    if (form.code != ResultCode::Ok) {
        deliverLater(context, [callback, form]() { callback(form); });
        return;
    }

    QString path = QLatin1String(record.checkPath);
    if (record.listStyle == ModelListStyle::Anthropic)
        path += QLatin1String("?limit=1");
    else if (record.listStyle == ModelListStyle::Gemini)
        path += QLatin1String("?pageSize=1");

    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    auto body = std::make_shared<QByteArray>();
    QNetworkReply *reply = nullptr;
    if (record.formCredentials) {
        const QByteArray k = trimmedKey(key);
        const qsizetype colon = k.indexOf(':');
        const QByteArray id = colon < 0 ? k : k.left(colon);
        const QByteArray secret = colon < 0 ? QByteArray() : k.mid(colon + 1);
        const QByteArray formBody = QByteArray("client_id=") + id.toPercentEncoding()
                                    + QByteArray("&client_secret=") + secret.toPercentEncoding();
        QNetworkRequest request = makeRequest(provider, path, QByteArray());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
        reply = send(manager->post(request, formBody), kCheckBodyCap, body);
    } else {
        reply = send(manager->get(makeRequest(provider, path, key)), kCheckBodyCap, body);
    }

    connect(reply, &QNetworkReply::finished, context, [reply, provider, path, timer, key, callback, body]() {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen())
            body->append(reply->read(kCheckBodyCap - body->size()));
        Result result = decodeReply(provider, status, *body, reply->error(), key, true);
        if (result.code == ResultCode::Ok && status >= 200 && status <= 299)
            result.credits = creditText(provider, *body);
        qInfo("AI: %s check %s -> %d (%lld ms)", providerLogId(provider).constData(), qPrintable(path), status,
              static_cast<long long>(timer->elapsed()));
        callback(result);
    });
}

void AiClient::listModels(const ServiceInfo &service, const QByteArray &key, QObject *context, ListCallback callback)
{
    if (!context)
        context = this;
    const Provider provider = service.provider;
    const ProviderInfo &record = Catalogue::provider(provider);
    if (record.listStyle == ModelListStyle::None || !record.modelsPath) {
        Result result;
        result.code = ResultCode::NoCheckAddress;
        deliverLater(context, [callback, result]() { callback(result, QStringList()); });
        return;
    }
    Result form;
    checkKeyForm(provider, key, form);
    if (form.code != ResultCode::Ok) {
        deliverLater(context, [callback, form]() { callback(form, QStringList()); });
        return;
    }
    auto listing = std::make_shared<Listing>();
    listing->client = this;
    listing->context = context;
    listing->service = &service;
    listing->provider = provider;
    listing->record = record;
    listing->key = key;
    listing->callback = std::move(callback);
    requestModelPage(listing, QString());
}

void AiClient::requestModelPage(std::shared_ptr<Listing> listing, const QString &token)
{
    QUrlQuery query;
    if (listing->record.listStyle == ModelListStyle::Anthropic) {
        query.addQueryItem(QStringLiteral("limit"), QStringLiteral("1000"));
        if (!token.isEmpty())
            query.addQueryItem(QStringLiteral("after_id"), token);
    } else if (listing->record.listStyle == ModelListStyle::Gemini) {
        query.addQueryItem(QStringLiteral("pageSize"), QStringLiteral("1000"));
        if (!token.isEmpty())
            query.addQueryItem(QStringLiteral("pageToken"), token);
    }
    QString path = QLatin1String(listing->record.modelsPath);
    if (!query.isEmpty())
        path += QLatin1Char('?') + query.toString(QUrl::FullyEncoded);

    listing->timer.start();
    auto body = std::make_shared<QByteArray>();
    QNetworkReply *reply = send(manager->get(makeRequest(listing->provider, path, listing->key)), kPageBodyCap, body);
    QObject *receiver = listing->context ? listing->context.data() : static_cast<QObject *>(this);
    connect(reply, &QNetworkReply::finished, receiver, [listing, reply, body]() {
        if (reply->isOpen())
            body->append(reply->read(kPageBodyCap - body->size()));
        onModelPage(listing, reply, *body);
    });
}

void AiClient::onModelPage(std::shared_ptr<Listing> listing, QNetworkReply *reply, const QByteArray &body)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Result result = decodeReply(listing->provider, status, body, reply->error(), listing->key, false);
    qInfo("AI: %s models GET %s page %d -> %d (%lld ms)", providerLogId(listing->provider).constData(),
          listing->record.modelsPath, listing->page + 1, status, static_cast<long long>(listing->timer.elapsed()));
    if (result.code != ResultCode::Ok) {
        listing->callback(result, QStringList());
        return;
    }
    const ModelPage page = parseModelPage(listing->record.listStyle, body);
    if (!page.ok) {
        Result bad = result;
        bad.code = ResultCode::BadResponse;
        listing->callback(bad, QStringList());
        return;
    }
    listing->entries += page.entries;
    if (!page.nextToken.isEmpty() && listing->page + 1 < kMaxPages && listing->client && listing->context) {
        listing->page += 1;
        listing->client->requestModelPage(listing, page.nextToken);
        return;
    }
    listing->callback(result, filterModels(listing->entries, listing->provider, listing->service->modelFilter));
}

ModelPage AiClient::parseModelPage(ModelListStyle style, const QByteArray &body)
{
    ModelPage page;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return page;
    const QJsonObject object = document.object();
    const QString listKey = style == ModelListStyle::Gemini     ? QStringLiteral("models")
                            : style == ModelListStyle::Deepgram ? QStringLiteral("stt")
                                                                : QStringLiteral("data");
    const QJsonValue list = object.value(listKey);
    page.ok = list.isArray() || (style == ModelListStyle::Gemini && !object.contains(QLatin1String("error")));
    if (!page.ok)
        return page;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject element = value.toObject();
        ModelEntry entry;
        if (style == ModelListStyle::Deepgram) {
            entry.id = element.value(QLatin1String("canonical_name")).toString();
            if (entry.id.isEmpty())
                entry.id = element.value(QLatin1String("name")).toString();
            if (element.value(QLatin1String("streaming")).toBool())
                entry.methods << QStringLiteral("streaming");
        } else if (style == ModelListStyle::Gemini) {
            entry.id = element.value(QLatin1String("name")).toString();
            if (entry.id.startsWith(QLatin1String("models/")))
                entry.id.remove(0, 7);
            for (const QJsonValue &method : element.value(QLatin1String("supportedGenerationMethods")).toArray())
                entry.methods << method.toString();
        } else {
            entry.id = element.value(QLatin1String("id")).toString();
        }
        if (!entry.id.isEmpty())
            page.entries << entry;
    }
    if (style == ModelListStyle::Anthropic) {
        if (object.value(QLatin1String("has_more")).toBool())
            page.nextToken = object.value(QLatin1String("last_id")).toString();
    } else if (style == ModelListStyle::Gemini) {
        page.nextToken = object.value(QLatin1String("nextPageToken")).toString();
    }
    return page;
}

QStringList AiClient::filterModels(const QList<ModelEntry> &entries, Provider provider, ModelFilter filter)
{
    QStringList ids;
    for (const ModelEntry &entry : entries) {
        if (keepModel(entry, provider, filter) && !ids.contains(entry.id))
            ids << entry.id;
    }
    if (provider == Provider::OpenAI)
        std::sort(ids.begin(), ids.end());
    return ids;
}

void AiClient::checkKeyForm(Provider provider, const QByteArray &key, Result &result)
{
    const QByteArray k = trimmedKey(key);
    if (k.isEmpty()) {
        result.code = ResultCode::NoKey;
        return;
    }
    for (const char c : k) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x21 || byte > 0x7E) {
            result.code = ResultCode::BadKeyFormat;
            return;
        }
    }
    if (provider == Provider::Higgsfield || provider == Provider::Rtzr) {
        const qsizetype colon = k.indexOf(':');
        if (colon <= 0 || colon == k.size() - 1) {
            result.code = ResultCode::BadKeyFormat;
            return;
        }
    }
    result.code = ResultCode::Ok;
}

Result AiClient::decodeReply(Provider provider, int httpStatus, const QByteArray &body,
                             QNetworkReply::NetworkError error, const QByteArray &key, bool check)
{
    Result result;
    result.httpStatus = httpStatus;
    if (httpStatus < 1) {
        switch (error) {
        case QNetworkReply::NoError: result.code = ResultCode::BadResponse; break;
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError: result.code = ResultCode::Timeout; break;
        case QNetworkReply::SslHandshakeFailedError: result.code = ResultCode::TlsError; break;
        default: result.code = ResultCode::NetworkError; break;
        }
        return result;
    }
    if (httpStatus >= 200 && httpStatus <= 299)
        return result;
    if (check && httpStatus == Catalogue::provider(provider).checkOkStatus)
        return result;

    result.detail = redactKey(errorText(body), key);
    const QJsonObject errorObject = jsonObject(body).value(QLatin1String("error")).toObject();
    switch (httpStatus) {
    case 401: result.code = ResultCode::InvalidKey; break;
    case 402: result.code = ResultCode::NoCredit; break;
    case 403:
        if (provider == Provider::Higgsfield)
            result.code = ResultCode::NoCredit;
        else if (provider == Provider::BlackForestLabs)
            result.code = ResultCode::InvalidKey;
        else if (provider == Provider::Gemini)
            result.code = isKeyInvalidReply(errorObject) ? ResultCode::InvalidKey : ResultCode::NotAllowed;
        else
            result.code = ResultCode::NotAllowed;
        break;
    case 400:
        if (provider == Provider::Gemini && isKeyInvalidReply(errorObject))
            result.code = ResultCode::InvalidKey;
        else if (provider == Provider::Gemini
                 && errorObject.value(QLatin1String("status")).toString() == QLatin1String("FAILED_PRECONDITION"))
            result.code = ResultCode::NotAllowed;
        else
            result.code = ResultCode::Rejected;
        break;
    case 404: result.code = ResultCode::NotFound; break;
    case 429:
        if (provider == Provider::OpenAI)
            result.code = isQuotaReply(errorObject) ? ResultCode::NoCredit : ResultCode::RateLimited;
        else if (provider == Provider::Rtzr)
            result.code = body.contains("A0001") ? ResultCode::NoCredit : ResultCode::RateLimited;
        else
            result.code = ResultCode::RateLimited;
        break;
    default:
        if (httpStatus >= 500)
            result.code = ResultCode::ServerError;
        else if (httpStatus < 400)
            result.code = ResultCode::UnexpectedStatus;
        else
            result.code = ResultCode::Rejected;
        break;
    }
    return result;
}

bool AiClient::isKeyInvalidReply(const QJsonObject &error)
{
    for (const QJsonValue &detail : error.value(QLatin1String("details")).toArray()) {
        if (detail.isObject() && detail.toObject().value(QLatin1String("reason")).toString() == QLatin1String("API_KEY_INVALID"))
            return true;
    }
    const QString message = error.value(QLatin1String("message")).toString();
    return message.contains(QLatin1String("API key not valid"), Qt::CaseInsensitive)
           || message.contains(QLatin1String("API key expired"), Qt::CaseInsensitive);
}

bool AiClient::isQuotaReply(const QJsonObject &error)
{
    const QString code = error.value(QLatin1String("code")).toVariant().toString();
    return error.value(QLatin1String("type")).toString() == QLatin1String("insufficient_quota")
           || code == QLatin1String("insufficient_quota") || code == QLatin1String("credit_balance_exhausted")
           || code.endsWith(QLatin1String("_spend_limit_exceeded")) || code.endsWith(QLatin1String("_usage_limit_exceeded"));
}

QString AiClient::errorText(const QByteArray &body)
{
    QString text;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject()) {
        const QJsonObject object = document.object();
        const QJsonValue error = object.value(QLatin1String("error"));
        const QJsonValue detail = object.value(QLatin1String("detail"));
        const QJsonValue errors = object.value(QLatin1String("errors"));
        QStringList candidates;
        candidates << (error.isObject() ? error.toObject().value(QLatin1String("message")).toString()
                                        : error.isString() ? error.toString() : QString());
        candidates << (detail.isString() ? detail.toString() : QString());
        candidates << (detail.isObject() ? detail.toObject().value(QLatin1String("message")).toString() : QString());
        if (detail.isArray() && !detail.toArray().isEmpty()) {
            const QJsonValue first = detail.toArray().first();
            candidates << (first.isObject() ? first.toObject().value(QLatin1String("msg")).toString()
                                            : first.toVariant().toString());
        }
        candidates << object.value(QLatin1String("message")).toString();
        candidates << object.value(QLatin1String("err_msg")).toString();
        candidates << object.value(QLatin1String("msg")).toString();
        if (errors.isArray() && !errors.toArray().isEmpty())
            candidates << errors.toArray().first().toVariant().toString();
        for (const QString &candidate : std::as_const(candidates)) {
            if (!candidate.isEmpty()) {
                text = candidate;
                break;
            }
        }
    } else if (!body.trimmed().startsWith('<')) {
        text = QString::fromUtf8(body.left(400));
    }
    return simplifiedDetail(text);
}

QString AiClient::redactKey(const QString &text, const QByteArray &key)
{
    QString out = text;
    const QString k = QString::fromLatin1(trimmedKey(key));
    const QLatin1String marker("[key]");
    if (k.size() >= 4)
        out.replace(k, marker);
    for (const QString &part : k.split(QLatin1Char(':'))) {
        if (part.size() >= 6)
            out.replace(part, marker);
    }
    out.replace(providerKeyPattern(), marker);
    return out;
}

QString AiClient::creditText(Provider provider, const QByteArray &body)
{
    const char *member = nullptr;
    switch (provider) {
    case Provider::Runway: member = "creditBalance"; break;
    case Provider::Luma: member = "balance_credits"; break;
    case Provider::BlackForestLabs:
    case Provider::Stability: member = "credits"; break;
    default: return QString();
    }
    const QJsonValue value = jsonObject(body).value(QLatin1String(member));
    return value.isDouble() ? QString::number(value.toDouble(), 'g', 12) : QString();
}

QString AiClient::message(const Result &result)
{
    if (result.code == ResultCode::Ok)
        return result.credits.isEmpty() ? tr("연결됨") : tr("연결됨 (남은 크레딧 %1)").arg(result.credits);
    QString text;
    switch (result.code) {
    case ResultCode::NoKey: text = tr("API 키를 먼저 넣으세요."); break;
    case ResultCode::BadKeyFormat: text = tr("키 형식이 맞지 않습니다."); break;
    case ResultCode::InvalidKey: text = tr("API 키가 올바르지 않습니다. 키를 다시 확인하세요."); break;
    case ResultCode::NotAllowed: text = tr("이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한)."); break;
    case ResultCode::NoCredit:
        text = tr("크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.");
        break;
    case ResultCode::RateLimited: text = tr("요청 한도를 넘었습니다. 잠시 뒤 다시 해 보세요."); break;
    case ResultCode::NetworkError:
        text = tr("서비스에 연결할 수 없습니다. 인터넷 연결·방화벽·프록시를 확인하세요.");
        break;
    case ResultCode::Timeout: text = tr("응답이 없습니다 (시간 초과). 잠시 뒤 다시 해 보세요."); break;
    case ResultCode::TlsError:
        text = tr("보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요.");
        break;
    case ResultCode::NotFound: text = tr("주소를 찾을 수 없습니다 (HTTP 404)."); break;
    case ResultCode::ServerError: text = tr("서비스 서버 오류입니다 (HTTP %1). 잠시 뒤 다시 해 보세요.").arg(result.httpStatus); break;
    case ResultCode::Rejected: text = tr("요청이 거부되었습니다 (HTTP %1).").arg(result.httpStatus); break;
    case ResultCode::BadResponse: text = tr("응답을 읽을 수 없습니다."); break;
    case ResultCode::UnexpectedStatus: text = tr("예상하지 못한 응답입니다 (HTTP %1).").arg(result.httpStatus); break;
    case ResultCode::NoCheckAddress: text = tr("이 서비스는 연결 확인용 주소를 공개하지 않습니다."); break;
    default: break;
    }
    if (!result.detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(result.detail);
    return text;
}

} // namespace kelm::ai
