/*
 * Runs AiClient against AiPeer, a scripted HTTP server on loopback, and checks what it sends and
 * how it turns replies into result codes, Korean messages and model lists. A typical test scripts
 * replies for a "METHOD path" route, starts a call through check() or list(), spins the event loop
 * until the shared Answer is done, then compares the result and the peer's request log. One peer
 * serves the whole run, while the client is rebuilt before each test or data row and dropped after
 * it. A guarded network manager catches requests for other hosts, and cleanup() fails the test if
 * the client made one.
 */
#include "common/testmain.h"

#include "catalogueservice.h"

#include "ai/aiclient.h"
#include "aipeer.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace kelm::ai {

class AiClientTestAccess
{
public:
    // Overrides are keyed by provider, not by service, so one entry covers that provider's text,
    // image and speech services alike. A second call for the same provider replaces the first.
    static void pointAt(AiClient &client, Provider provider, const QUrl &base)
    {
        client.baseOverrides.insert(int(provider), base);
    }
    static void setTimeout(AiClient &client, int ms) { client.timeoutMs = ms; }
    // The client becomes the new manager's owner through setParent. Call this before any request
    // is started, because replies belong to the manager that made them and go when it is deleted.
    static void replaceManager(AiClient &client, QNetworkAccessManager *manager)
    {
        delete client.manager;
        manager->setParent(&client);
        // A new manager starts with Qt's default policy, which in Qt 6 follows redirects.
        // redirectIsNotFollowed needs the 302 itself, so the policy has to be set again on each
        // replacement.
        manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        client.manager = manager;
    }
};

} // namespace kelm::ai

using namespace kelm::ai;

namespace {

// Sends nothing off this machine: a request for any other host is recorded and sent to a
// closed loopback port instead.
class GuardedManager : public QNetworkAccessManager
{
public:
    // Full URLs in the order they were asked for, kept as text so that a failing cleanup() can
    // print them.
    QStringList offMachine;

protected:
    // QNetworkAccessManager's get, post and other calls all pass through this virtual, so one
    // override sees each request whatever its method.
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        const QString host = request.url().host();
        // An exact match on the host text: another spelling of loopback, such as ::1, would be
        // recorded as off the machine.
        if (host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost"))
            return QNetworkAccessManager::createRequest(op, request, data);
        offMachine << request.url().toString();
        // A reply object has to be returned even for a refused host. The copy keeps headers and
        // attributes and changes the URL alone, so the caller sees an ordinary failed connection.
        QNetworkRequest closed(request);
        closed.setUrl(QUrl(QStringLiteral("http://127.0.0.1:9/")));
        return QNetworkAccessManager::createRequest(op, closed, data);
    }
};

// Filled in by a callback and held through a shared_ptr that the callback also captures. A test
// that gives up early can therefore return while an answer is still due, and the late write lands
// in live memory. The callbacks set done last, and models stays empty for a connection check.
struct Answer
{
    bool done = false;
    Result result;
    QStringList models;
};

} // namespace

// The client against a recording peer that stands in for every provider.
class AiClientTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<AiPeer> peer;
    std::unique_ptr<AiClient> client;
    // Owned by the client, not by this class: it dangles from client.reset() until the next
    // makeClient().
    GuardedManager *guard = nullptr;

    // Needs a running peer, since peer->base() supplies the address.
    void makeClient()
    {
        client = std::make_unique<AiClient>();
        guard = new GuardedManager;
        AiClientTestAccess::replaceManager(*client, guard);
        // With every catalogue provider on one address, the method and path are all that tell
        // services apart in a script. Anthropic and OpenAI, for example, both use GET /v1/models.
        for (const ProviderInfo &p : Catalogue::providers())
            AiClientTestAccess::pointAt(*client, p.provider, QUrl(peer->base()));
    }

    // Returns before the answer is there; the caller must wait for done. The test object is passed
    // as context, which ties the callback to its lifetime, as goneContextHearsNothing shows.
    std::shared_ptr<Answer> check(const char *id, const QByteArray &key)
    {
        auto answer = std::make_shared<Answer>();
        client->checkConnection(catalogueService(id), key, this, [answer](Result r) {
            answer->result = r;
            answer->done = true;
        });
        return answer;
    }

    // Works like check(), but also keeps the model names, which are expected to be empty whenever
    // the listing fails.
    std::shared_ptr<Answer> list(const char *id, const QByteArray &key)
    {
        auto answer = std::make_shared<Answer>();
        client->listModels(catalogueService(id), key, this, [answer](Result r, QStringList models) {
            answer->result = r;
            answer->models = models;
            answer->done = true;
        });
        return answer;
    }

private slots:
    // Port 0 means the peer is not listening. A failure here makes Qt Test skip the test
    // functions, which could not run without it.
    void initTestCase()
    {
        peer = std::make_unique<AiPeer>();
        QVERIFY2(peer->port() != 0, "the recording peer did not start");
    }
    // Qt Test calls this before each data row too, so a shortened timeout or a changed address
    // does not reach the next row.
    void init() { makeClient(); }
    // The guard is read first because client.reset() destroys it. Taking the log last empties it,
    // so the next test counts its own requests.
    void cleanup()
    {
        QVERIFY2(guard->offMachine.isEmpty(), qPrintable(guard->offMachine.join(' ')));
        client.reset();
        peer->takeLog();
    }
    void cleanupTestCase() { peer.reset(); }

    // One row for each way a reply can be read. The code is stored as int so that ResultCode needs
    // no meta-type registration, and the values in a row must follow the column order. A
    // provider's own text, where the reply has one, is expected in parentheses after the Korean
    // message.
    void checkOutcomes_data()
    {
        QTest::addColumn<QByteArray>("service");
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::addRow("401") << QByteArray("text/anthropic") << QByteArray("GET /v1/models") << 401
            << QByteArray(R"({"type":"error","error":{"type":"authentication_error","message":"invalid x-api-key"}})")
            << int(ResultCode::InvalidKey) << "API 키가 올바르지 않습니다. 키를 다시 확인하세요. (invalid x-api-key)";
        QTest::addRow("402") << QByteArray("text/openai") << QByteArray("GET /v1/models") << 402 << QByteArray("{}")
            << int(ResultCode::NoCredit) << "크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.";
        // The status alone does not settle the code: a 403 means a bad key here, missing credit
        // for higgsfield and a missing permission for runway.
        QTest::addRow("403 bfl") << QByteArray("image/flux") << QByteArray("GET /v1/credits") << 403 << QByteArray("{}")
            << int(ResultCode::InvalidKey) << "API 키가 올바르지 않습니다. 키를 다시 확인하세요.";
        QTest::addRow("403 higgsfield") << QByteArray("video/higgsfield")
            << QByteArray("GET /requests/00000000-0000-0000-0000-000000000000/status") << 403 << QByteArray("{}")
            << int(ResultCode::NoCredit) << "크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요.";
        // The error is a plain string here instead of an object with a message, and its text must
        // still be found.
        QTest::addRow("403 runway") << QByteArray("video/runway") << QByteArray("GET /v1/organization") << 403
            << QByteArray(R"({"error":"Forbidden"})") << int(ResultCode::NotAllowed)
            << "이 키로는 쓸 수 없습니다 (권한·지역·프로젝트 제한). (Forbidden)";
        // This 403 carries the reason API_KEY_INVALID in its details and must come out as a key
        // problem, not as NotAllowed like runway's.
        QTest::addRow("403 gemini") << QByteArray("text/gemini") << QByteArray("GET /v1beta/models") << 403
            << QByteArray(R"({"error":{"code":403,"message":"denied","details":[{"reason":"API_KEY_INVALID"}]}})")
            << int(ResultCode::InvalidKey) << "API 키가 올바르지 않습니다. 키를 다시 확인하세요. (denied)";
        // For this service a 404 on the status address counts as connected. The credits number in
        // the body must not show up in the message.
        QTest::addRow("404 higgsfield passes") << QByteArray("video/higgsfield")
            << QByteArray("GET /requests/00000000-0000-0000-0000-000000000000/status") << 404 << QByteArray(R"({"credits":3})")
            << int(ResultCode::Ok) << "연결됨";
        // A 429 can also mean plain rate limiting, as in the "error on page two" listing row; with
        // insufficient_quota it is a matter of credit.
        QTest::addRow("429 openai quota") << QByteArray("text/openai") << QByteArray("GET /v1/models") << 429
            << QByteArray(R"({"error":{"message":"You exceeded your current quota","type":"insufficient_quota"}})")
            << int(ResultCode::NoCredit)
            << "크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요. (You exceeded your current quota)";
        // The provider's text sits under msg here, not under message, and the code A0001 turns the
        // 429 into NoCredit.
        QTest::addRow("429 rtzr A0001") << QByteArray("speech/rtzr") << QByteArray("POST /v1/authenticate") << 429
            << QByteArray(R"({"code":"A0001","msg":"usage exceeded"})") << int(ResultCode::NoCredit)
            << "크레딧 또는 사용 한도가 부족합니다. 서비스 계정의 결제·사용량을 확인하세요. (usage exceeded)";
        QTest::addRow("500 with a message") << QByteArray("music/elevenlabs") << QByteArray("GET /v1/user") << 500
            << QByteArray(R"({"error":{"message":"x"}})") << int(ResultCode::ServerError)
            << "서비스 서버 오류입니다 (HTTP 500). 잠시 뒤 다시 해 보세요. (x)";
        // An HTML page has no message to quote, so the text ends after the status number and no
        // markup reaches the user.
        QTest::addRow("html page") << QByteArray("speech/deepgram") << QByteArray("GET /v1/projects") << 502
            << QByteArray("<!DOCTYPE html><html><body>Bad gateway</body></html>") << int(ResultCode::ServerError)
            << "서비스 서버 오류입니다 (HTTP 502). 잠시 뒤 다시 해 보세요.";
        // A numeric balance is added to the message. The next row sends "12" as a string, which is
        // not taken as a number, so the message stays plain.
        QTest::addRow("credits") << QByteArray("video/runway") << QByteArray("GET /v1/organization") << 200
            << QByteArray(R"({"creditBalance":12.5})") << int(ResultCode::Ok) << "연결됨 (남은 크레딧 12.5)";
        QTest::addRow("credits as text") << QByteArray("image/stability") << QByteArray("GET /v1/user/balance") << 200
            << QByteArray(R"({"credits":"12"})") << int(ResultCode::Ok) << "연결됨";
        // The provider repeats the key in its error text, and the message must show [key] in its
        // place. The key in this body has to stay the same as the one checkOutcomes() sends, or
        // there is nothing to replace.
        QTest::addRow("key quoted back") << QByteArray("text/openai") << QByteArray("GET /v1/models") << 401
            << QByteArray(R"({"error":{"message":"Incorrect API key provided: TESTKEY-123456."}})")
            << int(ResultCode::InvalidKey)
            << "API 키가 올바르지 않습니다. 키를 다시 확인하세요. (Incorrect API key provided: [key].)";
    }
    void checkOutcomes()
    {
        QFETCH(QByteArray, service);
        QFETCH(QByteArray, route);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, message);
        QVERIFY(peer->script({{QString::fromLatin1(route), QJsonArray{AiPeer::reply(status, body)}}}));
        // These two services take a pair in the form id:secret, the others in the table a single
        // key.
        const QByteArray key = service == "speech/rtzr" || service == "video/higgsfield" ? "TESTID:TESTKEY-123456"
                                                                                          : "TESTKEY-123456";
        auto answer = check(service.constData(), key);
        // The macro runs the event loop between looks at done, which is what lets the reply
        // arrive. It goes on as soon as done is true; ten seconds is the upper limit.
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(int(answer->result.code), code);
        QCOMPARE(answer->result.httpStatus, status);
        QCOMPARE(AiClient::message(answer->result), message);
        // Exactly one request, so an error status must not lead to a retry.
        QCOMPARE(peer->takeLog().size(), 1);
    }

    // A redirect reaches the handler unchanged: the key is never sent on to the new address.
    void redirectIsNotFollowed()
    {
        // The new address is on the same peer, so a followed redirect would appear in the log as a
        // second request for /stolen.
        QVERIFY(peer->script({{"GET /v1/user",
                               QJsonArray{AiPeer::reply(302, "", {{"Location", QString(peer->base() + "/stolen")}})}}}));
        auto answer = check("music/elevenlabs", "TESTKEY");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(int(answer->result.code), int(ResultCode::UnexpectedStatus));
        QCOMPARE(AiClient::message(answer->result), QStringLiteral("예상하지 못한 응답입니다 (HTTP 302)."));
        const QJsonArray log = peer->takeLog();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0)["path"].toString(), QStringLiteral("/v1/user"));
    }

    // Header names are written in lower case, as the peer logs them. The absent column lists
    // headers that would mean the key, or another provider's scheme, went out in the wrong place.
    void requestHeaders_data()
    {
        QTest::addColumn<QByteArray>("service");
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("headers"); // name=value pairs that must be there
        QTest::addColumn<QStringList>("absent");
        // A connection check asks for a single entry, limit=1 here and pageSize=1 for gemini,
        // where a listing asks for 1000.
        QTest::addRow("anthropic") << QByteArray("text/anthropic") << QByteArray("GET /v1/models") << "limit=1"
            << QStringList{"x-api-key=K-123", "anthropic-version=2023-06-01", "accept=application/json"}
            << QStringList{"authorization"};
        QTest::addRow("openai") << QByteArray("speech/openai") << QByteArray("GET /v1/models") << ""
            << QStringList{"authorization=Bearer K-123"} << QStringList{"x-api-key"};
        QTest::addRow("gemini") << QByteArray("image/gemini") << QByteArray("GET /v1beta/models") << "pageSize=1"
            << QStringList{"x-goog-api-key=K-123"} << QStringList{"authorization"};
        QTest::addRow("runway") << QByteArray("video/runway") << QByteArray("GET /v1/organization") << ""
            << QStringList{"authorization=Bearer K-123", "x-runway-version=2024-11-06"} << QStringList{};
        // This provider's scheme word is Token, not Bearer.
        QTest::addRow("deepgram") << QByteArray("speech/deepgram") << QByteArray("GET /v1/projects") << ""
            << QStringList{"authorization=Token K-123"} << QStringList{};
        QTest::addRow("elevenlabs") << QByteArray("music/elevenlabs") << QByteArray("GET /v1/user") << ""
            << QStringList{"xi-api-key=K-123"} << QStringList{"authorization"};
        QTest::addRow("bfl") << QByteArray("image/flux") << QByteArray("GET /v1/credits") << ""
            << QStringList{"x-key=K-123"} << QStringList{"authorization"};
    }
    void requestHeaders()
    {
        QFETCH(QByteArray, service);
        QFETCH(QByteArray, route);
        QFETCH(QString, query);
        QFETCH(QStringList, headers);
        QFETCH(QStringList, absent);
        QVERIFY(peer->script({{QString::fromLatin1(route), QJsonArray{AiPeer::reply(200, "{}")}}}));
        // The blanks around the key are deliberate: the rows expect K-123 alone, so the key must
        // be trimmed before it goes into a header.
        auto answer = check(service.constData(), "  K-123 ");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(int(answer->result.code), int(ResultCode::Ok));
        const QJsonArray log = peer->takeLog();
        QCOMPARE(log.size(), 1);
        const QJsonObject request = log.at(0).toObject();
        QCOMPARE(request["query"].toString(), query);
        const QJsonObject seen = request["headers"].toObject();
        // Just the start is compared, so the rest of the user agent can change without touching
        // this test.
        QVERIFY(seen["user-agent"].toString().startsWith(QLatin1String("VASK/")));
        for (const QString &pair : headers) {
            // Splits at the first equals sign only: "accept=application/json" gives accept and
            // application/json, and a value may itself contain an equals sign.
            const QString name = pair.section('=', 0, 0);
            QCOMPARE(seen[name].toString(), pair.section('=', 1));
        }
        // Presence is tested instead of the value, because a missing header and an empty one both
        // read as an empty string.
        for (const QString &name : absent)
            QVERIFY2(!seen.contains(name), qPrintable(name));
    }

    // The key is trimmed, split at the colon and sent as a form. With " my+id:se/cr+et= " the id
    // my+id becomes my%2Bid and the secret se/cr+et= becomes se%2Fcr%2Bet%3D. The plus signs must
    // be escaped, since a form reader takes a bare plus for a space.
    void rtzrPostsClientCredentials()
    {
        QVERIFY(peer->script({{"POST /v1/authenticate", QJsonArray{AiPeer::reply(200, R"({"access_token":"t"})")}}}));
        auto answer = check("speech/rtzr", " my+id:se/cr+et= ");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(int(answer->result.code), int(ResultCode::Ok));
        const QJsonObject request = peer->takeLog().at(0).toObject();
        QCOMPARE(request["method"].toString(), QStringLiteral("POST"));
        QCOMPARE(request["body"].toString(), QStringLiteral("client_id=my%2Bid&client_secret=se%2Fcr%2Bet%3D"));
        const QJsonObject headers = request["headers"].toObject();
        QCOMPARE(headers["content-type"].toString(), QStringLiteral("application/x-www-form-urlencoded"));
        QVERIFY(!headers.contains("authorization"));
    }

    // Answers that need no request come through the event loop, never inside the call.
    void refusedBeforeSending()
    {
        // Both keys are empty, yet NoCheckAddress is expected and not NoKey: a missing address is
        // reported ahead of a missing key.
        auto suno = check("music/suno", "");
        auto local = check("text/local", "");
        // Three blanks trim down to no key at all, while the blank inside "sk a" survives trimming
        // and makes the format wrong. Runway has a check address, as the tables above show, but
        // none for listing models.
        auto blank = check("text/openai", "   ");
        auto spaced = list("text/openai", "sk a");
        auto unlisted = list("video/runway", "k");
        // Has to stand before anything that runs the event loop; afterwards a callback made inside
        // the call could not be told from a later one.
        QVERIFY(!suno->done && !local->done && !blank->done && !spaced->done && !unlisted->done);
        QTRY_VERIFY(suno->done && local->done && blank->done && spaced->done && unlisted->done);
        QCOMPARE(int(suno->result.code), int(ResultCode::NoCheckAddress));
        QCOMPARE(int(local->result.code), int(ResultCode::NoCheckAddress));
        QCOMPARE(int(blank->result.code), int(ResultCode::NoKey));
        QCOMPARE(int(spaced->result.code), int(ResultCode::BadKeyFormat));
        QVERIFY(spaced->models.isEmpty());
        QCOMPARE(int(unlisted->result.code), int(ResultCode::NoCheckAddress));
        QCOMPARE(peer->takeLog().size(), 0);
    }

    // The token T2 on the first page leads to one more request, and the second page has no token,
    // which ends the listing.
    void geminiPagesOnce()
    {
        // The embedding model supports embedContent but not generateContent, so it is left out.
        // The model on the second page names no methods at all and is kept.
        const QByteArray first = R"({"models":[{"name":"models/gemini-9-pro","supportedGenerationMethods":["generateContent"]},)"
                                 R"({"name":"models/text-embedding-9","supportedGenerationMethods":["embedContent"]}],)"
                                 R"("nextPageToken":"T2"})";
        QVERIFY(peer->script({{"GET /v1beta/models", QJsonArray{AiPeer::reply(200, first),
            AiPeer::reply(200, R"({"models":[{"name":"models/gemini-9-flash"}]})")}}}));
        auto answer = list("text/gemini", "K");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(int(answer->result.code), int(ResultCode::Ok));
        // The models/ prefix is gone and the order of the pages is kept; sorted names would put
        // flash before pro.
        QCOMPARE(answer->models, QStringList({"gemini-9-pro", "gemini-9-flash"}));
        const QJsonArray log = peer->takeLog();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0)["query"].toString(), QStringLiteral("pageSize=1000"));
        QCOMPARE(log.at(1)["query"].toString(), QStringLiteral("pageSize=1000&pageToken=T2"));
    }

    // The single scripted reply always claims more pages, and the peer is relied on to repeat it.
    // The client must stop after ten requests and still report Ok, with the id that came ten times
    // listed once.
    void anthropicStopsAfterTenPages()
    {
        QVERIFY(peer->script({{"GET /v1/models", QJsonArray{
            AiPeer::reply(200, R"({"data":[{"id":"claude-x"}],"has_more":true,"last_id":"claude-x"})")}}}));
        auto answer = list("text/anthropic", "K");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 20000);
        QCOMPARE(int(answer->result.code), int(ResultCode::Ok));
        QCOMPARE(answer->models, QStringList({"claude-x"}));
        const QJsonArray log = peer->takeLog();
        QCOMPARE(log.size(), 10);
        QCOMPARE(log.at(9)["query"].toString(), QStringLiteral("limit=1000&after_id=claude-x"));
    }

    // The replies are used up one per page request. Rows that end in an error expect an empty
    // list, even where some models had already been read.
    void listingOutcomes_data()
    {
        QTest::addColumn<QByteArray>("service");
        QTest::addColumn<QJsonArray>("replies");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("models");
        // Five entries shrink to two: the embedding model and the empty id are dropped, the second
        // gpt-9 is merged with the first, and gpt-8 moves to the front.
        QTest::addRow("openai text sorted once") << QByteArray("text/openai")
            << QJsonArray{AiPeer::reply(200, R"({"data":[{"id":"gpt-9"},{"id":"gpt-8"},{"id":"text-embedding-4"},{"id":"gpt-9"},{"id":""}]})")}
            << int(ResultCode::Ok) << QStringList{"gpt-8", "gpt-9"};
        // canonical_name wins over name, so nova-9 is listed and not n9; live has no canonical
        // name and falls back to name. The model that cannot stream is dropped, and the order
        // stays as sent.
        QTest::addRow("deepgram streaming only") << QByteArray("speech/deepgram")
            << QJsonArray{AiPeer::reply(200, R"({"stt":[{"canonical_name":"nova-9","name":"n9","streaming":true},{"name":"base","streaming":false},{"name":"live","streaming":true}]})")}
            << int(ResultCode::Ok) << QStringList{"nova-9", "live"};
        QTest::addRow("cut json") << QByteArray("text/openai")
            << QJsonArray{AiPeer::reply(200, R"({"data":[{"id":"gpt-9"},{"id":)")}
            << int(ResultCode::BadResponse) << QStringList{};
        QTest::addRow("not a list") << QByteArray("text/anthropic")
            << QJsonArray{AiPeer::reply(200, R"({"data":{"id":"x"}})")} << int(ResultCode::BadResponse) << QStringList{};
        // The first page delivers g1, but the failure on the second discards it: a partial list
        // must not pass for a complete one.
        QTest::addRow("error on page two") << QByteArray("text/gemini")
            << QJsonArray{AiPeer::reply(200, R"({"models":[{"name":"models/g1"}],"nextPageToken":"n"})"),
                          AiPeer::reply(429, R"({"error":{"message":"slow down"}})")}
            << int(ResultCode::RateLimited) << QStringList{};
        QJsonObject huge = AiPeer::reply(200, "");
        huge["body"] = R"({"data":[)";
        // A piece and its repeat count, which keeps the script itself small. The piece is 44
        // bytes, so 200000 of them make 8,800,000 bytes, a little over the 8,388,608 of 8 MiB.
        huge["bodyRepeat"] = QJsonArray{R"({"id":"gpt-padding-model-0000000000000000"},)", 200000}; // 9 MB
        QTest::addRow("page over 8 MiB is cut") << QByteArray("text/openai") << QJsonArray{huge}
            << int(ResultCode::BadResponse) << QStringList{};
    }
    void listingOutcomes()
    {
        QFETCH(QByteArray, service);
        QFETCH(QJsonArray, replies);
        QFETCH(int, code);
        QFETCH(QStringList, models);
        const QString path = service.startsWith("text/gemini") ? "GET /v1beta/models" : "GET /v1/models";
        QVERIFY(peer->script({{path, replies}}));
        auto answer = list(service.constData(), "K");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 20000);
        QCOMPARE(int(answer->result.code), code);
        QCOMPARE(answer->models, models);
    }

    // The peer holds its reply back while the client's limit is cut to 300 ms, so the client gives
    // up first. No status line has arrived by then, hence an httpStatus of 0.
    void slowPeerTimesOut()
    {
        QVERIFY(peer->script({{"GET /v1/user", QJsonArray{QJsonObject{{"status", 200}, {"body", "{}"}, {"delay", 3}}}}}));
        AiClientTestAccess::setTimeout(*client, 300);
        auto answer = check("music/elevenlabs", "K");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(int(answer->result.code), int(ResultCode::Timeout));
        QCOMPARE(answer->result.httpStatus, 0);
    }

    // Covers both ways an answer can come: from a real request, and from the event loop for a
    // service without a check address. The context is destroyed before the loop runs again, so
    // neither callback may fire.
    void goneContextHearsNothing()
    {
        QVERIFY(peer->script({{"GET /v1/user", QJsonArray{AiPeer::reply(200, "{}")}}}));
        bool called = false;
        auto context = std::make_unique<QObject>();
        client->checkConnection(catalogueService("music/elevenlabs"), "K", context.get(), [&called](Result) { called = true; });
        client->checkConnection(catalogueService("music/suno"), "K", context.get(), [&called](Result) { called = true; });
        context.reset();
        // There is no event to wait for when nothing should happen, so the loop runs for a fixed
        // time in which both answers could have arrived.
        QTest::qWait(500);
        QVERIFY(!called);
    }

    // A provider's own address, without an override, is the compiled https base; the guard sees it.
    void theGuardSeesEveryOtherHost()
    {
        // Built apart from makeClient(), so it has no overrides. Its own guard records the URL,
        // which leaves the shared guard's list empty for cleanup().
        AiClient plain;
        auto *manager = new GuardedManager;
        AiClientTestAccess::replaceManager(plain, manager);
        auto answer = std::make_shared<Answer>();
        plain.checkConnection(catalogueService("text/openai"), "K", this, [answer](Result r) {
            answer->result = r;
            answer->done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 10000);
        QCOMPARE(manager->offMachine, QStringList({"https://api.openai.com/v1/models"}));
        QCOMPARE(int(answer->result.code), int(ResultCode::NetworkError));
    }

    // Serves https with a self-signed certificate made on the spot. No known authority has signed
    // it, so the handshake must fail and be reported as TlsError, not as a general NetworkError.
    // Without a working openssl program the test is skipped.
    void untrustedCertificateIsATlsError()
    {
        QTemporaryDir dir;
        const QString cert = dir.filePath("cert.pem"), key = dir.filePath("key.pem");
        QProcess make;
        make.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
                               "-keyout", key, "-out", cert});
        if (!make.waitForFinished(30000) || make.exitCode() != 0)
            QSKIP("openssl could not make a certificate");
        // Listening without a port number makes the system pick a free one. The number is read
        // before close(), because a closed server reports 0, and closing frees the port for
        // openssl.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();
        QProcess server;
        server.start("openssl", {"s_server", "-accept", QStringLiteral("127.0.0.1:%1").arg(port), "-cert", cert, "-key",
                                 key, "-www", "-quiet"});
        QVERIFY(server.waitForStarted(5000));
        // A started process need not be listening yet, so a fresh socket tries to connect on each
        // round until one succeeds.
        QTRY_VERIFY_WITH_TIMEOUT([port] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, port);
            return socket.waitForConnected(200);
        }(), 10000);
        AiClientTestAccess::pointAt(*client, Provider::Luma, QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port)));
        auto answer = check("video/luma", "K");
        QTRY_VERIFY_WITH_TIMEOUT(answer->done, 15000);
        // s_server runs until it is stopped. This comes before the comparisons, since a failing
        // one returns from the test at once.
        server.kill();
        server.waitForFinished(5000);
        QCOMPARE(int(answer->result.code), int(ResultCode::TlsError));
        QCOMPARE(AiClient::message(answer->result),
                 QStringLiteral("보안 연결(TLS)을 만들 수 없습니다. 컴퓨터의 날짜·시간과 보안 프로그램을 확인하세요."));
    }
};

VASK_TEST_CLASS(AiClientTest)

#include "tst_aiclient.moc"
