/*
 * Checks the tables of AI services and providers, the reading and writing of their settings, and
 * the rules that turn a service's answer into a result, a message or a model list. AiClient's
 * static functions are handed ready-made statuses, bodies and errors, so the tests send no request
 * themselves. Slots ending in _data fill a table, and QtTest runs the slot of the same name once
 * per row; enums travel through these tables as int. The slots share no state: each builds its own
 * maps, files and results.
 */
#include "common/testmain.h"

#include "catalogueservice.h"

#include "ai/aiclient.h"
#include "core/aicatalogue.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelm::ai;

namespace {

// Keeps the order of the list, so a comparison checks the order of services as well as which ones
// there are.
QStringList ids(const QList<const ServiceInfo *> &list)
{
    QStringList out;
    for (const ServiceInfo *s : list)
        out << QLatin1String(s->id);
    return out;
}

} // namespace

// Declared in a .cpp file, so the moc include at the end is needed for the slots to be built and
// found.
class AiCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void tables()
    {
        // The number of services comes back in storedSettings(), as 23, 24 and in the count of
        // written keys; a new service has to change all of them.
        QCOMPARE(Catalogue::services().size(), 23);
        QCOMPARE(Catalogue::providers().size(), 13);
        QStringList seen;
        // The prefixes below are indexed by the capability's value: 0 is text/, 2 is image/ and 4
        // is speech/. A new capability needs its prefix in the same position.
        for (const ServiceInfo &s : Catalogue::services()) {
            QVERIFY2(!seen.contains(QLatin1String(s.id)), s.id);
            seen << QLatin1String(s.id);
            // The id names its capability and provider.
            QVERIFY2(QString::fromLatin1(s.id).startsWith(QStringList{"text/", "video/", "image/", "music/", "speech/"}
                                                              .at(int(s.capability))), s.id);
        }
        // A provider's enum value must equal its row in the table. A row inserted in the middle
        // without the same change in the enum shifts those after it and fails here.
        for (int i = 0; i < Catalogue::providers().size(); ++i)
            QCOMPARE(int(Catalogue::providers().at(i).provider), i);
        // Every provider with a check or listing has an https base without a trailing slash.
        for (const ProviderInfo &p : Catalogue::providers()) {
            const QString base = QLatin1String(p.apiBase);
            // A null path means that the provider has no such request. With both null, its base is
            // not looked at and may be empty.
            if (p.checkPath || p.modelsPath) {
                QVERIFY2(base.startsWith(QLatin1String("https://")), p.name);
                QVERIFY2(!base.endsWith(QLatin1Char('/')), p.name);
            }
        }
    }

    void lookups()
    {
        // An unknown value falls back to the local provider. Comparing addresses shows that it is
        // the very same record and not a copy with equal fields.
        QCOMPARE(&Catalogue::provider(Provider(99)), &Catalogue::provider(Provider::Local));
        QCOMPARE(Catalogue::providerKey(Provider(99)), QStringLiteral("local"));
        // An unknown provider has no secret name even though its key reads "local", so no stored
        // secret can be looked up for it by mistake.
        QCOMPARE(Catalogue::secretName(Provider(99)), QString());
        QCOMPARE(Catalogue::secretName(Provider::Local), QString());
        QCOMPARE(Catalogue::secretName(Provider::OpenAI), QStringLiteral("ai-openai"));
        QCOMPARE(Catalogue::secretName(Provider::BlackForestLabs), QStringLiteral("ai-bfl"));
        QVERIFY(!Catalogue::needsKey(Provider::Local));
        QVERIFY(Catalogue::needsKey(Provider::Suno));
        // The expected order is the catalogue's own, not alphabetical.
        QCOMPARE(ids(Catalogue::servicesOf(Capability::Speech)),
                 QStringList({"speech/local", "speech/openai", "speech/gemini", "speech/rtzr", "speech/deepgram"}));
        // Speech is capability 4, so 5 is the first value outside the range; it gives an empty
        // list.
        QVERIFY(Catalogue::servicesOf(Capability(5)).isEmpty());
        QCOMPARE(QLatin1String(Catalogue::keyService(Provider::Stability)->id), QLatin1String("image/stability"));
        // Gemini has a text and a speech service, and the text one is expected to stand for the
        // key. The result is a pointer that is read at once, so these lines need providers that
        // have a service.
        QCOMPARE(QLatin1String(Catalogue::keyService(Provider::Gemini)->id), QLatin1String("text/gemini"));
        QCOMPARE(QLatin1String(Catalogue::keyService(Provider::OpenAI)->id), QLatin1String("text/openai"));
        QCOMPARE(Catalogue::capabilityName(Capability(7)), QString());
        QCOMPARE(Catalogue::capabilityName(Capability::Speech), QStringLiteral("음성 인식 (실시간 자막)"));
        QCOMPARE(Catalogue::noteText(catalogueService("text/openai")), QString());
        QCOMPARE(Catalogue::noteText(catalogueService("music/suno")), QStringLiteral("별도 신청 필요"));
        QCOMPARE(Catalogue::displayName(catalogueService("image/local")), QStringLiteral("로컬 모델"));
        QCOMPARE(Catalogue::displayName(catalogueService("text/anthropic")), QStringLiteral("Claude (Anthropic) API"));
    }

    void storedSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("ai.ini");
        {
            // The inner block destroys this store, which writes the values to disk before the file
            // is opened again below.
            QSettings store(path, QSettings::IniFormat);
            // The blanks around the values are there to be trimmed: the model is expected as gpt-x
            // and the folder as /models.
            store.setValue("ai/text/openai/model", "  gpt-x  ");
            store.setValue("ai/text/openai/runtime", "ollama"); // a cloud service has no runtime
            store.setValue("ai/speech/local/folder", " /models ");
        }
        ServiceSettingsMap map;
        // Placed in the map before reading, so that the size afterwards is 23 catalogue services
        // plus this one, 24.
        map.insert("custom/unknown", {true, "m", "", ""});
        QSettings store(path, QSettings::IniFormat);
        Catalogue::readServiceSettings(store, "ai", map);
        QCOMPARE(map.size(), 24);
        QCOMPARE(map.value("custom/unknown").enabled, true); // unknown ids stay as they were
        QCOMPARE(map.value("text/openai").model, QStringLiteral("gpt-x"));
        QCOMPARE(map.value("text/openai").runtime, QString());
        QCOMPARE(map.value("speech/local").folder, QStringLiteral("/models"));

        QTemporaryDir out;
        QSettings written(out.filePath("w.ini"), QSettings::IniFormat);
        // Only catalogue services are written: the unknown id stays in the map but leaves no key
        // in the file.
        Catalogue::writeServiceSettings(written, "ai", map);
        QVERIFY(!written.contains("ai/text/openai/runtime"));
        QVERIFY(written.contains("ai/text/local/runtime"));
        QVERIFY(!written.contains("ai/custom/unknown/enabled"));
        // Two keys for each of the 23 services and two more for 5 of them make 56. The runtime is
        // one of the extra keys: text/local has it and text/openai does not.
        QCOMPARE(written.allKeys().size(), 23 * 2 + 5 * 2);

        ServiceSettingsMap fresh;
        // This file was never written. Reading it must still create an entry with default values
        // for each of the 23 services.
        QSettings empty(out.filePath("empty.ini"), QSettings::IniFormat);
        Catalogue::readServiceSettings(empty, "ai", fresh);
        QCOMPARE(fresh.size(), 23);
        // A service missing from one map counts as having default settings, so the 23 defaults
        // equal an empty map.
        QVERIFY(Catalogue::sameServiceSettings(fresh, {}));
        ServiceSettingsMap other = fresh;
        other.insert("custom/unknown", {true, "x", "", ""});
        // An id outside the catalogue does not count as a difference, although it is enabled and
        // has a model. The next lines change a known service in the same map to show that a real
        // difference is still seen.
        QVERIFY(Catalogue::sameServiceSettings(fresh, other));
        other["music/local"].runtime = "whispercpp";
        QVERIFY(!Catalogue::sameServiceSettings(fresh, other));
    }
};

// The rules that turn every outcome into one code and one Korean sentence.
class AiRepliesTest : public QObject
{
    Q_OBJECT

private slots:
    // Blanks around a key are ignored, but nothing else may remain that is not plain ASCII on one
    // line. Rtzr and Higgsfield take a pair joined by a colon, and the Rtzr rows show that both
    // halves must have text: ":secret" and "id:" fail, "id:secret" passes.
    void keyForm_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("code");
        QTest::addRow("blanks only") << int(Provider::OpenAI) << QByteArray("   \t") << int(ResultCode::NoKey);
        QTest::addRow("blanks around") << int(Provider::OpenAI) << QByteArray("  sk-abc  ") << int(ResultCode::Ok);
        QTest::addRow("line break inside") << int(Provider::OpenAI) << QByteArray("sk-a\nbc") << int(ResultCode::BadKeyFormat);
        QTest::addRow("non-ASCII") << int(Provider::Gemini) << QByteArray("AIza\xc3\xa9") << int(ResultCode::BadKeyFormat);
        QTest::addRow("rtzr colon first") << int(Provider::Rtzr) << QByteArray(":secret") << int(ResultCode::BadKeyFormat);
        QTest::addRow("rtzr colon last") << int(Provider::Rtzr) << QByteArray("id:") << int(ResultCode::BadKeyFormat);
        QTest::addRow("rtzr pair") << int(Provider::Rtzr) << QByteArray("id:secret") << int(ResultCode::Ok);
        QTest::addRow("higgsfield no colon") << int(Provider::Higgsfield) << QByteArray("keyonly") << int(ResultCode::BadKeyFormat);
        QTest::addRow("others need no colon") << int(Provider::Deepgram) << QByteArray("plain") << int(ResultCode::Ok);
    }
    void keyForm()
    {
        QFETCH(int, provider);
        QFETCH(QByteArray, key);
        QFETCH(int, code);
        Result result;
        // A new Result already says Ok. Starting from another code proves that checkKeyForm()
        // writes Ok itself and does not just leave the field alone.
        result.code = ResultCode::Timeout;
        AiClient::checkKeyForm(Provider(provider), key, result);
        QCOMPARE(int(result.code), code);
    }

    void decode_data()
    {
        QTest::addColumn<int>("provider");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("code");
        using E = QNetworkReply;
        const QByteArray none;
        // Status 0 means that no HTTP answer arrived, so the network error decides. With no error
        // either, the outcome is a bad response and not a success.
        QTest::addRow("no status, no error") << int(Provider::OpenAI) << 0 << none << int(E::NoError) << true << int(ResultCode::BadResponse);
        QTest::addRow("refused") << int(Provider::OpenAI) << 0 << none << int(E::ConnectionRefusedError) << true << int(ResultCode::NetworkError);
        // Qt reports a transfer time-out as a cancelled operation, which is why this error is
        // expected to become Timeout.
        QTest::addRow("transfer time-out") << int(Provider::OpenAI) << 0 << none << int(E::OperationCanceledError) << true << int(ResultCode::Timeout);
        QTest::addRow("tls") << int(Provider::OpenAI) << 0 << none << int(E::SslHandshakeFailedError) << true << int(ResultCode::TlsError);
        // Once there is a status, the network error no longer counts: 401 alone makes this an
        // invalid key.
        QTest::addRow("status wins over error") << int(Provider::OpenAI) << 401 << none << int(E::AuthenticationRequiredError) << true << int(ResultCode::InvalidKey);
        // The same 403 has a different meaning for each provider: a bad key here, no credit for
        // Higgsfield and a missing permission for Runway.
        QTest::addRow("bfl 403") << int(Provider::BlackForestLabs) << 403 << none << int(E::NoError) << true << int(ResultCode::InvalidKey);
        QTest::addRow("higgsfield 403") << int(Provider::Higgsfield) << 403 << none << int(E::NoError) << true << int(ResultCode::NoCredit);
        QTest::addRow("runway 403") << int(Provider::Runway) << 403 << none << int(E::NoError) << true << int(ResultCode::NotAllowed);
        // The body can overrule the provider's usual meaning of a status. The odd capitals show
        // that the message is matched without regard to case.
        QTest::addRow("gemini 403 key expired") << int(Provider::Gemini) << 403
            << QByteArray(R"({"error":{"message":"api KEY EXPIRED. Renew it."}})") << int(E::NoError) << true << int(ResultCode::InvalidKey);
        QTest::addRow("gemini 400 precondition") << int(Provider::Gemini) << 400
            << QByteArray(R"({"error":{"status":"FAILED_PRECONDITION"}})") << int(E::NoError) << true << int(ResultCode::NotAllowed);
        // This body holds both markers, and the reason in the details wins over the status.
        // Testing the status first would report NotAllowed and hide the bad key.
        QTest::addRow("gemini 400 invalid") << int(Provider::Gemini) << 400
            << QByteArray(R"({"error":{"status":"FAILED_PRECONDITION","details":[{"reason":"API_KEY_INVALID"}]}})") << int(E::NoError) << true << int(ResultCode::InvalidKey);
        QTest::addRow("gemini 400 other") << int(Provider::Gemini) << 400 << none << int(E::NoError) << true << int(ResultCode::Rejected);
        // For OpenAI, 429 covers both a used-up budget and too many requests, and only the error
        // code in the body tells them apart.
        QTest::addRow("openai 429 usage limit") << int(Provider::OpenAI) << 429
            << QByteArray(R"({"error":{"code":"monthly_usage_limit_exceeded"}})") << int(E::NoError) << true << int(ResultCode::NoCredit);
        QTest::addRow("openai 429 rate") << int(Provider::OpenAI) << 429
            << QByteArray(R"({"error":{"code":"rate_limit_exceeded"}})") << int(E::NoError) << true << int(ResultCode::RateLimited);
        QTest::addRow("deepgram 429") << int(Provider::Deepgram) << 429 << QByteArray("A0001") << int(E::NoError) << true << int(ResultCode::RateLimited);
        QTest::addRow("404") << int(Provider::Runway) << 404 << none << int(E::NoError) << true << int(ResultCode::NotFound);
        // In a key check a Higgsfield 404 counts as success, while the next row has the same
        // answer outside a check and gets NotFound. These two rows pin down what the check flag
        // changes.
        QTest::addRow("higgsfield 404 check") << int(Provider::Higgsfield) << 404 << none << int(E::NoError) << true << int(ResultCode::Ok);
        QTest::addRow("higgsfield 404 not a check") << int(Provider::Higgsfield) << 404 << none << int(E::NoError) << false << int(ResultCode::NotFound);
        // Statuses without a rule of their own fall into their hundreds: 418 is rejected, 302
        // unexpected, 503 a server error and 204 a success.
        QTest::addRow("418") << int(Provider::Luma) << 418 << none << int(E::NoError) << true << int(ResultCode::Rejected);
        QTest::addRow("302") << int(Provider::Luma) << 302 << none << int(E::NoError) << true << int(ResultCode::UnexpectedStatus);
        QTest::addRow("503") << int(Provider::Luma) << 503 << none << int(E::NoError) << true << int(ResultCode::ServerError);
        QTest::addRow("204") << int(Provider::Luma) << 204 << none << int(E::NoError) << true << int(ResultCode::Ok);
    }
    void decode()
    {
        QFETCH(int, provider);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, error);
        QFETCH(bool, check);
        QFETCH(int, code);
        const Result result = AiClient::decodeReply(Provider(provider), status, body, QNetworkReply::NetworkError(error),
                                                    "k", check);
        QCOMPARE(int(result.code), code);
        // The status is kept in the result whatever the code is, even as 0, since message() prints
        // it.
        QCOMPARE(result.httpStatus, status);
    }

    // The rows fix which field is used when several could be, and that line breaks and repeated
    // blanks shrink to one space.
    void errorTexts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addRow("error object") << QByteArray(R"({"error":{"message":"  bad\n key  "}})") << "bad key";
        // A text under "error" wins over "message". The later row with the number 5 under "error"
        // falls through to "message" instead.
        QTest::addRow("error string") << QByteArray(R"({"error":"nope","message":"later"})") << "nope";
        QTest::addRow("detail string") << QByteArray(R"({"detail":"d"})") << "d";
        QTest::addRow("detail object") << QByteArray(R"({"detail":{"message":"dm"}})") << "dm";
        QTest::addRow("detail array of objects") << QByteArray(R"({"detail":[{"msg":"first"},{"msg":"second"}]})") << "first";
        QTest::addRow("detail array of texts") << QByteArray(R"({"detail":["t1"]})") << "t1";
        QTest::addRow("message") << QByteArray(R"({"error":5,"message":"m"})") << "m";
        QTest::addRow("err_msg") << QByteArray(R"({"err_msg":"e"})") << "e";
        QTest::addRow("msg") << QByteArray(R"({"msg":"short"})") << "short";
        QTest::addRow("errors array") << QByteArray(R"({"errors":["x1","x2"]})") << "x1";
        // A web page gives an empty text even with blanks before its first tag, so markup does not
        // reach the user; other plain text is passed on.
        QTest::addRow("html page") << QByteArray("  <html><body>502</body></html>") << "";
        QTest::addRow("plain text") << QByteArray("upstream  failed") << "upstream failed";
        // Long text is cut to 240 characters: 239 of the original and an ellipsis.
        QTest::addRow("long text") << QByteArray(1000, 'a') << QString(239, 'a') + QChar(0x2026);
    }
    void errorTexts()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QCOMPARE(AiClient::errorText(body), text);
    }

    void redaction()
    {
        // The key is trimmed before the search; with its blanks, " abcd " would also swallow the
        // spaces around the word.
        QCOMPARE(AiClient::redactKey("key abcd rejected", " abcd "), QStringLiteral("key [key] rejected"));
        QCOMPARE(AiClient::redactKey("abc stays", "abc"), QStringLiteral("abc stays")); // under 4 characters
        // A key with a colon is also searched for by its parts, because a service may repeat just
        // one of them. Here the part after the colon has 10 characters and is replaced.
        QCOMPARE(AiClient::redactKey("secret 0123456789 shown", "keyid1:0123456789"),
                 QStringLiteral("secret [key] shown"));
        // Both parts have 5 characters, one under the limit, and the whole key does not occur in
        // the text, so nothing is replaced.
        QCOMPARE(AiClient::redactKey("id short:xyz", "short:xyz12"), QStringLiteral("id short:xyz")); // parts under 6
        // Words shaped like known keys are masked too, even though the key in use is a different
        // one.
        QCOMPARE(AiClient::redactKey("other sk-proj-AbCd_1234.x and AIzaSyZZZZ", "mine"),
                 QStringLiteral("other [key] and [key]"));
    }

    void creditsAndMessages()
    {
        QCOMPARE(AiClient::creditText(Provider::Stability, R"({"credits":2.5})"), QStringLiteral("2.5"));
        QCOMPARE(AiClient::creditText(Provider::Runway, R"({"creditBalance":250})"), QStringLiteral("250"));
        // A default conversion with six digits would print this as 1.23457e+06; all the digits
        // have to survive.
        QCOMPARE(AiClient::creditText(Provider::Luma, R"({"balance_credits":1234567.891})"), QStringLiteral("1234567.891"));
        // The credit must be a JSON number under the provider's own field. The same value as a
        // string gives no text, nor does a provider without such a field.
        QCOMPARE(AiClient::creditText(Provider::Stability, R"({"credits":"2.5"})"), QString());
        QCOMPARE(AiClient::creditText(Provider::OpenAI, R"({"credits":3})"), QString());

        Result r;
        QCOMPARE(AiClient::message(r), QStringLiteral("연결됨"));
        r.credits = "2.5";
        QCOMPARE(AiClient::message(r), QStringLiteral("연결됨 (남은 크레딧 2.5)"));
        // The third value is the service's own text and appears in brackets at the end; the next
        // case leaves it empty, and the brackets disappear with it.
        r = Result{ResultCode::ServerError, 500, "x", ""};
        QCOMPARE(AiClient::message(r), QStringLiteral("서비스 서버 오류입니다 (HTTP 500). 잠시 뒤 다시 해 보세요. (x)"));
        r = Result{ResultCode::Rejected, 418, "", ""};
        QCOMPARE(AiClient::message(r), QStringLiteral("요청이 거부되었습니다 (HTTP 418)."));
        r = Result{ResultCode(42), 0, "", ""};
        QCOMPARE(AiClient::message(r), QString());
        // Codes 1 to 15 must each have a sentence. A code added after 15 is not covered until this
        // bound is raised.
        for (int code = 1; code <= 15; ++code)
            QVERIFY2(!AiClient::message(Result{ResultCode(code), 400, "", ""}).isEmpty(), qPrintable(QString::number(code)));
    }

    void modelFilters()
    {
        // Builds model entries from pairs of an id and its list of methods, where an empty list
        // means that the service named none.
        const auto entries = [](std::initializer_list<std::pair<const char *, QStringList>> list) {
            QList<ModelEntry> out;
            for (const auto &[id, methods] : list)
                out << ModelEntry{QLatin1String(id), methods};
            return out;
        };
        // Three rules in one list: the embedding model is dropped, the repeated gpt-z is kept
        // once, and the rest is sorted.
        QCOMPARE(AiClient::filterModels(entries({{"gpt-z", {}}, {"gpt-a", {}}, {"text-embedding-3", {}}, {"gpt-z", {}}}),
                                        Provider::OpenAI, ModelFilter::Text),
                 QStringList({"gpt-a", "gpt-z"}));
        // Here the listing order stays, as nano-banana comes before gemini-image, and imagen-4 is
        // left out.
        QCOMPARE(AiClient::filterModels(entries({{"nano-banana", {}}, {"imagen-4", {}}, {"gemini-image", {}}}),
                                        Provider::Gemini, ModelFilter::Image),
                 QStringList({"nano-banana", "gemini-image"}));
        // For Gemini a model that names its methods must include generateContent, so g-pro drops
        // out. One that names none, g-old, gets the benefit of the doubt.
        QCOMPARE(AiClient::filterModels(entries({{"g-pro", {"countTokens"}}, {"g-flash", {"generateContent"}}, {"g-old", {}}}),
                                        Provider::Gemini, ModelFilter::Text),
                 QStringList({"g-flash", "g-old"}));
        // Deepgram is the opposite case: a model without methods is dropped, and only the one
        // marked as streaming stays.
        QCOMPARE(AiClient::filterModels(entries({{"nova-3", {"streaming"}}, {"base", {}}}), Provider::Deepgram,
                                        ModelFilter::Speech),
                 QStringList({"nova-3"}));
        QCOMPARE(AiClient::filterModels(entries({{"b", {}}, {"a", {}}}), Provider::Anthropic, ModelFilter::None),
                 QStringList({"b", "a"})); // listing order kept
    }
};

VASK_TEST_CLASS(AiCatalogueTest)
VASK_TEST_CLASS(AiRepliesTest)

#include "tst_aicatalogue.moc"
